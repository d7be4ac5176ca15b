/*
 * Registers how the coin shop and the VIP card page are built: a callback for each creates the
 * layer from the row's layout path, gives it its scene parameter and hands it to the scene
 * factory.
 */
#include "Classes/pelmora/Scene/shop/ShopScreens.h"

#include "Classes/CN/shop/ShopVipCardPageLayer.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ShopVipCardPageLayerParameter.h"

void registerShopScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_SHOP_COIN, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            ShopCoinLayer* layer = ShopCoinLayer::createWithSpriteBuilderFile(row.layoutPath);
            // The cast gives null for a missing parameter or one of another type, and the layer
            // receives that null.
            if (layer) layer->setSceneParameter(dynamic_cast<ShopCoinLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_SHOP_VIP_CARD_PAGE_LAYER,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            ShopVipCardPageLayer* layer = ShopVipCardPageLayer::createWithSpriteBuilderFile(row.layoutPath);
            if (layer) layer->setSceneParameter(dynamic_cast<ShopVipCardPageLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
}
