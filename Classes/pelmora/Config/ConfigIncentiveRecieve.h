#pragma once
#include <string>
// "incentive/recieve": receives the incentive a banner names.
#include "Classes/zelklib/network/ConfigBase.h"

struct SendIncentiveRequest {
    int incentiveId = 0;
    int incentiveSeq = 0;
};

class ConfigIncentiveRecieve : public ConfigBase {
public:
    static const std::string& API_PATH; // "incentive/recieve"

    ~ConfigIncentiveRecieve() override;
    // The reply carries nothing this object reads.
    void setup(const engine::ValueMap&) override {}
    engine::ValueMap putBack() override;
    virtual SendIncentiveRequest getSendIncentiveRequest() { return request; }
    virtual void setSendIncentiveRequest(const SendIncentiveRequest& value) { request = value; }

private:
    SendIncentiveRequest request;
};
