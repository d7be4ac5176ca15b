/*
 * Ties scene types to builder functions in the scene factory. A builder gets the scene manager,
 * the factory row with the layout path and scene type, and an untyped parameter; it makes the
 * layer, passes on the parameter cast to the layer's own type, and returns the result through
 * opened(), with null when no layer came out. Screens that differ only in their type share one
 * builder. The lambdas capture nothing, so they depend only on their arguments and can be called
 * long after the registration has returned.
 */
#include "Classes/pelmora/Scene/startup/StartupScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationResultLayers.h"
#include "Classes/pelmora/Scene/logInBonus/LogInBonusLayer.h"
#include "Classes/pelmora/Scene/startup/LoadingLayer.h"
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/Scene/takeover/TakeoverIntegratedLayer.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SNSIntegrationParameters.h"
#include "Classes/pelmora/navigation/TakeoverIntegratedLayerParameter.h"

void registerStartupScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_APP_TOP,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            // Built at window size from the layout path of the row, so another layout for this
            // scene is a matter of the row and not of this builder.
            StartPelmoraLayer* layer = StartPelmoraLayer::createWithSpriteBuilderFile(
                row.layoutPath, nullptr, PelmoraSceneFactory::windowSize(), nullptr);
            // The dynamic_cast gives null for a missing parameter and for one of another type, so
            // the layer can be handed null here and in the builders below.
            if (layer) layer->setSceneParameter(dynamic_cast<StartPelmoraLayerParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
    // One builder for both notice scenes; they can differ through the row, which brings its own
    // layout path.
    auto notice = [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
        auto* param = dynamic_cast<RIREMessageLayerParam*>(parameter);
        // This layer gets the parameter twice, while it is created and again through its setter,
        // so the cast has to come before the creation.
        RIREMessageLayer* layer = RIREMessageLayer::createWithSpriteBuilderFile(
            row.layoutPath, nullptr, PelmoraSceneFactory::windowSize(), param);
        if (layer) layer->setSceneParameter(param);
        return PelmoraSceneFactory::opened(layer);
    };
    PelmoraSceneFactory::registerScreen(SCENE_RIRE_MESSAAGE_ZH, notice);
    PelmoraSceneFactory::registerScreen(SCENE_RIRE_MESSAAGE, notice);
    PelmoraSceneFactory::registerScreen(
        SCENE_RESOURCE_DOWNLOAD,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            // The layout names the picker's root class; from now on that name builds the
            // download layer.
            LayoutClassLoaderLibrary::getInstance()->changeRegisterCustomClassLoader(
                "PrincePicker", BaseNodeLoader<ResourceDownloadLayer>::loader());
            // The loader swap has to come before this read: class names are resolved while the
            // layout is being read, and with the loader from the class table the root would become
            // a PrincePickerLayer.
            auto* layer = PelmoraSceneFactory::screenAt<ResourceDownloadLayer>(
                manager.readSpriteBuilder(row.layoutPath), row);
            if (layer) layer->setSceneParameter(dynamic_cast<ResourceDownloadLayerParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
    // Shared by the plain loading scene and the quest battle one. The layer comes from create()
    // alone, so the layout path of the row plays no part here.
    auto loading = [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
        LoadingLayer* layer = LoadingLayer::create();
        if (layer) layer->setSceneParameter(dynamic_cast<LoadingLayerParameter*>(parameter));
        return PelmoraSceneFactory::opened(layer);
    };
    PelmoraSceneFactory::registerScreen(SCENE_LOADING, loading);
    // The tips loading scene: built from its studio file, with no parameter.
    PelmoraSceneFactory::registerScreen(
        SCENE_LOADING_TIPS, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter*) {
            auto* layer = new LoadingLayer();
            if (!layer->initWithStudioFile(row.layoutPath, nullptr)) {
                // The layer is not yet in the autorelease pool at this point, so a failed init is
                // cleaned up with a plain delete; after autorelease() that would free it twice.
                delete layer;
                return PelmoraSceneFactory::opened(nullptr);
            }
            layer->autorelease();
            return PelmoraSceneFactory::opened(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_LOGIN_BONUS,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            LogInBonusLayer* layer = LogInBonusLayer::create();
            if (layer) layer->setSceneParameter(dynamic_cast<LogInBonusParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
    PelmoraSceneFactory::registerScreen(SCENE_LOADING_QUEST_BATTLE, loading);
    // The account transfer scene: one host, its panel chosen by the scene type.
    auto takeover = [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row,
                       SceneParameter* parameter) {
        // The panel is not built here: the layer reads it in onEnter, from the scene type set
        // below.
        auto* layer = PelmoraSceneFactory::screenAt<TakeoverIntegratedLayer>(
            manager.readSpriteBuilder(row.layoutPath), row);
        if (!layer) return PelmoraSceneFactory::opened(nullptr);
        // The type must be set before the layer enters, because onEnter picks the panel by it. A
        // row of type SCENE_TAKEOVER_INTEGRATED_ISSUED, for example, leads to the
        // TakeoverIssuedNode layout.
        layer->setSceneType(row.type);
        layer->setSceneParameter(dynamic_cast<TakeoverIntegratedLayerParameter*>(parameter));
        return PelmoraSceneFactory::opened(layer);
    };
    // The plain SCENE_TAKEOVER_INTEGRATED has no panel row of its own and ends on the first one,
    // the top panel, through the fallback in panelRowOf.
    for (int type : {SCENE_TAKEOVER_INTEGRATED, SCENE_TAKEOVER_INTEGRATED_TOP, SCENE_TAKEOVER_INTEGRATED_GUID,
                     SCENE_TAKEOVER_INTEGRATED_ISSUE, SCENE_TAKEOVER_INTEGRATED_ISSUED,
                     SCENE_TAKEOVER_INTEGRATED_CONFIRM, SCENE_TAKEOVER_INTEGRATED_CONFIG,
                     SCENE_TAKEOVER_INTEGRATED_SNS_BEFORE, SCENE_TAKEOVER_INTEGRATED_SNS_AFTER,
                     SCENE_TAKEOVER_INTEGRATED_SNS_CANCEL})
        PelmoraSceneFactory::registerScreen(type, takeover);
    // The result screens of account restore and linking take their parameter.
    PelmoraSceneFactory::registerLayoutScreen<RestoreAccountResultLayer, RestoreAccountResultLayerParameter>(
        SCENE_RESTORE_ACCOUNT_RESULT);
    PelmoraSceneFactory::registerLayoutScreen<SNSIntegrationResultLayer, SNSIntegrationResultLayerParameter>(
        SCENE_SNS_INTEGRATION_RESULT);
}
