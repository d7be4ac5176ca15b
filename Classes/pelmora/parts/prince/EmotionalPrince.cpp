/*
 * Loads a card's body and face sheets, lays the face over the body and animates the blink by
 * swapping face frames. Settings only record values and mark whether new sheets are needed; reload
 * or reloadAsync then binds the archives, loads both sheets, picks the frames and calls
 * buildContent, which computes clipping, size and face centre from them. The two sprites are kept
 * for the picture's whole life, while the nodes around them are remade on each rebuild. Blinking
 * runs as tagged actions on _container and ends through the _blinking flag.
 */
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"

#include <algorithm>

#include "Classes/pelmora/core/CompactSpriteFrame.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/resource/ResourceBinder.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {
// The application delegate's custom event (its value 1002: entering the background).
constexpr const char* kAppStateChange = "APP_STATE_CHANGE";
constexpr int kAppEnterBackground = 1002;
// Top of the face below the top edge of the body image, in source pixels.
constexpr float kFaceCenterFromTop = 685.f;
// In source pixels like the face distance; both are divided by the content scale factor before
// use.
constexpr float kUpperBodyHeight = 1000.f;
// Compared with a random number from 0 to 99, so 25 of the 100 values give a double blink.
constexpr int kDoubleBlinkPercent = 25;
// The running blink cycle, so that a restart can end one that was stopped but not yet over.
constexpr int kBlinkCycleTag = 0x626c6b;

// Used as a divisor, so a factor of zero or less is replaced by 1.
float contentScaleFactor() {
    const float f = engine::Director::getInstance()->getContentScaleFactor();
    return f > 0.f ? f : 1.f;
}

// Dividing by 2 to the power 31 brings a non-negative 31-bit number into the range from 0 up to,
// but not including, 1.
double unitOfRand() {
    return static_cast<double>(engine::random::rand()) / 2147483648.0;
}

// The smallest rectangle around both: x ranges 0 to 10 and 5 to 20 give 0 to 20. An empty
// rectangle still counts with its origin, so it must not serve as a neutral start value.
engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    const float maxX = std::max(a.getMaxX(), b.getMaxX());
    const float maxY = std::max(a.getMaxY(), b.getMaxY());
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}
} // namespace

EmotionalPrince* EmotionalPrince::create(CardViewSituationType situation) {
    auto* picture = new EmotionalPrince();
    if (!picture->initWithSituation(situation)) {
        delete picture;
        return nullptr;
    }
    picture->autorelease();
    return picture;
}

EmotionalPrince::EmotionalPrince() : _resourceBinder(std::make_unique<ResourceBinder>()) {}

// The listener's lambda captures this, so it must not outlive the picture if onExit has not
// already removed it.
EmotionalPrince::~EmotionalPrince() {
    if (_appStateListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_appStateListener);
}

bool EmotionalPrince::init() {
    return initWithSituation(CardViewSituationType(0));
}

bool EmotionalPrince::initWithSituation(CardViewSituationType situation) {
    if (!engine::Node::init()) return false;
    _viewSituation = situation;
    // The sprites get no parent yet; the RefPtr members keep them alive here and whenever
    // buildContent detaches them.
    _bodySprite = engine::Sprite::create();
    _faceSprite = engine::Sprite::create();
    if (!_bodySprite || !_faceSprite) return false;
    _container = engine::Node::create();
    addChild(_container);
    return true;
}

void EmotionalPrince::onEnter() {
    engine::Node::onEnter();
    // A listener still registered is kept, so that one event is not handled twice.
    if (_appStateListener) return;
    _appStateListener =
        engine::EventListenerCustom::create(kAppStateChange, [this](engine::EventCustom* event) {
            onAppStateChange(event ? event->getUserData() : nullptr);
        });
    // This registration is not bound to the node, so onExit and the destructor have to remove it
    // by hand.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        _appStateListener, 1);
}

void EmotionalPrince::onExit() {
    if (_appStateListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_appStateListener);
        _appStateListener = nullptr;
    }
    engine::Node::onExit();
}

void EmotionalPrince::onAppStateChange(void* userData) {
    // The payload is read as a pointer to int. A picture that is not blinking has no cycle to
    // restart and is left alone.
    if (!userData || !_blinking) return;
    if (*static_cast<const int*>(userData) != kAppEnterBackground) return;
    // Actions paused with the app would wake up mid-blink; start the cycle afresh.
    _container->stopAllActions();
    buildContent();
    // The new cycle begins with a closed and then an open frame, so a face stopped in mid-blink is
    // open again after 0.1 s.
    blinkRepeatedly();
}

