#pragma once
// "collaborate/common/reward": collects one bonus of the collaboration campaign. Its twin
// ConfigCollaborateInstalled carries the same fields and is sent by no screen.
#include "Classes/zelklib/network/ConfigBase.h"

struct SendCollaborateBonusId {
    int collaborateBonusId = 0;
    int campaignCd = 0;
};

class ConfigCollaborateBonusRequest : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap&) override {} // the reply carries nothing to keep

    virtual SendCollaborateBonusId getSendCollaborateBonusId() const { return sendCollaborateBonusId; }
    virtual void setSendCollaborateBonusId(SendCollaborateBonusId id) { sendCollaborateBonusId = id; }

private:
    SendCollaborateBonusId sendCollaborateBonusId;
};

class ConfigCollaborateReward : public ConfigCollaborateBonusRequest {};
class ConfigCollaborateInstalled : public ConfigCollaborateBonusRequest {};
