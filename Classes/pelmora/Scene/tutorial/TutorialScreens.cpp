#include "Classes/pelmora/Scene/tutorial/TutorialScreens.h"

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/tutorial/TutorialQuestBattle.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"

namespace {
void registerBattleLoader(ConfigTutorialInfo::BattleLoader which) {
    engine::NodeLoader* loader = nullptr;
    switch (which) {
    case ConfigTutorialInfo::BattleLoader::First:
        loader = TutorialQuestBattleLoader::loader();
        break;
    case ConfigTutorialInfo::BattleLoader::Second:
        loader = TutorialSecondQuestBattleLoader::loader();
        break;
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
