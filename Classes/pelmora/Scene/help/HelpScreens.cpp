#include "Classes/pelmora/Scene/help/HelpScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/help/HelpFaqTopLayer.h"
#include "Classes/pelmora/Scene/help/PolicyOfExternalSendLayer.h"
#include "Classes/pelmora/navigation/HelpFaqTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerHelpScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_HELP_FAQ_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<HelpFaqTopLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<HelpFaqTopLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_POLICY_OF_EXTERNAL_SEND,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return static_cast<engine::Layer*>(PolicyOfExternalSendLayer::createFromCcb());
        });
}
