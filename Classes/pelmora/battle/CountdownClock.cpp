/*
 * Shows a turn's remaining time through a clock supplied by the subclass and a warning shared by
 * both kinds, made of a large number and two screen edges. init builds the clock through the
 * virtual createClockNode, so it has to run after construction, which the create methods ensure.
 * From then on show drops the clock into place, adjustTime refreshes clock and warning, and hide
 * conceals them all. The timer is passed in on each call and not kept.
 */
#include "Classes/pelmora/battle/CountdownClock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kWarningImage = "pelmora/images/quest/countdown_tenmetu.png";
constexpr const char* kBackImage = "pelmora/images/quest/countdown_tokei_03.png";
constexpr const char* kFillImage = "pelmora/images/quest/countdown_tokei_02.png";
constexpr const char* kFrontImage = "pelmora/images/quest/countdown_tokei_01.png";

// Null when the image can't be loaded. The dial then fails to build, while a warning edge is just
// left out.
engine::Sprite* spriteOf(const char* path) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

// Divides pixel distances into the scene's points: 760 at a factor of 2 becomes 380.
float scaleFactor() {
    return engine::Director::getInstance()->getContentScaleFactor();
}

// Frees the clock if init fails. A clock that succeeds is autoreleased, so the caller must add it
// to a parent or retain it.
template <class T> T* createClock(T* clock) {
    if (!clock->init()) {
        delete clock;
        return nullptr;
    }
    clock->autorelease();
    return clock;
}

} // namespace

// Converted once, so the warning test compares frames with frames.
CountdownClock::CountdownClock(int warningSeconds)
    : warningFrames(TurnTimer::secondsToFrames(warningSeconds)) {}

bool CountdownClock::init() {
    if (!Node::init()) return false;
    clockNode = createClockNode();
    if (!clockNode) return false;
    addChild(clockNode);
    countdownNumber = createCountdownNumber();
    if (!countdownNumber) return false;
    addChild(countdownNumber);
    // The edges are optional, unlike the clock and the number, so their pointers may stay null and
    // are tested before use.
    createWarningNode();
    hide();
    return true;
}

HitImageNumber* CountdownClock::createCountdownNumber() {
    HitImageNumber* number = HitImageNumber::create("count");
    if (!number) return nullptr;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    number->setPosition(engine::Vec2(visible.width / 2, 760 / scaleFactor()));
    number->setTextAlignment(engine::TextHAlignment::CENTER);
    return number;
}

void CountdownClock::createWarningNode() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    for (bool left : {true, false}) {
        engine::Sprite* edge = spriteOf(kWarningImage);
        if (!edge) continue;
        // Additive blending: the image brightens what lies beneath it, and its opacity sets the
        // strength of the glow.
        edge->setBlendFunc(engine::BlendFunc{engine::GL_SRC_ALPHA, engine::GL_ONE});
        const float h = edge->getContentSize().height;
        edge->setScaleX(2);
        // Stretches the image to the full visible height: 1000 over an image of 500 gives 2. An
        // empty image keeps scale 1 and avoids dividing by zero.
        edge->setScaleY(h > 0 ? visible.height / h : 1.f);
        const float y = origin.y + visible.height / 2;
        if (left) {
            // Both edges use the same image, so the left one is mirrored.
            edge->setFlippedX(true);
            edge->setAnchorPoint(engine::Vec2(0, 0.5f));
            edge->setPosition(engine::Vec2(0, y));
            warningLeft = edge;
        } else {
            edge->setAnchorPoint(engine::Vec2(1, 0.5f));
            edge->setPosition(engine::Vec2(origin.x + visible.width, y));
            warningRight = edge;
        }
        addChild(edge);
    }
}

void CountdownClock::show(TurnTimer* timer) {
    // Refreshed before it becomes visible, so the clock doesn't appear with the previous turn's
    // time.
    adjustTime(timer, true);
    clockNode->setVisible(true);
    const engine::Vec2 place = getClockPosition();
    // Ends a drop still running from an earlier show, which would otherwise compete with the new
    // one for the position.
    clockNode->stopAllActions();
    clockNode->setPosition(place + engine::Vec2(0, 40));
    clockNode->runAction(engine::EaseBounceOut::create(engine::MoveTo::create(0.5f, place)));
}

void CountdownClock::hide() {
    for (engine::Node* node :
         {clockNode, static_cast<engine::Node*>(countdownNumber), static_cast<engine::Node*>(warningLeft),
          static_cast<engine::Node*>(warningRight)})
        if (node) node->setVisible(false);
}

