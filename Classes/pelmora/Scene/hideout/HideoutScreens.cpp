#include "Classes/pelmora/Scene/hideout/HideoutScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateHistoryLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutGiftLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutMenuTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceItemLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutRewardLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutStoryLayer.h"
#include "Classes/pelmora/Scene/quest/date/DateQuestController.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

namespace {

// A hideout screen read from its class's own layout, with no parameter.
template <class Screen> PelmoraSceneFactory::Builder ownLayout() {
    return [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter*) {
        return PelmoraSceneFactory::opened(PelmoraSceneFactory::screenAt<Screen>(
            manager.readSpriteBuilder(Screen::kLayout), row, Screen::kLayout));
    };
}

} // namespace

void registerHideoutScreens() {
    PelmoraSceneFactory::registerLayoutScreen<HideoutLayer, HideoutLayerParameter>(SCENE_HIDEOUT);
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_DATE_TOP, ownLayout<HideoutDateTopLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_DATE_HISTORY, ownLayout<HideoutDateHistoryLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_PRINCE_SELECT, ownLayout<HideoutPrinceSelectLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_PRINCE_ITEM, ownLayout<HideoutPrinceItemLayer>());
    PelmoraSceneFactory::registerScreen(
        SCENE_DATE_QUEST, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(DateQuestController::create());
        });
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_MENU_TOP, ownLayout<HideoutMenuTopLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_STORY, ownLayout<HideoutStoryLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_REWARD, ownLayout<HideoutRewardLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_GIFT, ownLayout<HideoutGiftLayer>());
}
