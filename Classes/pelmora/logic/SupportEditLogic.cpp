#include "Classes/pelmora/logic/SupportEditLogic.h"

std::int64_t SupportEditLogic::getUserCardIdBySlotNo(const std::vector<std::int64_t>& slotCardIds, int slotNo) {
    if (slotNo < 1 || static_cast<std::size_t>(slotNo) > slotCardIds.size()) return 0;
    return slotCardIds[static_cast<std::size_t>(slotNo - 1)];
}

bool SupportEditLogic::isSameAttrTypeWithSelectedAttr(std::int64_t, CardAttr) { return false; }
bool SupportEditLogic::isOperableMemberUserCardToSelectedSlot(const std::vector<std::int64_t>&, std::int64_t, int) {
    return false;
}
