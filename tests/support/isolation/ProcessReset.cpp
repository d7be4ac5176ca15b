#include "tests/support/isolation/ProcessReset.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/2d/TextMetrics.h"
#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/jni/JavaThread.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/scene/EngineShutdown.h"

namespace testsupport {
namespace {

std::vector<std::pair<ResetLayer, ResetStep>>& steps() {
    static std::vector<std::pair<ResetLayer, ResetStep>> list;
    return list;
}

std::string& processTempFolder() {
    static std::string path;
    return path;
}

void resetEngine() {
    // The Java side's queue first: its tasks call into the game and the engine.
    engine::JavaThread::shutdown();
    // Objects autoreleased outside a frame go while what they use still stands.
    engine::AutoreleasePool::getInstance()->clear();
    engine::shutdownEngine();
    engine::UserDefault::setXMLFilePath("");
    // What a test wrote to the bare writable folder (the settings a test left in the default
    // store among them) is not there for the next one.
    if (!processTempFolder().empty()) {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(processTempFolder()) / "pelmora-writable", ec);
    }
    engine::JniRegistry::destroyInstance();
    engine::TextMetrics::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    engine::clock::useWallTime();
}

class ProcessResetListener : public ::testing::EmptyTestEventListener {
    // After the fixture is gone: what it left behind is what the next test would see.
    void OnTestEnd(const ::testing::TestInfo&) override { resetProcessState(); }
};

} // namespace

bool addResetStep(ResetLayer layer, ResetStep step) {
    if (!step) return false;
    auto& list = steps();
    list.emplace_back(layer, step);
    // Highest layer first; the order of static construction does not matter.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return true;
}

void resetProcessState() {
    // Twice: a service dropped in the first pass may have brought up another one on
    // its way out (its destructor reaching a getInstance()).
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [layer, step] : steps())
            step();
        resetEngine();
    }
}

void installProcessReset() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessResetListener);
}

void beginProcessTempFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec || base.empty()) base = "/tmp";
    std::string pattern = (base / "pelmora-tests-XXXXXX").string();
    if (!::mkdtemp(pattern.data()) || ::setenv("TMPDIR", pattern.c_str(), 1) != 0) {
        std::fprintf(stderr, "cannot make a temporary folder of its own under %s; sharing %s\n",
                     base.string().c_str(), base.string().c_str());
        return;
    }
    processTempFolder() = pattern;
}

void finishProcessTempFolder(bool passed) {
    const std::string& path = processTempFolder();
    if (path.empty()) return;
    if (!passed) {
        std::fprintf(stderr, "the run's temporary files are kept in %s\n", path.c_str());
        return;
    }
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

} // namespace testsupport
