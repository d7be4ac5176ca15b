/*
 * Decides which class the battle layout builds under the name "QuestBattle". The installed hook
 * picks a loader for the requested battle and registers it in place of the previous one.
 */
#include "Classes/pelmora/Scene/tutorial/TutorialScreens.h"

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/tutorial/TutorialQuestBattle.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"

namespace {
void registerBattleLoader(ConfigTutorialInfo::BattleLoader which) {
    engine::NodeLoader* loader = nullptr;
    switch (which) {
    case ConfigTutorialInfo::BattleLoader::First:
        loader = BaseNodeLoader<TutorialQuestBattle>::loader();
        break;
    case ConfigTutorialInfo::BattleLoader::Second:
        loader = BaseNodeLoader<TutorialSecondQuestBattle>::loader();
        break;
    // Puts the normal loader back; until then the name keeps building the scripted class chosen
    // last.
    case ConfigTutorialInfo::BattleLoader::Ordinary:
        loader = QuestBattleLoader::loader();
        break;
    }
    CCBCustomClassLoaderLibrary::getInstance()->changeRegisterCustomClassLoader("QuestBattle", loader);
}
} // namespace

void registerTutorialScreens() {
    ConfigTutorialInfo::setBattleLoaderHook(&registerBattleLoader);
}
