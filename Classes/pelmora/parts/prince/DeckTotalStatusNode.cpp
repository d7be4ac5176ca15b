/*
 * Fills a deck's total labels from two status records, one to display and one to measure against.
 * showTotalStatus writes the two cost labels directly and sends HP, recovery and the five
 * attribute attacks through showCompared, which sets text, colour and marks together. Nothing is
 * kept between calls, so a caller passes both records each time.
 */
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"

namespace {

const engine::Color3B kUp(85, 224, 114);
const engine::Color3B kDown(252, 107, 120);
const engine::Color3B kSame(255, 255, 255);
// Indexed by attribute value minus one, so the order must follow CardAttr from 1 to 5. Value 1
// gives "PASSION" and thus the label name "_totalAttrAttackLabel[PASSION]".
const char* const kAttrKeys[] = {"PASSION", "COOL", "GENTLE", "CUTE", "SEXY"};

// An attribute absent from the map counts as 0, so it can still be compared.
int attackOf(const DeckTotalStatus& status, CardAttr attr) {
    auto it = status.attrAttack.find(attr);
    return it == status.attrAttack.end() ? 0 : it->second;
}

} // namespace

DeckTotalStatusNode* DeckTotalStatusNode::create() {
    return engine::createAutoreleased<DeckTotalStatusNode>();
}

bool DeckTotalStatusNode::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void DeckTotalStatusNode::showCompared(const std::string& label, const std::string& upMark,
                                       const std::string& downMark, int current, int reference) {
    // With current 120 and reference 100 the text is "120" in green with the up mark. Both marks
    // are set on every call, which clears the one left by an earlier comparison.
    setText(label, PelmoraFormat::format("%d", current));
    setTextColor(label, current > reference ? kUp : current < reference ? kDown : kSame);
    setNodeVisible(upMark, current > reference);
    setNodeVisible(downMark, current < reference);
}

void DeckTotalStatusNode::showTotalStatus(const DeckTotalStatus& current, const DeckTotalStatus& reference) {
    setText("_totalCostLabel", PelmoraFormat::format("%d", current.totalCost));
    // The limit is read afresh: a level-up may have raised it since the last call.
    setText("_maxCostLabel", PelmoraFormat::format("%d", TMyAccountDao::selectMyTAccount().attackCostLimit));
    showCompared("_totalHpLabel", "_totalHpUpMark", "_totalHpDownMark", current.totalHp, reference.totalHp);
    showCompared("_totalRecoveryLabel", "_totalRecoveryUpMark", "_totalRecoveryDownMark",
                 current.totalRecovery, reference.totalRecovery);
    for (int attr = 1; attr <= 5; ++attr) {
        const std::string key = std::string("[") + kAttrKeys[attr - 1] + "]";
        showCompared("_totalAttrAttackLabel" + key, "_totalAttrAttackUpMark" + key,
                     "_totalAttrAttackDownMark" + key, attackOf(current, static_cast<CardAttr>(attr)),
                     attackOf(reference, static_cast<CardAttr>(attr)));
    }
}
