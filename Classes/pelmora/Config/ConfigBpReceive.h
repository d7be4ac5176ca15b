/*
 * Carries one receive order to the server, with its level and type kept as fields until the body
 * is built.
 */
#pragma once
// Receives celebration-pass rewards ("event/bp/receiveReward"): every receivable one, or
// those of one level.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigBpReceive : public ConfigBase {
public:
    enum BpReceiveType { BP_RECEIVE_ALL = 0, BP_RECEIVE_LEVEL = 1 };

    static ConfigBpReceive* create();
    static std::string toApiTag();
    ~ConfigBpReceive() override;

    bool sendRequest();
    void setRequestParam(int lv, int type);
    // Nothing is taken from the reply here; ConfigBpInfo has receiveAllLogic and receiveLogic to
    // mirror a success.
    void setup(const engine::ValueMap&) override {}
    engine::ValueMap putBack() override;

    virtual int getLevel() const { return level; }
    virtual int getReceiveType() const { return receiveType; }

    int level = 0;
    // Left unset, the order is for all rewards, with level 0.
    int receiveType = BP_RECEIVE_ALL;
};
