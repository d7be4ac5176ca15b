/*
 * Binds two kinds of layout-built button to their code and turns their control events into
 * callbacks. While a layout loads, the two resolver methods match its handler and member names,
 * hand back the click handlers and keep retained pointers to the button or labels. Until that
 * binding has happened, the setters find null and do nothing. An arrow's event goes through
 * btnEvent to an optional cue and then to the owner's callback; a banner's click goes to its own
 * callback unless the banner is locked.
 */
#include "Classes/pelmora/parts/common/SwipeLeft.h"

#include "Classes/pelmora/parts/common/CommonPopupBinding.h"
#include "Classes/pelmora/parts/common/CommonPopupSound.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"

SwipeLeft* SwipeLeft::create() {
    return engine::createAutoreleased<SwipeLeft>();
}

SwipeLeft::~SwipeLeft() {
    // Balances the retain taken when the layout bound the button.
    if (m_button) m_button->release();
}

engine::SEL_CCControlHandler SwipeLeft::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    static constexpr handlertable::Button<SwipeLeft> kButtons[] = {
        {"btnEvent:", &SwipeLeft::btnEvent},
    };
    return handlertable::find(kButtons, name);
}

// Answers true once the name is ours, even when the node has the wrong type: the mismatch is
// reported and m_button ends up null, which the other methods tolerate.
bool SwipeLeft::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name || std::string(name) != "btn_00001") return false;
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    if (!button) layoutmembers::reportAssertion("Classes/pelmora/parts/common/SwipeLeft", __LINE__);
    // Retaining the new button before releasing the old one keeps it alive if the same node is
    // bound twice.
    if (button) button->retain();
    if (m_button) m_button->release();
    m_button = button;
    return true;
}

// Both ways of lifting the finger count, inside the button and outside it, so a drag that ends off
// the arrow still reaches the callback. Other control events and senders of another type are
// dropped.
void SwipeLeft::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender) ||
        (event != kTouchUpInside && event != kTouchUpOutside))
        return;
    if (m_seEnable) commonpopup::playCue("11001");
    if (callback) callback(this);
}

void SwipeLeft::setButtonImage(const char* name) {
    if (!m_button || !name) return;
    const std::string path = std::string("images/ui/") + name;
    engine::Texture2D* texture = ImageManager::addTextureToCache(path);
    // An image that fails to load leaves the button with its present look and size.
    if (!texture) return;
    // A sprite node can have one parent, so each of the four states gets its own sprite rather
    // than sharing one.
    for (auto state : {engine::ControlButton::State::NORMAL, engine::ControlButton::State::HIGH_LIGHTED,
                       engine::ControlButton::State::DISABLED, engine::ControlButton::State::SELECTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(path))
            m_button->setBackgroundSpriteForState(sprite, state);
    // The button takes the new image's size; without this the picture would be stretched to the
    // old one.
    m_button->setContentSize(texture->getContentSize());
    m_button->setPreferredSize(texture->getContentSize());
}

// Adds to the present angle instead of replacing it: 90 on a button already at 90 gives 180.
void SwipeLeft::modifyRotation(float degrees) {
    if (m_button) m_button->setRotation(m_button->getRotation() + degrees);
}

void SwipeLeft::setButtonActive(bool active) {
    if (!m_button) return;
    m_button->setEnabled(active);
    m_button->setColor(active ? _color3BWhite : _color3BGray);
}

BlackBannerButton* BlackBannerButton::create() {
    return engine::createAutoreleased<BlackBannerButton>();
}

// Loads the layout, which also binds the labels; null when its root is not a BlackBannerButton.
// Plain create() gives an object whose labels are still unbound.
BlackBannerButton* BlackBannerButton::createFromFile() {
    return dynamic_cast<BlackBannerButton*>(PartsBase::loadUI(kLayout));
}

BlackBannerButton::~BlackBannerButton() {
    commonpopup::releaseLabel(m_buttonText);
    commonpopup::releaseLabel(m_notifyText);
}

engine::SEL_CCControlHandler BlackBannerButton::onResolveCCBCCControlSelector(engine::Ref*,
                                                                              const char* name) {
    static constexpr handlertable::Button<BlackBannerButton> kButtons[] = {
        {"onClickedButton", &BlackBannerButton::onClickedButton},
    };
    return handlertable::find(kButtons, name);
}

bool BlackBannerButton::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "btn_txt") {
        commonpopup::bindLabel(m_buttonText, node, "Classes/pelmora/parts/common/SwipeLeft", __LINE__);
        return true;
    }
    if (n == "notify_txt") {
        commonpopup::bindLabel(m_notifyText, node, "Classes/pelmora/parts/common/SwipeLeft", __LINE__);
        return true;
    }
    return false;
}

void BlackBannerButton::setButtonText(const std::string& text) {
    if (m_buttonText) m_buttonText->setString(text);
}

void BlackBannerButton::setNotifyText(const std::string& text) {
    if (m_notifyText) m_notifyText->setString(text);
}

// The event type is not looked at, so whichever control events the layout ties to this handler
// count as a tap. A locked banner drops the tap; it is not kept for later.
void BlackBannerButton::onClickedButton(engine::Ref*, unsigned int) {
    engine::log(engine::LogLevel::Debug, "-------- bool = %d", m_locked ? 1 : 0);
    if (m_onTap && !m_locked) m_onTap();
}
