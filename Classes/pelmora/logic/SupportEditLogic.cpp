/*
 * Checks and fills the support deck, held as two parallel lists: user card ids and memory piece
 * ids, where index 0 is slot 1 and the id 0 means empty. Manual editing asks whether a card may
 * enter a slot, counting the swap this may cause. Automatic filling overwrites the lists: princes
 * are placed from a ranked list, and pieces are then chosen to suit the prince in each slot, so
 * the princes must be settled first.
 */
#include "Classes/pelmora/logic/SupportEditLogic.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceCustomDao.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/logic/MemopiStatusLogic.h"
#include "engine/base/Log.h"

namespace {

constexpr std::size_t kSlotCount = 7;
constexpr int kLastAttrSlot = 5; // slots 1-5 take the prince of their attribute, 6 and 7 any

// The result counts from 1, leaving 0 free to mean not found. Looking for id 0 gives the first
// empty slot: 2 for the list 11, 0, 0.
int slotOf(const std::vector<std::int64_t>& ids, std::int64_t id) {
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.end() ? 0 : static_cast<int>(at - ids.begin()) + 1;
}

int attrOf(std::int64_t userCardId) {
    return MCardDao::selectById(TUserCardDao::selectById(userCardId).cardId).attr;
}

} // namespace

std::int64_t SupportEditLogic::getUserCardIdBySlotNo(const std::vector<std::int64_t>& slotCardIds,
                                                     int slotNo) {
    // The test for numbers below 1 comes first, as a negative number cast to an unsigned size
    // would become huge.
    if (slotNo < 1 || static_cast<std::size_t>(slotNo) > slotCardIds.size()) return 0;
    return slotCardIds[static_cast<std::size_t>(slotNo - 1)];
}

// Both the owned card's row and its master row are checked before they are read; a missing one
// answers false.
bool SupportEditLogic::isSameAttrTypeWithSelectedAttr(std::int64_t userCardId, CardAttr attr) {
    if (!TUserCardDao::isById(userCardId)) return false;
    const std::int64_t cardId = TUserCardDao::selectById(userCardId).cardId;
    if (!MCardDao::isById(cardId)) return false;
    return MCardDao::selectById(cardId).attr == static_cast<int>(attr);
}

bool SupportEditLogic::isOperableMemberUserCardToSelectedSlot(const std::vector<std::int64_t>& slotCardIds,
                                                              std::int64_t userCardId, int slotNo) {
    // The code below indexes all seven entries, so a list of another length is refused before any
    // access.
    if (slotCardIds.size() != kSlotCount) {
        engine::log(engine::LogLevel::Error, "SupportEditLogic: a support deck of %zu slots instead of %zu",
                    slotCardIds.size(), kSlotCount);
        return false;
    }
    if (!TUserCardDao::isById(userCardId) || slotNo < 1 || slotNo > static_cast<int>(kSlotCount))
        return false;
    const std::int64_t occupant = slotCardIds[static_cast<std::size_t>(slotNo - 1)];
    // Choosing the slot the card is already in is accepted before any attribute rule.
    if (userCardId == occupant) return true;
    // Attribute numbers equal slot numbers here: a prince of attribute 3 fits slot 3 and no other
    // of the first five.
    if (slotNo <= kLastAttrSlot) return attrOf(userCardId) == slotNo;

    // A free slot: a prince from an attribute slot would change places with the occupant,
    // who must then fit that attribute slot.
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        if (slotCardIds[i] != userCardId) continue;
        const int from = static_cast<int>(i) + 1;
        // Slots 6 and 7 take any attribute, so a swap between them needs no check.
        if (from > kLastAttrSlot) return true;
        // For a card moving from slot 2 to slot 6, the occupant of slot 6 must have attribute 2.
        // An empty slot 6 is refused as well, since the move would leave slot 2 without a prince.
        return occupant != 0 && attrOf(occupant) == from;
    }
    // The card is not in the deck yet, so nobody has to move into another slot.
    return true;
}

int SupportEditLogic::getSlotNoByUserCardId(const std::vector<std::int64_t>& slotCardIds,
                                            std::int64_t userCardId) {
    return slotOf(slotCardIds, userCardId);
}

std::int64_t SupportEditLogic::getUserMemoryPieceIdBySlotNo(const std::vector<std::int64_t>& slotPieceIds,
                                                            int slotNo) {
    return getUserCardIdBySlotNo(slotPieceIds, slotNo);
}

int SupportEditLogic::getSlotNoByUserMemoryPieceId(const std::vector<std::int64_t>& slotPieceIds,
                                                   std::int64_t userMemoryPieceId) {
    return slotOf(slotPieceIds, userMemoryPieceId);
}

