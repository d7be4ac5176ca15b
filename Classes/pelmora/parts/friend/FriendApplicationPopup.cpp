/*
 * Shows the friend request settings and passes their button presses to the owner's callbacks.
 * Nodes are looked up by name in the loaded tree at each use instead of being kept in fields. show
 * sets the yes or no choice and the switch from the stored values, hides the inner popup and
 * attaches the whole to a parent. The inner popup's visibility then decides which buttons count:
 * its own two while it shows, the other four while it is hidden.
 */
#include "Classes/pelmora/parts/friend/FriendApplicationPopup.h"

#include <string>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kOpenOrCloseKey = "CN_FriendOpenOrClose_Key";

} // namespace

namespace {
// Searches depth first below the node, not the node itself: a child's whole subtree comes before
// the next sibling. If a name occurs twice, the first in that order is found. The starting node
// must not be null.
engine::Node* findNamed(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}
} // namespace

FriendApplicationPopup* FriendApplicationPopup::create() {
    return engine::createAutoreleased<FriendApplicationPopup>();
}

FriendApplicationPopup* FriendApplicationPopup::createPopup() {
    auto* popup = dynamic_cast<FriendApplicationPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s cannot be read as the friend request settings", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

engine::SEL_CCControlHandler FriendApplicationPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<FriendApplicationPopup> kButtons[] = {
        {"onClickedYes", &FriendApplicationPopup::onClickedYes},
        {"onClickedNo", &FriendApplicationPopup::onClickedNo},
        {"onClickedSwitch", &FriendApplicationPopup::onClickedSwitch},
        {"onClickedClose", &FriendApplicationPopup::onClickedClose},
        {"onClickedPopupOk", &FriendApplicationPopup::onClickedPopupOk},
        {"onClickedPopupCancel", &FriendApplicationPopup::onClickedPopupCancel},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void FriendApplicationPopup::setShown(const char* name, bool shown) {
    if (engine::Node* node = findNamed(this, name)) node->setVisible(shown);
}

void FriendApplicationPopup::show(engine::Node* node) {
    showChoice(CNUserDefault::getIntegerForKey(kYesOrNoKey, 0) != 0);
    // The two values read their 0 differently: with nothing stored, the choice is no and the
    // switch is closed.
    setOpenOrClose(CNUserDefault::getIntegerForKey(kOpenOrCloseKey, 0) == 0);
    // Hidden before the popup is attached, since run refuses the main buttons while the inner
    // popup shows.
    setPopupVisible(false);
    if (node) node->addChild(this, kZOrder);
}

void FriendApplicationPopup::showChoice(bool yes) {
    setShown("node_yes_on", yes);
    setShown("node_no_on", !yes);
}

void FriendApplicationPopup::setYesOrNoValue(bool yes) {
    // Stored as 1 or 0 to match the test against 0 in show. setOpenOrClose, by contrast, only
    // draws the switch and stores nothing.
    CNUserDefault::setIntegerForKey(kYesOrNoKey, yes ? 1 : 0);
    showChoice(yes);
}

void FriendApplicationPopup::setOpenOrClose(bool closed) {
    setShown("node_switch_on", !closed);
    setShown("node_switch_off", closed);
}

void FriendApplicationPopup::setPopupVisible(bool visible) {
    setShown("node_popup", visible);
}

bool FriendApplicationPopup::isPopupVisible() const {
    // The cast is needed because findNamed takes a non-const node; nothing is changed through it.
    // A layout without the node counts as hidden, so the main buttons stay usable.
    engine::Node* sub = findNamed(const_cast<FriendApplicationPopup*>(this), "node_popup");
    return sub && sub->isVisible();
}

void FriendApplicationPopup::setPopupLabel(const char* text) {
    if (auto* label = dynamic_cast<engine::Label*>(findNamed(this, "txt_popup")))
        label->setString(text ? text : "");
}

void FriendApplicationPopup::run(const Callback& callback, bool fromSubPopup) {
    // A press counts only from the layer in front. Yes passes false, so with the inner popup
    // visible true differs from false and the press is dropped; its OK passes true and goes
    // through.
    if (!isOpen() || isPopupVisible() != fromSubPopup || !callback) return;
    engine::RefPtr<FriendApplicationPopup> keep(this); // the callback may close the popup
    // The argument refers to a field of this popup, so the copy keeps the running function alive
    // if the callback sets a new one.
    Callback f = callback;
    f(this);
}

void FriendApplicationPopup::onClickedYes(engine::Ref*, unsigned int) {
    run(_onOk, false);
}

void FriendApplicationPopup::onClickedNo(engine::Ref*, unsigned int) {
    run(_onNo, false);
}

void FriendApplicationPopup::onClickedSwitch(engine::Ref*, unsigned int) {
    run(_onButton, false);
}

void FriendApplicationPopup::onClickedClose(engine::Ref*, unsigned int) {
    run(_onClose, false);
}

void FriendApplicationPopup::onClickedPopupOk(engine::Ref*, unsigned int) {
    run(_onPopupOk, true);
}

void FriendApplicationPopup::onClickedPopupCancel(engine::Ref*, unsigned int) {
    run(_onPopupCancel, true);
}
