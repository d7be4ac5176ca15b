/*
 * Registers four scene types with the scene factory, each with a lambda that builds the screen
 * when called: it reads the layout at the row's path, takes the result as the expected layer
 * class, hands over the typed parameter where the screen uses one, and returns the layer through
 * opened.
 */
#include "Classes/pelmora/Scene/quest/PartyScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/DeckTopLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerPartyScreens() {
    PelmoraSceneFactory::registerScreen(SCENE_SELECT_SUPPORTER, [](PelmoraSceneManager& manager,
                                                                   const PelmoraSceneFactory::Row& row,
                                                                   SceneParameter* parameter) {
        auto* layer =
            PelmoraSceneFactory::screenAt<QuestSupporterList>(manager.readSpriteBuilder(row.layoutPath), row);
        // The dynamic_cast gives null for a missing parameter or one of another type, and the
        // layer is then handed that null. Without a layer this step is skipped and opened gets the
        // null pointer.
        if (layer) layer->setSceneParameter(dynamic_cast<QuestSupporterListParameter*>(parameter));
        return PelmoraSceneFactory::opened(layer);
    });
    // The party screen's layout names its own class; both scene types read it.
    auto party = [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter*) {
        // A scene parameter passed to either party scene is ignored.
        return PelmoraSceneFactory::opened(
            PelmoraSceneFactory::screenAt<QuestMemberLayer>(manager.readSpriteBuilder(row.layoutPath), row));
    };
    PelmoraSceneFactory::registerScreen(SCENE_QUEST_MEMBER, party);
    PelmoraSceneFactory::registerScreen(SCENE_PUZZLE_MISSION_MEMBER, party);
    PelmoraSceneFactory::registerScreen(
        SCENE_DECK_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer =
                PelmoraSceneFactory::screenAt<DeckTopLayer>(manager.readSpriteBuilder(row.layoutPath), row);
            if (layer) layer->setSceneParameter(dynamic_cast<DeckTopLayerParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
}
