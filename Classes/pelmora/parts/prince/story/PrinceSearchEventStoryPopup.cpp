/*
 * Lets the player search event stories by card name and by prince, keeping both conditions in
 * selectParam. Typing rebuilds the name condition, the prince button opens a picker that replaces
 * the prince condition, and updateContent writes the labels of both back to the nodes. OK and a
 * touch on the popup only run the stored callbacks; createFromFile sets an OK that does nothing
 * and a close that removes the popup. The two layout nodes are retained on assignment and released
 * in the destructor.
 */
#include "Classes/pelmora/parts/prince/story/PrinceSearchEventStoryPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/story/PrinceSelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
// Takes a counted reference to a layout node. A null node or one of another class is logged and
// leaves the field as it was.
template <class T> bool assignRetained(T*& field, engine::Node* node, const char* name) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) {
        engine::log(engine::LogLevel::Error, "PrinceSearchEventStoryPopup: %s has the wrong type", name);
        return false;
    }
    // The new node is retained before the old one is released, so assigning the same node twice
    // cannot free it in between.
    typed->retain();
    if (field) field->release();
    field = typed;
    return true;
}

bool isUpInside(unsigned int event) {
    return event == PartsBase::kTouchUpInside;
}
} // namespace

PrinceSearchEventStoryPopup* PrinceSearchEventStoryPopup::create() {
    return engine::createAutoreleased<PrinceSearchEventStoryPopup>();
}

PrinceSearchEventStoryPopup* PrinceSearchEventStoryPopup::createFromFile() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    // The reader came from new and is needed only for this one read, so its reference is given up
    // here.
    reader->release();
    auto* popup = dynamic_cast<PrinceSearchEventStoryPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceSearchEventStoryPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([popup] {
                           // Removing the popup can drop its last reference, so keep holds it
                           // until the callback has finished.
                           engine::RefPtr<PrinceSearchEventStoryPopup> keep(popup);
                           popup->removeFromParent();
                       }));
    return popup;
}

PrinceSearchEventStoryPopup::~PrinceSearchEventStoryPopup() {
    if (_cardNameField) {
        // The edit box may outlive this popup if something else holds it, so it must not keep a
        // delegate that is gone.
        _cardNameField->setDelegate(nullptr);
        _cardNameField->release();
    }
    if (_princeButtonLabel) _princeButtonLabel->release();
}

// The text serves as label too, which is how updateContent can put it back into the field. The
// predicate keeps its own copy and looks for the text anywhere in the card's name, with case
// mattering. An empty text is found in every name, so clearing the field matches all cards.
CardSelectCondtion PrinceSearchEventStoryPopup::createCardNameCondition(const std::string& text) {
    CardSelectCondtion condition;
    condition.label = text;
    condition.subLabel = text;
    condition.predicate = [text](const MCard& card) { return card.name.find(text) != std::string::npos; };
    return condition;
}

// Accepts every card and sets no label of its own.
CardSelectCondtion PrinceSearchEventStoryPopup::createDefaultCardNameCondition() {
    CardSelectCondtion condition;
    condition.predicate = [](const MCard&) { return true; };
    return condition;
}

EventStoryPrinceSelectParam PrinceSearchEventStoryPopup::createDefaultSelectParam() {
    // Filled by position: the card name condition first, then the prince condition.
    return {createDefaultCardNameCondition(), CardSelectLogic::createDefaultCondition()};
}

void PrinceSearchEventStoryPopup::setSelectParam(const EventStoryPrinceSelectParam& param) {
    selectParam = param;
    updateContent();
}

// Either node may be absent from the layout, so each is checked on its own.
void PrinceSearchEventStoryPopup::updateContent() {
    if (_cardNameField) _cardNameField->setText(selectParam.cardNameCondition.label);
    if (_princeButtonLabel) _princeButtonLabel->setString(selectParam.princeCondition.label);
}

// The field's setup waits until the popup enters the scene and is repeated on each entry. Without
// a name field, the rest of the popup works as before.
void PrinceSearchEventStoryPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    if (!_cardNameField) return;
    _cardNameField->setDelegate(this);
    _cardNameField->setFontSize(14);
    _cardNameField->setFontColor(engine::Color3B(0, 0, 0));
    _cardNameField->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    _cardNameField->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    _cardNameField->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    _cardNameField->setMaxLength(kMaxNameLength);
}

