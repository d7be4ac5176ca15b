#pragma once
// One completion item of a quest group with whether the player counts as having it.
#include <cstdint>
#include <string>

class QuestCompItemInfo {
public:
    virtual ~QuestCompItemInfo() = default;

    // The day written in an item-get date "%Y-%m-%d %H:%M:%S%z", as "YYYY-MM-DD" (the zone is
    // read but not applied: the day is the one written); empty when the text does not parse.
    static std::string itemGetDay(const std::string& text);

    std::int64_t questGroupCompItemId = 0;
    std::int64_t questGroupId = 0;
    std::int64_t lotteryId = 0;
    std::string itemImageId;
    int seqNo = 0;
    bool obtained = false;
};