// --- settings

void EmotionalPrince::setCardId(long cardId) {
    // A new card drops the chosen face as well, so setFaceId has to come after setCardId to have
    // an effect.
    if (cardId != _cardId) {
        _needsNewSheets = true;
        _faceId = defaultFaceId(_sizeType);
    }
    _cardId = cardId;
}

void EmotionalPrince::setSizeType(SizeType type) {
    // Full and upper share the same sheets and differ only in clipping, so a change between them
    // keeps sheets and face. Crossing into or out of zoom replaces both, so call setFaceId after
    // this too.
    if (isZoom(type) != isZoom(_sizeType)) {
        _needsNewSheets = true;
        _faceId = defaultFaceId(type);
    }
    _sizeType = type;
}

void EmotionalPrince::setFaceId(int faceId) {
    // 28 is what callers pass for the close-up face.
    if (faceId == 28)
        _faceId = 5;
    else if (faceId > 0)
        _faceId = faceId;
    else
        _faceId = defaultFaceId(_sizeType);
}

// A factor of 0.5 is stored as 0.8. The scale is given to an accessor when it is created, so a
// change needs new accessors, not just another load.
void EmotionalPrince::setTextureScale(float factor) {
    _textureScale = factor * 1.6f;
    _needsNewSheets = true;
}

std::string EmotionalPrince::bodyFrameName() const {
    return PelmoraResourceUtil::getCardBodyImageName(_cardId, isZoom(_sizeType));
}

std::string EmotionalPrince::faceFrameName(int faceId, bool blink) const {
    return PelmoraResourceUtil::getCardFaceImageName(_cardId, faceId, blink, isZoom(_sizeType));
}

// --- loading

void EmotionalPrince::bindResources() {
    if (_preInstallBind)
        ResourceManager::getInstance()->bindInitialResources();
    else
        _resourceBinder->bindCpk(_cardId);
}

// The callback belongs to the asynchronous path only; a synchronous caller simply goes on when the
// call returns.
void EmotionalPrince::loadSheet(CompactSpriteFrameAccessor* accessor, bool async,
                                const std::function<void()>& callback) {
    if (!async) {
        accessor->load();
        return;
    }
    // A sheet that is not there has nothing to wait for: the picture keeps no reference
    // to itself for a load that would never come back.
    if (accessor->getTexturePath().empty()) {
        // This runs before loadSheet returns, so callers must have their counters and holds in
        // place beforehand.
        if (callback) callback();
        return;
    }
    accessor->loadAsync(callback, 2);
}

void EmotionalPrince::reloadBody(bool async, const std::function<void()>& callback) {
    engine::RefPtr<CompactSpriteFrameAccessor> previous = _bodyFrameAccessor;
    // An accessor that still fits is reused and only gets the frame name added. The flag is not
    // cleared here because reloadFace has to see it too; reload and finishAsync clear it after
    // both halves.
    if (_needsNewSheets || !_bodyFrameAccessor)
        _bodyFrameAccessor = CompactSpriteFrameAccessor::create(
            PelmoraResourceUtil::getCardBodyPlistPath(_cardId, isZoom(_sizeType)), _textureScale);
    _bodyFrameAccessor->addSpriteFrameName(bodyFrameName(), false);
    loadSheet(_bodyFrameAccessor.get(), async, callback);
    // The previous sheet goes with `previous` here; its frames stay while a picture shows them.
}

void EmotionalPrince::reloadFace(bool async, const std::function<void()>& callback) {
    engine::RefPtr<CompactSpriteFrameAccessor> previous = _faceFrameAccessor;
    if (_needsNewSheets || !_faceFrameAccessor)
        _faceFrameAccessor = CompactSpriteFrameAccessor::create(
            PelmoraResourceUtil::getCardFacePlistPath(_cardId, isZoom(_sizeType)), _textureScale);
    // Faces are kept as compact copies so the large face sheet can go.
    for (int faceId : _preloadFaceIds) {
        // Open and closed frames are requested together, because a blink swaps them by name and
        // loads nothing itself.
        _faceFrameAccessor->addSpriteFrameName(faceFrameName(faceId, false), true);
        _faceFrameAccessor->addSpriteFrameName(faceFrameName(faceId, true), true);
    }
    // The list serves one load; faces wanted after a later sheet change have to be added again.
    _preloadFaceIds.clear();
    loadSheet(_faceFrameAccessor.get(), async, callback);
}

