#pragma once
// The records of a jewel-exchange event as the server reports it: jewels, costs, prizes,
// categories and the event, with the rules on them (owned counts, costs of several
// exchanges, what the jewels afford, the exchange period), and one line of a result list.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "engine/base/Value.h"

struct JewelInfo {
    std::int64_t itemId = 0;
    std::string description;
    int seq = 0;
    int num = 0;
    void setup(const engine::ValueMap& map);
};

struct JewelExchangeNeed {
    std::int64_t itemId = 0;
    int seq = 0;
    // The cost of the next exchange, the one after it, ...; the last holds for every further one.
    std::vector<int> needNums;
    void setup(const engine::ValueMap& map);
    // The total for count exchanges in a row, kept at the 32-bit limit.
    int calcNeedNum(int count) const;
    // How many exchanges in a row owned pays for, at most limit.
    int calcExchangableMax(int owned, int limit) const;
};

struct JewelExchangePrizeDetail {
    GameObjectType objectType = static_cast<GameObjectType>(0);
    std::int64_t objectId = 0;
    int ammount = 0;
    int seqNo = 0;
    void setup(const engine::ValueMap& map);
};

struct JewelExchangePrize {
    int exchangeCount = 0;
    int maxExchangeCount = 0;
    int prizeId = 0;
    int categoryId = 0;
    std::string conditionText;
    int changeableStatus = 0;
    std::vector<JewelExchangePrizeDetail> prizeDetailDtoList;
    std::vector<JewelExchangeNeed> needItemList;
    int seq = 0;
    bool dayCountClearFlg = false;
    bool countVisibleFlg = false;
    std::string parcelName;
    std::string parcelText;
    std::string parcelImage;
    std::string exchangeStartDate;
    std::string exchangeEndDate;
    bool forceHideInformationFlg = false;
    void setup(const engine::ValueMap& map);
    // Both ends of the period count as inside it; an empty end is no end.
    bool isEnablePrizeByTime(std::int64_t unixTime) const;
};

struct JewelExchangeCategory {
    std::vector<JewelExchangePrize> prizeList;
    std::string categoryDisableBtnId;
    std::string categoryImageId;
    std::string categoryText;
    std::int64_t categoryId = 0;
    std::string categoryEnableBtnId;
    int seq = 0;
    // Only the prizes open at the server time of reading are kept.
    void setup(const engine::ValueMap& map);
};

struct JewelExchangeInfo {
    std::vector<JewelInfo> itemList;
    std::string title;
    std::tm showEndDate{};
    bool showEndDateFlg = false;
    int dateBoundaryMinute = 0;
    std::string bgImageId;
    int exchangeEventId = 0;
    std::vector<JewelExchangeCategory> categoryList;
    void setup(const engine::ValueMap& map);
    int getCount(long itemId) const;
    // Null when the player has no such jewel.
    const JewelInfo* getJewelInfo(long itemId) const;
    // Whether the owned jewels cover the next single exchange of the prize.
    bool isEnoughJewel(const JewelExchangePrize& prize) const;
};

struct JewelExchangeSetSummaryInfo {
    GameObjectType objectType = static_cast<GameObjectType>(0);
    std::int64_t objectId = 0;
    int num = 0;
    std::string name;
    std::string unit;
    int itemType = 0;
    void setupFromPrizeDetail(const JewelExchangePrizeDetail& detail);
    void setupFromExchangeResult(const engine::ValueMap& map);
};
