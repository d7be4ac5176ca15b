/*
 * Registers how the campaign top is built. The layout path comes with the scene parameter, so it
 * is checked before it is read, and the layer gets its parameter before the factory opens it.
 */
#include "Classes/pelmora/Scene/campaign/CampaignScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/campaign/CampaignTopLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/base/Log.h"

void registerCampaignScreens() {
    // No parameter, no screen: the layout is the campaign's own.
    PelmoraSceneFactory::registerScreen(
        SCENE_CAMPAIGN_TOP,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row,
           SceneParameter* parameter) -> engine::Layer* {
            auto* top = dynamic_cast<CampaignTopLayerParameter*>(parameter);
            if (!top) return nullptr;
            // The path is data, not a constant, so one outside the layout folder is logged and
            // refused. Returning null means no screen, as with a parameter of the wrong type.
            if (!CampaignTopLayer::isReadableLayout(top->layoutPath)) {
                engine::log(engine::LogLevel::Error, "campaign top: refused layout name \"%s\"",
                            top->layoutPath.c_str());
                return nullptr;
            }
            auto* layer = PelmoraSceneFactory::screenAt<CampaignTopLayer>(
                manager.readSpriteBuilder(top->layoutPath.c_str()), row, top->layoutPath.c_str());
            if (layer) layer->setSceneParameter(top);
            return PelmoraSceneFactory::opened(layer);
        });
}
