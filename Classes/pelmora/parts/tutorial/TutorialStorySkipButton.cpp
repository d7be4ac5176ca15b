/*
 * Binds one label from the layout by name and passes button events on to a callback that the owner
 * sets. The caption is written straight to the bound label, so it can be set only after the layout
 * has been read. A tap with no callback set does nothing.
 */
#include "Classes/pelmora/parts/tutorial/TutorialStorySkipButton.h"

#include <string_view>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

TutorialStorySkipButton* TutorialStorySkipButton::create() {
    return engine::createAutoreleased<TutorialStorySkipButton>();
}

TutorialStorySkipButton::~TutorialStorySkipButton() {
    memberbinding::release(_skipButtonLabel);
}

void TutorialStorySkipButton::onEnter() {
    CoreCCBNode::onEnter();
}

void TutorialStorySkipButton::onExit() {
    CoreCCBNode::onExit();
}

bool TutorialStorySkipButton::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    PELMORA_BIND_MEMBER("_skipButtonLabel", _skipButtonLabel)
    return false;
}

engine::SEL_CCControlHandler TutorialStorySkipButton::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                    const char* name) {
    static constexpr handlertable::Button<TutorialStorySkipButton> kButtons[] = {
        {"onClickedSkipButton", &TutorialStorySkipButton::onClickedSkipButton},
    };
    return handlertable::find(kButtons, name);
}

void TutorialStorySkipButton::onClickedSkipButton(engine::Ref* sender, unsigned int event) {
    // Calling an empty std::function throws, so a tap that comes before a callback is set is
    // dropped. The event code is passed on unfiltered.
    if (_onClickedSkip) _onClickedSkip(sender, event);
}

void TutorialStorySkipButton::setBtnCaption(const char* text) {
    if (!_skipButtonLabel) {
        // A null caption is logged as an empty string, because %s must not be given a null
        // pointer.
        engine::log(engine::LogLevel::Error,
                    "TutorialStorySkipButton: no \"_skipButtonLabel\" for the caption \"%s\"",
                    text ? text : "");
        return;
    }
    // Null clears the caption.
    _skipButtonLabel->setString(text ? text : "");
}
