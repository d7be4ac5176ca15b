/*
 * Adds up HP, recovery and attack per attribute for a support deck and passes the totals on for
 * display. The TUserSupport overload first turns the two position-matched lists into a map of card
 * id to piece id, then the map overload does the sum. For each pair the card's own values are
 * added first, then the piece's values at the rate found for that card.
 */
#include "Classes/CN/support/SupportDeckTotalStatusNode.h"

#include <algorithm>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/pelmora/logic/MemopiStatusLogic.h"
#include "Classes/zelklib/utils/Saturate.h"

SupportDeckTotalStatusNode* SupportDeckTotalStatusNode::create() {
    return engine::createAutoreleased<SupportDeckTotalStatusNode>();
}

SupportDeckTotalStatus
SupportDeckTotalStatusNode::calcTotalStatus(const std::map<std::int64_t, std::int64_t>& pairs) {
    SupportDeckTotalStatus total;
    for (const auto& [userCardId, userMemoryPieceId] : pairs) {
        const TUserCard& card = TUserCardDao::selectById(userCardId);
        const MCard& master = MCardDao::selectById(card.cardId);
        // operator[] creates the attribute's entry at 0 on first use. The reference stays valid
        // through the loop body because map entries do not move.
        int& attack = total.totalAttrAttack[master.attr];
        total.totalHp = saturate::add(total.totalHp, card.hp);
        total.totalRecovery = saturate::add(total.totalRecovery, card.recoveryPoint);
        attack = saturate::add(attack, card.attackPoint);
        // Has to come before the piece lookup: 0 is no piece id but means the card counts alone.
        if (userMemoryPieceId == 0) continue;
        const TUserMemoryPiece& piece = TUserMemoryPieceDao::selectById(userMemoryPieceId);
        const std::int64_t key = MMemoryPieceDao::selectById(piece.memoryPieceId).memoryPieceId;
        const auto rates = MemopiStatusLogic::getMemoryRelationValueMap(card.cardId);
        auto it = rates.find(key);
        // A piece without a relation to this card is not skipped; its values go through
        // calcRelationShipValue with rate 0.
        const int rate = it == rates.end() ? 0 : it->second;
        total.totalHp =
            saturate::add(total.totalHp, MemopiStatusLogic::calcRelationShipValue(piece.hp, rate));
        total.totalRecovery = saturate::add(
            total.totalRecovery, MemopiStatusLogic::calcRelationShipValue(piece.recoveryPoint, rate));
        attack = saturate::add(attack, MemopiStatusLogic::calcRelationShipValue(piece.attackPoint, rate));
    }
    return total;
}

SupportDeckTotalStatus SupportDeckTotalStatusNode::calcTotalStatus(const TUserSupport& support) {
    std::map<std::int64_t, std::int64_t> pairs;
    // Five cards beside three pieces give three pairs; the last two cards add nothing.
    const std::size_t n = std::min(support.cardList.size(), support.memoryPieceList.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t card = support.cardList[i].userCardId;
        const std::int64_t piece = support.memoryPieceList[i].userMemoryPieceId;
        // A negative id on either side drops the whole pair, while piece 0 is let through and
        // counts the card alone.
        if (card >= 0 && piece >= 0) pairs[card] = piece;
    }
    return calcTotalStatus(pairs);
}

void SupportDeckTotalStatusNode::showTotalStatus(const SupportDeckTotalStatus& shown,
                                                 const SupportDeckTotalStatus& baseline) {
    showHp(shown.totalHp, baseline.totalHp);
    showRecovery(shown.totalRecovery, baseline.totalRecovery);
    showAttrAttack(shown.totalAttrAttack, baseline.totalAttrAttack);
}
