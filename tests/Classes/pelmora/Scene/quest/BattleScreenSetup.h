#pragma once
// The common start of a test that opens the battle screen from its layout: stepped time,
// the resources and battle fixtures on the search path, a fresh account and no battle
// state left by an earlier test.
#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"

namespace battlescreen {

inline void prepare(const char* accountId) {
    engine::clock::useSteppedTime(1000000);
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string base = src ? src : ".";
    engine::FileUtils::getInstance()->setSearchPaths(
        {base + "/resources/", base + "/tests/fixtures/Classes/pelmora/"});
    PlatformUtils::resetForTests();
    PlatformUtils::set64AccoutId(accountId);
    PelmoraSaveDataManager::destroyInstance();
    DebugParam::destroyInstance();
    ConfigQuest::destroyInstance();
}

// A battle made without its layout builds its view only once the fever backdrop, the layout
// member its view is built around, is bound; the board's frame (at the screen's origin) lets
// its pieces be touched.
inline void bindFeverBackLayer(QuestBattle* battle) {
    engine::Node* back = engine::Node::create();
    battle->addChild(back);
    battle->onAssignCCBMemberVariable(battle, "_feverBackLayer", back);
    engine::Node* frame = engine::Node::create();
    battle->addChild(frame);
    battle->onAssignCCBMemberVariable(battle, "_peaceBoard", frame);
}

} // namespace battlescreen
