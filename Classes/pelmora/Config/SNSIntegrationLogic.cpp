/*
 * Tells from the device-change status whether an SNS reward can still be claimed, and stores when
 * its popup was last shown.
 */
#include "Classes/pelmora/logic/SNSIntegrationLogic.h"

#include <string>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/CNUserDefault.h"

bool SNSIntegrationLogic::isValidSnsReward() {
    const ConfigChangeDeviceStatus* status = ConfigChangeDeviceStatus::getInstance();
    return status->getIsActivateIntegrate() && !status->getIsReceiveReward() && status->hasSnsReward();
}

void SNSIntegrationLogic::updateLastTimeShowSnsRewardPopup() {
    const long long now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Stored as decimal text, so the 64-bit time is kept whole.
    CNUserDefault::setStringForKey(kLastShownKey, std::to_string(now));
}
