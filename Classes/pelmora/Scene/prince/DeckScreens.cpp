/*
 * Registers the builders for three editing screens with PelmoraSceneFactory. The two deck screens
 * go through registerLayoutScreen, which is told the layer type and its parameter type.
 */
#include "Classes/pelmora/Scene/prince/DeckScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayer.h"
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayerParameter.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerDeckScreens() {
    PelmoraSceneFactory::registerLayoutScreen<DeckMemberSelectLayer, DeckMemberSelectLayerParameter>(
        SCENE_DECK_MEMBER_SELECT);
    PelmoraSceneFactory::registerLayoutScreen<DeckSelectAtOnceLayer, DeckSelectAtOnceLayerParameter>(
        SCENE_DECK_SELECT_ATONCE);
    // The supporter screen is registered with a hand-written builder instead, which ignores the
    // SceneParameter it is handed and wraps the new layer with opened().
    PelmoraSceneFactory::registerScreen(
        SCENE_SUPPORTER_EDIT, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            // The screen takes no parameter.
            return PelmoraSceneFactory::opened(SupporterEditLayer::createFromCcb());
        });
}
