/*
 * Reads the shop status reply into the request's own fields and passes the mission-pass type on to
 * the shared ConfigMypage.
 */
#include "Classes/pelmora/Config/ConfigPaymentAmountStatus.h"

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::ValueMap;
using R = PartsBaseReader;

// The object goes to the autorelease pool, so a caller that needs it later has to retain it.
ConfigPaymentAmountStatus* ConfigPaymentAmountStatus::create() {
    auto* request = new ConfigPaymentAmountStatus();
    if (!request->init()) {
        delete request;
        return nullptr;
    }
    request->autorelease();
    return request;
}

void ConfigPaymentAmountStatus::setup(const ValueMap& reply) {
    if (reply.find("result") == reply.end()) return;
    const ValueMap& result = R::getDataMap(reply, "result");
    if (!result.empty()) {
        thisMonthPaymentAmount = R::getDataInt(result, "thisMonthPaymentAmount");
        thisReturnAccounts = R::getDataInt(result, "isReturnAccount");
    }
    // Without this key, both the value here and the one in ConfigMypage stay as they were.
    if (result.find("missionPassRewardType") != result.end()) {
        missionPassRewardTypeVal = R::getDataInt(result, "missionPassRewardType");
        ConfigMypage::getInstance()->setMissionPassStatus(missionPassRewardTypeVal);
    }
}
