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

void registerHideoutScreens() {
    PelmoraSceneFactory::registerLayoutScreen<HideoutLayer, HideoutLayerParameter>(SCENE_HIDEOUT);
    PelmoraSceneFactory::registerScreen(
        SCENE_HIDEOUT_DATE_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(
                dynamic_cast<HideoutDateTopLayer*>(manager.readSpriteBuilder(HideoutDateTopLayer::kLayout)));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_HIDEOUT_DATE_HISTORY,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(dynamic_cast<HideoutDateHistoryLayer*>(
                manager.readSpriteBuilder(HideoutDateHistoryLayer::kLayout)));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_HIDEOUT_PRINCE_SELECT,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(dynamic_cast<HideoutPrinceSelectLayer*>(
                manager.readSpriteBuilder(HideoutPrinceSelectLayer::kLayout)));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_HIDEOUT_PRINCE_ITEM,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(dynamic_cast<HideoutPrinceItemLayer*>(
                manager.readSpriteBuilder(HideoutPrinceItemLayer::kLayout)));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_DATE_QUEST, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(DateQuestController::create());
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_HIDEOUT_MENU_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(
                dynamic_cast<HideoutMenuTopLayer*>(manager.readSpriteBuilder(HideoutMenuTopLayer::kLayout)));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_HIDEOUT_STORY,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(
                dynamic_cast<HideoutStoryLayer*>(manager.readSpriteBuilder(HideoutStoryLayer::kLayout)));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_HIDEOUT_REWARD,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(
                dynamic_cast<HideoutRewardLayer*>(manager.readSpriteBuilder(HideoutRewardLayer::kLayout)));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_HIDEOUT_GIFT,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(
                dynamic_cast<HideoutGiftLayer*>(manager.readSpriteBuilder(HideoutGiftLayer::kLayout)));
        });
}
