#pragma once
// One completion item of a quest group with whether the player counts as having it.
#include <cstdint>
#include <string>

class QuestCompItemInfo {
public:
    virtual ~QuestCompItemInfo() = default;

    // The moment of an item-get date written "%Y-%m-%d %H:%M:%S" with a zone such as "+0900"
    // or "+09:00" (none: UTC); -1 when unreadable.
    static std::int64_t parseItemGetDate(const std::string& text);

    std::int64_t questGroupCompItemId = 0;
    std::int64_t questGroupId = 0;
    std::int64_t lotteryId = 0;
    std::string itemImageId;
    int seqNo = 0;
    bool obtained = false;
};
