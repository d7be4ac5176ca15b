#pragma once
// Whether a reward for linking the account with an SNS account is on offer, and when
// the invitation to link was last shown (one time for the device, all accounts).
class SNSIntegrationLogic {
public:
    SNSIntegrationLogic() = delete;
    static constexpr const char* kLastShownKey = "pelmora:last_time_sns_reward_popup";

    static bool isValidSnsReward();
    static void updateLastTimeShowSnsRewardPopup();
};