// One pass over the ranked cards, each taking its attribute slot if that is open, else slot 6,
// else slot 7. Four different princes of attribute 3 in a row fill slots 3, 6 and 7, and the
// fourth is passed over.
void SupportEditLogic::editSupportPrince(std::vector<std::int64_t>& slotCardIds,
                                         ConfigSortPrince::AutoEditType type, CardAttr attr) {
    slotCardIds.assign(kSlotCount, 0);
    // Holds master card ids, not user card ids, so a second copy of the same card is not placed.
    std::unordered_set<std::int64_t> used;
    for (const TUserCard& card : DeckStatusLogic::getSortedUserDeckList(type, attr)) {
        if (!MCardDao::isById(card.cardId) || used.count(card.cardId)) continue;
        const int cardAttr = MCardDao::selectById(card.cardId).attr;
        // The slot count is no valid index and serves as the mark for no slot found.
        std::size_t slot = kSlotCount;
        if (cardAttr >= 1 && cardAttr <= kLastAttrSlot &&
            slotCardIds[static_cast<std::size_t>(cardAttr - 1)] == 0)
            slot = static_cast<std::size_t>(cardAttr - 1);
        else if (slotCardIds[5] == 0)
            slot = 5;
        else if (slotCardIds[6] == 0)
            slot = 6;
        // The search goes on, because a lower-ranked card may still fit an attribute slot that is
        // open.
        if (slot == kSlotCount) continue;
        slotCardIds[slot] = card.userCardId;
        used.insert(card.cardId);
    }
}

// Slots choose in ascending order, so an earlier prince may take a piece that a later one would
// value more.
void SupportEditLogic::editSupportMemoryPiece(const std::vector<std::int64_t>& slotCardIds,
                                              std::vector<std::int64_t>& slotPieceIds,
                                              ConfigSortPrince::AutoEditType type) {
    slotPieceIds.assign(kSlotCount, 0);
    // Relation values by master card id, worked out once per card before the slots are filled.
    std::unordered_map<std::int64_t, std::unordered_map<std::int64_t, int>> relations;
    for (std::int64_t userCardId : slotCardIds) {
        if (!TUserCardDao::isById(userCardId)) continue;
        const std::int64_t cardId = TUserCardDao::selectById(userCardId).cardId;
        if (!relations.count(cardId))
            relations.emplace(cardId, MemopiStatusLogic::getMemoryRelationValueMap(cardId));
    }
    std::vector<TUserMemoryPiece> candidates = TUserMemoryPieceCustomDao::selectAllPiece();
    std::unordered_set<std::int64_t> used;
    const std::size_t slots = std::min(kSlotCount, slotCardIds.size());
    for (std::size_t i = 0; i < slots; ++i) {
        // A slot without an owned card keeps the piece id 0.
        if (!TUserCardDao::isById(slotCardIds[i])) continue;
        // The entry exists: the loop above went through the same list with the same ownership
        // check.
        const auto& relation = relations.at(TUserCardDao::selectById(slotCardIds[i]).cardId);
        // The order depends on the prince's relation values, so the pieces are sorted anew for
        // each filled slot. Pieces that compare equal keep their order from the previous sort.
        std::stable_sort(candidates.begin(), candidates.end(),
                         DeckStatusLogic::getMemoryPieceSortFunc(relation, type));
        for (const TUserMemoryPiece& piece : candidates) {
            // Pieces already given out stay in the list and are skipped here, so a piece is used
            // once at most.
            if (used.count(piece.userMemoryPieceId)) continue;
            used.insert(piece.userMemoryPieceId);
            slotPieceIds[i] = piece.userMemoryPieceId;
            break;
        }
    }
}

void SupportEditLogic::runAutoSelectSupport(std::vector<std::int64_t>& slotCardIds,
                                            std::vector<std::int64_t>& slotPieceIds,
                                            ConfigSortPrince::EditTarget target,
                                            ConfigSortPrince::AutoEditType type, CardAttr) {
    const CardAttr none = static_cast<CardAttr>(0);
    switch (target) {
    case ConfigSortPrince::EditTarget::Prince:
        editSupportPrince(slotCardIds, type, none);
        break;
    case ConfigSortPrince::EditTarget::Memory:
        editSupportMemoryPiece(slotCardIds, slotPieceIds, type);
        break;
    // The princes go first because the pieces are picked for the cards then standing in
    // slotCardIds.
    case ConfigSortPrince::EditTarget::PrinceAndMemory:
        editSupportPrince(slotCardIds, type, none);
        editSupportMemoryPiece(slotCardIds, slotPieceIds, type);
        break;
    // Any other target leaves both lists as they are.
    default:
        break;
    }
}
