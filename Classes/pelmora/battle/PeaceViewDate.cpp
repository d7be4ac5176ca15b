// The date puzzle's own looks of a board piece.
#include <functional>
#include <vector>

#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

using engine::FiniteTimeAction;
using engine::Sprite;

namespace {

constexpr const char* kChangeRing = "pelmora/images/quest/streak_ring.png";
constexpr const char* kRainbowGlow = "images/effect/efe_05014.png";

// The look for each date kind; other kinds give nothing.
const char* byDateKind(PieceKind kind, const char* normal, const char* golden, const char* rainbow) {
    // The empty string means that a kind has no such look. The path getters below pass it on, and
    // their users test for it before they load anything, so a kind without a case here simply
    // shows nothing.
    switch (kind) {
    case PIECE_KIND_DATE_NORMAL:
        return normal;
    case PIECE_KIND_DATE_GOLDEN:
        return golden;
    case PIECE_KIND_DATE_RAINBOW:
        return rainbow;
    default:
        return "";
    }
}

// Gives null both for an empty path and for a texture that fails to load, so callers need one null
// test and a missing image costs only its own effect.
Sprite* spriteOfPath(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    return texture ? Sprite::createWithTexture(texture) : nullptr;
}

FiniteTimeAction* cubicOut(engine::ActionInterval* action) {
    return engine::EaseCubicActionOut::create(action);
}

// Builds new actions on each call, because an action holds the state of its own run and can't be
// shared between nodes. It belongs at the end of a sequence, since the node leaves its parent
// here.
FiniteTimeAction* hideAndRemove() {
    return engine::Sequence::create(engine::Hide::create(), engine::RemoveSelf::create());
}

} // namespace

std::string PeaceView::getDatePieceImagePath(PieceKind kind) {
    return byDateKind(kind, "images/ui/kaifuku_01.png", "images/ui/kaifuku_02.png",
                      "images/ui/kaifuku_03.png");
}

std::string PeaceView::getDatePieceEffectCcbPath(PieceKind kind) {
    return byDateKind(kind, "ccbi/parts/anim/questEffect/DateNormalPiece",
                      "ccbi/parts/anim/questEffect/DateGoldenPiece",
                      "ccbi/parts/anim/questEffect/DateRainbowPiece");
}

std::string PeaceView::getDatePieceTwinkleCcbPath(PieceKind kind) {
    return byDateKind(kind, "ccbi/parts/anim/questEffect/DateNormalPieceEffect",
                      "ccbi/parts/anim/questEffect/DateGoldenPieceEffect",
                      "ccbi/parts/anim/questEffect/DateRainbowPieceEffect");
}

// Normal and golden pieces share one heart image; a rainbow piece has no heart.
std::string PeaceView::getDateHeartEffectImgePath(PieceKind kind) {
    return byDateKind(kind, "images/effect/efe_01103.png", "images/effect/efe_01103.png", "");
}

std::string PeaceView::getDatePieceStarEffectImagePath(PieceKind kind) {
    return byDateKind(kind, "", "images/effect/efe_00010.png", "images/effect/efe_05014.png");
}

std::string PeaceView::getDateRingEffectImgePath(PieceKind kind) {
    return byDateKind(kind, "", "", "images/effect/efe_05610.png");
}

// Plays a ring that grows from 0.8 to 3.2 times its size while it fades out over half a second. No
// member refers to the ring: it removes itself, so calls in quick succession overlap without
// disturbing each other.
void PeaceView::addEffectForChangingDatePiece() {
    Sprite* ring = spriteOfPath(kChangeRing);
    if (!ring) return;
    // Additive blending: the ring brightens what lies behind it instead of covering it, and adds
    // less as its alpha falls.
    ring->setBlendFunc(engine::BlendFunc{engine::GL_SRC_ALPHA, engine::GL_ONE});
    ring->setOpacity(255);
    ring->setScale(0.8f);
    addChild(ring);
    ring->runAction(engine::Sequence::create(
        engine::Spawn::create(cubicOut(engine::ScaleTo::create(0.5f, 3.2f)), engine::FadeTo::create(0.5f, 0)),
        hideAndRemove()));
}