// The order matters: archives are bound before loading, both frames are set before buildContent
// measures them, and the archives are let go last.
bool EmotionalPrince::reload() {
    if (_cardId < 0) engine::log(engine::LogLevel::Warn, "EmotionalPrince: reload without a card id");
    bindResources();
    // The current face joins the list, so it is loaded even if no one asked for it in advance.
    _preloadFaceIds.push_back(_faceId);
    reloadBody(false, nullptr);
    reloadFace(false, nullptr);
    const bool body = setBodySprite(bodyFrameName());
    const bool face = setFaceSprite(faceFrameName(_faceId, false));
    buildContent();
    _needsNewSheets = false;
    _resourceBinder->releaseAll();
    return body && face;
}

void EmotionalPrince::reloadAsync(const std::function<void()>& callback) {
    bindResources();
    _preloadFaceIds.push_back(_faceId);
    // Kept alive until the completion, even when the parent lets go meanwhile.
    retain();
    // Each call completes once, when the second of its two halves has come back: a second
    // call before the first has answered still lets its caller hear and its hold go.
    ++_asyncCallsOut;
    // Shared because the lambda is copied into each load; a counter captured by value would be
    // counted down separately in each copy and never reach 0.
    auto pending = std::make_shared<int>(2);
    auto half = [this, pending, callback] {
        if (--*pending > 0) return;
        finishAsync(callback);
    };
    // Either half may answer at once when its sheet has no path, which is why the hold and the
    // count are taken above.
    reloadFace(true, half);
    reloadBody(true, half);
}

// With two calls out, the first to finish lowers the count to 1 and only runs its callback. The
// second lowers it to 0 and rebuilds, using the card, size and face set at that moment.
void EmotionalPrince::finishAsync(const std::function<void()>& callback) {
    // The picture is rebuilt and the archives let go only once no call is still out: an
    // earlier call finishing alone would draw from sheets a later one is still loading (a
    // blank picture) and unbind the archives that load is reading.
    const bool last = --_asyncCallsOut == 0;
    if (last) {
        setBodySprite(bodyFrameName());
        setFaceSprite(faceFrameName(_faceId, false));
        buildContent();
        _needsNewSheets = false;
    }
    if (callback) callback();
    // The callback may have started another call, which needs the archives bound.
    if (last && _asyncCallsOut == 0) _resourceBinder->releaseAll();
    release(); // this may free the picture: nothing of it is read afterwards
}

namespace {
bool showFrame(CompactSpriteFrameAccessor* accessor, const std::string& name,
               engine::RefPtr<CompactSpriteFrame>& held, engine::Sprite* sprite) {
    // Emptied first, so a failed lookup leaves it null and buildContent then shows no content
    // instead of measuring an old frame.
    held.reset();
    CompactSpriteFrame* frame = accessor ? accessor->getSpriteFrameByName(name) : nullptr;
    if (!frame || !frame->getSpriteFrame()) return false;
    held = frame;
    // The compact copy is cached under this name; the scene dump shows it.
    frame->getSpriteFrame()->setName(name);
    sprite->setSpriteFrame(frame->getSpriteFrame());
    sprite->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    // Premultiplied blending expects colour already multiplied by alpha, so opacity has to scale
    // the colour too; otherwise a fading sprite would look too bright.
    sprite->setOpacityModifyRGB(true);
    // Body and face both start at the lower left corner, so their untrimmed images share one
    // coordinate space and line up without further placement.
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    // A frame from a reduced sheet is drawn at its full size.
    sprite->setScale(frame->getScale() > 0.f ? 1.f / frame->getScale() : 1.f);
    return true;
}
} // namespace

bool EmotionalPrince::setBodySprite(const std::string& frameName) {
    return showFrame(_bodyFrameAccessor.get(), frameName, _bodyFrame, _bodySprite.get());
}

bool EmotionalPrince::setFaceSprite(const std::string& frameName) {
    return showFrame(_faceFrameAccessor.get(), frameName, _faceFrame, _faceSprite.get());
}