void PrinceSearchEventStoryPopup::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!isOpen()) return;
    // The callback is copied first, because running it may remove the popup and with it the member
    // being called. The touch's position plays no part here.
    if (Callback close = callbackOnClose) close();
}

bool PrinceSearchEventStoryPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    // A null name becomes an empty string, which matches neither field and goes on to the base
    // class.
    const std::string n = name ? name : "";
    if (n == "_cardNameField") return assignRetained(_cardNameField, node, name);
    if (n == "_princeButtonLabel") return assignRetained(_princeButtonLabel, node, name);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler PrinceSearchEventStoryPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<PrinceSearchEventStoryPopup> kButtons[] = {
        {"onClickedOkButton", &PrinceSearchEventStoryPopup::onClickedOkButton},
        {"onClickedResetButton", &PrinceSearchEventStoryPopup::onClickedResetButton},
        {"onClickedPrinceButton", &PrinceSearchEventStoryPopup::onClickedPrinceButton},
    };
    // Own button names are tried first; anything else is left to the base class.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Keeps selectParam in step with each keystroke, so OK finds the current text even when the
// keyboard was never closed. The field itself already shows it and needs no update.
void PrinceSearchEventStoryPopup::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    selectParam.cardNameCondition = createCardNameCondition(text);
}

void PrinceSearchEventStoryPopup::editBoxReturn(engine::EditBox* box) {
    if (box) selectParam.cardNameCondition = createCardNameCondition(box->getText());
}

void PrinceSearchEventStoryPopup::onClickedOkButton(engine::Ref*, unsigned int event) {
    if (!isUpInside(event)) return;
    // The callback gets no arguments; the chosen conditions stay in selectParam. The copy guards
    // against the popup being removed while it runs.
    if (Callback ok = callbackOnOk) ok();
}

void PrinceSearchEventStoryPopup::onClickedResetButton(engine::Ref*, unsigned int event) {
    if (!isUpInside(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Both conditions go back to their defaults, and the nodes must be rewritten because they do
    // not follow selectParam by themselves. No callback is run.
    selectParam = createDefaultSelectParam();
    updateContent();
}

void PrinceSearchEventStoryPopup::onClickedPrinceButton(engine::Ref*, unsigned int event) {
    if (!isUpInside(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    showSelectItemPopup(CCINIParserManager::getInstance()->getCNLang("02367"),
                        CardSelectLogic::createEventStoryRelationalCardList(),
                        [this](const CardSelectCondtion& chosen) { selectParam.princeCondition = chosen; });
    if (_cardNameField) _cardNameField->closeKeyboard();
}

void PrinceSearchEventStoryPopup::showSelectItemPopup(
    const std::string& title, const std::vector<CardSelectCondtion>& entries,
    std::function<void(const CardSelectCondtion&)> onSelect) {
    PrinceSelectPopup* picker = PrinceSelectPopup::createFromFile();
    if (!picker) return;
    picker->setName(PrinceSelectPopup::kPopupName);
    // Labels keep the order of the entries, so the index the picker returns can be used directly
    // on entries.
    std::vector<std::string> labels;
    for (const CardSelectCondtion& entry : entries)
        labels.push_back(entry.label);
    picker->setDispData(title, labels);
    engine::RefPtr<PrinceSearchEventStoryPopup> self(this);
    // The entries are copied because the caller passes a temporary that is gone before the player
    // chooses. With 3 entries, index 2 picks the last one, while -1 or 3 returns without a change.
    // onSelect has to run before updateContent, or the button would still show the old label.
    picker->setCallbackOnClick([self, entries, onSelect](long index) {
        if (index < 0 || index >= static_cast<long>(entries.size())) return;
        if (onSelect) onSelect(entries[static_cast<std::size_t>(index)]);
        self->updateContent();
    });
    // The picker becomes a sibling of this popup at the highest int z-order, so it lies in front.
    // With no parent, it is not shown at all.
    if (engine::Node* screen = getParent()) screen->addChild(picker, 2147483647);
}
