// The present box's list with a small and a big list reply (100 and 100,000 presents): the
// reply's parse on a thread of its own, as the HTTP client's worker does it, then the frame
// that delivers it (the request layer's reply handler, the list view built, one frame), then
// the list scrolled from top to bottom at 30 points a frame, each frame timed. Printed per
// size: the reply's frame, the longest scrolling frame, the cells the list holds and the
// resident memory after. The last line is the longest frame of the big list over the small's.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"
#include "Classes/pelmora/parts/present/PresentListItem.h"
#include "Classes/zelklib/network/HttpResponseCommon.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kStep = 30.f;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A list reply as the server writes it: presents of the item kinds, a few orbs among them.
std::string replyOf(int presents) {
    std::string text = R"({"status":0,"serverTime":"2026-12-01 10:20:30","result":{"presentList":[)";
    for (int i = 1; i <= presents; ++i) {
        if (i > 1) text += ',';
        text += R"({"presentId":")" + std::to_string(i) + R"(","accountId":"100001","message":"A present )" +
                std::to_string(i) + R"(","messageDetail":"For logging in","status":0,"objectType":)" +
                (i % 10 == 0 ? "7" : "2") + R"(,"objectId":801,"count":)" + std::to_string(i % 1000 + 1) +
                R"(,"addDate":"2026-12-01 10:20:30","updDate":"2026-12-01 10:20:30","name":"Drop"})";
    }
    return text + "]}}";
}

struct Figures {
    double replyFrame = 0, parse = 0, longestScroll = 0;
    long scrollFrames = 0, cells = 0, residentKb = 0;
};

Figures run(int presents, engine::Scene* scene) {
    const std::string reply = replyOf(presents);
    Figures f;
    PresentListBox* box = PresentListBox::create();
    box->setListGetFunc([]() -> const std::vector<ConfigPresent::PresentInfo>& {
        return ConfigPresent::getInstance()->presents();
    });
    scene->addChild(box);
    engine::Director* director = engine::Director::getInstance();

    engine::RefPtr<engine::HttpResponse> response(new engine::HttpResponse(nullptr));
    response->release();
    response->setSucceed(true);
    response->setResponseCode(200);
    response->setResponseData(std::vector<char>(reply.begin(), reply.end()));
    std::thread worker([&] {
        const auto start = Clock::now();
        response->setPreparedBody(HttpResponseCommon::parseBody(*response->getResponseData()));
        f.parse = since(start);
    });
    worker.join();

    const auto start = Clock::now();
    ConfigPresent::getInstance()->sendCompletedHandler(nullptr, response.get());
    response.reset(); // the client lets it go once its callback returns
    box->buildListView(engine::Size(PresentListBox::kCellWidth, 420));
    director->mainLoop();
    f.replyFrame = since(start);

    PelmoraTableView* table = box->getTableView();
    f.cells = static_cast<long>(box->numberOfCellsInTableView(table));
    const float top = table->minContainerOffset().y;
    for (float y = top; y <= 0.f; y += kStep) {
        const auto frame = Clock::now();
        table->setContentOffset(engine::Vec2(0.f, y));
        director->mainLoop();
        f.longestScroll = std::max(f.longestScroll, since(frame));
        ++f.scrollFrames;
    }
    CCJSONConverter::waitForDeletesAside(); // the rows cut off the reply, freed on their own thread
    f.residentKb = residentKb();
    box->removeFromParent();
    director->mainLoop();
    ConfigPresent::getInstance()->clearPresentList();
    return f;
}

} // namespace

int main() {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    auto* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("bench");
    view->setFrameSize(640, 1136);
    view->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 30.0);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop();
    // Without its layout a cell is an empty node, and the figures would time nothing.
    if (!PresentListItem::createNode()) {
        std::fprintf(stderr, "present_list: the cell's layout is not under %s/resources/\n", src ? src : ".");
        return 1;
    }

    run(100, scene); // warms the layouts' cache, as a box shown before would
    const Figures small = run(100, scene);
    const Figures big = run(100000, scene);
    for (const auto& [name, f] : {std::pair{"100", small}, std::pair{"100000", big}})
        std::printf("presents %s: reply frame %.2f ms (parse on the worker %.2f ms), longest scrolling frame "
                    "%.3f ms over %ld "
                    "frames, %ld cells, resident %.1f MB\n",
                    name, f.replyFrame * 1000, f.parse * 1000, f.longestScroll * 1000, f.scrollFrames,
                    f.cells, static_cast<double>(f.residentKb) / 1024);
    const double longestSmall = std::max(small.replyFrame, small.longestScroll);
    const double longestBig = std::max(big.replyFrame, big.longestScroll);
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    engine::shutdownEngine();
    std::printf("present_list_longest_frame_100000_vs_100: %.2f\n", longestBig / longestSmall);
    return 0;
}
