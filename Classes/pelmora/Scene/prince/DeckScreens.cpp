#include "Classes/pelmora/Scene/prince/DeckScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayer.h"
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayerParameter.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayerParameter.h"
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerDeckScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_DECK_MEMBER_SELECT,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<DeckMemberSelectLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<DeckMemberSelectLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_DECK_SELECT_ATONCE,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<DeckSelectAtOnceLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<DeckSelectAtOnceLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_SUPPORTER_EDIT, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            // The screen takes no parameter.
            return static_cast<engine::Layer*>(SupporterEditLayer::createFromCcb());
        });
}