// Gives the trimmed part of a frame in the space of the content node. The frame offset is measured
// from the centre of the untrimmed image: with widths 200 and 100, offset 10 and scale 1, the left
// edge is (200 - 100) / 2 + 10 = 60.
engine::Rect EmotionalPrince::visibleRect(engine::Sprite* sprite, CompactSpriteFrame* frame) const {
    engine::SpriteFrame* f = frame->getSpriteFrame();
    const engine::Size untrimmed = f->getOriginalSize();
    const engine::Size trimmed = f->getRect().size;
    const float s = sprite->getScaleX();
    return engine::Rect(((untrimmed.width - trimmed.width) * 0.5f + f->getOffset().x) * s,
                        ((untrimmed.height - trimmed.height) * 0.5f + f->getOffset().y) * s,
                        trimmed.width * s, trimmed.height * s);
}

void EmotionalPrince::buildContent() {
    // The sprites must leave their old parent before they can join the new content node. Their
    // RefPtrs keep them alive through this.
    _bodySprite->removeFromParent();
    _faceSprite->removeFromParent();
    _container->removeAllChildren();
    // These pointers hold no reference, and their nodes went with the children just removed, so
    // they are cleared before the early return.
    _contentNode = nullptr;
    _debugRectNode = nullptr;
    _debugCrossNode = nullptr;
    if (!_bodyFrame || !_faceFrame) return;

    const float csf = contentScaleFactor();
    engine::Rect box = unite(visibleRect(_bodySprite.get(), _bodyFrame.get()),
                             visibleRect(_faceSprite.get(), _faceFrame.get()));
    if (_sizeType == SIZE_TYPE_UPPER) {
        // Keeps the top 1000 source pixels: with a content scale factor of 2 and a top edge at
        // 900, the cut is at 900 - 500 = 400. A picture shorter than that keeps its whole box.
        const float cut = box.getMaxY() - kUpperBodyHeight / csf;
        if (cut > box.getMinY()) box = engine::Rect(box.getMinX(), cut, box.size.width, box.getMaxY() - cut);
    }

    engine::Node* content = nullptr;
    if (_sizeType == SIZE_TYPE_UPPER) {
        // The stencil uses the sprites' own unscaled coordinates, so the scale and position set on
        // the content below move the clip along with the picture.
        auto* stencil = engine::DrawNode::create();
        const engine::Vec2 corners[4] = {
            engine::Vec2(box.getMinX(), box.getMinY()), engine::Vec2(box.getMaxX(), box.getMinY()),
            engine::Vec2(box.getMaxX(), box.getMaxY()), engine::Vec2(box.getMinX(), box.getMaxY())};
        stencil->drawPolygon(corners, 4, engine::Color4F(0, 0, 0, 1), 0, engine::Color4F(0, 0, 0, 0));
        content = engine::ClippingNode::create(stencil);
    } else {
        content = engine::Node::create();
    }
    content->addChild(_bodySprite.get(), 10);
    content->addChild(_faceSprite.get(), 20);
    _container->addChild(content, 2);
    _contentNode = content;

    engine::Vec2 offset(0, 0);
    // Not every card has an option for the situation, so its presence is tested before it is
    // selected; without one the offset stays zero.
    if (MCardViewOptionDao::isById(_cardId, _viewSituation)) {
        const MCardViewOption& option = MCardViewOptionDao::selectById(_cardId, _viewSituation);
        offset = engine::Vec2(static_cast<float>(option.positionOffsetX),
                              static_cast<float>(option.positionOffsetY));
    }
    const float s = isZoom(_sizeType) ? 1.0f : 0.8f;
    content->setScale(s);
    // Brings the lower left corner of the box to the picture's origin, shifted by the card's
    // offset. For a box origin of (50, 400), offset (0, 10) and scale 0.8 this is (-40, -312).
    content->setPosition((offset - box.origin) * s);
    setContentSize(engine::Size(box.size.width * s, box.size.height * s));

    const engine::SpriteFrame* body = _bodyFrame->getSpriteFrame();
    const float bodyScale = _bodySprite->getScaleX();
    // Horizontally the middle of the untrimmed body, vertically measured down from its top: a
    // height of 2000 with both scales at 1 gives y = 2000 - 685 = 1315.
    const engine::Vec2 faceCenter(bodyScale * body->getOriginalSize().width * 0.5f,
                                  bodyScale * body->getOriginalSize().height - kFaceCenterFromTop / csf);
    _faceCenterPosition = (faceCenter - box.origin) * s;
    const engine::Size size = getContentSize();
    // The same point as a fraction of the content size, as an anchor needs it; an empty size gives
    // 0 instead of a division by zero.
    _faceCenterAnchorPoint = engine::Vec2(size.width > 0 ? _faceCenterPosition.x / size.width : 0.f,
                                          size.height > 0 ? _faceCenterPosition.y / size.height : 0.f);
    addDebugOverlay(content);
}

