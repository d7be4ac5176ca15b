#pragma once
// Receives one present: "account/present/receiveOneEx" for a present of the presents tab,
// "account/present/receiveOneOrbEx" for an orb. The reply's grants are applied to the
// player's tables and the present is taken out of the box copy; the screens then read the
// outcome.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPresentReceive : public ConfigBase {
public:
    static constexpr int kStatusNotReceived = 56;

    static ConfigPresentReceive* getInstance();
    static void destroyInstance();
    ~ConfigPresentReceive() override;

    void setPresentData(std::int64_t id, int position);
    // Chooses the reply reader by the path; any path is sent.
    bool sendTo(const std::string& apiPath, bool retry = false, bool directGet = false) override;
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t presentId = 0;
    int offset = 0;
    bool isReceived = false;
    // The message of a present that was not received; -1 when the last reply named none.
    int messageTemplateId = -1;
    std::vector<std::int64_t> receivedCardIdList;
    std::function<void(const engine::ValueMap&)> replyHandler;
    int recoverCount = 0;

private:
    void receivePresent(const engine::ValueMap& reply);
    void receiveOrb(const engine::ValueMap& reply);
};
