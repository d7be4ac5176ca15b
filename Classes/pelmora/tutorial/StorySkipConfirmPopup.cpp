/*
 * Asks whether to skip a story and passes the player's single answer to the caller's callback.
 * Both buttons go through answer, which holds the rule that only the first tap counts.
 */
#include "Classes/pelmora/tutorial/StorySkipConfirmPopup.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Log.h"

StorySkipConfirmPopup* StorySkipConfirmPopup::create() {
    return engine::createAutoreleased<StorySkipConfirmPopup>();
}

StorySkipConfirmPopup* StorySkipConfirmPopup::createPopup() {
    auto* popup = dynamic_cast<StorySkipConfirmPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the skip question", kLayout);
        return nullptr;
    }
    popup->initPopup();
    // There is no action for the opening; the one for the closing takes the popup off its parent.
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

engine::SEL_CCControlHandler StorySkipConfirmPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                  const char* name) {
    static constexpr handlertable::Button<StorySkipConfirmPopup> kButtons[] = {
        {"onClickedRightButton", &StorySkipConfirmPopup::onClickedRightButton},
        {"onClickedLeftButton", &StorySkipConfirmPopup::onClickedLeftButton},
    };
    return handlertable::find(kButtons, name);
}

void StorySkipConfirmPopup::onClickedRightButton(engine::Ref*, unsigned int) {
    answer(_onRight);
}

void StorySkipConfirmPopup::onClickedLeftButton(engine::Ref*, unsigned int) {
    answer(_onLeft);
}

// A double tap must not skip twice, nor skip after going back.
void StorySkipConfirmPopup::answer(const Callback& callback) {
    // A tap while the popup is not open is dropped before _answered is set, so it does not use up
    // the answer.
    if (_answered || !isOpen()) return;
    _answered = true;
    // The callback may remove the popup, which has to outlive the call.
    engine::RefPtr<StorySkipConfirmPopup> keep(this);
    // A copy is run so that a callback may replace the stored one while it executes.
    if (Callback run = callback) run(this);
}
