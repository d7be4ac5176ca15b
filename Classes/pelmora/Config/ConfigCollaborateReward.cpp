/*
 * Builds the body that both derived requests share from the bonus id stored beforehand.
 */
#include "Classes/pelmora/Config/ConfigCollaborateReward.h"

engine::ValueMap ConfigCollaborateBonusRequest::putBack() {
    return {{"collaborateBonusId", engine::Value(sendCollaborateBonusId.collaborateBonusId)},
            {"campaignCd", engine::Value(sendCollaborateBonusId.campaignCd)}};
}
