#include "Classes/CN/support/SupportTotalStatusNode.h"

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/zelklib/utils/Saturate.h"

SupportTotalStatusNode* SupportTotalStatusNode::create() {
    return engine::createAutoreleased<SupportTotalStatusNode>();
}

SupportAttrAttack SupportTotalStatusNode::calcAttrAttack(const std::vector<TUserCard>& cards) {
    SupportAttrAttack out;
    for (const TUserCard& card : cards)
        saturate::addTo(out.attrAttack[MCardDao::selectById(card.cardId).attr], card.attackPoint);
    return out;
}

SupportAttrAttack SupportTotalStatusNode::calcSupportAttrAttack(const TUserSupport& support) {
    std::vector<TUserCard> cards;
    for (const TUserSupportCard& entry : support.cardList)
        cards.push_back(TUserCardDao::selectById(entry.userCardId));
    return calcAttrAttack(cards);
}

void SupportTotalStatusNode::refreshSupportAttack(const TUserSupport& support,
                                                  const SupportAttrAttack& baseline) {
    showAttrAttack(calcSupportAttrAttack(support).attrAttack, baseline.attrAttack);
}

void SupportTotalStatusNode::refreshSupportHPAndRecovery(std::int64_t userCardId,
                                                         std::int64_t baselineUserCardId) {
    const TUserCard baseline = TUserCardDao::selectById(baselineUserCardId);
    const TUserCard chosen = TUserCardDao::selectById(userCardId);
    showHp(chosen.hp, baseline.hp);
    showRecovery(chosen.recoveryPoint, baseline.recoveryPoint);
}
