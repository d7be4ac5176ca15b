/*
 * Builds a message popup with one button and passes the press of that button to the caller's
 * callback. createPopup takes the popup from the layout or, failing that, from
 * createWithoutLayout, and prepares both in the same way. showOn adds the text, the callback and a
 * node name, and pressOkOf later finds the popup by that name. A touch and pressOkOf both end in
 * invokeClickOkButton, which does not close the popup: the callback has to do that, and without a
 * callback a press does nothing.
 */
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"

#include <string>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

CommonSingleButtonPopup* CommonSingleButtonPopup::create() {
    return engine::createAutoreleased<CommonSingleButtonPopup>();
}

namespace {
// What the layout holds, built in code: the message above its one button, at the frame's centre.
CommonSingleButtonPopup* createWithoutLayout() {
    CommonSingleButtonPopup* popup = CommonSingleButtonPopup::create();
    engine::Label* message = engine::Label::createWithSystemFont("", "", 12);
    engine::Label* caption = engine::Label::createWithSystemFont("OK", "", 14);
    auto* button = engine::ControlButton::create(caption, engine::Scale9Sprite::create());
    if (!popup || !message || !caption || !button) return nullptr;
    message->setPosition(engine::Vec2(0, 25));
    popup->addChild(message);
    button->setName("btn_single_ok");
    button->setPreferredSize(engine::Size(120, 40));
    button->setPosition(engine::Vec2(0, -50));
    // The same handler that the layout's button gets from onResolveCCBCCControlSelector, so a
    // press takes one path however the popup was built.
    button->addTargetWithActionForControlEvents(
        popup, cccontrol_selector(CommonSingleButtonPopup::onClickedOkButton),
        engine::Control::EventType::TOUCH_UP_INSIDE);
    popup->addChild(button);
    // The labels are bound under the names the layout uses. Without these two calls the fields
    // would stay null, and setTextString and setButtonCaption would do nothing.
    popup->onAssignCCBMemberVariable(popup, "_titleLabel", message);
    popup->onAssignCCBMemberVariable(popup, "_buttonLabel", caption);
    return popup;
}
} // namespace

PelmoraPopupBase* CommonSingleButtonPopup::createPopup() {
    auto* popup = dynamic_cast<CommonSingleButtonPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        // A purchase's message among them: without it the shop stayed under its cover for good.
        engine::log(engine::LogLevel::Error, "%s cannot be read as a one-button popup; built without it",
                    kLayout);
        popup = createWithoutLayout();
        if (!popup) return nullptr;
    }
    // Both kinds of popup pass through here, so a caller need not know which one it got.
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

bool CommonSingleButtonPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    const std::string n = name ? name : "";
    auto bind = [&](engine::RefPtr<engine::Label>& field) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label) {
            engine::log(engine::LogLevel::Error, "CommonSingleButtonPopup: member %s is not a label",
                        n.c_str());
            // The name is this class's own, so the base is not asked about it; the label stays
            // unset and the setters skip it.
            return true;
        }
        field = label;
        return true;
    };
    if (n == "_titleLabel") return bind(_titleLabel);
    if (n == "_buttonLabel") return bind(_buttonLabel);
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler CommonSingleButtonPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<CommonSingleButtonPopup> kButtons[] = {
        {"onClickedOkButton", &CommonSingleButtonPopup::onClickedOkButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void CommonSingleButtonPopup::setTextString(const char* text) {
    if (_titleLabel) _titleLabel->setString(text ? text : "");
}

void CommonSingleButtonPopup::setButtonCaption(const char* caption) {
    if (_buttonLabel) _buttonLabel->setString(caption ? caption : "");
}

void CommonSingleButtonPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    invokeClickOkButton();
}

void CommonSingleButtonPopup::invokeClickOkButton() {
    // A second press while it closes (the back key twice) would run the caller's step again.
    if (!_onOk || getState() == kClosing) return;
    // The callback may close and release the popup: keep it alive to the end of the call.
    engine::RefPtr<CommonSingleButtonPopup> keep(this);
    // The copy keeps the running function alive if the callback sets another one on the popup.
    Callback onOk = _onOk;
    onOk(this);
}

void CommonSingleButtonPopup::setBackGroundVisible(bool visible) {
    if (auto* background = getBackground()) background->setVisible(visible);
}

void CommonSingleButtonPopup::setTitleLabelVisible(bool visible) {
    if (_titleLabel) _titleLabel->setVisible(visible);
}

// The node is added beside what the base already holds, so a second call does not replace the
// first node. Null is ignored.
void CommonSingleButtonPopup::setContainer(engine::Node* node) {
    if (node) getBase()->addChild(node);
}

// Returns null when there is no parent or no popup could be built, and onOk is then dropped
// without being called. The caption is left as built, so a caller who wants another sets it on the
// returned popup. The parent holds the popup from here on; the returned pointer does not keep it
// alive.
CommonSingleButtonPopup* CommonSingleButtonPopup::showOn(engine::Node* parent, const char* text,
                                                         Callback onOk, const char* name, int zOrder) {
    if (!parent) return nullptr;
    auto* popup = static_cast<CommonSingleButtonPopup*>(createPopup());
    if (!popup) return nullptr;
    // pressOkOf falls back to the same kNodeName, so a popup shown without a name is also found
    // without one.
    popup->setName(name ? name : kNodeName);
    popup->setTextString(text);
    popup->setCallbackOnOk(std::move(onOk));
    popup->open();
    parent->addChild(popup, zOrder);
    return popup;
}

// True says that the popup was found, not that its callback ran: one that is already closing, or
// has no callback, still gives true. A child of another class under the same name fails the cast
// and counts as not found.
bool CommonSingleButtonPopup::pressOkOf(engine::Node* parent, const char* name) {
    if (!parent) return false;
    auto* popup = dynamic_cast<CommonSingleButtonPopup*>(parent->getChildByName(name ? name : kNodeName));
    if (!popup) return false;
    popup->invokeClickOkButton();
    return true;
}
