/*
 * Ties SCENE_WEB_MOVIE to WebMovieLayer and its parameter type, so that the scene factory can
 * build the movie screen.
 */
#include "Classes/pelmora/Scene/webAnim/WebAnimScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerWebAnimScreens() {
    PelmoraSceneFactory::registerLayoutScreen<WebMovieLayer, WebMovieLayerParameter>(SCENE_WEB_MOVIE);
}
