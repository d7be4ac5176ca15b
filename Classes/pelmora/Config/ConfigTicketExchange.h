#pragma once
// "exchange/object/grouplist": the offers of one ticket-exchange group, its title and the end
// of its period. Every reply empties the list first, so a failed one leaves it empty.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/zelklib/network/ConfigBase.h"

// One offer: what is received and what is paid for it.
struct ExchangeObjectInfo {
    std::int64_t objectExchangeId = 0;
    GameObjectType objectType = static_cast<GameObjectType>(0);
    std::int64_t objectId = 0;
    int rewardCount = 0;
    GameObjectType useObjectType = static_cast<GameObjectType>(0);
    std::int64_t useObjectId = 0;
    int useObjectCount = 0;
    int currentObjectCount = 0;
    int exchangeCount = 0;
    int maxExchangeCount = 0;
    int currentCardCount = 0;
};

class ConfigTicketExchange : public ConfigBase {
public:
    // The server's answer for a group whose exchange period is over.
    static constexpr int kResultPeriodOver = 69;
    // What the callers show for it: a one-button message fixed in the program, not a text key.
    static constexpr const char* kPeriodOverMessage = "由于交换时间已结束\n无法交换。";
    static constexpr const char* kMessageButton = "确定";

    static ConfigTicketExchange* getInstance();
    static void destroyInstance();
    ~ConfigTicketExchange() override = default;

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    void send();

    void setExchangeGroupId(std::int64_t groupId) { exchangeGroupId = groupId; }
    void setSelectAttr(CardAttr attr) { selectAttr = attr; }
    std::vector<ExchangeObjectInfo> getExchangeTargetList() const { return exchangeTargetList; }
    std::string getSceneTitle() const { return exchangeGroupTitle; }
    // The end second itself still counts as open.
    bool isEnableExchangeDate() const;
    void clearList();

private:
    std::string exchangeGroupTitle;
    std::string exchangeEndDate;
    std::vector<ExchangeObjectInfo> exchangeTargetList;

public:
    // Request fields the exchange screen reads directly.
    std::int64_t exchangeGroupId = 0;
    CardAttr selectAttr = static_cast<CardAttr>(1);
    int returnSceneType = 0;

protected:
    ConfigTicketExchange() = default;
};
