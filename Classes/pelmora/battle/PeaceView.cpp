/*
 * Builds a puzzle piece from a library entry, a sprite frame or a texture, and changes its
 * picture, highlight, hint ball and effect parts as its owner asks. Raw pointers name the child
 * nodes, so a child that is taken off has its pointer cleared or replaced in the same step. The
 * base scales worked out by applyProperPeaceSize are what selection, touch and the bomb's burst
 * measure from. The bomb's frame loop runs on the picture, while touch, erase and burst run on the
 * piece itself. A picture can outlive its piece by going through recycleImage into a pool.
 */
#include "Classes/pelmora/battle/PeaceView.h"

#include <cstdio>
#include <vector>

#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/battle/VergeScaleTo.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"

namespace {

// Once the pool holds this many, recycleImage just takes further pictures off their pieces.
constexpr std::size_t kImagePoolLimit = 64;

} // namespace

using engine::Sprite;
using engine::SpriteFrame;
using engine::Texture2D;

namespace {
constexpr const char* kBombPart = "ccbi/parts/quest/bombEffects/BombEffects";
constexpr const char* kEnhancedBombPart = "ccbi/parts/quest/bombEffects/StrengtheningBombEffects";
constexpr const char* kBombFrame = "q098_bompanel_%02d.png";
constexpr const char* kEnhancedBombFrame = "q098_bompanel_enhanced_%02d.png";
constexpr const char* kTwinklePart = "ccbi/parts/quest/kaihukuEffects/KaihukuPazzleEffects";
constexpr const char* kRainbowPart = "ccbi/parts/anim/questEffect/qef_00610";
constexpr const char* kHideoutPart = "ccbi/parts/anim/questEffect/HideoutPiece";
constexpr const char* kArrowPart = "ccbi/parts/quest/juelEffects/BigJuelYajirusi";
constexpr const char* kStatusParts[] = {"ccbi/parts/quest/pieceEffect/strengthening",
                                        "ccbi/parts/quest/pieceEffect/heart",
                                        "ccbi/parts/quest/pieceEffect/poison"};
constexpr const char* kHintBallFrame = "quest_white_ball1.png";
constexpr const char* kHintBallFile = "pelmora/images/quest/quest_white_ball1.png";

SpriteFrame* frameNamed(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// Number 1 of the plain bomb gives q098_bompanel_01.png; the number is padded to two digits.
std::string bombFrameName(bool enhanced, int n) {
    char name[64];
    std::snprintf(name, sizeof name, enhanced ? kEnhancedBombFrame : kBombFrame, n);
    return name;
}

// The frame wins when both are given; null when there is neither, which callers take as no new
// sprite.
Sprite* spriteOf(SpriteFrame* frame, Texture2D* texture) {
    if (frame) return Sprite::createWithSpriteFrame(frame);
    if (texture) return Sprite::createWithTexture(texture);
    return nullptr;
}

// Fading a node reaches a child only where the parent passes its opacity on, so every level is
// switched on. Children added afterwards are not covered, so it is called right before a fade
// starts.
void setCascadeOpacityDeep(engine::Node* node) {
    node->setCascadeOpacityEnabled(true);
    for (engine::Node* child : node->getChildren())
        setCascadeOpacityDeep(child);
}
} // namespace

PeaceView* PeaceView::create() {
    auto* view = new PeaceView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

std::string PeaceView::queryImagePath(const ConfigPeaceLib* lib, int index) {
    return lib ? lib->queryImagePath(index) : std::string();
}

SpriteFrame* PeaceView::queryImageBySpriteFrame(const ConfigPeaceLib* lib, int index) {
    return lib ? lib->queryImageBySpriteFrame(index) : nullptr;
}

Texture2D* PeaceView::queryImage(const ConfigPeaceLib* lib, int index) {
    return lib ? lib->queryImage(index) : nullptr;
}

// Pattern 0 is the picture and pattern 1 the selection highlight. The pool serves only the sprite
// frame path; a texture picture is made new.
PeaceView* PeaceView::createWithConfig(const ConfigPeaceLib* lib, SpritePool* imagePool) {
    if (!lib) return nullptr;
    PeaceView* view = nullptr;
    if (SpriteFrame* frame = queryImageBySpriteFrame(lib, 0)) {
        view = createWithSpriteFrame(frame, imagePool);
    } else if (Texture2D* texture = queryImage(lib, 0)) {
        view = createWithTexture(texture);
    }
    if (view) view->setupSelHilightImagePath(lib);
    return view;
}

// The path is kept even when no sprite can be made now, so that setSelected can try again from it
// on the first selection.
void PeaceView::setupSelHilightImagePath(const ConfigPeaceLib* lib) {
    selHilightImagePath = queryImagePath(lib, 1);
    if (Sprite* sprite = spriteOf(queryImageBySpriteFrame(lib, 1), queryImage(lib, 1)))
        setSelHilightImage(sprite);
}

// Only the picture follows the index; the highlight comes from pattern 1 whatever the index is.
void PeaceView::changePeace(const ConfigPeaceLib* lib, int index, bool enhanced) {
    if (!lib) return;
    changePeaceImage(lib->colorType, lib->kind, queryImageBySpriteFrame(lib, index), queryImage(lib, index),
                     queryImagePath(lib, 1), queryImageBySpriteFrame(lib, 1), queryImage(lib, 1), enhanced);
}

PeaceView* PeaceView::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    auto* view = new PeaceView();
    if (!view->initWithPeaceTexture(texture)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

PeaceView* PeaceView::createWithSpriteFrame(SpriteFrame* frame, SpritePool* imagePool) {
    if (!frame) return nullptr;
    auto* view = new PeaceView();
    if (!view->initWithPeaceSpriteFrame(frame, imagePool)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// The effect parts are taken off here, while the child list still exists; the base destructor runs
// afterwards.
PeaceView::~PeaceView() {
    removeEffect();
    removeSkillStatusEffect();
}

// Clears the child pointers without removing any child, so it has to run before the first picture
// is set, as both initWith methods do. Run on a finished piece, it would lose track of nodes still
// attached to it.
bool PeaceView::init() {
    if (!Node::init()) return false;
    colorType = 0;
    kind = 0;
    column = 0;
    row = 0;
    erasing = false;
    selected = false;
    subSelected = false;
    switchBombMode = false;
    hintMode = false;
    peaceImage = nullptr;
    selHilightImage = nullptr;
    hintBall = nullptr;
    bombFrameAction = nullptr;
    underDateEffect = nullptr;
    return true;
}

// The touch action is not retained, and leaving the scene with cleanup ends it. Forgetting it here
// keeps a later applyTouchAction from stopping an action that is already gone.
void PeaceView::onExit() {
    touchAction = nullptr;
    Node::onExit();
}

void PeaceView::dumpProperties(engine::DumpWriter& out) const {
    Node::dumpProperties(out);
    out.add("column", column);
    out.add("row", row);
    out.add("colorType", colorType);
    out.add("kind", kind);
    out.add("id", id);
    out.add("selected", selected);
    out.add("erasing", erasing);
}

bool PeaceView::initWithPeaceTexture(Texture2D* texture) {
    if (!init()) return false;
    setPeaceImage(texture);
    return true;
}

bool PeaceView::initWithPeaceSpriteFrame(SpriteFrame* frame, SpritePool* imagePool) {
    if (!init()) return false;
    setPeaceImageSpriteFrame(frame, imagePool);
    return true;
}

// A null texture leaves the piece without a picture, a state the other methods check for. The
// picture sits at depth 2, between the hint ball at 0 and the highlight at 3.
void PeaceView::setPeaceImage(Texture2D* texture) {
    // The bomb look lives on the picture and goes with it.
    if (peaceImage) dropLook(bombEffect);
    if (peaceImage) peaceImage->removeFromParentAndCleanup(true);
    peaceImage = texture ? Sprite::createWithTexture(texture) : nullptr;
    if (!peaceImage) return;
    peaceImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    peaceImage->setPosition(engine::Vec2::ZERO);
    addChild(peaceImage, 2);
}

namespace {
// A pooled picture of the frame's texture made to look as one new from the frame would, else a
// new one. A piece changes its picture's frame, visibility, opacity and how it passes opacity on.
Sprite* takeImage(SpritePool* pool, SpriteFrame* frame) {
    // Only a sprite already on the same texture is taken from the pool, so setting the frame moves
    // its rectangle without changing textures.
    Texture2D* texture = frame->getTexture();
    Sprite* image = takePooledSprite(pool, [texture](const Sprite& s) { return s.getTexture() == texture; });
    if (!image) return Sprite::createWithSpriteFrame(frame);
    image->setSpriteFrame(frame);
    if (!image->getName().empty()) image->setName(std::string());
    // The last piece may have left the sprite hidden in the middle of a hint blink, or passing its
    // opacity on and faded out by the erase animation. These resets undo both.
    image->setVisible(true);
    image->setCascadeOpacityEnabled(false);
    image->setOpacity(255);
    return image;
}
} // namespace

// Meant for a piece that has left the board: afterwards it has no picture, and its body size and
// box are empty. The child count check also keeps bombEffect valid, since a picture that carries
// the bomb look stays where it is.
void PeaceView::recycleImage(SpritePool& pool) {
    // A picture holding a look of its own (the bomb's) goes with it.
    if (!peaceImage || peaceImage->getParent() != this || peaceImage->getChildrenCount() != 0) return;
    // The pool takes the picture before it leaves the piece, because the parent's hold is what
    // keeps it alive. The cleanup that follows stops its actions, so a pooled picture does not
    // carry an old animation to its next piece.
    if (pool.size() < kImagePoolLimit) pool.emplace_back(peaceImage);
    peaceImage->removeFromParentAndCleanup(true);
    peaceImage = nullptr;
}

// Without a pool, or when the pool has no sprite of the frame's texture, the picture is made new.
// A null frame clears the picture.
void PeaceView::setPeaceImageSpriteFrame(SpriteFrame* frame, SpritePool* imagePool) {
    // The bomb look lives on the picture and goes with it.
    if (peaceImage) dropLook(bombEffect);
    if (peaceImage) peaceImage->removeFromParentAndCleanup(true);
    peaceImage = frame ? takeImage(imagePool, frame) : nullptr;
    if (!peaceImage) return;
    peaceImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    peaceImage->setPosition(engine::Vec2::ZERO);
    addChild(peaceImage, 2);
}

// Passing the sprite already in use does nothing, as removing it first could free it before it is
// added again. Null removes the highlight.
void PeaceView::setSelHilightImage(Sprite* sprite) {
    if (sprite == selHilightImage) return;
    if (selHilightImage) selHilightImage->removeFromParentAndCleanup(true);
    selHilightImage = sprite;
    if (!sprite) return;
    // A new highlight starts hidden; setSelected(true) is what shows it.
    sprite->setVisible(false);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& size = getContentSize();
    // This is the centre of the content size, while the picture is centred on the piece's origin.
    // The two points are the same as long as the content size is zero.
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(sprite, 3);
}

void PeaceView::changePeaceImage(int newColorType, int newKind, SpriteFrame* frame, Texture2D* texture,
                                 const std::string& highlightPath, SpriteFrame* highlightFrame,
                                 Texture2D* highlightTexture, bool enhanced) {
    if (newColorType == colorType && newKind == kind) return;
    colorType = newColorType;
    kind = newKind;
    // Set before the bomb loop is asked for below, because getBombFrameAction chooses its frames
    // by this flag when it builds the loop.
    setEnhancedBomb(enhanced);
    if (peaceImage) {
        if (frame) {
            peaceImage->setSpriteFrame(frame);
        } else if (texture) {
            peaceImage->setTexture(texture);
            const engine::Size& size = texture->getContentSize();
            // Changing the texture does not change the part of it that is drawn. Without this, a
            // 100 by 100 texture put in place of a 50 by 50 one would show only a 50 by 50 piece
            // of itself.
            peaceImage->setTextureRect(engine::Rect(0, 0, size.width, size.height));
        }
        peaceImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        peaceImage->setPosition(engine::Vec2::ZERO);
    } else if (frame) {
        setPeaceImageSpriteFrame(frame);
    } else {
        setPeaceImage(texture);
    }
    selHilightImagePath = highlightPath;
    // When the new entry yields no highlight sprite, the present one stays.
    if (Sprite* highlight = spriteOf(highlightFrame, highlightTexture)) setSelHilightImage(highlight);
    // A bomb loop still running would draw its frames over the new picture, so it is stopped and
    // started again only if the new kind is a bomb.
    stopAllActionPeaceImage();
    if (kind == PIECE_KIND_BOMB) runActionPeaceImage(getBombFrameAction());
}

engine::Size PeaceView::getContentBodySize() const {
    return peaceImage ? peaceImage->getContentSize() : engine::Size();
}

// The picture's box is relative to the piece, so the piece's position is added to bring it into
// the parent's space. A 50 by 50 picture on a piece at (200, 300) has its corner at (-25, -25) and
// gives (175, 275). The piece's own scale does not enter into it.
engine::Rect PeaceView::getBoundingBodyBox() const {
    if (!peaceImage) return engine::Rect();
    engine::Rect box = peaceImage->getBoundingBox();
    box.origin.x += getPositionX();
    box.origin.y += getPositionY();
    return box;
}

// Each axis is scaled on its own, so the picture fills the size even if its proportions differ: a
// 100 by 125 picture for a 50 by 50 size at scale 1 gets 0.5 and 0.4. The result is stored as the
// base scale, so call this after the picture is set and before any animation that reads it.
void PeaceView::applyProperPeaceSize(const engine::Size& size, float scale) {
    engine::Size body = getContentBodySize();
    if (body.width <= 0 || body.height <= 0) body = getContentSize();
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // A piece without any size keeps scale 1 rather than dividing by zero.
    baseScaleX = body.width > 0 ? size.width / body.width * scale : 1.f;
    baseScaleY = body.height > 0 ? size.height / body.height * scale : 1.f;
    setScaleX(baseScaleX);
    setScaleY(baseScaleY);
}

// A hint blink may have been cut off while the part was hidden, so visibility and opacity are put
// back before the timeline runs. A null part is skipped, which lets callers pass both looks
// without checking.
void PeaceView::restartLookTimeline(PartsBase* part, const char* timeline) {
    if (!part) return;
    part->stopAllActions();
    part->setOpacity(255);
    part->setVisible(true);
    DispUtils::PartsRunSequenceNamed(part, timeline);
}

void PeaceView::setSelected(bool on) {
    selected = on;
    if (on) {
        // The highlight is made on first need, from a cached frame of that name if there is one,
        // else from the file. If neither works the piece is still marked selected, just without a
        // highlight.
        if (!selHilightImage && !selHilightImagePath.empty()) {
            Sprite* sprite = nullptr;
            if (SpriteFrame* frame = frameNamed(selHilightImagePath)) {
                sprite = Sprite::createWithSpriteFrame(frame);
            } else {
                sprite = Sprite::create(selHilightImagePath);
            }
            setSelHilightImage(sprite);
        }
        if (selHilightImage) selHilightImage->setVisible(true);
    } else {
        if (selHilightImage) selHilightImage->setVisible(false);
        if (peaceImage) {
            peaceImage->setVisible(true);
            // Every piece is cleared twice after each chain: a picture already opaque, shown
            // as its parent shows it and passing nothing on, would be set to what it has.
            const engine::Node* holder = peaceImage->getParent();
            const unsigned char shown =
                holder && holder->isCascadeOpacityEnabled() ? holder->getDisplayedOpacity() : 255;
            if (peaceImage->getOpacity() != 255 || peaceImage->getDisplayedOpacity() != shown ||
                peaceImage->isCascadeOpacityEnabled())
                peaceImage->setOpacity(255);
        }
        // Every piece is cleared after each chain; one already at its size keeps its
        // worked-out transform.
        if (getScaleX() != baseScaleX || getScaleY() != baseScaleY) setScale(baseScaleX, baseScaleY);
    }
    // Both calls can be made blindly: applying either look removes the other, so at most one of
    // these parts exists.
    restartLookTimeline(rainbowEffect, on ? "select" : "wait");
    restartLookTimeline(hideoutEffect, on ? "select" : "wait");
}

// A repeated call with the same value returns at once, so a running blink is not started over.
void PeaceView::setHintMode(bool on) {
    if (on == hintMode) return;
    hintMode = on;
    if (on) {
        if (!hintBall) {
            SpriteFrame* frame = frameNamed(kHintBallFrame);
            hintBall = frame ? Sprite::createWithSpriteFrame(frame) : Sprite::create(kHintBallFile);
            if (hintBall) {
                hintBall->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                hintBall->setScale(1.5f);
                hintBall->setOpacity(255);
                const engine::Size& size = getContentSize();
                hintBall->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                addChild(hintBall, 0);
            }
        }
        if (hintBall) hintBall->setVisible(true);
        // Four blinks in 2.7 seconds, about 0.68 seconds each, repeated until the hint is switched
        // off.
        auto* blink = engine::RepeatForever::create(engine::Blink::create(2.7f, 4));
        // A rainbow or hideout part covers the picture, so it blinks in the picture's place.
        PartsBase* part = rainbowEffect ? rainbowEffect : hideoutEffect;
        if (part) {
            part->stopAllActions();
            part->runAction(blink);
        } else {
            runActionPeaceImage(blink);
        }
        return;
    }
    if (hintBall) {
        hintBall->setScale(1.f);
        hintBall->setVisible(false);
    }
    if (peaceImage) {
        // Blinking works by switching visibility, so stopping at the wrong moment would leave the
        // picture hidden.
        peaceImage->setVisible(true);
        peaceImage->setOpacity(255);
    }
    stopAllActionPeaceImage();
    // The blink took the place of the bomb's frame loop on the picture, so a bomb gets its loop
    // back.
    if (kind == PIECE_KIND_BOMB) runActionPeaceImage(getBombFrameAction());
    restartLookTimeline(rainbowEffect, "wait");
    restartLookTimeline(hideoutEffect, "wait");
}

void PeaceView::stopAllActionPeaceImage() {
    if (peaceImage) peaceImage->stopAllActions();
}

// The picture runs one action at a time: whatever was running is stopped first, so a hint blink
// and the bomb loop replace each other.
void PeaceView::runActionPeaceImage(engine::Action* action) {
    if (!peaceImage || !action) return;
    peaceImage->stopAllActions();
    peaceImage->runAction(action);
}

// A bounce of 0.225 seconds that ends exactly at the base scale. With a base of 0.8 the scale
// jumps to 0.4, then goes to 0.8, 0.6 and 0.86, and finally snaps back to 0.8.
void PeaceView::applyTouchAction() {
    if (touchAction) {
        // A second touch during the bounce stops the first, otherwise two sequences would set the
        // scale in turn.
        stopAction(touchAction);
        touchAction = nullptr;
    }
    const float b = baseScaleX;
    setScale(b * 0.5f);
    // The steps use the horizontal base scale for both axes; the closing call gives each axis its
    // own again. It also clears the pointer, because the sequence is released once it has
    // finished.
    touchAction = engine::Sequence::create(
        engine::ScaleTo::create(0.075f, b), engine::ScaleTo::create(0.075f, b * 0.75f),
        engine::ScaleTo::create(0.075f, b * 1.075f), engine::CallFunc::create([this] {
            setScaleX(baseScaleX);
            setScaleY(baseScaleY);
            touchAction = nullptr;
        }));
    runAction(touchAction);
}

// The erasing flag is set at once, not when the fade starts, so the owner sees the piece as
// leaving during the delay too. The callback is copied into the action, may be empty, and receives
// the piece as its node.
void PeaceView::applyEraseAction(float delay, float fadeDuration, const EraseDone& done) {
    if (erasing) return;
    erasing = true;
    setOpacity(255);
    setCascadeOpacityDeep(this);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::FadeTo::create(fadeDuration, 0),
                                       engine::CallFuncN::create([done](engine::Node* node) {
                                           if (done) done(node);
                                       })));
}

// After half a second the piece swells to 1.1 times its base scale, shakes towards 0.8, pauses,
// drops its effect parts, then grows to 3 times while fading to nothing. The length of the shake
// is tuned in frames at 30 a second, so a value of 15 lasts half a second. Unlike
// applyEraseAction, it leaves the erasing flag alone.
void PeaceView::applyBombInitiationAction() {
    DebugParam* tuning = DebugParam::getInstance();
    const float b = baseScaleX;
    setCascadeOpacityDeep(this);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f),
        engine::EaseIn::create(engine::ScaleTo::create(1.f / 15.f, b * 1.1f), 2),
        engine::EaseOut::create(VergeScaleTo::create(tuning->getAsFloat("BOMB_EASE_OUT_FRAME") / 30.f,
                                                     b * 0.8f, tuning->getAsFloat("BOMB_INIT_AMP1"),
                                                     tuning->getAsFloat("BOMB_INIT_AMP2"),
                                                     tuning->getAsFloat("BOMB_INIT_FREQ")),
                                3),
        engine::DelayTime::create(4.f / 30.f), engine::CallFunc::create([this] { removeEffect(); }),
        engine::Spawn::create(engine::EaseIn::create(engine::ScaleTo::create(8.f / 30.f, b * 3.f), 4),
                              engine::EaseIn::create(engine::FadeTo::create(8.f / 30.f, 0), 2))));
}

