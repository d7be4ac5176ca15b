#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

// The engine fixture plus the path of the animation fixtures.
class AnimFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::destroyInstance();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::FileUtils::destroyInstance();
    }
    static std::string fixture(const std::string& name) {
        const char* root = std::getenv("PELMORA_SOURCE_DIR");
        return std::string(root ? root : std::filesystem::current_path().string()) +
               "/tests/fixtures/engine/anim/" + name;
    }
    // The frame being run (or last run) since markFrameZero: 1 during the first frame's updates.
    int frame() const { return _frame; }
    void markFrameZero() {
        _frame = 0;
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(
            &_frame, engine::Scheduler::PRIORITY_SYSTEM, false, [this](float) { ++_frame; });
    }

private:
    int _frame = 0;
};
