#include "Classes/pelmora/Scene/present/PresentScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/present/PresentHistoryLayer.h"
#include "Classes/pelmora/Scene/present/PresentTopLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

namespace {
template <class T> void registerScreen(int type) {
    PelmoraSceneFactory::registerScreen(
        type,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<T*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<PresentSceneParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
} // namespace

void registerPresentScreens() {
    registerScreen<PresentTopLayer>(SCENE_PRESENT_TOP);
    registerScreen<PresentHistoryLayer>(SCENE_PRESENT_HISTORY);
}
