/*
 * Registers two help scenes with the scene factory in a single call, so that each can be built
 * from its scene type.
 */
#include "Classes/pelmora/Scene/help/HelpScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/help/HelpFaqTopLayer.h"
#include "Classes/pelmora/Scene/help/PolicyOfExternalSendLayer.h"
#include "Classes/pelmora/navigation/HelpFaqTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerHelpScreens() {
    PelmoraSceneFactory::registerLayoutScreen<HelpFaqTopLayer, HelpFaqTopLayerParameter>(SCENE_HELP_FAQ_TOP);
    // None of the builder's arguments is used: this screen opens without a parameter.
    PelmoraSceneFactory::registerScreen(
        SCENE_POLICY_OF_EXTERNAL_SEND,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            return PelmoraSceneFactory::opened(PolicyOfExternalSendLayer::createFromCcb());
        });
}
