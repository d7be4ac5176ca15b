/*
 * Lets the player edit a raffle comment using a label and an edit box that take turns. At rest the
 * label shows _message and the box is empty; during editing the label is hidden and the box holds
 * the text. The edit box callbacks copy the text back into _message, from which the label and the
 * length counter are redrawn.
 */
#include "Classes/pelmora/parts/event/raffle/EventRaffleCommentEditPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopupSupport.h"
#include "engine/2d/Label.h"

EventRaffleCommentEditPopup* EventRaffleCommentEditPopup::createFromFile() {
    return rafflepopup::create<EventRaffleCommentEditPopup>(kLayout);
}

EventRaffleCommentEditPopup::~EventRaffleCommentEditPopup() {
    // The box may outlive the popup if something else retains it, and its delegate would then
    // point to a destroyed object. This has to come before the release below.
    if (_commentField) _commentField->setDelegate(nullptr);
    memberbinding::release(_commentLabel);
    memberbinding::release(_commentField);
    memberbinding::release(_inputLengthLabel);
}

bool EventRaffleCommentEditPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_commentLabel", _commentLabel)
        PELMORA_BIND_MEMBER("_commentField", _commentField)
        PELMORA_BIND_MEMBER("_inputLengthLabel", _inputLengthLabel)
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void EventRaffleCommentEditPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // The limit is read before the counter is drawn, and the last call here redraws a counter that
    // an earlier setMessage may have printed with the old limit.
    _maxLength = PelmoraAppConfig::getAsInt(APP_CONFIG_RAFFLE_EVENT_TWEET_MAX_LENGTH, kDefaultMaxLength);
    if (_commentField) {
        _commentField->setDelegate(this);
        _commentField->setFontSize(14);
        _commentField->setFontColor(engine::Color3B(0, 0, 0));
        _commentField->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        _commentField->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        _commentField->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        _commentField->setMaxLength(_maxLength);
    }
    refreshCounter();
}

// Does not touch the edit box, so text set during editing is replaced by the box's content at the
// next change.
void EventRaffleCommentEditPopup::setMessage(const std::string& text) {
    _message = text;
    showMessageInLabel();
    refreshCounter();
}

void EventRaffleCommentEditPopup::showMessageInLabel() {
    if (!_commentLabel) return;
    _commentLabel->setString(TextLabelUtil::convertLineBreakedString(_commentLabel, _message, false));
}

void EventRaffleCommentEditPopup::refreshCounter() {
    if (!_inputLengthLabel) return;
    _inputLengthLabel->setString(PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01900"),
                                                       rafflepopup::utf16Length(_message), _maxLength));
}

// The hidden label serves as the sign that editing is under way. Outside editing the box is empty,
// and copying from it would wipe _message.
void EventRaffleCommentEditPopup::takeWhileEditing() {
    if (_commentLabel && !_commentLabel->isVisible() && _commentField) _message = _commentField->getText();
    refreshCounter();
}

void EventRaffleCommentEditPopup::editBoxEditingDidBegin(engine::EditBox* editBox) {
    if (_commentLabel) _commentLabel->setVisible(false);
    // The box was emptied after the last edit, so it gets the current message to continue from.
    if (editBox) editBox->setText(_message);
}

void EventRaffleCommentEditPopup::editBoxTextChanged(engine::EditBox*, const std::string&) {
    takeWhileEditing();
}

void EventRaffleCommentEditPopup::editBoxReturn(engine::EditBox*) {
    takeWhileEditing();
}

void EventRaffleCommentEditPopup::editBoxEditingDidEnd(engine::EditBox* editBox) {
    if (editBox) _message = editBox->getText();
    showMessageInLabel();
    // Shown again before the box is cleared: a change or return callback arriving from here on
    // finds the label visible and leaves _message alone.
    if (_commentLabel) _commentLabel->setVisible(true);
    if (editBox) editBox->setText("");
    refreshCounter();
}
