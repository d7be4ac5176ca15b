#pragma once
// "collaborate/common/join": a serial code the player typed, and the server's verdict on it
// (0 accepted; 2, 3 and any other value refusals of their own kinds).
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

struct SendCollaborateSerial {
    std::string serialCode;
    int campaignCd = 0;
};

class ConfigCollaborateJoin : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual SendCollaborateSerial getSendCollaborateSerial() const { return sendCollaborateSerial; }
    virtual void setSendCollaborateSerial(SendCollaborateSerial serial) {
        sendCollaborateSerial = std::move(serial);
    }

    int joinResult = 0;

private:
    SendCollaborateSerial sendCollaborateSerial;
};
