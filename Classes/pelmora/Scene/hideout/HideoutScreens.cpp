/*
 * Tells the scene factory how to build each hideout scene and the date quest. Most entries use a
 * small template that turns a screen class into a builder, the room is registered together with
 * its parameter type, and the date quest comes from its controller. The builders written here
 * create a screen only when the factory calls them, so registration has to come before one of
 * these scenes is opened.
 */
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

// A hideout screen its class builds itself, with no parameter.
template <class Screen> PelmoraSceneFactory::Builder ownFactory() {
    // The lambda captures nothing; the template argument alone decides which class is built. The
    // arguments are unnamed because they are not used, so a SceneParameter passed to such a scene
    // has no effect here.
    return [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
        return PelmoraSceneFactory::opened(Screen::createFromCcb());
    };
}

} // namespace

void registerHideoutScreens() {
    // The room is the one scene here with a parameter type, so it cannot use ownFactory, which
    // ignores parameters.
    PelmoraSceneFactory::registerLayoutScreen<HideoutLayer, HideoutLayerParameter>(SCENE_HIDEOUT);
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_DATE_TOP, ownFactory<HideoutDateTopLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_DATE_HISTORY, ownFactory<HideoutDateHistoryLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_PRINCE_SELECT, ownFactory<HideoutPrinceSelectLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_PRINCE_ITEM, ownFactory<HideoutPrinceItemLayer>());
    PelmoraSceneFactory::registerScreen(
        SCENE_DATE_QUEST, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            // The cast makes engine::Layer* the return type of the lambda. The controller is
            // returned directly, without the opened() call that the ownFactory screens go through.
            return static_cast<engine::Layer*>(DateQuestController::create());
        });
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_MENU_TOP, ownFactory<HideoutMenuTopLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_STORY, ownFactory<HideoutStoryLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_REWARD, ownFactory<HideoutRewardLayer>());
    PelmoraSceneFactory::registerScreen(SCENE_HIDEOUT_GIFT, ownFactory<HideoutGiftLayer>());
}
