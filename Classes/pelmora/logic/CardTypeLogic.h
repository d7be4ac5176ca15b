#pragma once
// The special card ranges, by card id.
#include <cstdint>

class CardTypeLogic {
public:
    CardTypeLogic() = delete;
    // 1 for the 90001-90999 range, 2 for the 70000-79999 range, 0 otherwise.
    static int getCardTypeByCardId(std::int64_t cardId);
    // The cards that raise a skill for certain when fed.
    static bool isEducationSkillUpCard(std::int64_t cardId);
};