// The loop is built on the first call and held by a counted reference. It therefore survives
// stopAllActions, which releases the picture's own hold, and can be run again later.
engine::Action* PeaceView::getBombFrameAction() {
    if (bombFrameAction) return bombFrameAction.get();
    std::vector<SpriteFrame*> frames;
    for (int n = 1; n <= 3; ++n) {
        // Frames missing from the cache are skipped; with all three present one pass takes 0.9
        // seconds.
        if (SpriteFrame* frame = frameNamed(bombFrameName(enhancedBomb, n))) frames.push_back(frame);
    }
    auto* animation = engine::Animation::createWithSpriteFrames(frames, 0.3f);
    animation->setRestoreOriginalFrame(true);
    bombFrameAction = engine::RepeatForever::create(engine::Animate::create(animation));
    return bombFrameAction.get();
}

// A part that comes back is already attached to the given parent; null means it could not be
// created.
PartsBase* PeaceView::loadLook(const char* path, int z, engine::Node* parent) {
    PartsBase* part = DispUtils::PartsCreate(path);
    if (part && parent) parent->addChild(part, z);
    return part;
}

// Takes the pointer by reference so that the field is cleared together with the removal. A second
// drop then does nothing, which is why the apply methods and the destructor can call it without
// checking.
void PeaceView::dropLook(PartsBase*& part) {
    if (!part) return;
    DispUtils::PartsRemove(part);
    part = nullptr;
}

