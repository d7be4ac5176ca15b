#pragma once
// Rules of the support-member slots (the ones read so far).
#include <cstdint>
#include <vector>

class SupportEditLogic {
public:
    SupportEditLogic() = delete;
    // The user card id of the slot (slots count from 1), 0 when none.
    static std::int64_t getUserCardIdBySlotNo(const std::vector<std::int64_t>& slotCardIds, int slotNo);
};
