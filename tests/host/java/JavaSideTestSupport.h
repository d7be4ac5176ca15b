#pragma once
// Shared pieces of the Java-side tests: a log capture, a fixture that registers the
// desktop Java side with a director on the test's (main) thread, and a frame pump.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/jni/JavaThread.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/Director.h"
#include "host/java/CommonSdk.h"
#include "host/java/DesktopJavaSide.h"
#include "host/java/NativeEntries.h"

namespace hosttest {

class LogCapture {
public:
    LogCapture() {
        _handle = engine::addLogSink([this](engine::LogLevel level, const std::string& line) {
            std::lock_guard<std::mutex> lock(_mutex);
            _lines.emplace_back(level, line);
        });
    }
    ~LogCapture() { engine::removeLogSink(_handle); }
    std::string all() {
        std::lock_guard<std::mutex> lock(_mutex);
        std::string out;
        for (auto& [level, line] : _lines)
            out += line + "\n";
        return out;
    }
    size_t countAtLeast(engine::LogLevel min) {
        std::lock_guard<std::mutex> lock(_mutex);
        size_t n = 0;
        for (auto& [level, line] : _lines)
            if (level >= min) ++n;
        return n;
    }

private:
    int _handle;
    std::mutex _mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

class JavaSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance(); // the main thread is the test's thread
        engine::JniRegistry::getInstance()->clear();
        host::resetNativeEntries();
        host::registerDesktopJavaSide(settings());
    }
    void TearDown() override {
        engine::JavaThread::waitUntilIdle();
        host::unregisterDesktopJavaSide();
        host::resetNativeEntries();
        engine::JniRegistry::getInstance()->clear();
        engine::Director::destroyInstance();
    }
    // Tests change what the Java side answers by overriding this.
    virtual host::HostSettings settings() const { return host::HostSettings{}; }
    void reRegister(const host::HostSettings& s) { host::registerDesktopJavaSide(s); }

    // Frames until done() holds (bounded), letting the Java thread finish first.
    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 50) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine::JavaThread::waitUntilIdle();
            engine::Director::getInstance()->mainLoop();
        }
        return done();
    }
};

} // namespace hosttest
