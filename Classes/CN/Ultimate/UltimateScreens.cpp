#include "Classes/CN/Ultimate/UltimateScreens.h"

#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerUltimateScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_SELECT_SUPPORTER_ULTIMATE,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter*) {
            return static_cast<engine::Layer*>(
                dynamic_cast<QuestSupporterList_Ultimate2*>(manager.readSpriteBuilder(row.layoutPath)));
        });
}