// Made anew and hidden on each rebuild. The overlays copy the content's position and scale so that
// rectangles in sprite coordinates fit over the picture; fills lie behind it at 1, crosses in
// front at 3.
void EmotionalPrince::addDebugOverlay(engine::Node* content) {
    _debugRectNode = engine::Node::create();
    _debugCrossNode = engine::Node::create();
    for (engine::Node* overlay : {_debugRectNode, _debugCrossNode}) {
        overlay->setPosition(content->getPosition());
        overlay->setScale(content->getScaleX());
        overlay->setVisible(false);
    }
    _container->addChild(_debugRectNode, 1);
    _container->addChild(_debugCrossNode, 3);
    int z = 0;
    for (auto [sprite, frame] :
         {std::pair{_bodySprite.get(), _bodyFrame.get()}, std::pair{_faceSprite.get(), _faceFrame.get()}}) {
        ++z;
        const engine::Rect spriteBox = sprite->getBoundingBox();
        const engine::Rect visible = visibleRect(sprite, frame);
        auto* whole = engine::LayerColor::create(engine::Color4B(255, 0, 0, 64), spriteBox.size.width,
                                                 spriteBox.size.height);
        whole->setPosition(spriteBox.origin);
        _debugRectNode->addChild(whole, z);
        auto* shown = engine::LayerColor::create(engine::Color4B(0, 0, 255, 64), visible.size.width,
                                                 visible.size.height);
        shown->setPosition(visible.origin);
        // Red whole boxes take z 1 and 2, blue visible parts 3 and 4, so the face's red box cannot
        // cover the body's blue one.
        _debugRectNode->addChild(shown, z + 2);
        auto* cross = engine::DrawNode::create();
        const engine::Color4F red(1.f, 0, 0, 64.f / 255.f);
        const float midX = spriteBox.getMidX(), midY = spriteBox.getMidY();
        cross->drawSegment(engine::Vec2(spriteBox.getMinX(), midY), engine::Vec2(spriteBox.getMaxX(), midY),
                           1, red);
        cross->drawSegment(engine::Vec2(midX, spriteBox.getMinY()), engine::Vec2(midX, spriteBox.getMaxY()),
                           1, red);
        _debugCrossNode->addChild(cross, z);
    }
}

// --- placement and appearance

void EmotionalPrince::setAnchorPointToFaceCenter() {
    setAnchorPoint(_faceCenterAnchorPoint);
}

void EmotionalPrince::setAnchorPointToFootCenter() {
    // Takes x from the face and the bottom edge for y, so the picture stands on its position.
    setAnchorPoint(engine::Vec2(_faceCenterAnchorPoint.x, 0));
}

engine::Rect EmotionalPrince::getBoundingBox() const {
    // Until a rebuild has found both frames there is nothing to measure, and the base class
    // answers.
    if (!_contentNode || !_bodyFrame || !_faceFrame) return engine::Node::getBoundingBox();
    engine::Rect result;
    bool first = true;
    for (auto [sprite, frame] :
         {std::pair{_bodySprite.get(), _bodyFrame.get()}, std::pair{_faceSprite.get(), _faceFrame.get()}}) {
        engine::Rect r = visibleRect(sprite, frame);
        r.origin = _contentNode->convertToWorldSpace(r.origin);
        // The first rectangle is taken as it is, since uniting it with the default one would
        // stretch the box towards that one's origin.
        result = first ? r : unite(result, r);
        first = false;
    }
    return result;
}

// The setters write to both sprites, so the body's value stands for the pair. It lives on the
// sprites and so survives a rebuild.
unsigned char EmotionalPrince::getOpacity() const {
    return _bodySprite->getOpacity();
}

void EmotionalPrince::setOpacity(unsigned char opacity) {
    _bodySprite->setOpacity(opacity);
    _faceSprite->setOpacity(opacity);
}

const engine::Color3B& EmotionalPrince::getColor() const {
    return _bodySprite->getColor();
}

