/*
 * Shows a received amount and, when the template id is known, a message text. createPopup reads
 * the layout, which fills the member slots by name, and setDispInfo then stores the values that
 * onEnter turns into text and positions. The values therefore have to be set before the popup
 * enters the scene. Bound nodes are retained until the destructor, and any slot may be null if the
 * layout did not supply it.
 */
#include "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup";

// Puts a node in a slot and swaps the reference counts. A node of the wrong type, or null, is
// reported with the given line and leaves the slot null, even if it held something before.
template <class T> void keep(T*& slot, engine::Node* node, int line) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(kSource, line);
    // Retain comes before release: if the same node is bound twice, releasing first could destroy
    // it while it is still needed.
    if (typed) typed->retain();
    if (slot) slot->release();
    slot = typed;
}

template <class T> void drop(T*& slot) {
    if (slot) slot->release();
    slot = nullptr;
}

} // namespace

PresentReceiveDirectWarehousePopup* PresentReceiveDirectWarehousePopup::createPopup() {
    // The cast also yields null when the layout's root is of another class, so callers have to
    // check the result.
    auto* popup = dynamic_cast<PresentReceiveDirectWarehousePopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PresentReceiveDirectWarehousePopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

PresentReceiveDirectWarehousePopup::~PresentReceiveDirectWarehousePopup() {
    drop(_itemNode);
    drop(_numbersNode);
    drop(_colonNode);
    drop(_listNode);
    drop(_messageNode);
    drop(message_label);
    drop(_numbersLabel);
}

bool PresentReceiveDirectWarehousePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                   engine::Node* node) {
    // Building a std::string from a null pointer is undefined, so a null name becomes empty,
    // matches no member here and goes on to the base class.
    const std::string n = name ? name : "";
    // Notes the name before the type is checked and answers true either way. A member of the wrong
    // type is thus reported once by keep, and not again as left out.
    const auto offered = [&](auto*& slot, int line) {
        _offeredMembers.insert(n);
        keep(slot, node, line);
        return true;
    };
    if (n == "_itemNode") return offered(_itemNode, __LINE__);
    if (n == "_numbersNode") return offered(_numbersNode, __LINE__);
    if (n == "_colonNode") return offered(_colonNode, __LINE__);
    if (n == "_listNode") return offered(_listNode, __LINE__);
    if (n == "_messageNode") return offered(_messageNode, __LINE__);
    if (n == "message_label") return offered(message_label, __LINE__);
    if (n == "_numbersLabel") return offered(_numbersLabel, __LINE__);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

void PresentReceiveDirectWarehousePopup::reportMissingMembers() const {
    // These names have to match the branches of onAssignCCBMemberVariable. A name found only here
    // would be reported as left out on every load, and one found only there would never be
    // reported.
    static constexpr memberbinding::Required kRequired[] = {
        {"_itemNode", __LINE__},     {"_numbersNode", __LINE__}, {"_colonNode", __LINE__},
        {"_listNode", __LINE__},     {"_messageNode", __LINE__}, {"message_label", __LINE__},
        {"_numbersLabel", __LINE__},
    };
    memberbinding::reportLeftOut(kSource, kRequired, _offeredMembers);
}
// The initializer does the work: it registers the class's check during static initialization,
// before any popup is made.
[[maybe_unused]] const bool kPresentReceiveDirectWarehousePopupCheckRegistered =
    layoutmembers::registerOwnCheck<PresentReceiveDirectWarehousePopup>();

engine::SEL_CCControlHandler
PresentReceiveDirectWarehousePopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<PresentReceiveDirectWarehousePopup> kButtons[] = {
        {"onClickedOkButton", &PresentReceiveDirectWarehousePopup::onClickedOkButton},
    };
    // Handlers of this class are looked up first; other names fall through to the base class.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void PresentReceiveDirectWarehousePopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (_onOk) _onOk(this);
}

// Stores the values without touching any node, so a call made after onEnter does not change what
// is on screen until the popup enters again.
void PresentReceiveDirectWarehousePopup::setDispInfo(long receiveInfo, int receiveCount,
                                                     int didNotReceiveCount, int messageTemplateId) {
    _receiveInfo = receiveInfo;
    _receiveCount = receiveCount;
    _didNotReceiveCount = didNotReceiveCount;
    _messageTemplateId = messageTemplateId;
}

void PresentReceiveDirectWarehousePopup::onEnter() {
    PelmoraPopupBase::onEnter();
    std::string message;
    // An id without a template, such as the initial -1 if the table holds no such row, leaves the
    // message empty and so hides the label below.
    if (MMessageTemplateDao::isById(_messageTemplateId)) {
        message = MMessageTemplateDao::selectById(_messageTemplateId).message;
        // Turns the two characters backslash and n into one real line break. The search resumes
        // one past the inserted break, so "a\nb" shrinks from four characters to three and no
        // position is tested twice.
        for (std::size_t at = message.find("\\n"); at != std::string::npos; at = message.find("\\n", at + 1))
            message.replace(at, 2, "\n");
    }
    if (message_label) {
        message_label->setString(message);
        message_label->setVisible(!message.empty());
    }
    for (engine::Node* node : {_itemNode, _colonNode, _numbersNode})
        if (node) node->setVisible(true);
    float y = 82;
    // With presents left over and a text to show, the row sits at 60 instead of 82 and the list
    // moves to 80. If either condition fails, the row keeps 82 and the message node is left as it
    // is.
    if (_didNotReceiveCount > 0 && !message.empty()) {
        y = 60;
        if (_messageNode) _messageNode->setVisible(true);
        if (_listNode) _listNode->setPositionY(80);
    }
    if (_itemNode) _itemNode->setPosition(engine::Vec2(-110, y));
    if (_colonNode) _colonNode->setPosition(engine::Vec2(14, y));
    if (_numbersNode) _numbersNode->setPosition(engine::Vec2(30, y));
    // An amount of zero or less keeps the label's text from the layout.
    if (_receiveInfo > 0 && _numbersLabel)
        _numbersLabel->setString(std::to_string(_receiveInfo) +
                                 CCINIParserManager::getInstance()->getCNLang("02552"));
}