// Never makes the clock itself visible; that is left to show. The number and edges follow the
// warning test on each call.
void CountdownClock::adjustTime(TurnTimer* timer, bool flag) {
    if (!timer) return;
    updateClock(timer);
    updateCountdownAndWarning(timer, flag);
}

void CountdownClock::updateCountdownAndWarning(TurnTimer* timer, bool) {
    const int r = timer->getRemainingFrames();
    const bool warn = r <= warningFrames;
    for (engine::Node* node :
         {static_cast<engine::Node*>(countdownNumber), static_cast<engine::Node*>(warningLeft),
          static_cast<engine::Node*>(warningRight)})
        if (node) node->setVisible(warn);
    if (!warn) return;
    if (countdownNumber) countdownNumber->setNumber(timer->getRemainingSecondsForCountdownClock());
    // Position in the 30-frame cycle, from 1 to 30 for r of 0 or more: r = 59 gives 1, r = 31
    // gives 29 and r = 30 gives 30.
    const int p = 30 - (r % 30);
    const float k = 1 - static_cast<float>(p) / 6;
    // The number swells during the first five frames of a cycle, from about 1.12 at p = 1 to about
    // 1.70 at p = 5, and rests at 0.7 for the others.
    if (countdownNumber) countdownNumber->setScale(p <= 5 ? 0.7f + (1 - k * k * k) : 0.7f);
    // Full at p = 30, zero at p = 15 and 238 at p = 1, so the edges fade out by mid-cycle and
    // return. For p from 1 to 30 the result fits in a byte.
    const auto opacity = static_cast<std::uint8_t>(std::abs(2 * p - 30) * 255 / 30);
    if (warningLeft) warningLeft->setOpacity(opacity);
    if (warningRight) warningRight->setOpacity(opacity);
}

// --- the dial ---

NormalCountdownClock* NormalCountdownClock::create(int warningSeconds) {
    return createClock(new NormalCountdownClock(warningSeconds));
}

engine::Node* NormalCountdownClock::createClockNode() {
    engine::Sprite* back = spriteOf(kBackImage);
    engine::Sprite* stencil = spriteOf(kFillImage);
    engine::Sprite* fill = spriteOf(kFillImage);
    engine::Sprite* front = spriteOf(kFrontImage);
    // All four images are checked before any node is put together, so a missing one makes init
    // fail.
    if (!back || !stencil || !fill || !front) return nullptr;
    auto* node = engine::Node::create();
    node->addChild(back);
    // The stencil is a second sprite of the fill image because it must keep the full outline while
    // the fill is shifted. Children are added back to front.
    auto* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.01f);
    clip->addChild(fill);
    node->addChild(clip);
    node->addChild(front);
    fillSprite = fill;
    fillHeight = fill->getContentSize().height;
    return node;
}

engine::Vec2 NormalCountdownClock::getClockPosition() {
    return engine::Vec2(engine::Director::getInstance()->getVisibleSize().width / 2, 760 / scaleFactor());
}

void NormalCountdownClock::updateClock(TurnTimer* timer) {
    if (!fillSprite) return;
    const float rate = timer->getRemainingRate();
    engine::Rect rect = fillSprite->getTextureRect();
    // The texture window slides down and the sprite sinks by the same amount, so the picture
    // stands still while its top edge drops. At rate 0.75 and height 100 the window starts at 25
    // and the anchor is 0.75, a quarter of the height lower. What hangs below the outline is cut
    // off by the stencil.
    rect.origin.y = fillHeight * (1 - rate);
    fillSprite->setTextureRect(rect);
    fillSprite->setAnchorPoint(engine::Vec2(0.5f, 1.5f - rate));
}

// --- the puzzle-mission counter ---

PuzzleMissionCountdownClock* PuzzleMissionCountdownClock::create(int warningSeconds) {
    return createClock(new PuzzleMissionCountdownClock(warningSeconds));
}

engine::Node* PuzzleMissionCountdownClock::createClockNode() {
    // Kept as well as returned, since updateClock needs the part's own type to set its text.
    timerParts = DispUtils::PartsCreate(kLayout);
    return timerParts;
}

engine::Vec2 PuzzleMissionCountdownClock::getClockPosition() {
    const float f = scaleFactor();
    return engine::Vec2(50 / f, engine::Director::getInstance()->getVisibleSize().height - 80 / f);
}

void PuzzleMissionCountdownClock::updateClock(TurnTimer* timer) {
    if (!timerParts) return;
    // Room for any 32-bit int: at most 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", timer->getRemainingSecondsForCountdownClock());
    timerParts->setText("_value", text);
}
