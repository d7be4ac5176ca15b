/*
 * Fills a status panel bound from a layout file, showing HP, recovery and attack per card
 * attribute, each against a baseline. The layout loader hands nodes over by name to
 * onAssignCCBMemberVariable, and labelField and markField turn each name into the field that holds
 * it; memberNode uses the same lookup to read them back. The refresh methods load cards through
 * TUserCardDao and pass new and baseline figures to the base class's show methods. The static calc
 * methods touch no panel state, so a caller can also use them to prepare a baseline.
 */
#include "Classes/CN/support/SupportTotalStatusNode.h"

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/support/TUserSupport.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"

namespace {
// Position is meaning here: entry attr - 1 names card attribute attr, so "COOL" is attribute 2.
// Reordering the list would put sums under the wrong labels, and the spellings must match the
// member names in the contract below.
const char* const kAttrKeys[] = {"PASSION", "COOL", "GENTLE", "CUTE", "SEXY"};

// The attribute of "<prefix>[KEY]", 0 for another name.
int attrOf(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    // The rest of the name must be exactly the bracketed key: "_totalAttrAttackLabel[GENTLE]"
    // leaves "[GENTLE]" and gives 3, while extra text after the bracket gives 0. Since attributes
    // start at 1, 0 is free to mean no match.
    for (int attr = 1; attr <= 5; ++attr)
        if (name.compare(prefix.size(), std::string::npos, std::string("[") + kAttrKeys[attr - 1] + "]") == 0)
            return attr;
    return 0;
}
} // namespace

SupportTotalStatusNode* SupportTotalStatusNode::create() {
    return engine::createAutoreleased<SupportTotalStatusNode>();
}

SupportTotalStatusNode::SupportTotalStatusNode() {
    // Indexing a map inserts an empty entry, which is the whole purpose of these statements.
    // labelField and markField are const and use at(), which would throw for a key not yet
    // present.
    for (int attr = 1; attr <= 5; ++attr) {
        _totalAttrAttackLabel[attr];
        _totalAttrAttackUpMark[attr];
        _totalAttrAttackDownMark[attr];
    }
}

// Returns the address of the field rather than its node, so a caller can tell an unknown name
// (null) from a known member with nothing bound yet (a pointer to an empty RefPtr).
const engine::RefPtr<engine::Label>* SupportTotalStatusNode::labelField(const std::string& name) const {
    if (name == "_totalHpLabel") return &_totalHpLabel;
    if (name == "_totalRecoveryLabel") return &_totalRecoveryLabel;
    const int attr = attrOf(name, "_totalAttrAttackLabel");
    return attr ? &_totalAttrAttackLabel.at(attr) : nullptr;
}

const engine::RefPtr<engine::Node>* SupportTotalStatusNode::markField(const std::string& name) const {
    if (name == "_totalHpUpMark") return &_totalHpUpMark;
    if (name == "_totalHpDownMark") return &_totalHpDownMark;
    if (name == "_totalRecoveryUpMark") return &_totalRecoveryUpMark;
    if (name == "_totalRecoveryDownMark") return &_totalRecoveryDownMark;
    if (const int attr = attrOf(name, "_totalAttrAttackUpMark")) return &_totalAttrAttackUpMark.at(attr);
    if (const int attr = attrOf(name, "_totalAttrAttackDownMark")) return &_totalAttrAttackDownMark.at(attr);
    return nullptr;
}

engine::Node* SupportTotalStatusNode::memberNode(const std::string& name) const {
    if (const auto* label = labelField(name)) return label->get();
    if (const auto* mark = markField(name)) return mark->get();
    return nullptr;
}

// The map index starts an attribute at 0 on its first card. Two cards of attribute 2 with 300 and
// 450 attack give {2: 750}; an empty list gives an empty map.
SupportAttrAttack SupportTotalStatusNode::calcAttrAttack(const std::vector<TUserCard>& cards) {
    SupportAttrAttack out;
    // Held at the int's limit: a plain sum of large attack points would overflow.
    for (const TUserCard& card : cards)
        saturate::addTo(out.attrAttack[MCardDao::selectById(card.cardId).attr], card.attackPoint);
    return out;
}

SupportAttrAttack SupportTotalStatusNode::calcSupportAttrAttack(const TUserSupport& support) {
    std::vector<TUserCard> cards;
    // Every entry is loaded and counted on its own, so the same id listed twice adds its attack
    // twice.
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
    // The member table reports a missing node or a label of another kind; the map keeps the first.
    const bool taken = SupportStatusNodeBase::onAssignCCBMemberVariable(target, name, node);
    // The base class has already seen the call; only bindings aimed at this panel and carrying a
    // name go on to its own fields.
    if (target != this || !name) return taken;
    // labelField is const so that memberNode can share it; casting the const away is valid because
    // the fields belong to this non-const object. A node that is not a label, or null, leaves the
    // field empty, yet the name still counts as taken.
    if (const auto* label = labelField(name)) {
        *const_cast<engine::RefPtr<engine::Label>*>(label) = dynamic_cast<engine::Label*>(node);
        return true;
    }
    if (const auto* mark = markField(name)) {
        *const_cast<engine::RefPtr<engine::Node>*>(mark) = node;
        return true;
    }
    return taken;
}

// Its 21 members only; the labels must be labels.
static const layoutmembers::Contract* membersOfSupportTotalStatusNode() {
    // These strings must stay equal to the names labelField and markField accept.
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
    // A function-local static, built on the first call, so the returned pointer stays valid
    // afterwards.
    return &kContract;
}
// Exists for its initialiser: the contract is registered during static initialisation, before any
// panel is made by running code.
[[maybe_unused]] const bool kSupportTotalStatusNodeRegistered =
    registerMemberContract<SupportTotalStatusNode>(&membersOfSupportTotalStatusNode);
