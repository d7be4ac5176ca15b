// Frame step of a scene of 10,000 nodes in a tree of depth 6 with 1,000 running actions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNodes = 10000;
constexpr int kDepth = 6;
constexpr int kActions = 1000;
// The machine is shared: each figure is the median of several timed runs, so that one run
// slowed by a neighbour does not move it.
constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.5;

// An endless action that nudges its node a little every frame.
class Drift : public engine::FiniteTimeAction {
public:
    Drift* clone() const override { return new Drift(); }
    Drift* reverse() const override { return new Drift(); }
    bool isDone() const override { return false; }
    void step(float dt) override {
        engine::Vec2 p = _target->getPosition();
        _target->setPosition(p.x + dt, p.y);
    }
};

// Builds a tree of about n nodes whose deepest leaves sit at the given depth.
void build(engine::Node* root, std::vector<engine::Node*>& all) {
    // Fan-out f with 1 + f + ... + f^6 >= 10,000: f = 4.6 → use a breadth-first fill.
    std::vector<engine::Node*> level{root};
    int made = 0;
    for (int depth = 1; depth <= kDepth && made < kNodes; ++depth) {
        std::vector<engine::Node*> next;
        int remainingLevels = kDepth - depth + 1;
        int perParent = depth == kDepth ? (kNodes - made + static_cast<int>(level.size()) - 1) /
                                              static_cast<int>(level.size())
                                        : 5;
        (void)remainingLevels;
        for (engine::Node* parent : level) {
            for (int i = 0; i < perParent && made < kNodes; ++i) {
                engine::Node* n = engine::Node::create();
                n->setPosition(static_cast<float>(i), static_cast<float>(depth));
                n->setContentSize(engine::Size(10, 10));
                n->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                parent->addChild(n, i % 3);
                next.push_back(n);
                all.push_back(n);
                ++made;
            }
        }
        level.swap(next);
    }
}

void BM_EngineFrame(benchmark::State& state) {
    auto* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("bench");
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::Node*> all;
    build(scene, all);
    director->runWithScene(scene);
    director->mainLoop();
    for (int i = 0; i < kActions; ++i) {
        auto* a = new Drift();
        a->autorelease();
        all[static_cast<std::size_t>(i) * all.size() / kActions]->runAction(a);
    }
    director->mainLoop();
    for (auto _ : state)
        director->mainLoop();
    state.counters["nodes"] = static_cast<double>(all.size());
    engine::Director::destroyInstance();
}
BENCHMARK(BM_EngineFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsPerRepetition)
    ->Repetitions(kRepetitions);

// The floor the frame aims at: one pass that reads and writes as many node-sized records,
// allocated one by one as the nodes are and walked in the same order.
struct NodeSizedRecord {
    float x = 0;
    char rest[sizeof(engine::Node) - sizeof(float)];
};
void BM_PlainPass(benchmark::State& state) {
    std::vector<std::unique_ptr<NodeSizedRecord>> records;
    records.reserve(kNodes);
    for (int i = 0; i < kNodes; ++i)
        records.push_back(std::make_unique<NodeSizedRecord>());
    for (auto _ : state) {
        for (auto& r : records)
            r->x += 1.0f;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainPass)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kSecondsPerRepetition)
    ->Repetitions(kRepetitions);

// No colours: the figure line must be plain text.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                perNode[r.run_name.function_name].push_back(r.GetAdjustedRealTime() * 1e3 /
                                                            kNodes); // us → ns
    }
    // The median of a benchmark's runs, ns per node (0 when it did not run).
    double median(const std::string& name) {
        std::vector<double>& v = perNode[name];
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> perNode;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double frame = reporter.median("BM_EngineFrame");
    const double plain = reporter.median("BM_PlainPass");
    std::printf("plain_pass_ns_per_record: %.2f\n", plain);
    std::printf("engine_frame_vs_plain_pass_ratio: %.2f\n", plain > 0 ? frame / plain : 0.0);
    std::printf("engine_frame_ns_per_node: %.2f\n", frame);
    return 0;
}
