// Frame step of a scene of 10,000 nodes in a tree of depth 6 with 1,000 running actions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/PairedRounds.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNodes = 10000;
constexpr int kDepth = 6;
constexpr int kActions = 1000;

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

// The floor the frame aims at: one pass that reads and writes as many node-sized records,
// allocated one by one as the nodes are and walked in the same order.
struct NodeSizedRecord {
    float x = 0;
    char rest[sizeof(engine::Node) - sizeof(float)];
};
} // namespace

int main() {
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

    std::vector<std::unique_ptr<NodeSizedRecord>> records;
    records.reserve(kNodes);
    for (int i = 0; i < kNodes; ++i)
        records.push_back(std::make_unique<NodeSizedRecord>());
    const auto plainPass = [&] {
        for (auto& r : records)
            r->x += 1.0f;
        benchmark::ClobberMemory();
    };
    // Paired rounds: a busy moment on the machine falls on both sides of a pair alike.
    const bench::PairedFigure figure = bench::pairedRatio([&] { director->mainLoop(); }, plainPass);
    const double frame = figure.firstSeconds * 1e9 / static_cast<double>(all.size());
    const double plain = figure.secondSeconds * 1e9 / kNodes;
    engine::Director::destroyInstance();
    std::printf("nodes: %zu, running actions: %d\n", all.size(), kActions);
    std::printf("engine_frame_ns_per_node: %.2f\n", frame);
    std::printf("plain_pass_ns_per_record: %.2f\n", plain);
    bench::printSpread("engine_frame_vs_plain_pass_ratio", figure);
    std::printf("engine_frame_vs_plain_pass_ratio: %.2f\n", figure.ratio);
    return 0;
}
