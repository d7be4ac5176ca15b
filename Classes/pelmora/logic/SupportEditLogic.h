#pragma once
// Rules of the seven support slots and their automatic filling.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/logic/ConfigSortPrince.h"

enum class CardAttr : int;

class SupportEditLogic {
public:
    SupportEditLogic() = delete;
    virtual ~SupportEditLogic() = default;
    // The user card id of the slot (slots count from 1), 0 when none.
    static std::int64_t getUserCardIdBySlotNo(const std::vector<std::int64_t>& slotCardIds, int slotNo);
    // 1 + the position of the first entry with the id; 0 when none.
    static int getSlotNoByUserCardId(const std::vector<std::int64_t>& slotCardIds, std::int64_t userCardId);
    static std::int64_t getUserMemoryPieceIdBySlotNo(const std::vector<std::int64_t>& slotPieceIds,
                                                     int slotNo);
    static int getSlotNoByUserMemoryPieceId(const std::vector<std::int64_t>& slotPieceIds,
                                            std::int64_t userMemoryPieceId);
    // The owned card's prince has the attribute.
    static bool isSameAttrTypeWithSelectedAttr(std::int64_t userCardId, CardAttr attr);
    // The card may be put into the slot (slots 1-5 take their attribute, 6 and 7 any).
    static bool isOperableMemberUserCardToSelectedSlot(const std::vector<std::int64_t>& slotCardIds,
                                                       std::int64_t userCardId, int slotNo);
    // Each attribute slot gets the best prince of its attribute, slots 6 and 7 the next best.
    static void editSupportPrince(std::vector<std::int64_t>& slotCardIds, ConfigSortPrince::AutoEditType type,
                                  CardAttr attr);
    // Slot by slot, each prince takes the best piece for him that is still free.
    static void editSupportMemoryPiece(const std::vector<std::int64_t>& slotCardIds,
                                       std::vector<std::int64_t>& slotPieceIds,
                                       ConfigSortPrince::AutoEditType type);
    // The support deck ranks princes without an attribute preference; attr is not used.
    static void runAutoSelectSupport(std::vector<std::int64_t>& slotCardIds,
                                     std::vector<std::int64_t>& slotPieceIds,
                                     ConfigSortPrince::EditTarget target, ConfigSortPrince::AutoEditType type,
                                     CardAttr attr);
};
