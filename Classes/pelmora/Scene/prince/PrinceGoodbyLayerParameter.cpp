/*
 * Builds a fresh argument for returning to the farewell screen by copying the return target and
 * scroll from its history entry, leaving isMergeOnEnter at false so the merge is not repeated.
 */
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"

#include "Classes/zelklib/scene/ApplicationManager.h"

PrinceGoodbyLayerParameter* PrinceGoodbyLayerParameter::createForReturn() {
    auto* parameter = new PrinceGoodbyLayerParameter();
    const SceneBuildInfo entry =
        ApplicationManager::getInstance()->getSceneInfoStackById(SCENE_PRINCE_GOODBY);
    if (auto* stacked = dynamic_cast<PrinceGoodbyLayerParameter*>(entry.parameter)) {
        parameter->returnSceneType = stacked->returnSceneType;
        parameter->scrollOffsetY = stacked->scrollOffsetY;
    }
    return parameter;
}
