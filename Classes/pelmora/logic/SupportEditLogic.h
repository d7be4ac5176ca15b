#pragma once
// Rules of the support-member slots (the ones read so far).
#include <cstdint>
#include <vector>

enum class CardAttr : int;

class SupportEditLogic {
public:
    SupportEditLogic() = delete;
    // The user card id of the slot (slots count from 1), 0 when none.
    static std::int64_t getUserCardIdBySlotNo(const std::vector<std::int64_t>& slotCardIds, int slotNo);
    // The owned card's prince has the attribute.
    static bool isSameAttrTypeWithSelectedAttr(std::int64_t userCardId, CardAttr attr);
    // The card may be put into the slot (slots 1-5 take their attribute, 6 and 7 any).
    static bool isOperableMemberUserCardToSelectedSlot(const std::vector<std::int64_t>& slotCardIds,
                                                       std::int64_t userCardId, int slotNo);
};
