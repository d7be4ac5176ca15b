#pragma once
// Receives many presents in one request: "account/present/receiveSelect" the presents of the
// ticked categories, "account/present/receiveAllOrbEx" the orbs. Besides the grants it sums
// per reward category what was received, for the summary popup.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigPresentReceiveTogether : public ConfigBase {
public:
    static constexpr int kEntryNone = -1;

    static ConfigPresentReceiveTogether* getInstance();
    static void destroyInstance();
    ~ConfigPresentReceiveTogether() override;

    bool sendTo(const std::string& apiPath, bool retry = false, bool directGet = false) override;
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;
    void clearReceiveInfo();

    std::vector<std::int64_t> getReceiveInfo() const { return receiveInfo; }
    std::vector<std::string> getReceiveInfoStr() const { return receiveInfoStr; }
    int getReceiveCount() const { return receiveCount; }
    int getDidNotReceiveCount() const { return didNotReceiveCount; }

    std::vector<std::int64_t> receiveInfo;
    std::vector<std::string> receiveInfoStr;
    int receiveCount = 0;
    int didNotReceiveCount = 0;
    int messageTemplateId = -1;
    int selectCategory = 0;
    std::function<void(const engine::ValueMap&)> replyHandler;
    std::vector<std::int64_t> receivedCardIdList;

private:
    // The summary entry of an item of that itemType, kEntryNone when it is counted nowhere.
    static int entryOfItemType(int itemType);
    // The summary entry of a present of that objectType that is no item, card or style.
    static int entryOfObjectType(int objectType);
    void receiveSelected(const engine::ValueMap& reply);
    void receiveOrbs(const engine::ValueMap& reply);
    void add(int entry, std::int64_t count);
    void writeTexts();
};
