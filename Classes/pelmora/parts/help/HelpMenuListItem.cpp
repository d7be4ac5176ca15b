/*
 * Builds one tappable row of a help list and keeps a scrolling finger from counting as a tap. The
 * layout binds the label and the button; onEnter then replaces the button's own touch listener
 * with one that belongs to the row and forwards touches to the button. While forwarding,
 * touchMoved notes whether the finger strayed, and onClickedHelpButton reads that note before it
 * hands the stored help code to the list's callback.
 */
#include "Classes/pelmora/parts/help/HelpMenuListItem.h"

#include <cmath>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

HelpMenuListItem* HelpMenuListItem::create() {
    return engine::createAutoreleased<HelpMenuListItem>();
}

// The cast gives null both when nothing was loaded and when the root is of another class, so the
// one test covers both cases.
HelpMenuListItem* HelpMenuListItem::createNode() {
    auto* item = dynamic_cast<HelpMenuListItem*>(PartsBase::loadUI(kLayout));
    if (!item) engine::log(engine::LogLevel::Error, "HelpMenuListItem: %s gives no row", kLayout);
    return item;
}

// The two bound nodes are held until here, so the pointers stay usable even if a node leaves the
// tree earlier.
HelpMenuListItem::~HelpMenuListItem() {
    memberbinding::release(_helpButtonLabel);
    memberbinding::release(_helpMenuButton);
}

bool HelpMenuListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_helpButtonLabel", _helpButtonLabel)
        PELMORA_BIND_MEMBER("_helpMenuButton", _helpMenuButton)
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler HelpMenuListItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<HelpMenuListItem> kButtons[] = {
        {"onClickedHelpButton", &HelpMenuListItem::onClickedHelpButton},
    };
    if (target == this) {
        // Only a name found in the table ends the search here; others go on to the base class.
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void HelpMenuListItem::onEnter() {
    PartsBase::onEnter();
    if (!_helpMenuButton) return;
    // The button's own listener would swallow the touch, so the list under it would never
    // scroll: one listener of the row that does not swallow drives the button instead.
    // Off the stage the row's listener is only paused, so the one of an earlier entry goes first.
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    dispatcher->removeEventListenersForTarget(_helpMenuButton);
    dispatcher->removeEventListenersForTarget(this);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); };
    // End and cancel leave _touchMoved as it is, so a click raised by the button can still see
    // whether the touch scrolled.
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        if (_helpMenuButton) _helpMenuButton->onTouchEnded(t, e);
    };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        if (_helpMenuButton) _helpMenuButton->onTouchCancelled(t, e);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

// The touch listener is not removed here; the next onEnter clears it before it adds a new one.
void HelpMenuListItem::onExit() {
    PartsBase::onExit();
}

bool HelpMenuListItem::touchBegan(engine::Touch* touch, engine::Event* event) {
    // The button decides first: a touch it refuses is refused by the row too, and the start point
    // and flag keep their old values.
    if (!_helpMenuButton || !_helpMenuButton->onTouchBegan(touch, event)) return false;
    _touchStartPoint = touch->getLocation();
    _touchMoved = false;
    return true;
}

void HelpMenuListItem::touchMoved(engine::Touch* touch, engine::Event* event) {
    if (_helpMenuButton) _helpMenuButton->onTouchMoved(touch, event);
    const engine::Vec2 at = touch->getLocation();
    // Each axis is tested alone and must exceed the threshold: from x 100 to 106 is still a tap,
    // to 107 is a scroll, and 5 points on both axes is a tap. The flag stays set even if the
    // finger comes back, until the next touchBegan.
    if (std::fabs(at.x - _touchStartPoint.x) > kMoveThreshold ||
        std::fabs(at.y - _touchStartPoint.y) > kMoveThreshold)
        _touchMoved = true;
}

void HelpMenuListItem::onClickedHelpButton(engine::Ref*, unsigned int) {
    if (_touchMoved || !_clickCallback) return;
    auto callback = _clickCallback; // the list may rebuild its rows
    // The code is passed by value, so the callback keeps its own string even if this row is
    // destroyed during the call.
    callback(_nextHelpCode);
}

void HelpMenuListItem::setButtonCaption(const char* caption) {
    if (_helpButtonLabel) _helpButtonLabel->setString(caption ? caption : "");
}
