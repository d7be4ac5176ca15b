/*
 * Links the prince list, detail and full screens to their scene types in the scene factory, and
 * installs the style release popup's hook in the same call.
 */
#include "Classes/pelmora/Scene/prince/PrinceDetailScreens.h"

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceListAllLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceListAllLayerParameter.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"

void registerPrinceDetailScreens() {
    PelmoraSceneFactory::registerLayoutScreen<PrinceListAllLayer, PrinceListAllLayerParameter>(
        SCENE_PRINCE_LIST_ALL);
    // The parameter class must match what callers put in the scene's build info; reopenOnStyleTab,
    // for instance, passes a PrinceDetailLayerParameter with this scene type.
    PelmoraSceneFactory::registerLayoutScreen<PrinceDetailLayer, PrinceDetailLayerParameter>(
        SCENE_PRINCE_DETAIL);
    PelmoraSceneFactory::registerLayoutScreen<PrinceFullLayer, PrinceFullLayerParameter>(SCENE_PRINCE_FULL);
    PrinceStyleReleasePopup::installStyleLogicHook();
}
