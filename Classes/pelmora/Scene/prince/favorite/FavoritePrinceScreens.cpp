/*
 * Binds three scene ids to the layer class and the parameter class that belong together, with one
 * factory call for each scene.
 */
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceTopLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/OtherFavoritePrinceLayer.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

// Each pairing is fixed by template arguments, so a layer that changes its parameter class must be
// changed here too. A scene id left out here gets no layer from this function.
void registerFavoritePrinceScreens() {
    PelmoraSceneFactory::registerLayoutScreen<FavoritePrinceTopLayer, FavoritePrinceTopLayerParameter>(
        SCENE_FAVORITE_PRINCE);
    PelmoraSceneFactory::registerLayoutScreen<OtherFavoritePrinceLayer, OtherFavoritePrinceLayerParameter>(
        SCENE_OTHER_FAVORITE_PRINCE);
    PelmoraSceneFactory::registerLayoutScreen<FavoritePrinceStudioLayer, FavoritePrinceStudioLayerParameter>(
        SCENE_FAVORITE_PRINCE_STUDIO);
}
