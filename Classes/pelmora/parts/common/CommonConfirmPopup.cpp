/*
 * Loads a confirmation popup, composes its message from game data and passes the player's answer
 * to the owner's callbacks. createFromFile binds the layout first, because the message label is
 * attached to a node from it. The owner then sets its callbacks and calls one of the two
 * setDispData methods. Entering the stage clears m_answered, which opens the buttons for a single
 * answer.
 */
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraCustomLabelParts.h"
#include "Classes/pelmora/parts/gacha/RingExchangeFunctions.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/common/CommonConfirmPopup";
const engine::Color3B& kTextColour = palette::PartsBaseObj::_color3BMain;
const engine::Color3B& kCountColour = palette::PartsBaseObj::_color3BPopupGreen;
constexpr float kFontSize = 12.f;

using cnlang::lang;
} // namespace

CommonConfirmPopup* CommonConfirmPopup::create() {
    return engine::createAutoreleased<CommonConfirmPopup>();
}

CommonConfirmPopup* CommonConfirmPopup::createFromFile() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    // The reader is needed only while the graph is being read, so the reference from new is given
    // up here.
    reader->release();
    auto* popup = dynamic_cast<CommonConfirmPopup*>(root);
    // This covers an unreadable layout as well as a root of another class; initPopup runs only on
    // a popup whose nodes have been read.
    if (!popup) return nullptr;
    popup->initPopup();
    return popup;
}

CommonConfirmPopup::~CommonConfirmPopup() {
    // Balances the retain made when the layout node was bound.
    if (m_labelBase) m_labelBase->release();
}

void CommonConfirmPopup::onEnter() {
    // The flag is reset on each entry, so a popup that is shown again takes a new answer.
    m_answered = false;
    // The first action does nothing and the second takes the popup off its parent. Both are in
    // place before the base class's onEnter runs.
    setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { removeFromParent(); }));
    PelmoraPopupBase::onEnter();
}

void CommonConfirmPopup::onExit() {
    PelmoraPopupBase::onExit();
}

void CommonConfirmPopup::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
}

bool CommonConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target == this && name && std::string(name) == "_nodeBaseForLabelParts") {
        if (!node) layoutmembers::reportAssertion(kSource, 43);
        // Binding the same node again must not change its reference count. A null node is reported
        // above and then clears the binding, and the name still counts as handled.
        if (node != m_labelBase) {
            if (node) node->retain();
            if (m_labelBase) m_labelBase->release();
            m_labelBase = node;
        }
        return true;
    }
    // Names this class does not know go to the base class, which may bind members of its own.
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler CommonConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<CommonConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &CommonConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &CommonConfirmPopup::onClickedCancelButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Makes the empty label that both message methods fill. It is autoreleased, so it has to be given
// to showMessage in the same pass to gain a parent that keeps it.
PelmoraCustomLabelParts* CommonConfirmPopup::newMessage() {
    auto* label = engine::createAutoreleased<PelmoraCustomLabelParts>();
    label->close();
    return label;
}

void CommonConfirmPopup::showMessage(PelmoraCustomLabelParts* label) {
    label->alignment = 1;
    label->setVisible(true);
    // Without a bound base node the label gets no parent and nothing is shown. Labels are added
    // and none is removed, so a popup expects one message.
    if (m_labelBase) m_labelBase->addChild(label);
}

void CommonConfirmPopup::setDispData(GameObjectType payType, long payId, int payCount, GameObjectType getType,
                                     long getId, int getCount) {
    const std::string payName = PelmoraResourceUtil::getObjectName(payType, payId, false);
    const std::string payUnit = PelmoraResourceUtil::getObjectUnit(payType, payId, false);
    const std::string getName = PelmoraResourceUtil::getObjectName(getType, getId, false);
    const std::string getUnit = PelmoraResourceUtil::getObjectUnit(getType, getId, false);
    const std::string action = RingExchangeFunctions::getActionLabel(getType, getId);
    PelmoraCustomLabelParts* label = newMessage();
    // The sentence is built piece by piece in a fixed order, with only the numbers in
    // kCountColour. For a payCount of 5 and a getCount of 1, the 5 stands between the paid
    // object's name and unit, and the 1 between text 10342 and the received object's unit. The
    // closing text 01813 has its own line.
    label->append(lang("10340"), kTextColour, kFontSize)
        ->append(payName, kTextColour, kFontSize)
        ->append(std::to_string(payCount), kCountColour, kFontSize)
        ->append(payUnit, kTextColour, kFontSize)
        ->append(action, kTextColour, kFontSize)
        ->append(lang("10341"), kTextColour, kFontSize)
        ->append(getName, kTextColour, kFontSize)
        ->append(lang("10342"), kTextColour, kFontSize)
        ->append(std::to_string(getCount), kCountColour, kFontSize)
        ->append(getUnit, kTextColour, kFontSize)
        ->newLine(0.8f)
        ->append(lang("01813"), kTextColour, kFontSize);
    showMessage(label);
}

void CommonConfirmPopup::setDispDataForOneItem(GameObjectType type, long id, int count,
                                               const std::string& secondLine, const std::string& afterUnit) {
    const std::string name = PelmoraResourceUtil::getObjectName(type, id, false);
    const std::string unit = PelmoraResourceUtil::getObjectUnit(type, id, false);
    PelmoraCustomLabelParts* label = newMessage();
    // This message has three lines: the object with its count and unit followed directly by
    // afterUnit, then secondLine, then the closing text. Both strings from the caller are inserted
    // as given, so any spacing must be part of them.
    label->append(lang("10340"), kTextColour, kFontSize)
        ->append(name, kTextColour, kFontSize)
        ->append(std::to_string(count), kCountColour, kFontSize)
        ->append(unit, kTextColour, kFontSize)
        ->append(afterUnit, kTextColour, kFontSize)
        ->newLine(0.8f)
        ->append(secondLine, kTextColour, kFontSize)
        ->newLine(0.8f)
        ->append(lang("01813"), kTextColour, kFontSize);
    showMessage(label);
}

void CommonConfirmPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    // A press without a callback does not use up the answer, so the owner can still set one and
    // the next press works.
    if (m_answered || !m_onOk) return;
    // The flag is set before the callback runs, so a second press during the callback is ignored.
    m_answered = true;
    m_onOk();
}

void CommonConfirmPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    // Both buttons share the flag: after OK has been accepted, cancel does nothing, and the other
    // way round.
    if (m_answered || !m_onCancel) return;
    m_answered = true;
    m_onCancel();
}
