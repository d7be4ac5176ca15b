/*
 * Turns a released tab button into a callback to the screen and then into a new set of enabled
 * buttons. Both touch-up events count, and the button's name picks the tab; an unknown name does
 * nothing. The strip keeps no field for the current tab: the enabled state of the buttons is the
 * record, written through enable() and read back through isEnabled().
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"

#include <string>

#include "engine/ui/ControlButton.h"

MemopiTab* MemopiTab::create() {
    return engine::createAutoreleased<MemopiTab>();
}

void MemopiTab::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    btnEvent(button);
}

void MemopiTab::btnEvent(engine::ControlButton* button) {
    const std::string& name = button->getName();
    if (name == "btn_prince") {
        if (callbackOnPrinceTab) callbackOnPrinceTab(button);
        setMemopiTabActive(true);
    } else if (name == "btn_memopi") {
        if (callbackOnMemopiTab) callbackOnMemopiTab(button);
        setPrinceTabActive(true);
    } else if (name == "btn_still") {
        if (callbackOnStillTab) callbackOnStillTab(button);
        setStillTabDeactive();
    }
}

void MemopiTab::enable(bool prince, bool memopi, bool still) {
    setBtnEnable("btn_prince", prince);
    setBtnEnable("btn_memopi", memopi);
    setBtnEnable("btn_still", still);
}

void MemopiTab::setPrinceTabActive(bool b) {
    enable(b, !b, b);
}

void MemopiTab::setMemopiTabActive(bool b) {
    enable(!b, b, b);
}

// Differs from setPrinceTabActive(false) only in the still button, which stays enabled here.
void MemopiTab::setPrinceTabDeactive() {
    enable(false, true, true);
}

void MemopiTab::setMemopiTabDeactive() {
    enable(true, false, true);
}

void MemopiTab::setStillTabDeactive() {
    enable(true, true, false);
}

// The lookup comes first so that a layout without the button reports false.
bool MemopiTab::isEnabled(const char* member) {
    return getObjectAs<engine::ControlButton>(member) && getBtnEnable(member);
}

bool MemopiTab::isPrinceTabActive() {
    return isEnabled("btn_prince");
}

bool MemopiTab::isMemopiTabActive() {
    return isEnabled("btn_memopi");
}

bool MemopiTab::isStillTabActive() {
    return isEnabled("btn_still");
}

engine::Rect MemopiTab::getMemopiTabButtonRect() const {
    engine::Node* button = getObject("btn_memopi");
    if (!button || !button->getParent()) return engine::Rect();
    const engine::Size size = button->getContentSize();
    engine::Vec2 origin = button->getParent()->convertToWorldSpace(button->getPosition());
    // A button at world (100, 300) sized 80 x 40 gives (100, 280, 80, 40); the size is the node's
    // own, with no parent scaling applied.
    origin.y -= size.height / 2;
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}
