/*
 * Wipes a default picture off a still frame with a moving stencil. setupClip puts the picture in
 * an inverted clipping node and must run first, because changeEffect finds that node by name and
 * does nothing without it. changeEffect then starts the sweep animation and a repeating schedule,
 * which reads how far the sweep image has travelled and moves the stencil square to match. The
 * animation's callback stops the schedule and hides the sweep.
 */
#include "Classes/pelmora/parts/gacha/others/MemoryResultStar.h"

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/scene/Layer.h"

namespace {

constexpr const char* kEffectLayout = "ccbi/parts/prince/memopi/MemopiStillFrameChangeEffect";
constexpr const char* kMaskSchedule = "schedule_move_mask";

} // namespace

MemoryResultStar* MemoryResultStar::create() {
    return engine::createAutoreleased<MemoryResultStar>();
}

MemoryResultStar::~MemoryResultStar() = default;

void MemoryResultStar::onEnter() {
    PartsBase::onEnter();
}

void MemoryResultStar::setupClip(std::int64_t memoryPieceId) {
    createDefaultImgClip();
    setImg(std::string("center_image"),
           MemopiResourceManager::getInstance()->getMemopiImagePath(memoryPieceId));
}

void MemoryResultStar::createDefaultImgClip() {
    engine::Node* holder = getObject("node_center_default_image");
    auto* picture = getObjectAs<engine::Sprite>("center_default_image");
    if (!holder || !picture) return;
    auto* clip = engine::ClippingNode::create();
    clip->setAlphaThreshold(0);
    // Inverted, the clip draws the picture only where the square is not, so moving the square
    // across the picture erases it.
    clip->setInverted(true);
    clip->setName("default_img_clip");
    // The old parent may hold the last reference, so this one keeps the picture alive until the
    // new clip has adopted it.
    engine::RefPtr<engine::Sprite> keep(picture);
    picture->removeFromParentAndCleanup(false);
    auto* square = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 900, 900);
    // The same point as calcCurrentEffectMaskPosition(0), so the square does not jump when the
    // sweep begins.
    square->setPosition(-200, -300);
    square->setRotation(135);
    square->setAnchorPoint(engine::Vec2(0.5f, 0));
    clip->setStencil(square);
    clip->addChild(picture);
    holder->addChild(clip);
}

engine::Node* MemoryResultStar::createChangeEffect(engine::Node* parent) {
    engine::Node* area = getObject("node_center_image_area");
    if (!area || !parent) return nullptr;
    auto* effect = dynamic_cast<PartsBase*>(PartsBase::loadUI(kEffectLayout));
    if (!effect) return nullptr;
    const engine::Size size = area->getContentSize();
    auto* clip = engine::ClippingNode::create();
    clip->setAlphaThreshold(1.0f);
    clip->setName("effect-clip");
    auto* window = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), size.width, size.height);
    // Centres the window on the clip's origin: a 200 by 100 area puts its corner at (-100, -50).
    window->setPosition(-size.width / 2, -size.height / 2);
    clip->setStencil(window);
    effect->setName("effect");
    // The clip is captured as a plain pointer; a counted one would form a cycle, since the clip
    // holds the effect and the effect holds this callback.
    effect->setAnimCallback([this, clip](const char*) {
        ScheduleUtil::unschedule(this, kMaskSchedule);
        clip->setVisible(false);
    });
    clip->addChild(effect);
    parent->addChild(clip);
    return clip;
}

void MemoryResultStar::changeEffect(std::int64_t, const std::function<void()>&) {
    engine::Node* holder = getObject("node_center_default_image");
    if (!holder) return;
    auto* defaultClip = dynamic_cast<engine::ClippingNode*>(holder->getChildByName("default_img_clip"));
    if (!defaultClip) return;
    engine::Node* effectClip = holder->getChildByName("effect-clip");
    // The clip is hidden, not removed, when the animation ends, so a later call reuses it.
    if (!effectClip) effectClip = createChangeEffect(holder);
    if (!effectClip) return;
    auto* effect = dynamic_cast<PartsBase*>(effectClip->getChildByName("effect"));
    if (!effect) return;
    effectClip->setLocalZOrder(defaultClip->getLocalZOrder() + 1);
    effectClip->setVisible(true);
    effect->runAnimationsForSequenceNamed("start", 0);
    requestMovingMask(effectClip, defaultClip);
}

void MemoryResultStar::requestMovingMask(engine::Node* effectClip, engine::Node* defaultClip) {
    // The counted references captured below keep both nodes alive while the schedule holds its
    // function.
    engine::RefPtr<engine::Node> effect(effectClip);
    engine::RefPtr<engine::Node> mask(defaultClip);
    ScheduleUtil::scheduleInterval(this, 0, kMaskSchedule, [this, effect, mask](float) {
        const engine::Vec2 position = calcCurrentEffectMaskPosition(calcEffectImageMovePercent(effect.get()));
        auto* clip = dynamic_cast<engine::ClippingNode*>(mask.get());
        if (!clip) return;
        if (auto* square = dynamic_cast<engine::LayerColor*>(clip->getStencil()))
            square->setPosition(position);
    });
}

// The share of the path covered, by straight distance from the first point: with points 500 apart,
// a sweep 125 from the start gives 0.25. It is not clamped, and a missing part gives 0, which puts
// the mask at its start.
float MemoryResultStar::calcEffectImageMovePercent(engine::Node* effectClip) {
    if (!effectClip) return 0;
    auto* effect = dynamic_cast<PartsBase*>(effectClip->getChildByName("effect"));
    if (!effect) return 0;
    engine::Node* sweep = effect->getObject("img_effect");
    if (!dynamic_cast<engine::Sprite*>(sweep)) return 0;
    const engine::Vec2& start = palette::MemoryResultStar::MOVE_POINTS[0];
    const float whole = start.distance(palette::MemoryResultStar::MOVE_POINTS[1]);
    if (whole == 0) return 0;
    return start.distance(sweep->getPosition()) / whole;
}

// Progress 0.5 gives (-490, -20) and 1 gives (-780, 260).
engine::Vec2 MemoryResultStar::calcCurrentEffectMaskPosition(float progress) {
    return engine::Vec2(-200 - 580 * progress, -300 + 560 * progress);
}
