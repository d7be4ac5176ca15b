/*
 * Builds the argument for one of the player's own cards and can wrap it in a SceneBuildInfo to
 * change the scene with it.
 */
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

PrinceDetailLayerParameter* PrinceDetailLayerParameter::createOwnPrince(std::int64_t userCardId,
                                                                        int openReason) {
    auto* parameter = new PrinceDetailLayerParameter();
    parameter->openReason = openReason;
    // Goes together with targetId below: under another dispType the same number would be read as
    // an account, card or NPC id.
    parameter->dispType = kDispOwnPrince;
    parameter->targetId = userCardId;
    return parameter;
}

void PrinceDetailLayerParameter::changeToOwnPrince(std::int64_t userCardId, int openReason) {
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_DETAIL, createOwnPrince(userCardId, openReason)));
}
