/*
 * Asks for one personal reward list and stores the answer by the type asked for, so rewardType
 * must not change before setup has run.
 */
#include "Classes/pelmora/Config/ConfigEventReward.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/EventRewardListBody.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

engine::ValueMap ConfigEventReward::putBack() {
    // An id set by the caller wins; 0 falls back to the event ConfigEvent holds when the body is
    // built.
    const std::int64_t id = planEventId != 0 ? planEventId : ConfigEvent::getInstance()->getEventId();
    return eventreward::rewardListBody(id, planEventType, rewardType);
}

void ConfigEventReward::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    switch (rewardType) {
    case 1:
        rewardListEvent = R::getDataVec(result, "rewardList");
        break;
    case 2:
        rewardListRanking = R::getDataVec(result, "rewardList");
        break;
    case 3:
        coinReward = R::getDataMap(result, "coinEventRewardDto");
        break;
    default:
        break;
    }
    // Loop rewards are read whatever the reward type, and kept when the key is missing.
    if (result.count("loopRewardList")) loopRewardList = R::getDataVec(result, "loopRewardList");
}
