#pragma once
// Receives prince presents that no longer fit into the card box straight into a prince
// warehouse ("account/present/receiveDirectWarehouse"): after a single receive it names the
// present, after a receive-together the category mask. Only prince cards are applied.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPresentReceiveDirectWarehouse : public ConfigBase {
public:
    static const std::string& requestTag; // the registry's copy
    static ConfigPresentReceiveDirectWarehouse* getInstance();
    static void destroyInstance();
    ~ConfigPresentReceiveDirectWarehouse() override;

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    void clearReceiveInfo();

    std::int64_t getReceiveInfo() const { return receiveInfo; }
    int getReceiveCount() const { return receiveCount; }
    int getDidNotReceiveCount() const { return didNotReceiveCount; }

    int houseId = 0;
    std::int64_t presentId = 0;
    int selectCategory = 0;
    int offset = 0;
    std::int64_t receiveInfo = 0;
    int receiveCount = 0;
    int didNotReceiveCount = 0;
    int messageTemplateId = -1;
    std::vector<std::int64_t> receivedCardIdList;
};