// As with the twinkle, rainbow, hideout and arrow looks, a look already showing is left running,
// and a new one first removes the others. The enhanced flag is read now; changing it later does
// not swap a part that is already up.
void PeaceView::applyBombEffect() {
    if (bombEffect) return;
    removeEffect();
    removeSkillStatusEffect();
    bombEffect = DispUtils::PartsCreate(enhancedBomb ? kEnhancedBombPart : kBombPart);
    if (!bombEffect) return;
    if (!peaceImage) {
        // Held unseen by the piece, so a later call keeps it and the piece's end releases it.
        bombEffect->setVisible(false);
        addChild(bombEffect, 33);
        return;
    }
    SpriteFrame* frame = frameNamed(bombFrameName(enhancedBomb, 1));
    const engine::Size size = frame ? frame->getOriginalSize() : engine::Size();
    // Half the first bomb frame's original size, times the piece's scale at this moment: a 100 by
    // 80 frame at scale 0.5 gives (25, 20). Without the frame the part stays at the picture's
    // corner.
    bombEffect->setPosition(engine::Vec2(size.width * 0.5f * getScaleX(), size.height * 0.5f * getScaleY()));
    peaceImage->addChild(bombEffect, 33);
}

void PeaceView::applyTwinkleEffect() {
    if (twinkleEffect) return;
    removeEffect();
    removeSkillStatusEffect();
    twinkleEffect = loadLook(kTwinklePart, 33, this);
    if (!twinkleEffect) return;
    for (engine::Node* child : twinkleEffect->getChildren()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) {
            // Particles already in the air move along with the piece instead of staying behind.
            // Only direct children of the part are switched.
            particles->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
        }
    }
}

