#include "Classes/pelmora/Scene/quest/PartyScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/PelmoraSceneType.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"

void registerPartyScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_SELECT_SUPPORTER,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<QuestSupporterList*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<QuestSupporterListParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
