/*
 * Lets the player edit a deck name and shows its length against a limit. createPopup() reads the
 * layout, which assigns the edit box and labels through onAssignCCBMemberVariable; onEnter then
 * loads the limit and makes the popup the edit box's delegate. Changes to the text or the limit
 * end in refreshTextLengthLabel(), which counts anew from the edit box. OK and cancel hand the
 * popup to their callbacks, where getText() gives the name.
 */
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/Utf16Text.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
// Stores a node in a raw pointer field with a reference of its own, which the destructor gives
// back. A node of the wrong type is reported and leaves the field as it was.
template <class T> bool assignRetained(T*& field, engine::Node* node, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion(DeckNameEditPopup::kSourcePath, line);
        return true; // the name is this popup's own, even when the node is wrong
    }
    // Retained before the old node is released, so that assigning the same node twice cannot
    // destroy it in between.
    typed->retain();
    if (field) field->release();
    field = typed;
    return true;
}
} // namespace

DeckNameEditPopup* DeckNameEditPopup::create() {
    return engine::createAutoreleased<DeckNameEditPopup>();
}

DeckNameEditPopup* DeckNameEditPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    // The reader was made with new and is needed just for this one read, so its reference is given
    // back here.
    reader->release();
    auto* popup = dynamic_cast<DeckNameEditPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "DeckNameEditPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([popup] {
                           // Leaving the parent may drop the last other reference, so this one
                           // holds the popup until the callback is done.
                           engine::RefPtr<DeckNameEditPopup> keep(popup);
                           popup->removeFromParent();
                       }));
    return popup;
}

DeckNameEditPopup::~DeckNameEditPopup() {
    if (_deckNameField) {
        // The edit box may live on after this popup if something else holds it, so it must lose
        // its delegate; that has to come before the release, which may destroy it.
        _deckNameField->setDelegate(nullptr);
        _deckNameField->release();
    }
    if (_inputLengthLabel) _inputLengthLabel->release();
    if (_textTitle) _textTitle->release();
}

bool DeckNameEditPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // A null name becomes an empty string, which matches none of the fields and goes on to the
    // base class.
    const std::string n = name ? name : "";
    if (n == "_deckNameField") return assignRetained(_deckNameField, node, __LINE__);
    if (n == "_inputLengthLabel") return assignRetained(_inputLengthLabel, node, __LINE__);
    if (n == "_textTitle") return assignRetained(_textTitle, node, __LINE__);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler DeckNameEditPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<DeckNameEditPopup> kButtons[] = {
        {"onClickedOkButton", &DeckNameEditPopup::onClickedOkButton},
        {"onClickedCancelButton", &DeckNameEditPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void DeckNameEditPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // Read on each entry, so it replaces a limit given to setMaxInputLength() earlier; a different
    // limit has to be set after the popup has entered.
    _maxInputLength = PelmoraAppConfig::getAsInt(APP_CONFIG_CARD_DECK_NAME_MAX_LENGTH, 0);
    if (_deckNameField) {
        _deckNameField->setDelegate(this);
        _deckNameField->setFontSize(14);
        _deckNameField->setFontColor(engine::Color3B(0, 0, 0));
        _deckNameField->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        _deckNameField->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        _deckNameField->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        _deckNameField->setMaxLength(_maxInputLength);
    }
    // Needed even if the text is unchanged, because a count shown before entry was made with the
    // earlier limit.
    refreshTextLengthLabel();
}

void DeckNameEditPopup::setText(const std::string& text) {
    if (_deckNameField) _deckNameField->setText(text);
    refreshTextLengthLabel();
}

std::string DeckNameEditPopup::getText() const {
    // Without an edit box the result is an empty string, the same as for an empty name.
    return _deckNameField ? _deckNameField->getText() : std::string();
}

void DeckNameEditPopup::setTitle(const std::string& text) {
    if (_textTitle) _textTitle->setString(text);
}

// Updates the stored limit, the edit box and the label together, so the limit shown is the one the
// edit box was given.
void DeckNameEditPopup::setMaxInputLength(int count) {
    _maxInputLength = count;
    if (_deckNameField) _deckNameField->setMaxLength(count);
    refreshTextLengthLabel();
}

void DeckNameEditPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_callbackOnOk) _callbackOnOk(this);
}

void DeckNameEditPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_callbackOnCancel) _callbackOnCancel(this);
}

// The text passed in is not used; the refresh reads the edit box, so every path counts the same
// source.
void DeckNameEditPopup::editBoxTextChanged(engine::EditBox*, const std::string&) {
    refreshTextLengthLabel();
}

void DeckNameEditPopup::editBoxReturn(engine::EditBox*) {
    refreshTextLengthLabel();
}

void DeckNameEditPopup::refreshTextLengthLabel() {
    if (!_inputLengthLabel) return;
    // In UTF-16 units: a character outside the basic plane counts two.
    const int length = std::max(0, utf16text::utf16Length(getText()));
    // The length comes first and the limit second. A name of two letters and one character outside
    // the basic plane has length 4, so with a limit of 10 the values passed are 4 and 10.
    _inputLengthLabel->setString(PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02310"),
                                                       length, _maxInputLength));
}
