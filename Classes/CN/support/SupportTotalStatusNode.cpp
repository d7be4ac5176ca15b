#include "Classes/CN/support/SupportTotalStatusNode.h"

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"

SupportTotalStatusNode* SupportTotalStatusNode::create() {
    return engine::createAutoreleased<SupportTotalStatusNode>();
}

SupportAttrAttack SupportTotalStatusNode::calcAttrAttack(const std::vector<TUserCard>& cards) {
    SupportAttrAttack out;
    // Held at the int's limit: a plain sum of large attack points would overflow.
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

bool SupportTotalStatusNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target == this && name && layoutmembers::listedMember(this, name) && getObject(name))
        forgetMember(name);
    return SupportStatusNodeBase::onAssignCCBMemberVariable(target, name, node);
}

// Its 21 members only; the labels must be labels.
static const layoutmembers::Contract* membersOfSupportTotalStatusNode() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_totalHpLabel", engine::Label),
        LAYOUT_MEMBER("_totalHpUpMark", engine::Node),
        LAYOUT_MEMBER("_totalHpDownMark", engine::Node),
        LAYOUT_MEMBER("_totalRecoveryLabel", engine::Label),
        LAYOUT_MEMBER("_totalRecoveryUpMark", engine::Node),
        LAYOUT_MEMBER("_totalRecoveryDownMark", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackLabel[PASSION]", engine::Label),
        LAYOUT_MEMBER("_totalAttrAttackLabel[COOL]", engine::Label),
        LAYOUT_MEMBER("_totalAttrAttackLabel[GENTLE]", engine::Label),
        LAYOUT_MEMBER("_totalAttrAttackLabel[CUTE]", engine::Label),
        LAYOUT_MEMBER("_totalAttrAttackLabel[SEXY]", engine::Label),
        LAYOUT_MEMBER("_totalAttrAttackUpMark[PASSION]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackUpMark[COOL]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackUpMark[GENTLE]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackUpMark[CUTE]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackUpMark[SEXY]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackDownMark[PASSION]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackDownMark[COOL]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackDownMark[GENTLE]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackDownMark[CUTE]", engine::Node),
        LAYOUT_MEMBER("_totalAttrAttackDownMark[SEXY]", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/CN/support/SupportTotalStatusNode", kMembers,
                                                   true);
    return &kContract;
}
[[maybe_unused]] const bool kSupportTotalStatusNodeRegistered =
    registerMemberContract<SupportTotalStatusNode>(&membersOfSupportTotalStatusNode);
