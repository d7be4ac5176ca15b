/*
 * Adds up what a deck costs, its boosted status and its event-skill effects, and answers slot
 * lookups. Decks hold only ids of owned cards and pieces, so the sums go from there to the owned
 * row and on to the master row. A deck's status is first turned into a map of card to piece, which
 * the other overload sums; effects are gathered per card or piece and then booked under the
 * prince's attribute. The supporter variants start from the deck's own total and add one more
 * member. Sums are saturating, and no state is kept between calls.
 */
#include "Classes/pelmora/logic/DeckStatusLogic.h"

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/logic/MemopiStatusLogic.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

CardAttr attrOf(const TUserCard& card) {
    return static_cast<CardAttr>(MCardDao::selectById(card.cardId).attr);
}

// The bonus is passed in because a supporter brings his own, while calcTotalStatus looks it up.
// The cost is left to the caller. The first card of an attribute creates its attack entry,
// starting from 0.
void addCard(DeckTotalStatus& total, const TUserCard& card, std::int64_t bonus) {
    const CardAttr attr = attrOf(card);
    saturate::addTo(total.totalHp, DearnessBonusWork::getDearnessBonusStatus(card.hp, bonus));
    saturate::addTo(total.totalRecovery,
                    DearnessBonusWork::getDearnessBonusStatus(card.recoveryPoint, bonus));
    saturate::addTo(total.attrAttack[attr],
                    DearnessBonusWork::getDearnessBonusStatus(card.attackPoint, bonus));
}

// The piece counts under the attribute of the prince beside it.
void addPiece(DeckTotalStatus& total, const TUserMemoryPiece& piece, const TUserCard& card) {
    // Relations belong to the prince's master card. A piece without one is added with relation 0,
    // and each status is converted on its own before it is summed.
    const auto relations = MemopiStatusLogic::getMemoryRelationValueMap(card.cardId);
    const auto found = relations.find(piece.memoryPieceId);
    const int relation = found == relations.end() ? 0 : found->second;
    const CardAttr attr = attrOf(card);
    saturate::addTo(total.totalHp, MemopiStatusLogic::calcRelationShipValue(piece.hp, relation));
    saturate::addTo(total.totalRecovery,
                    MemopiStatusLogic::calcRelationShipValue(piece.recoveryPoint, relation));
    saturate::addTo(total.attrAttack[attr],
                    MemopiStatusLogic::calcRelationShipValue(piece.attackPoint, relation));
}

// Whether the comma-separated list holds the id. Every field counts, the empty ones too (an empty
// list or a comma at the end reads a 0), unlike the event-skill split of SkillLogic.
bool listsQuestGroup(const std::string& list, std::int64_t questGroupId) {
    // Walks the fields from comma to comma. For "101,205" the first round reads "101" and moves
    // start to 4, and the second finds no further comma and reads "205" to the end.
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string field =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Compares whole numbers, not text, so 10 does not match a field of 101.
        if (std::strtoll(field.c_str(), nullptr, 10) == questGroupId) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

// The HP (1043), recovery (1044) and attack (1045) raises of one skill in the quest group.
void addStatusUpEffects(TotalStatusEffect& effect, std::int64_t skillId, std::int64_t questGroupId) {
    // Walks the whole effect table, since one skill can have several rows; all that fit are added
    // together.
    auto [it, end] = MCardSkillEffectDao::selectAll();
    for (; it != end; ++it) {
        const MCardSkillEffect& e = it->second;
        if (e.skillId != skillId || e.skillType < 1043 || e.skillType > 1045) continue;
        if (!listsQuestGroup(e.effectApplyParam, questGroupId)) continue;
        // The amount is stored as text, and one without a leading number adds 0. It is read wider
        // than the int it is added to, and the saturating add takes care of the difference.
        const long long amount = std::strtoll(e.skillEffectParam.c_str(), nullptr, 10);
        // The choice yields the field itself and not a copy, so the amount lands in effect. This
        // works because all three fields have the same type.
        saturate::addTo(e.skillType == 1043   ? effect.hp
                        : e.skillType == 1044 ? effect.recovery
                                              : effect.attack,
                        amount);
    }
}

// Creates the attribute's attack entry even when the effect is 0, so an effect total lists the
// attribute of every prince in the deck.
void addEffect(DeckTotalStatus& total, CardAttr attr, const TotalStatusEffect& effect) {
    saturate::addTo(total.totalHp, effect.hp);
    saturate::addTo(total.totalRecovery, effect.recovery);
    saturate::addTo(total.attrAttack[attr], effect.attack);
}

} // namespace