// With start the piece is also moved to the front of its siblings and plays the opening timeline;
// otherwise it goes straight to the waiting one.
void PeaceView::applyRainbowEffect(bool start) {
    if (rainbowEffect) return;
    removeEffect();
    removeSkillStatusEffect();
    rainbowEffect = loadLook(kRainbowPart, 33, this);
    if (!rainbowEffect) return;
    if (start) {
        if (engine::Node* parent = getParent()) {
            // The parent may be the only holder of the piece, so it is kept alive between being
            // removed and added again.
            engine::RefPtr<PeaceView> keep(this);
            const int z = getLocalZOrder();
            // Adding it again at the same depth puts it behind no sibling of that depth, as later
            // arrivals are drawn on top. The cleanup stops actions running on the piece, and
            // onExit forgets the touch action.
            removeFromParentAndCleanup(true);
            parent->addChild(this, z);
        }
        DispUtils::PartsRunSequenceNamed(rainbowEffect, "start");
    } else {
        DispUtils::PartsRunSequenceNamed(rainbowEffect, "wait");
    }
}

void PeaceView::applyHideoutPiece() {
    if (hideoutEffect) return;
    removeEffect();
    removeSkillStatusEffect();
    hideoutEffect = loadLook(kHideoutPart, 33, this);
    DispUtils::PartsRunSequenceNamed(hideoutEffect, "wait");
}

// Leaves the skill-status mark in place, unlike the bomb, twinkle, rainbow and hideout looks.
void PeaceView::applyArrowEffect() {
    if (arrowEffect) return;
    removeEffect();
    arrowEffect = loadLook(kArrowPart, 33, this);
}

// The old mark goes first, so a status outside 1 to 3, such as 0, simply clears it. Status 1 picks
// the first path. The mark sits at depth 34, above the other looks at 33, and does not remove
// them.
void PeaceView::applySkillStatusEffect(int status) {
    removeSkillStatusEffect();
    if (status < 1 || status > 3) return;
    skillStatusEffect = DispUtils::PartsCreate(kStatusParts[status - 1]);
    if (!skillStatusEffect) return;
    skillStatusEffect->setScale(0.5f);
    addChild(skillStatusEffect, 34);
}

// Leaves the skill-status mark alone; it has its own remover, so callers choose whether it goes
// too.
void PeaceView::removeEffect() {
    dropLook(bombEffect);
    dropLook(twinkleEffect);
    dropLook(arrowEffect);
    dropLook(rainbowEffect);
    dropLook(hideoutEffect);
}

void PeaceView::removeSkillStatusEffect() {
    dropLook(skillStatusEffect);
}
