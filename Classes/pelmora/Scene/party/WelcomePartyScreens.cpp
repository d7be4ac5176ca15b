#include "Classes/pelmora/Scene/party/WelcomePartyScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/party/ImprovePartyDetailLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayer.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

namespace {

template <class Layer, class Parameter> void registerScreen(int type) {
    PelmoraSceneFactory::registerScreen(
        type,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<Layer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<Parameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}

} // namespace

void registerWelcomePartyScreens() {
    registerScreen<ImprovePartyLayer, ImprovePartyLayerParameter>(SCENE_PARTY_TOP);
    registerScreen<ImprovePartyDetailLayer, ImprovePartyDetailLayerParameter>(SCENE_PARTY_DETAIL);
    registerScreen<PartyAnimLayer, PartyAnimLayerParameter>(SCENE_PARTY_ANIM);
}
