#include "Classes/pelmora/Scene/comicArchive/ComicArchiveScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayerParameter.h"
#include "Classes/pelmora/Scene/comicArchive/ComicMoredetailLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

namespace {
template <class Layer, class Parameter> void registerWithParameter(int type) {
    PelmoraSceneFactory::registerScreen(
        type,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<Layer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<Parameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
} // namespace

void registerComicArchiveScreens() {
    registerWithParameter<ComicArchiveLayer, ComicArchiveLayerParameter>(SCENE_COMIC_ARCHIVE);
    registerWithParameter<ComicMoredetailLayer, ComicMoredetailLayerParameter>(SCENE_COMIC_MORE_DETAIL);
}
