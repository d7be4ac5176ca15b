#include "Classes/pelmora/logic/SupportEditLogic.h"

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "engine/base/Log.h"

namespace {

constexpr std::size_t kSlotCount = 7;
constexpr int kLastAttrSlot = 5; // slots 1-5 take the prince of their attribute, 6 and 7 any

int attrOf(std::int64_t userCardId) {
    return MCardDao::selectById(TUserCardDao::selectById(userCardId).cardId).attr;
}

} // namespace

std::int64_t SupportEditLogic::getUserCardIdBySlotNo(const std::vector<std::int64_t>& slotCardIds,
                                                     int slotNo) {
    if (slotNo < 1 || static_cast<std::size_t>(slotNo) > slotCardIds.size()) return 0;
    return slotCardIds[static_cast<std::size_t>(slotNo - 1)];
}

bool SupportEditLogic::isSameAttrTypeWithSelectedAttr(std::int64_t userCardId, CardAttr attr) {
    if (!TUserCardDao::isById(userCardId)) return false;
    const std::int64_t cardId = TUserCardDao::selectById(userCardId).cardId;
    if (!MCardDao::isById(cardId)) return false;
    return MCardDao::selectById(cardId).attr == static_cast<int>(attr);
}

bool SupportEditLogic::isOperableMemberUserCardToSelectedSlot(const std::vector<std::int64_t>& slotCardIds,
                                                              std::int64_t userCardId, int slotNo) {
    if (slotCardIds.size() != kSlotCount) {
        engine::log(engine::LogLevel::Error, "SupportEditLogic: a support deck of %zu slots instead of %zu",
                    slotCardIds.size(), kSlotCount);
        return false;
    }
    if (!TUserCardDao::isById(userCardId) || slotNo < 1 || slotNo > static_cast<int>(kSlotCount))
        return false;
    const std::int64_t occupant = slotCardIds[static_cast<std::size_t>(slotNo - 1)];
    if (userCardId == occupant) return true;
    if (slotNo <= kLastAttrSlot) return attrOf(userCardId) == slotNo;

    // A free slot: a prince from an attribute slot would change places with the occupant,
    // who must then fit that attribute slot.
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        if (slotCardIds[i] != userCardId) continue;
        const int from = static_cast<int>(i) + 1;
        if (from > kLastAttrSlot) return true;
        return occupant != 0 && attrOf(occupant) == from;
    }
    return true;
}
