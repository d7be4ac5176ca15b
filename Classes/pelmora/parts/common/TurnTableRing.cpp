/*
 * Places objects on a ring seen in perspective and turns them by one table angle. Each added
 * object gets a container; relocate() spreads the containers evenly, and updateTableAngle()
 * derives position, scale, drawing order and shade from the angle. Changes of view size or
 * geometry go through that same method to take effect. Optional tuning modes let a drag change the
 * geometry live.
 */
#include "Classes/pelmora/parts/common/TurnTableRing.h"

#include <cmath>

#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/events/Touch.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;
} // namespace

TurnTableRing::TurnTableRing(const Geometry& geometry, bool popupCreation)
    : radius(geometry.radius), viewPointHeight(geometry.viewPointHeight),
      viewPointDistance(geometry.viewPointDistance) {
    // Turns a horizontal drag into an angle in radians: with radius 200 and scale 1.5, a drag of
    // 60 gives 60 / 300 = 0.2. Both factors are read at each call, so later changes count.
    scrollingUtil.dependentValueFunction = [this](const engine::Vec2& from, const engine::Vec2& to) {
        return (to.x - from.x) / (radius * viewScale);
    };
    popupAllowed = popupCreation;
}

TurnTableRing::~TurnTableRing() = default;

void TurnTableRing::onEnter() {
    // The view enters as a part of its screen, mostly after the screen itself. The core layer's
    // entry would make the view the scene changes' wait manager, a pointer left dangling once
    // the view is rebuilt or freed: the screen keeps that duty. A view without popups would also
    // use up the pending logout notice without showing it, so it leaves the notice to its
    // screen; a view that makes popups shows it like any core layer.
    ApplicationManager* application = ApplicationManager::getInstance();
    IWaitManager* screen = application->getWaitManager();
    LoginManager* login = LoginManager::GetInstance();
    const bool keepLogoutNotice = !popupAllowed && login->_bLogoutPending;
    // Cleared only while the base entry runs and set again right after it, so the notice stays
    // pending.
    if (keepLogoutNotice) login->_bLogoutPending = false;
    PelmoraCoreLayer::onEnter();
    if (keepLogoutNotice) login->_bLogoutPending = true;
    application->setWaitManager(screen);
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int TurnTableRing::nearest(double x) {
    return static_cast<int>(std::lround(x));
}

// A base width of 640 and a width of 960 give a scale of 1.5; without a base width the scale is 1.
// Setting the same angle again moves the objects to the new scale.
void TurnTableRing::setViewSize(const engine::Size& size) {
    viewScale = baseWidth > 0 ? size.width / baseWidth : 1.0f;
    updateTableAngle(tableAngle);
}

// Returns the new slot's index. The ring is not spread again here, so relocate() has to follow the
// last addition.
int TurnTableRing::addTurningNode(TurnTableShadingObject* object) {
    TurnTableObjectContainer* container = TurnTableObjectContainer::create();
    container->setBodyObject(object);
    turningNodes.push_back(container);
    addChild(container);
    return getSlotCount() - 1;
}

// Null for an index outside the ring.
TurnTableShadingObject* TurnTableRing::getTurningNode(int index) const {
    return index >= 0 && index < getSlotCount() ? turningNodes[index]->getBodyObject() : nullptr;
}

// Four slots get 0, a quarter, a half and three quarters of a turn.
void TurnTableRing::relocate() {
    const int n = getSlotCount();
    for (int i = 0; i < n; ++i)
        turningNodes[i]->setAngle(static_cast<float>(kTwoPi * i / n));
    updateTableAngle(tableAngle);
}

float TurnTableRing::getUnitAngle() const {
    const int n = getSlotCount();
    return n > 0 ? static_cast<float>(kTwoPi / n) : 0.0f;
}

// The slot at the front is the one whose own angle cancels the table's, hence the minus sign. With
// 5 slots and a table angle of two units the index is -2; C++ keeps the sign in %, so adding n and
// reducing again gives 3.
int TurnTableRing::getCurrentIndex() const {
    const int n = getSlotCount();
    const float unit = getUnitAngle();
    if (n == 0 || unit == 0) return 0;
    const int index = -nearest(tableAngle / unit);
    return ((index % n) + n) % n;
}

// d is the depth behind the front: 0 there and -2R at the back. With R 200 and E 600 the back has
// d -400, so its scale is 600 / 1000 = 0.6 and its drawing order -400, behind the front's 0. With
// L 400 its shade is 1 - 160000 / 640000 = 0.75, against 0 in front. As d is not positive for a
// positive radius, positive E and L keep the divisors above zero.
void TurnTableRing::updateTableAngle(float angle) {
    tableAngle = angle;
    const float R = radius, H = viewPointHeight, E = viewPointDistance, L = lightDistance, S = viewScale;
    for (TurnTableObjectContainer* container : turningNodes) {
        TurnTableShadingObject* body = container->getBodyObject();
        if (!body) continue;
        const float theta = angle + container->getAngle();
        const float d = R * std::cos(theta) - R;
        container->setPosition(engine::Vec2(S * R * std::sin(theta) * E / (E - d), S * (-d) * H / (E - d)));
        container->setScale(E / (E - d));
        container->setLocalZOrder(nearest(d));
        body->updateShade(1.0f - (L * L) / ((L - d) * (L - d)));
    }
}

// With no functions set, the tuningTouch methods return false and leave the touch to their caller.
void TurnTableRing::setTouchFunctionToNormal() {
    touchBeganFunction = nullptr;
    touchMovedFunction = nullptr;
    touchEndedFunction = nullptr;
}

// Stores the parameters at the start of a touch and applies the whole distance since then at each
// move, so steps do not add up twice. It replaces all three functions, so one tuning mode is
// active at a time and the modes can share the saved fields.
void TurnTableRing::setTuning(std::function<void()> save, std::function<void(const engine::Vec2&)> apply) {
    touchBeganFunction = [this, save = std::move(save)](engine::Touch* touch, engine::Event*) {
        tuningTouchStart = touch->getLocation();
        save();
    };
    touchMovedFunction = [this, apply = std::move(apply)](engine::Touch* touch, engine::Event*) {
        apply(touch->getLocation() - tuningTouchStart);
        // Same angle, new geometry: this redraws the ring.
        updateTableAngle(tableAngle);
    };
    // Does nothing, but must be set so that the end of the touch is reported as handled.
    touchEndedFunction = [](engine::Touch*, engine::Event*) {};
}

// Horizontal movement changes the distance of the view point, vertical movement its height.
void TurnTableRing::setTouchFunctionToViewPoint() {
    setTuning(
        [this] {
            savedHorizontalParameter = viewPointDistance;
            savedVerticalParameter = viewPointHeight;
        },
        [this](const engine::Vec2& moved) {
            viewPointDistance = savedHorizontalParameter + moved.x;
            viewPointHeight = savedVerticalParameter + moved.y;
        });
}

void TurnTableRing::setTouchFunctionToRadius() {
    setTuning([this] { savedHorizontalParameter = radius; },
              [this](const engine::Vec2& moved) { radius = savedHorizontalParameter + moved.x; });
}

void TurnTableRing::setTouchFunctionToLight() {
    setTuning([this] { savedVerticalParameter = lightDistance; },
              [this](const engine::Vec2& moved) { lightDistance = savedVerticalParameter + moved.y; });
}

// True means a tuning mode took the touch.
bool TurnTableRing::tuningTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!touchBeganFunction) return false;
    touchBeganFunction(touch, event);
    return true;
}

bool TurnTableRing::tuningTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!touchMovedFunction) return false;
    touchMovedFunction(touch, event);
    return true;
}

bool TurnTableRing::tuningTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!touchEndedFunction) return false;
    touchEndedFunction(touch, event);
    return true;
}