// Counts slot by slot, including pieces whose slot has no prince. The automatic selection relies
// on that when it empties one of the lists before asking for the cost of the other.
int DeckStatusLogic::calcDeckCost(const TUserDeck& deck) {
    int cost = 0;
    for (const TUserDeckCard& slot : deck.deckCardList)
        saturate::addTo(cost, MCardDao::selectById(TUserCardDao::selectById(slot.userCardId).cardId).cost);
    for (const TUserDeckMemoryPiece& slot : deck.deckMemoryPieceList)
        saturate::addTo(cost, MMemoryPieceDao::selectById(
                                  TUserMemoryPieceDao::selectById(slot.userMemoryPieceId).memoryPieceId)
                                  .cost);
    return cost;
}

std::int64_t DeckStatusLogic::getUserCardIdBySlotNo(const std::vector<TUserDeckCard>& cards, int slotNo) {
    for (const TUserDeckCard& slot : cards)
        if (slot.slotNo == slotNo) return slot.userCardId;
    return 0;
}

int DeckStatusLogic::getSlotNoByUserCardId(const std::vector<TUserDeckCard>& cards, std::int64_t userCardId) {
    for (const TUserDeckCard& slot : cards)
        if (slot.userCardId == userCardId) return slot.slotNo;
    return 0;
}

std::int64_t DeckStatusLogic::getUserMemoryPieceIdBySlotNo(const std::vector<TUserDeckMemoryPiece>& pieces,
                                                           int slotNo) {
    // The answer 0 covers both a slot without an entry and an entry that holds no piece, so
    // callers need only one test.
    for (const TUserDeckMemoryPiece& slot : pieces)
        if (slot.slotNo == slotNo) return slot.userMemoryPieceId;
    return 0;
}

int DeckStatusLogic::getSlotNoByUserMemoryPieceId(const std::vector<TUserDeckMemoryPiece>& pieces,
                                                  std::int64_t userMemoryPieceId) {
    for (const TUserDeckMemoryPiece& slot : pieces)
        if (slot.userMemoryPieceId == userMemoryPieceId) return slot.slotNo;
    return 0;
}

std::int64_t DeckStatusLogic::getLeaderUserCardId(const TUserDeck& deck) {
    for (const TUserDeckCard& slot : deck.deckCardList)
        if (slot.leaderFlg == 1) return slot.userCardId;
    return 0;
}

DeckTotalStatus DeckStatusLogic::calcTotalStatus(const std::map<std::int64_t, std::int64_t>& cardToPiece) {
    DeckTotalStatus total;
    // Each owned card appears once, as the map's key. Its piece is added right after it because
    // the relation and the attribute both come from the card.
    for (const auto& [userCardId, userMemoryPieceId] : cardToPiece) {
        const TUserCard& card = TUserCardDao::selectById(userCardId);
        saturate::addTo(total.totalCost, MCardDao::selectById(card.cardId).cost);
        addCard(total, card, DearnessBonusWork::getDearnessBonus(card));
        if (userMemoryPieceId == 0) continue;
        const TUserMemoryPiece& piece = TUserMemoryPieceDao::selectById(userMemoryPieceId);
        saturate::addTo(total.totalCost, MMemoryPieceDao::selectById(piece.memoryPieceId).cost);
        addPiece(total, piece, card);
    }
    return total;
}

