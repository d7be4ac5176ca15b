/*
 * Asks for one guild reward list of the current event and files the answer under the type that was
 * asked for. The reply is not consulted for its type, so rewardType must stay as sent until setup
 * has run.
 */
#include "Classes/pelmora/Config/ConfigEventGuildReward.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/EventRewardListBody.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using R = PartsBaseReader;

engine::ValueMap ConfigEventGuildReward::putBack() {
    return eventreward::rewardListBody(ConfigEvent::getInstance()->getEventId(), planEventType, rewardType);
}

void ConfigEventGuildReward::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    if (rewardType == 1) rewardListEvent = R::getDataVec(result, "rewardList");
    if (rewardType == 2) rewardListRanking = R::getDataVec(result, "rewardList");
    // The flags and points are read for any reward type, and a missing key keeps the former value.
    if (result.count("joinGuildFlg")) joinGuildFlg = R::getDataBool(result, "joinGuildFlg");
    if (result.count("needPointInfoFlg")) needPointInfoFlg = R::getDataBool(result, "needPointInfoFlg");
    if (result.count("needPoint")) needPoint = R::getDataLL(result, "needPoint");
}
