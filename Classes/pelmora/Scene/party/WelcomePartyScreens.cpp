/*
 * Ties the three welcome party scene types to the layer that shows them and to the parameter type
 * it is opened with.
 */
#include "Classes/pelmora/Scene/party/WelcomePartyScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/party/ImprovePartyDetailLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayer.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

// The parameter type belongs to the pair: a caller opening the party animation, for example, has
// to pass a PartyAnimLayerParameter, as that is what the layer's setSceneParameter() takes.
void registerWelcomePartyScreens() {
    PelmoraSceneFactory::registerLayoutScreen<ImprovePartyLayer, ImprovePartyLayerParameter>(SCENE_PARTY_TOP);
    PelmoraSceneFactory::registerLayoutScreen<ImprovePartyDetailLayer, ImprovePartyDetailLayerParameter>(
        SCENE_PARTY_DETAIL);
    PelmoraSceneFactory::registerLayoutScreen<PartyAnimLayer, PartyAnimLayerParameter>(SCENE_PARTY_ANIM);
}