// Puts an endlessly turning glow at the centre of a rainbow piece and keeps it in underDateEffect,
// through which setDatePieceVisible reaches it.
void PeaceView::addUnderDatePieceEffect() {
    if (kind != PIECE_KIND_DATE_RAINBOW) return;
    // The old glow goes first, so repeated calls never stack two of them. The pointer is cleared
    // at once because the image load below may fail and return early.
    if (underDateEffect) {
        underDateEffect->removeFromParent();
        underDateEffect = nullptr;
    }
    Sprite* glow = spriteOfPath(kRainbowGlow);
    if (!glow) return;
    glow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    glow->setScale(0.5224f);
    glow->setOpacity(255);
    glow->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(glow, 1);
    // Each round is a full 360 degrees, so the repeat joins without a visible jump.
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.7425f, 360)));
    underDateEffect = glow;
}

// Swaps the piece's picture for that of the date kind. With a kind that has no picture, or a
// texture that fails to load, the current picture stays.
void PeaceView::applyDatePiece(PieceKind pieceKind) {
    const std::string path = getDatePieceImagePath(pieceKind);
    if (path.empty()) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
        setPeaceImage(texture);
}

void PeaceView::applyDatePieceTwinkleEffect(PieceKind pieceKind) {
    // Dropped before the path is tested, so changing to a kind without a twinkle also clears the
    // old one.
    dropLook(twinkleEffect);
    const std::string path = getDatePieceTwinkleCcbPath(pieceKind);
    if (path.empty()) return;
    twinkleEffect = loadLook(path.c_str(), 33, this);
    if (!twinkleEffect) return;
    // Only direct children are looked at; emitters nested deeper keep their own setting. The
    // relative type lets living particles follow the piece when it moves instead of staying
    // behind.
    for (engine::Node* child : twinkleEffect->getChildren()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
            particles->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    }
}

// Switches the picture, twinkle and glow one by one rather than the whole node, so other children,
// such as the ring of a kind change, keep their own visibility. Looks that don't exist at the
// moment are skipped.
void PeaceView::setDatePieceVisible(bool visible) {
    if (peaceImage) peaceImage->setVisible(visible);
    if (twinkleEffect) twinkleEffect->setVisible(visible);
    if (underDateEffect) underDateEffect->setVisible(visible);
}

