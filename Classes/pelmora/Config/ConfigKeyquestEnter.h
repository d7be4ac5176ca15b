#pragma once
// "quest/keyquest/enter": sent when the key-quest area screen becomes usable; the reply
// hands out the key items the player is due and lists the reserved ones.
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigKeyquestEnter : public ConfigBase {
public:
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    int keyquestAreaId = 0;
    engine::ValueVector itemList;
    engine::ValueVector reservedList;
};
