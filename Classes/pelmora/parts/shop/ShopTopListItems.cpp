/*
 * Shows shop top entries whose button shares its touches with the list around it. On entering the
 * scene an item removes the button's own listeners and registers one of its own, which passes each
 * touch on to the button by hand. While doing so it records whether the touch moved too far. The
 * button's selector ends in clicked, which reads that record and runs the callback or drops the
 * click. The menu button and the banner add only their layout, selector name and display data.
 */
#include "Classes/pelmora/parts/shop/ShopTopListItems.h"

#include <cmath>
#include <cstring>

#include "Classes/pelmora/data/MBanner.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {
// The name serves only the log line. A layout that yields another class gives null, just like one
// that cannot be loaded.
template <class T> T* readItem(const char* layout, const char* name) {
    auto* item = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!item) engine::log(engine::LogLevel::Error, "%s: no item from %s", name, layout);
    return item;
}

} // namespace

// ---- what both items share

ShopTopListItem::~ShopTopListItem() {
    // Covers an item destroyed while its listener is still registered; after a normal onExit there
    // is nothing left to remove.
    removeListener();
}

// May be called repeatedly: the reset leaves the field null, so a second call does nothing.
void ShopTopListItem::removeListener() {
    if (_listener && getEventDispatcher()) getEventDispatcher()->removeEventListener(_listener.get());
    _listener.reset();
}

// The button is looked up on each entry, and an item without one gets no listener. Dropping the
// old listener before registering the new one keeps a touch from being forwarded twice.
void ShopTopListItem::onEnter() {
    PartsBase::onEnter();
    auto* button = getObjectAs<engine::ControlButton>(_buttonMember);
    if (!button) return;
    // The list must see the touch too, so the item's listener does not swallow it.
    getEventDispatcher()->removeEventListenersForTarget(button, false);
    removeListener();
    auto* listener = touchforwarding::listenButton(this, getEventDispatcher(), this, false);
    _listener = listener;
}

void ShopTopListItem::onExit() {
    removeListener();
    PartsBase::onExit();
}

// A refusal by the button returns false, so this touch brings no further events to the item. An
// accepted touch sets the start point and clears the drag mark left by the previous one.
bool ShopTopListItem::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    auto* button = getObjectAs<engine::ControlButton>(_buttonMember);
    if (!button || !button->onTouchBegan(touch, event)) return false;
    _touchStart = touch->getLocation();
    _moved = false;
    return true;
}

void ShopTopListItem::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>(_buttonMember)) button->onTouchMoved(touch, event);
    // Distance is taken from the start point, not the last position, so slow drags add up. Each
    // axis is tested alone and the limit itself still counts as a click: from (100, 200), a move
    // to (106, 206) is no drag, but (107, 200) is. Once set, the mark stays even if the finger
    // returns.
    const engine::Vec2 d = touch->getLocation() - _touchStart;
    if (std::fabs(d.x) > kDragSlop || std::fabs(d.y) > kDragSlop) _moved = true;
}

// The drag mark is left untouched here, because the button may fire its selector inside this call
// and clicked then reads it.
void ShopTopListItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>(_buttonMember)) button->onTouchEnded(touch, event);
}

void ShopTopListItem::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>(_buttonMember))
        button->onTouchCancelled(touch, event);
}

// Without a callback the click is ignored.
void ShopTopListItem::clicked() {
    if (!_moved && _onClick) _onClick();
}

// An empty path hides the sprite, which callers use to switch a picture off.
void ShopTopListItem::showImage(const char* member, const std::string& path) {
    auto* sprite = getObjectAs<engine::Sprite>(member);
    if (!sprite) return;
    if (path.empty()) {
        sprite->setVisible(false);
        return;
    }
    // An image the cache cannot load leaves the layout's picture.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
        setImg(sprite, texture);
}

// ---- the menu button

ShopTopMenuButtonItem* ShopTopMenuButtonItem::create() {
    return engine::createAutoreleased<ShopTopMenuButtonItem>();
}

ShopTopMenuButtonItem* ShopTopMenuButtonItem::createNode() {
    return readItem<ShopTopMenuButtonItem>(kLayout, "ShopTopMenuButtonItem");
}

engine::SEL_CCControlHandler ShopTopMenuButtonItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<ShopTopMenuButtonItem> kButtons[] = {
        {"onClickedMenuBtn", &ShopTopMenuButtonItem::onClickedMenuBtn},
    };
    // The layout names its button action by string; a name not in the table goes to the base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void ShopTopMenuButtonItem::dispButtonItem(const ShopTopButtonItemInfo& info) {
    showImage("_menuIcon", info.iconImagePath);
    // A hidden sale icon is passed as an empty path, so showImage hides the sprite even when the
    // info carries an image.
    showImage("_saleIcon", info.hideSaleIcon ? std::string() : info.saleIconImagePath);
    // The beginner mark is a layout of its own, placed inside the holder node. It is loaded only
    // after the holder is found, and if either is missing the item goes without the mark.
    if (info.isBeginner && !info.beginnerIconLayout.empty()) {
        if (engine::Node* holder = getObject("_salesIconBeginner"))
            if (engine::Node* mark = PartsBase::loadUI(info.beginnerIconLayout.c_str()))
                holder->addChild(mark);
    }
    // The time needs both the beginner flag and a text. A beginner item with an empty text hides
    // the node, so the layout's placeholder does not show.
    const bool showTime = info.isBeginner && !info.remainTimeText.empty();
    if (showTime) setText("_remainBeginnerTime", info.remainTimeText);
    setNodeVisible("_remainBeginnerTime", showTime);
    setText("_menuTitle", info.title);
}

// ---- the banner

ShopTopBannerItem* ShopTopBannerItem::create() {
    return engine::createAutoreleased<ShopTopBannerItem>();
}

ShopTopBannerItem* ShopTopBannerItem::createNode() {
    return readItem<ShopTopBannerItem>(kLayout, "ShopTopBannerItem");
}

engine::SEL_CCControlHandler ShopTopBannerItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<ShopTopBannerItem> kButtons[] = {
        {"onClickedBannerBtn", &ShopTopBannerItem::onClickedBannerBtn},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// The banner's imageId is used directly as the image path; an empty one hides the picture.
void ShopTopBannerItem::dispButtonItem(const MBanner& banner) {
    showImage("_bannerImg", banner.imageId);
}