void EmotionalPrince::setColor(const engine::Color3B& color) {
    _bodySprite->setColor(color);
    _faceSprite->setColor(color);
}

void EmotionalPrince::setBlendFunc(const engine::BlendFunc& blend) {
    _bodySprite->setBlendFunc(blend);
    _faceSprite->setBlendFunc(blend);
}

void EmotionalPrince::setDebugVisible(bool visible) {
    // Both overlays are null until the first successful rebuild, and a call before that has no
    // effect.
    if (_debugRectNode) _debugRectNode->setVisible(visible);
    if (_debugCrossNode) _debugCrossNode->setVisible(visible);
}

bool EmotionalPrince::isDebugVisible() const {
    return _debugRectNode && _debugRectNode->isVisible();
}

// --- blinking

void EmotionalPrince::startBlinking() {
    // A second start is ignored, so the running cycle keeps its rhythm.
    if (_blinking) return;
    _blinking = true;
    // A stopped cycle still waiting would wake up beside the new one: two cycles, twice the blinks.
    if (_container->getActionByTag(kBlinkCycleTag)) {
        _container->stopAllActionsByTag(kBlinkCycleTag);
        // The removed cycle may have been cut off while the eye was closed.
        setFaceSprite(faceFrameName(_faceId, false));
    }
    // Waits between 1 and 2 seconds at random, so several pictures started together do not blink
    // in step.
    auto* cycle = engine::Sequence::create(engine::DelayTime::create(static_cast<float>(1.0 + unitOfRand())),
                                           engine::CallFunc::create([this] {
                                               if (_blinking) blinkRepeatedly();
                                           }),
                                           nullptr);
    cycle->setTag(kBlinkCycleTag);
    _container->runAction(cycle);
}

// Runs one cycle and lets its last step start the next, instead of repeating a fixed action, so
// blink count and pause are drawn afresh each time. A double blink takes 0.4 s, followed by a
// pause of 2 to 4 s.
void EmotionalPrince::blinkRepeatedly() {
    const int r1 = engine::random::rand();
    const double pause = 2.0 + 2.0 * unitOfRand();
    auto* cycle = engine::Sequence::create(createBlinkingAnimation(r1 % 100 < kDoubleBlinkPercent ? 2 : 1),
                                           engine::DelayTime::create(static_cast<float>(pause)),
                                           engine::CallFunc::create([this] {
                                               // This is where a stopped cycle ends: the flag is
                                               // tested only after the blink and the pause have run
                                               // out.
                                               if (_blinking) blinkRepeatedly();
                                           }),
                                           nullptr);
    cycle->setTag(kBlinkCycleTag);
    _container->runAction(cycle);
}

engine::FiniteTimeAction* EmotionalPrince::createBlinkingAnimation(int count) {
    // Names are built when each step runs: the face may change between blinks.
    auto* once = engine::Sequence::create(
        engine::CallFunc::create([this] { setFaceSprite(faceFrameName(_faceId, true)); }),
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create([this] { setFaceSprite(faceFrameName(_faceId, false)); }),
        engine::DelayTime::create(0.1f), nullptr);
    // A count below 1 still blinks once, which also keeps a negative number from becoming a huge
    // unsigned one.
    return engine::Repeat::create(once, static_cast<unsigned>(std::max(count, 1)));
}

void EmotionalPrince::blink() {
    // Carries no tag, so startBlinking does not remove it when it clears an old cycle.
    _container->runAction(createBlinkingAnimation(1));
}

void EmotionalPrince::stopBlinking() {
    // Only the flag changes: a blink under way still finishes and opens the eye again, and no
    // further cycle follows.
    _blinking = false;
}

void EmotionalPrince::closeEye() {
    stopBlinking();
    // Relies on the closed frame that reloadFace requested along with the open one for this face.
    setFaceSprite(faceFrameName(_faceId, true));
}

// --- OpacityAnimationTranslator

OpacityAnimationTranslator* OpacityAnimationTranslator::create() {
    auto* sprite = new OpacityAnimationTranslator();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void OpacityAnimationTranslator::setOpacity(unsigned char opacity) {
    engine::Sprite::setOpacity(opacity);
    // Direct children take the same value in place of their own opacity; the two are not
    // multiplied.
    for (engine::Node* child : getChildren())
        child->setOpacity(opacity);
}
