/*
 * Binds two scene types to their layer and parameter classes through the factory's template. The
 * type arguments fix each pairing at compile time, while the scene type is an ordinary argument.
 */
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayerParameter.h"
#include "Classes/pelmora/Scene/comicArchive/ComicMoredetailLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerComicArchiveScreens() {
    PelmoraSceneFactory::registerLayoutScreen<ComicArchiveLayer, ComicArchiveLayerParameter>(
        SCENE_COMIC_ARCHIVE);
    PelmoraSceneFactory::registerLayoutScreen<ComicMoredetailLayer, ComicMoredetailLayerParameter>(
        SCENE_COMIC_MORE_DETAIL);
}
