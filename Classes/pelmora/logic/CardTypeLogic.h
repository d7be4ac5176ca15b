#pragma once
// The special card ranges, by card id, and the grouping of purchase rewards.
#include <cstdint>

#include "engine/base/Value.h"

class CardTypeLogic {
public:
    CardTypeLogic() = delete;
    // 1 for the 90001-90999 range, 2 for the 70000-79999 range, 0 otherwise.
    static int getCardTypeByCardId(std::int64_t cardId);
    // The cards that raise a skill for certain when fed.
    static bool isEducationSkillUpCard(std::int64_t cardId);
    // Item rewards ({"o", "i", "c"}) merged per item type, in first-appearance order; the
    // types the shop keeps apart follow, unchanged and in input order.
    static engine::ValueVector summaryItemByType(const engine::ValueVector& rewards);
    // Card rewards merged per card name (under the first card's id), in first-appearance order.
    static engine::ValueVector summaryCardByName(const engine::ValueVector& rewards);
};
