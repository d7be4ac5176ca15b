#include "Classes/CN/support/SupportScreens.h"

#include "Classes/CN/support/SupportMemberSelectLayer.h"
#include "Classes/CN/support/SupportSelectAtOnceLayer.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SupportSceneParameters.h"

void registerSupportScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_SUPPORT_SELECT_ATONCE,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<SupportSelectAtOnceLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<SupportSelectAtOnceLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_SUPPORT_MEMBER_SELECT,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<SupportMemberSelectLayer*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<SupportMemberSelectLayerParameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
