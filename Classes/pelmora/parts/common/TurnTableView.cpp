#include "Classes/pelmora/parts/common/TurnTableView.h"

#include <cmath>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kLongTapKey = "TurnTableView.longTap";
constexpr float kPi = 3.14159265f;
} // namespace

TurnTableView* TurnTableView::create() {
    return engine::createAutoreleased<TurnTableView>();
}

bool TurnTableView::init() {
    return engine::Node::init();
}

void TurnTableView::onEnter() {
    engine::Node::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { touchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void TurnTableView::onExit() {
    unschedule(kLongTapKey);
    getEventDispatcher()->removeEventListenersForTarget(this);
    engine::Node::onExit();
}

void TurnTableView::addTurningNode(TurnTableShadingObject* object) {
    TurnTableObjectContainer* container = TurnTableObjectContainer::create();
    container->setBodyObject(object);
    _slots.push_back(container);
    addChild(container);
    const int n = getSlotCount();
    for (int i = 0; i < n; ++i)
        _slots[i]->setAngle(2 * kPi * i / n);
}

TurnTableShadingObject* TurnTableView::getTurningNode(int index) const {
    return index >= 0 && index < getSlotCount() ? _slots[index]->getBodyObject() : nullptr;
}

void TurnTableView::relocate() {
    const int n = getSlotCount();
    if (n == 0) return;
    const engine::Size size = getContentSize();
    for (int i = 0; i < n; ++i) {
        // The front slot stands at the bottom centre; the others go round behind it.
        const int place = ((i - _currentIndex) % n + n) % n;
        // The table turns; each container keeps its own angle on it.
        const float angle = _slots[i]->getAngle() - 2 * kPi * _currentIndex / n;
        TurnTableObjectContainer* node = _slots[i];
        node->setPosition(engine::Vec2(size.width / 2 + std::sin(angle) * size.width * 0.4f,
                                       size.height * 0.1f + (1 - std::cos(angle)) * size.height * 0.15f));
        node->setLocalZOrder(place == 0 ? n : n - place);
        node->setScale(place == 0 ? 1.0f : 0.7f);
        if (TurnTableShadingObject* body = node->getBodyObject()) body->setShaded(place != 0);
    }
}

void TurnTableView::turn(int step) {
    const int n = getSlotCount();
    if (n == 0) return;
    _currentIndex = ((_currentIndex + step) % n + n) % n;
    relocate();
}

bool TurnTableView::touchBegan(engine::Touch* touch) {
    if (_touching || !isVisible()) return false;
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) return false;
    _touching = true;
    _swiped = false;
    _longTapped = false;
    scheduleOnce(
        [this](float) {
            if (!_touching || _swiped) return;
            _longTapped = true;
            if (onLongTapped) onLongTapped();
        },
        kLongTapSeconds, kLongTapKey);
    return true;
}

void TurnTableView::touchMoved(engine::Touch* touch) {
    if (!_touching || _swiped || _longTapped) return;
    const float dx = touch->getLocation().x - touch->getStartLocation().x;
    if (std::fabs(dx) < kSwipeThreshold) return;
    _swiped = true;
    unschedule(kLongTapKey);
    if (onSwipeBegan) onSwipeBegan();
    turn(dx < 0 ? 1 : -1);
    if (onSwipeEnded) onSwipeEnded();
}

void TurnTableView::touchEnded(engine::Touch*) {
    if (!_touching) return;
    _touching = false;
    unschedule(kLongTapKey);
    if (!_swiped && !_longTapped && onTapped) onTapped();
}
