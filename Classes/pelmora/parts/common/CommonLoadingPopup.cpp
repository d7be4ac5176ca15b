/*
 * Shows a waiting message that can be cancelled by the button or the back key. Both go through
 * onClickCancelButton, which starts the close and then runs the caller's callback. The popup
 * leaves the scene only in onCompletedClose.
 */
#include "Classes/pelmora/parts/common/CommonLoadingPopup.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

CommonLoadingPopup* CommonLoadingPopup::create() {
    return engine::createAutoreleased<CommonLoadingPopup>();
}

CommonLoadingPopup::~CommonLoadingPopup() = default;

// The popup comes back neither attached nor opened; that is left to the caller. Null means that
// the layout gave no popup of this class, and the cancel callback is then dropped.
CommonLoadingPopup* CommonLoadingPopup::createFromCcb(const std::string& description,
                                                      std::function<void()> cancel) {
    auto* popup = dynamic_cast<CommonLoadingPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->setName(popup->getPopupName());
    popup->setDescription(description);
    popup->setCancelCallback(std::move(cancel));
    return popup;
}

void CommonLoadingPopup::setDescription(const std::string& description) {
    setText("textDescription", description);
}

engine::SEL_CCControlHandler CommonLoadingPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<CommonLoadingPopup> kButtons[] = {
        {"onClickCancelButton", &CommonLoadingPopup::onClickCancelButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void CommonLoadingPopup::onClickCancelButton(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0);
    // Closing starts before the callback runs. An empty callback is allowed, and cancelling then
    // only closes.
    close();
    if (m_cancelCallback) m_cancelCallback();
}

void CommonLoadingPopup::onCompletedClose() {
    removeFromParent();
}

void CommonLoadingPopup::onKeyBackClicked(engine::Event*) {
    // Passing event 32 sends the back key through the same isAllowInput check as a press of the
    // button.
    onClickCancelButton(this, 32);
}
