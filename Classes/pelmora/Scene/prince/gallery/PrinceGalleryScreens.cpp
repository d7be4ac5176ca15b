#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerPrinceGalleryScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_GALLERY,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<PrinceGalleryLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<PrinceGalleryLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_PRINCE_GALLERY_DETAIL,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<PrinceGalleryDetailLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<PrinceGalleryDetailLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
