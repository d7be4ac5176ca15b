#pragma once
// "incentive/recieve": receives the incentive a banner names.
#include "Classes/zelklib/network/ConfigBase.h"

struct SendIncentiveRequest {
    int incentiveId = 0;
    int incentiveSeq = 0;
};

class ConfigIncentiveRecieve : public ConfigBase {
public:
    static constexpr const char* API_PATH = "incentive/recieve";

    ~ConfigIncentiveRecieve() override;
    engine::ValueMap putBack() override;
    virtual SendIncentiveRequest getSendIncentiveRequest() { return request; }
    virtual void setSendIncentiveRequest(const SendIncentiveRequest& value) { request = value; }

private:
    SendIncentiveRequest request;
};