DeckTotalStatus DeckStatusLogic::calcTotalStatus(const TUserDeck& deck) {
    // The map joins princes and pieces by slot number. A piece in a slot without a prince is left
    // out of both status and cost, and a card listed twice counts once, with the piece of its
    // later slot.
    std::map<std::int64_t, std::int64_t> cardToPiece;
    for (const TUserDeckCard& slot : deck.deckCardList)
        cardToPiece[slot.userCardId] = getUserMemoryPieceIdBySlotNo(deck.deckMemoryPieceList, slot.slotNo);
    return calcTotalStatus(cardToPiece);
}

DeckTotalStatus DeckStatusLogic::calcTotalStatusWithSupport(const TUserDeck& deck, const TUserCard& card,
                                                            std::int64_t dearnessBonus,
                                                            const TUserMemoryPiece& piece) {
    DeckTotalStatus total = calcTotalStatus(deck);
    addCard(total, card, dearnessBonus);
    // The supporter's piece comes as an object and not as an id, so an empty one is recognised by
    // its master id of 0.
    if (piece.memoryPieceId != 0) addPiece(total, piece, card);
    return total;
}

TotalStatusEffect DeckStatusLogic::calcTotalStatusEffect(const TUserCard& card, std::int64_t questGroupId) {
    TotalStatusEffect effect;
    auto [have, haveEnd] = MCardHaveSkillDao::selectAll();
    // Walks every card's skill rows and keeps this card's rows of division 3 whose skill passes
    // isById. Two such skills raising HP by 100 and 50 in the quest group give 150.
    for (; have != haveEnd; ++have) {
        const MCardHaveSkill& row = have->second;
        if (row.cardId != card.cardId || row.skillDivision != 3 || !MCardSkillDao::isById(row.skillId))
            continue;
        addStatusUpEffects(effect, row.skillId, questGroupId);
    }
    return effect;
}

TotalStatusEffect DeckStatusLogic::calcTotalStatusEffect(const TUserMemoryPiece& piece,
                                                         std::int64_t questGroupId) {
    TotalStatusEffect effect;
    if (MemopiSkillLogic::hasSpecialSkill(piece))
        addStatusUpEffects(effect, MemopiSkillLogic::getSpecialSkill(piece).skillId, questGroupId);
    // The extra skill counts only once it is released; the special skill needs no such test. Each
    // is fetched only after the check that the piece has it.
    if (MemopiSkillLogic::hasExtraSkill(piece) && MemopiSkillLogic::isExtraSkillReleased(piece))
        addStatusUpEffects(effect, MemopiSkillLogic::getExtraSkill(piece).skillId, questGroupId);
    return effect;
}

DeckTotalStatus DeckStatusLogic::calcTotalStatusEffect(const TUserDeck& deck, std::int64_t questGroupId) {
    DeckTotalStatus total;
    for (const TUserDeckCard& slot : deck.deckCardList) {
        const TUserCard& card = TUserCardDao::selectById(slot.userCardId);
        const CardAttr attr = attrOf(card);
        addEffect(total, attr, calcTotalStatusEffect(card, questGroupId));
        // The piece is found by slot number, since the two lists need not run in the same order.
        for (const TUserDeckMemoryPiece& piece : deck.deckMemoryPieceList) {
            if (piece.slotNo != slot.slotNo) continue;
            if (piece.userMemoryPieceId != 0)
                addEffect(total, attr,
                          calcTotalStatusEffect(TUserMemoryPieceDao::selectById(piece.userMemoryPieceId),
                                                questGroupId));
            // The first entry of the slot settles it, even when it holds no piece.
            break;
        }
    }
    return total;
}

DeckTotalStatus DeckStatusLogic::calcTotalStatusEffectWithSupport(const TUserDeck& deck,
                                                                  const TUserCard& card,
                                                                  const TUserMemoryPiece& piece,
                                                                  std::int64_t questGroupId) {
    // The supporter's effects go on top of the deck's under his own card's attribute, joining the
    // entry of any prince who shares it.
    DeckTotalStatus total = calcTotalStatusEffect(deck, questGroupId);
    const CardAttr attr = attrOf(card);
    addEffect(total, attr, calcTotalStatusEffect(card, questGroupId));
    if (piece.memoryPieceId != 0) addEffect(total, attr, calcTotalStatusEffect(piece, questGroupId));
    return total;
}