// Builds the vanishing effect from separate nodes under the given parent, with the position in
// that parent's coordinates. Nothing is attached to this piece and the callbacks don't capture it,
// so the piece may be removed while the effect still plays. Which nodes appear depends on the
// kind; each removes itself at the end of its animation.
void PeaceView::addDatePieceDisappearEffect(engine::Node* parent, const engine::Vec2& position) {
    if (!parent) return;
    const PieceKind k = static_cast<PieceKind>(kind);
    std::vector<FiniteTimeAction*> starts;
    // Adds a node at once but only queues the start of its animation. The callback holds counted
    // references to both: the action is not running yet, so nothing else would keep it alive past
    // the current frame.
    const auto place = [&](engine::Node* node, FiniteTimeAction* animation) {
        node->setPosition(position);
        parent->addChild(node, 33);
        engine::RefPtr<FiniteTimeAction> keep(animation);
        engine::RefPtr<engine::Node> target(node);
        starts.push_back(engine::CallFunc::create([target, keep] { target->runAction(keep.get()); }));
    };

    // A copy of the picture shrinks and fades away within about 0.025 s, standing in for the real
    // piece.
    if (Sprite* copy = spriteOfPath(getDatePieceImagePath(k))) {
        copy->setOpacity(255);
        copy->setScale(0.9795f);
        place(copy,
              engine::Sequence::create(engine::Spawn::create(cubicOut(engine::ScaleTo::create(0.02475f, 0)),
                                                             engine::FadeTo::create(0.02475f, 0)),
                                       hideAndRemove()));
    }
    // The heart waits 0.05775 s, then grows until 0.165 s. Its fade ends earlier, at 0.05775 +
    // 0.0825 = 0.14025 s, so the last part of the growth is not seen.
    if (k == PIECE_KIND_DATE_NORMAL || k == PIECE_KIND_DATE_GOLDEN) {
        if (Sprite* heart = spriteOfPath(getDateHeartEffectImgePath(k))) {
            heart->setOpacity(255);
            heart->setScale(0.4f);
            place(heart,
                  engine::Sequence::create(
                      engine::Spawn::create(
                          engine::Sequence::create(engine::DelayTime::create(0.05775f),
                                                   cubicOut(engine::ScaleTo::create(0.10725f, 0.653f))),
                          engine::Sequence::create(engine::DelayTime::create(0.05775f),
                                                   engine::FadeTo::create(0.0825f, 0))),
                      hideAndRemove()));
        }
    }
    const std::string partPath = getDatePieceEffectCcbPath(k);
    if (!partPath.empty()) {
        if (PartsBase* part = DispUtils::PartsCreate(partPath.c_str())) {
            // Holds the part while its emitter is taken out; the rest of the part can go when this
            // block ends.
            engine::RefPtr<PartsBase> keepPart(part);
            if (auto* particle = dynamic_cast<engine::ParticleSystem*>(part->getObject("particle"))) {
                // Leaving the old parent drops that parent's reference, so this one bridges the
                // gap until place() adds the emitter to its new parent.
                engine::RefPtr<engine::ParticleSystem> keep(particle);
                particle->removeFromParentAndCleanup(false);
                particle->setVisible(false);
                // The wait and the visible time add up to 0.165 s for each kind: 0.0825 + 0.0825
                // for normal and golden, 0.05775 + 0.10725 for rainbow. A changed delay therefore
                // shortens or lengthens the burst, not the whole effect.
                const float d = k == PIECE_KIND_DATE_RAINBOW ? 0.05775f : 0.0825f;
                place(particle,
                      engine::Sequence::create(engine::DelayTime::create(d),
                                               engine::CallFuncN::create([](engine::Node* n) {
                                                   // The cast holds because place() runs this sequence
                                                   // on the emitter itself. The restart makes the burst
                                                   // begin when it becomes visible, not when the part
                                                   // was loaded.
                                                   static_cast<engine::ParticleSystem*>(n)->resetSystem();
                                                   n->setVisible(true);
                                               }),
                                               engine::DelayTime::create(0.165f - d), hideAndRemove()));
            }
        }
    }
    if (k == PIECE_KIND_DATE_GOLDEN || k == PIECE_KIND_DATE_RAINBOW) {
        if (Sprite* star = spriteOfPath(getDatePieceStarEffectImagePath(k))) {
            const bool rainbow = k == PIECE_KIND_DATE_RAINBOW;
            // The golden star starts later and grows larger than the rainbow one. With s = 0.02475
            // it ends at 0.02475 + 0.033 + 0.132 = 0.18975 s, and with s = 0 at 0.165 s; its fade
            // ends at the same moment.
            const float s = rainbow ? 0.f : 0.02475f;
            const float scaleTo = rainbow ? 0.7836f : 1.959f;
            star->setOpacity(255);
            star->setScale(0);
            place(star, engine::Sequence::create(
                            engine::Spawn::create(
                                engine::Sequence::create(engine::DelayTime::create(s),
                                                         cubicOut(engine::ScaleTo::create(0.033f, scaleTo)),
                                                         cubicOut(engine::ScaleTo::create(0.132f, 0))),
                                engine::Sequence::create(engine::DelayTime::create(s),
                                                         engine::FadeTo::create(0.165f, 0)),
                                engine::Sequence::create(engine::DelayTime::create(0.033f),
                                                         engine::RotateTo::create(0.132f, 60))),
                            hideAndRemove()));
        }
    }
    // The ring grows for the full 0.165 s and begins to fade at 0.05775 s, so both end together.
    if (k == PIECE_KIND_DATE_RAINBOW) {
        if (Sprite* ring = spriteOfPath(getDateRingEffectImgePath(k))) {
            ring->setOpacity(255);
            ring->setScale(0);
            place(ring,
                  engine::Sequence::create(
                      engine::Spawn::create(cubicOut(engine::ScaleTo::create(0.165f, 1.959f)),
                                            engine::Sequence::create(engine::DelayTime::create(0.05775f),
                                                                     engine::FadeTo::create(0.10725f, 0))),
                      hideAndRemove()));
        }
    }
    // One action on the parent fires all the starts in the same step, which keeps the delays above
    // in time with each other. With no node made there is nothing to spawn.
    if (!starts.empty()) parent->runAction(engine::Spawn::create(starts));
}
