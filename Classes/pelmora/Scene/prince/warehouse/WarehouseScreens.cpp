/*
 * Registers the two warehouse scenes with the scene factory, one by its layer and parameter types
 * alone, the other through its own builder.
 */
#include "Classes/pelmora/Scene/prince/warehouse/WarehouseScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/warehouse/MemberReplaceLayer.h"
#include "Classes/pelmora/Scene/prince/warehouse/PrinceWarehouseLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/WarehouseLayerParameters.h"

void registerWarehouseScreens() {
    PelmoraSceneFactory::registerLayoutScreen<PrinceWarehouseLayer, PrinceWarehouseLayerParameter>(
        SCENE_WAREHOUSE_TOP);
    PelmoraSceneFactory::registerScreen(
        SCENE_WAREHOUSE_MEMBER_REPLACE,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = PelmoraSceneFactory::screenAt<MemberReplaceLayer>(
                manager.readSpriteBuilder(row.layoutPath), row);
            // The cast yields null for a parameter of another type. Only this step needs a layer:
            // opened receives the pointer even when screenAt gave null.
            if (layer) layer->setSceneParameter(dynamic_cast<MemberReplaceLayerParameter*>(parameter));
            return PelmoraSceneFactory::opened(layer);
        });
}
