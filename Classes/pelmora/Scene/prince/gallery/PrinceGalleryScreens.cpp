/*
 * Ties each of the two gallery scene types to its layer class and the parameter class it is opened
 * with, by handing both pairings to the scene factory.
 */
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerPrinceGalleryScreens() {
    // The parameter type named here has to match what openers of this scene pass.
    PelmoraSceneFactory::registerLayoutScreen<PrinceGalleryLayer, PrinceGalleryLayerParameter>(
        SCENE_PRINCE_GALLERY);
    PelmoraSceneFactory::registerLayoutScreen<PrinceGalleryDetailLayer, PrinceGalleryDetailLayerParameter>(
        SCENE_PRINCE_GALLERY_DETAIL);
}
