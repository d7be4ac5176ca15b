/*
 * Ties each gacha scene type to a function that builds its layer, so the scene factory can open
 * these screens without knowing their classes. Each function reads the layer from the layout path
 * in its factory row, gives it its scene parameter if it takes one, and returns it through
 * PelmoraSceneFactory::opened. The functions capture nothing, so everything they need comes from
 * the row and the parameter passed when a screen is opened. A scene type has to be registered here
 * before a scene change to it can find its builder.
 */
#include "Classes/pelmora/Scene/gacha/GachaScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/GachaExchangeLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaPrinceLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/DreamPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayer.h"
#include "Classes/pelmora/navigation/GachaPrinceLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerGachaScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_GACHA_TOP, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            GachaLayer* layer = GachaLayer::createWithSpriteBuilderFile(row.layoutPath);
            // The layer is null when the layout could not be read, so the parameter is set only on
            // a real one; the null itself still goes to opened. The cast gives null both for a
            // missing parameter and for one of another type, so setSceneParameter has to cope with
            // null. The other screens with a parameter follow the same pattern.
            if (layer) layer->setSceneParameter(dynamic_cast<GachaLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
    // The animation takes no parameter: ConfigGacha holds what it shows.
    PelmoraSceneFactory::registerScreen(
        SCENE_GACHA_ANIM, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter*) {
            // GachaSelectLayer opens this scene with a null parameter after setting the animation
            // mode in ConfigGacha, so that mode has to be in place before the scene change.
            return PelmoraSceneFactory::opened(GachaAnimLayer::createWithSpriteBuilderFile(row.layoutPath));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_GACHA_RESULT, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            GachaResultLayer* layer = GachaResultLayer::createWithSpriteBuilderFile(row.layoutPath);
            // The cast names the parameter type of this one screen. A caller that passes another
            // screen's parameter gets a layer with a null parameter, not a failed scene change.
            if (layer) layer->setSceneParameter(dynamic_cast<GachaResultLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_GACHA_EXCHANGE,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            GachaExchangeLayer* layer = GachaExchangeLayer::createWithSpriteBuilderFile(row.layoutPath);
            if (layer) layer->setSceneParameter(dynamic_cast<GachaExchangeLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
    // The choice gacha takes no parameter: its candidates are in ConfigGacha.
    PelmoraSceneFactory::registerScreen(
        SCENE_GACHA_SELECT, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter*) {
            // With no parameter to set, the layer goes straight to opened, null or not.
            // GachaSelectLayer reads its candidates from ConfigGacha while it preloads and again
            // when it enters, so they have to be stored before this scene opens.
            return PelmoraSceneFactory::opened(GachaSelectLayer::createWithSpriteBuilderFile(row.layoutPath));
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_GACHA_PRINCE, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            GachaPrinceLayer* layer = GachaPrinceLayer::createWithSpriteBuilderFile(row.layoutPath);
            if (layer) layer->setSceneParameter(dynamic_cast<GachaPrinceLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
    PelmoraSceneFactory::registerScreen(SCENE_PICKUP_PRINCE_SELECT, [](PelmoraSceneManager&,
                                                                       const PelmoraSceneFactory::Row& row,
                                                                       SceneParameter* p) {
        PickupPrinceSelectLayer* layer = PickupPrinceSelectLayer::createWithSpriteBuilderFile(row.layoutPath);
        // The parameter goes in before the layer is handed over, so it is already there when the
        // screen enters the stage.
        if (layer) layer->setSceneParameter(dynamic_cast<PickupPrinceSelectLayerParameter*>(p));
        return PelmoraSceneFactory::opened(layer);
    });
    PelmoraSceneFactory::registerScreen(SCENE_DREAM_PRINCE_SELECT, [](PelmoraSceneManager&,
                                                                      const PelmoraSceneFactory::Row& row,
                                                                      SceneParameter* p) {
        DreamPrinceSelectLayer* layer = DreamPrinceSelectLayer::createWithSpriteBuilderFile(row.layoutPath);
        if (layer) layer->setSceneParameter(dynamic_cast<DreamPrinceSelectLayerParameter*>(p));
        return PelmoraSceneFactory::opened(layer);
    });
    PelmoraSceneFactory::registerScreen(
        SCENE_PICKUP_RESULT_PRINCE_SELECT,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            auto* layer = PickupResultPrinceSelectLayer::createWithSpriteBuilderFile(row.layoutPath);
            if (layer) layer->setSceneParameter(dynamic_cast<PickupResultPrinceSelectLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_GACHA_DREAM_ANIM,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            GachaDreamAnimLayer* layer = GachaDreamAnimLayer::createWithSpriteBuilderFile(row.layoutPath);
            // Unlike SCENE_GACHA_ANIM, this animation gets a parameter of its own.
            if (layer) layer->setSceneParameter(dynamic_cast<GachaDreamAnimLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
}
