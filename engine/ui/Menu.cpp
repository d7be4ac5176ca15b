/*
 * Turns touches into selection and activation of menu items, and lines items up around the menu's
 * origin. A one-by-one touch listener calls the four touch handlers, which move between WAITING
 * and TRACKING_TOUCH and keep the item under the finger in _selectedItem. That pointer holds no
 * reference, so removing the item or leaving the stage has to clear it.
 */
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace engine {

Menu::Menu() = default;

Menu::~Menu() {
    // The listener's callbacks capture this as a plain pointer, so it is taken from the dispatcher
    // before the menu is gone.
    if (_touchListener) {
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
}

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    _enabled = true;
    // The menu covers the window and sits at its centre; items are placed around it.
    Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(win.width / 2.f, win.height / 2.f);
    // Z order rises along the list, so where items overlap a later one lies on top and is hit
    // first.
    int z = 0;
    for (MenuItem* item : items)
        addChild(item, z++);
    _selectedItem = nullptr;
    _state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    Vec2 location = touch->getLocation();
    const std::vector<Node*>& children = getChildren();
    // Walks from the last child to the first, so that the topmost item wins; this relies on the
    // children being sorted.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(location);
        Rect r = item->rect();
        // rect() is in the menu's space but the point is in the item's own, where its corner is
        // the origin. A rect at (40, 20) of size 100 by 30 is tested as (0, 0) of the same size.
        r.origin = Vec2::ZERO;
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (_state != State::WAITING || !isVisible() || !_enabled) return false;
    // A hidden ancestor hides the menu too, though the menu's own flag still says visible.
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    // Puts the children in drawing order before getItemForTouch searches them.
    sortAllChildren();
    _selectedItem = getItemForTouch(touch);
    if (!_selectedItem) return false;
    _state = State::TRACKING_TOUCH;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    MenuItem* current = getItemForTouch(touch);
    if (current == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    // May become null when the finger leaves the items; tracking goes on, and sliding back onto an
    // item selects it again.
    _selectedItem = current;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    retain(); // the item's callback may remove the menu
    MenuItem* item = _selectedItem;
    // The menu is back in WAITING before the callback runs, so the callback finds it ready for
    // another touch.
    _selectedItem = nullptr;
    _state = State::WAITING;
    if (item) {
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child == _selectedItem) _selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    if (_state == State::TRACKING_TOUCH) {
        if (_selectedItem) _selectedItem->unselected();
        _selectedItem = nullptr;
        _state = State::WAITING;
    }
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding leaves gaps only between items. Heights 20 and 30 with padding
    // 5 give 55, so y starts at 27.5 and the centres land at 17.5 and -12.5.
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.f, y - h / 2.f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Works like the vertical version, from left to right: widths 40 and 60 with padding 10 give
    // 110, x starts at -55 and the centres land at -35 and 25.
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.f;
    for (Node* child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.f, 0.f);
        x += w + padding;
    }
}

void Menu::dumpProperties(DumpWriter& out) const {
    Layer::dumpProperties(out);
    if (!_enabled) out.add("enabled", false);
}

} // namespace engine
