// A table view of 10,000 rows scrolled across its whole length at 30 fps: each frame
// sets the content offset and runs one frame of the director.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/2d/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"

namespace {

constexpr ssize_t kRows = 10000;
constexpr float kRowHeight = 80.f;
constexpr float kViewHeight = 480.f;
// Points per frame: the whole list in about 26 s of scrolling.
constexpr float kStep = 30.f;

// Rows as list screens make them: a reused cell with a text label and a child node.
class Rows : public engine::TableViewDataSource {
public:
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return {320.f, kRowHeight}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        ++made;
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            engine::Node* content = engine::Node::create();
            content->setContentSize(engine::Size(305, kRowHeight));
            cell->addChild(content, 0, 100);
            engine::Label* label = engine::Label::createWithSystemFont("", "", 16);
            content->addChild(label, 0, 1);
        }
        auto* label = static_cast<engine::Label*>(cell->getChildByTag(100)->getChildByTag(1));
        label->setString("Row " + std::to_string(idx));
        return cell;
    }
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return kRows; }
    long made = 0;
};

void BM_TableScroll(benchmark::State& state) {
    auto* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("bench");
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 30.0);
    engine::Scene* scene = engine::Scene::create();
    Rows rows;
    engine::TableView* table = engine::TableView::create(&rows, engine::Size(320, kViewHeight));
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    scene->addChild(table);
    director->runWithScene(scene);
    table->reloadData();
    director->mainLoop();

    const float top = table->minContainerOffset().y;
    float y = top;
    for (auto _ : state) {
        y += kStep;
        if (y > 0.f) y = top; // back to the top and across again
        table->setContentOffset(engine::Vec2(0.f, y));
        director->mainLoop();
    }
    state.counters["rows_made_per_frame"] =
        benchmark::Counter(static_cast<double>(rows.made), benchmark::Counter::kAvgIterations);
    state.counters["frames"] = static_cast<double>(director->getTotalFrames());
    engine::shutdownEngine();
}
BENCHMARK(BM_TableScroll)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// No colours: the figure line must be plain text.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) last = r.GetAdjustedRealTime(); // us per frame
    }
    double last = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("table_scroll_us_per_frame: %.2f\n", reporter.last);
    return 0;
}
