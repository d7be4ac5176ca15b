/*
 * Shows one tab of a bar of two or three and reports a finished tap on it through a callback.
 * setup has to run before setActiveFlag, since it picks the button that the flag then changes. A
 * tap does not mark the tab by itself: it only hands the tab to the callback.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTab.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "engine/ui/ControlButton.h"

engine::SEL_CCControlHandler JewelExchangeTab::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<JewelExchangeTab> kButtons[] = {
        {"onClickedTabButton", &JewelExchangeTab::onClickedTabButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void JewelExchangeTab::setup(const std::string& text, int categoryCount) {
    if (categoryCount != 2 && categoryCount != 3) return;
    buttonName = categoryCount == 2 ? "_tabBigButton" : "_tabButton";
    setText("_tabText", text);
    runAnimationsForSequenceNamed(categoryCount == 2 ? "bigTab" : "normalTab", 0);
}

void JewelExchangeTab::setActiveFlag(bool active) {
    // The name stays empty until setup has accepted a count, so before that there is no button to
    // mark.
    if (buttonName.empty()) return;
    jewelrow::setButtonImage(getObjectAs<engine::ControlButton>(buttonName),
                             active ? "images/ui/tab_00218_selected.png" : "images/ui/tab_00218.png");
    // The active tab's button is off, so a tap on the tab already shown reports nothing.
    setBtnEnable(buttonName, !active);
}

void JewelExchangeTab::onClickedTabButton(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || !callbackOnClickedTabButton) return;
    callbackOnClickedTabButton(this);
}
