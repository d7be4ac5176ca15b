#pragma once
// "quest/keyquest/open": opens a key quest with key items; the reply brings the key
// quest's new status and the player's changed key item count.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigKeyquestOpen : public ConfigBase {
public:
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    virtual bool hasTKeyquestStatus() const { return tKeyquestStatus; }

    int keyquestId = 0;
    bool tKeyquestStatus = false; // never reset by a reply
};
