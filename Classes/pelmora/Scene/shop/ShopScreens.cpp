#include "Classes/pelmora/Scene/shop/ShopScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

void registerShopScreens() {
    PelmoraSceneFactory::registerScreen(
        SCENE_SHOP_COIN, [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            ShopCoinLayer* layer = ShopCoinLayer::createWithSpriteBuilderFile(row.layoutPath);
            if (layer) layer->setSceneParameter(dynamic_cast<ShopCoinLayerParameter*>(p));
            return static_cast<engine::Layer*>(layer);
        });
}
