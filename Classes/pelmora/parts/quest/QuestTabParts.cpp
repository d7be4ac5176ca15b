/*
 * Runs a small state machine for one tab, in which the state, the button and the timeline move
 * together. initTabButton sets all three at once, while setEnabledTabButton passes through
 * kChanging and settles when the animation reports back. A press changes nothing here: it is
 * passed to the owner's callback, and the owner decides which tabs open or close.
 */
#include "Classes/pelmora/parts/quest/QuestTabParts.h"

#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"

QuestTabParts* QuestTabParts::create() {
    return engine::createAutoreleased<QuestTabParts>();
}

engine::SEL_CCControlHandler QuestTabParts::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Button<QuestTabParts> kButtons[] = {
        {"pressedTabButton", &QuestTabParts::pressedTabButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool QuestTabParts::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void QuestTabParts::initTabButton(bool closed) {
    tabState = closed ? kClosed : kOpen;
    setBtnEnable("tabButton", closed);
    runAnimationsForSequenceNamed(closed ? "CloseStay" : "OpenStay", 0);
}

// True closes the tab and false opens it, since a closed tab is the pressable one. For an open
// tab, true plays "Close" and goes from kOpen through kChanging to kClosed.
void QuestTabParts::setEnabledTabButton(bool enable) {
    if (tabState == kChanging || enable == isTabButtonEnable()) return;
    // Set before the timeline starts, so presses and further changes are refused until settle has
    // run.
    tabState = kChanging;
    const auto settle = [this, enable] {
        setBtnEnable("tabButton", enable);
        tabState = enable ? kClosed : kOpen;
    };
    setAnimCallback([settle](const char*) { settle(); });
    // Without the timeline no completion would come and the tab would stay changing: the helper
    // logs that and ends the change on the next frame.
    DispUtils::PartsRunSequenceOrEnd(this, enable ? "Close" : "Open");
}

void QuestTabParts::setNewBadge(bool show) {
    setNodeVisible("badge_permanent", show);
    if (!show) return;
    if (auto* badge = getObjectAs<LabeledAttensionBadge>("badge_permanent")) badge->setLabelText("N");
}

void QuestTabParts::pressedTabButton(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || tabState == kChanging || !callbackPressedBtn) return;
    callbackPressedBtn();
}
