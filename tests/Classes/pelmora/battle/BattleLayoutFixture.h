#pragma once
// The battle's parts read from the game's own layouts under resources/, with a second
// search path that holds none of them for the cases where the art is missing.
#include <cstdlib>
#include <string>

#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "engine/base/Clock.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class BattleLayoutFixture : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // Cut-in minimum times are read on the one clock: make it follow the frames.
        engine::clock::useSteppedTime(1000);
        PelmoraOptionManager::getInstance()->setSkillCutIn(true, false);
        useGameLayouts();
        DebugParam::getInstance()->setup(
            nullptr, {{"ResultNice.Great", "0004.0008", nullptr}, {"ResultExc.Fanta", "0012.0024", nullptr}},
            0, 0);
    }
    void TearDown() override {
        DebugParam::destroyInstance();
        PelmoraOptionManager::getInstance()->setSkillCutIn(true, false);
        PelmoraOptionManager::destroyInstance();
        PartsFixture::TearDown();
        engine::clock::useWallTime();
    }
    static void useGameLayouts() {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    static void useNoLayouts() {
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/server/"});
    }
};
