/*
 * Writes HP, recovery and attack values as numbers coloured by comparison with a baseline. The
 * public show methods only build member names, and showCompared() does the drawing, finding each
 * node through memberNode().
 */
#include "Classes/CN/support/SupportStatusNodeBase.h"

#include "Classes/pelmora/base/PelmoraFormat.h"

namespace {

const engine::Color3B kUp(85, 224, 114);
const engine::Color3B kDown(252, 107, 120);
const engine::Color3B kSame(255, 255, 255);
// The order matters: attribute n takes entry n - 1, so 1 reads PASSION and 5 reads SEXY.
const char* const kAttrKeys[] = {"PASSION", "COOL", "GENTLE", "CUTE", "SEXY"};

// Uses find() because operator[] would insert the missing attribute and cannot be called on a
// const map.
int valueOf(const SupportStatusNodeBase::AttrValues& values, int attr) {
    auto it = values.find(attr);
    return it == values.end() ? 0 : it->second;
}

} // namespace

bool SupportStatusNodeBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    if (target != this) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// With 120 shown against 100 the text is "120" in kUp, the up mark shows and the down mark hides.
// Both marks are set on each call, so none stays from an earlier comparison.
void SupportStatusNodeBase::showCompared(const std::string& label, const std::string& upMark,
                                         const std::string& downMark, int shown, int baseline) {
    if (auto* text = dynamic_cast<engine::Label*>(memberNode(label))) {
        text->setString(PelmoraFormat::format("%d", shown));
        colourValue(text, shown > baseline ? kUp : shown < baseline ? kDown : kSame);
    }
    if (engine::Node* up = memberNode(upMark)) up->setVisible(shown > baseline);
    if (engine::Node* down = memberNode(downMark)) down->setVisible(shown < baseline);
}

void SupportStatusNodeBase::showHp(int shown, int baseline) {
    showCompared("_totalHpLabel", "_totalHpUpMark", "_totalHpDownMark", shown, baseline);
}

void SupportStatusNodeBase::showRecovery(int shown, int baseline) {
    showCompared("_totalRecoveryLabel", "_totalRecoveryUpMark", "_totalRecoveryDownMark", shown, baseline);
}

void SupportStatusNodeBase::showAttrAttack(const AttrValues& shown, const AttrValues& baseline) {
    for (int attr = 1; attr <= 5; ++attr) {
        // Attribute 2 gives "[COOL]" and so the label "_totalAttrAttackLabel[COOL]".
        const std::string key = std::string("[") + kAttrKeys[attr - 1] + "]";
        showCompared("_totalAttrAttackLabel" + key, "_totalAttrAttackUpMark" + key,
                     "_totalAttrAttackDownMark" + key, valueOf(shown, attr), valueOf(baseline, attr));
    }
}
