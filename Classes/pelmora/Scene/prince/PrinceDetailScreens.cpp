#include "Classes/pelmora/Scene/prince/PrinceDetailScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceListAllLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"

namespace {
// The screen read from its row's layout, then handed the parameter of its own class.
template <class Screen, class Parameter> void registerWithParameter(int type) {
    PelmoraSceneFactory::registerScreen(
        type,
        [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
            auto* layer = dynamic_cast<Screen*>(manager.readSpriteBuilder(row.layoutPath));
            if (layer) layer->setSceneParameter(dynamic_cast<Parameter*>(parameter));
            return static_cast<engine::Layer*>(layer);
        });
}
} // namespace

void registerPrinceDetailScreens() {
    registerWithParameter<PrinceListAllLayer, PrinceListAllLayerParameter>(SCENE_PRINCE_LIST_ALL);
    registerWithParameter<PrinceDetailLayer, PrinceDetailLayerParameter>(SCENE_PRINCE_DETAIL);
    registerWithParameter<PrinceFullLayer, PrinceFullLayerParameter>(SCENE_PRINCE_FULL);
    PrinceStyleReleasePopup::installStyleLogicHook();
}
