#include "tests/support/FramePump.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/BackgroundWork.h"
#include "engine/scene/Director.h"

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::size_t (*)()>& otherWork() {
    static std::vector<std::size_t (*)()> list;
    return list;
}

// Something is on its way on another thread and none of it has reached the main
// thread's queue yet.
bool waitingOnOtherThreads() {
    std::size_t more = 0;
    for (auto unfinished : otherWork())
        more += unfinished();
    return engine::background::awaitingOtherThreads(more);
}

} // namespace

bool addBackgroundWork(std::size_t (*unfinished)()) {
    if (unfinished) otherWork().push_back(unfinished);
    return true;
}

bool runFramesUntil(const std::function<bool()>& done, int maxFrames) {
    const auto frameStep = std::chrono::microseconds(16667);
    auto waited = Clock::duration::zero();
    int counted = 0;
    while (!done()) {
        if (counted >= maxFrames) return false;
        // The Java side's tasks and the writer thread's jobs are short and local: their
        // results are in before the frame.
        engine::background::finishLocalWork();
        if (!waitingOnOtherThreads()) {
            engine::Director::getInstance()->mainLoop();
            ++counted;
            continue;
        }
        // A frame at the director's pace; what another thread does (a request reaching
        // the server) may be what is waited for.
        const auto start = Clock::now();
        while (Clock::now() - start < frameStep) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        waited += Clock::now() - start;
        if (waited > std::chrono::seconds(60)) {
            engine::log(engine::LogLevel::Warn, "test: other threads still busy after 60 s of frames");
            return done();
        }
        engine::Director::getInstance()->mainLoop();
    }
    return true;
}

void runFrames(int n) {
    runFramesUntil([] { return false; }, n);
}

} // namespace testsupport
