/*
 * Takes a cut-in from creation to removal through a chain of calls. An init path sets the touch
 * mode and gets the views built once; start() opens the layer to taps, restarts the display clock
 * and brings the layer in. A tap or a direct call then leads to finish(), which plays the
 * disappear effect if there is time for one and ends in dispose(). Two flags keep this one-way:
 * m_finishable gates the taps, and m_closing lets finish() through once.
 */
#include "Classes/zelklib/layer/CutInLayer.h"

#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"

namespace {
// A layer whose init fails is deleted directly because it has not been handed to the autorelease
// pool yet. The callback is set after init, so buildViews cannot count on it being there.
template <class Init> CutInLayer* makeLayer(Init init, CutInLayer::CompleteCallback callback) {
    auto* layer = new CutInLayer();
    if (!init(layer)) {
        delete layer;
        return nullptr;
    }
    layer->setCompleteCallback(std::move(callback));
    layer->autorelease();
    return layer;
}
} // namespace

CutInLayer* CutInLayer::create(CompleteCallback callback) {
    return makeLayer([](CutInLayer* l) { return l->init(); }, std::move(callback));
}

CutInLayer* CutInLayer::createWithSizeColor(const engine::Color4B& colour, float width, float height,
                                            CompleteCallback callback) {
    return makeLayer([&](CutInLayer* l) { return l->initWithColor(colour, width, height); },
                     std::move(callback));
}

CutInLayer* CutInLayer::createWithColor(const engine::Color4B& colour, CompleteCallback callback) {
    return makeLayer([&](CutInLayer* l) { return l->initWithColor(colour); }, std::move(callback));
}

// Set in the constructor so that both values, the reverse of CoreLayer's defaults, are in place
// before any init runs.
CutInLayer::CutInLayer() {
    m_autoStart = false;
    m_updateEnabled = true;
}

// build says whether this call must build the views itself: true from initWithColor, false from
// init(), where the core init has already done it. Later calls return at the flag, so a second
// initWithColor changes the colour layer but adds no views.
void CutInLayer::initOnce(bool build) {
    if (m_viewsBuilt) return;
    setTouchMode(TouchMode::ONE_BY_ONE);
    m_displayStartTime = TimeUtil::getTime();
    if (build) buildViews();
    m_viewsBuilt = true;
}

bool CutInLayer::init() {
    // CoreLayer::init makes its colour layer through the virtual initWithColor and then builds
    // the views itself: the once block must wait, or buildViews runs twice and a subclass adds
    // its pictures twice.
    m_inCoreInit = true;
    const bool made = CoreLayer::init();
    // Cleared before the result is looked at, so a failed init does not leave the flag set and
    // keep a later initWithColor from building the views.
    m_inCoreInit = false;
    if (!made) return false;
    initOnce(false);
    return true;
}

bool CutInLayer::initWithColor(const engine::Color4B& colour, float width, float height) {
    if (!LayerColor::initWithColor(colour, width, height)) return false;
    if (!m_inCoreInit) initOnce(true);
    return true;
}

bool CutInLayer::initWithColor(const engine::Color4B& colour) {
    if (!LayerColor::initWithColor(colour)) return false;
    if (!m_inCoreInit) initOnce(true);
    return true;
}

void CutInLayer::start() {
    CoreLayer::start();
    // Until here a tap is swallowed without closing anything.
    m_finishable = true;
    // Replaces the time taken in initOnce, so the minimum display time counts from the start and
    // not from creation.
    m_displayStartTime = TimeUtil::getTime();
    if (m_startAnimationTime > 0)
        startAnimation();
    else
        setVisible(true);
}

// Also puts the layer into the effect's first pose, so calling it moves or scales the layer at
// once. With a visible width of 1280, kEffectLeft places it at x -1280 and returns a move to 0.
// Null means no effect.
engine::FiniteTimeAction* CutInLayer::getAppearEffect() {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const float t = m_startAnimationTime;
    switch (m_appearEffectType) {
    case kEffectFade:
        return engine::FadeIn::create(t);
    case kEffectScale:
        setScale(0);
        return engine::ScaleTo::create(t, 1);
    case kEffectScaleFade:
        setScale(0.1f);
        return engine::Sequence::create(engine::FadeIn::create(t), engine::ScaleTo::create(t, 1));
    case kEffectLeft:
        setPosition(engine::Vec2(-size.width, 0));
        return engine::MoveTo::create(t, engine::Vec2(0, 0));
    case kEffectRight:
        setPosition(engine::Vec2(size.width, 0));
        return engine::MoveTo::create(t, engine::Vec2(0, 0));
    case kEffectBottom:
        setPosition(engine::Vec2(0, -size.height));
        return engine::MoveTo::create(t, engine::Vec2(0, 0));
    case kEffectTop:
        setPosition(engine::Vec2(0, size.height));
        return engine::MoveTo::create(t, engine::Vec2(0, 0));
    default:
        return nullptr;
    }
}

// The slides are relative moves from wherever the layer stands. kEffectLeft goes out by +width, on
// the side opposite to the one it came in from, while kEffectBottom goes back down.
engine::FiniteTimeAction* CutInLayer::getDisappearEffect() {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const float t = m_endAnimationTime;
    switch (m_disappearEffectType) {
    case kEffectFade:
        return engine::FadeOut::create(t);
    case kEffectScale:
        return engine::ScaleTo::create(t, 0);
    case kEffectScaleFade:
        setOpacity(0);
        return engine::Sequence::create(engine::FadeOut::create(t), engine::ScaleTo::create(t, 0));
    case kEffectLeft:
        return engine::MoveBy::create(t, engine::Vec2(size.width, 0));
    case kEffectRight:
        return engine::MoveBy::create(t, engine::Vec2(-size.width, 0));
    case kEffectBottom:
        return engine::MoveBy::create(t, engine::Vec2(0, -size.height));
    case kEffectTop:
        return engine::MoveBy::create(t, engine::Vec2(0, size.height));
    default:
        return nullptr;
    }
}

void CutInLayer::startAnimation() {
    // The reset must come before getAppearEffect, which may move the layer off screen as its
    // starting point.
    setPosition(engine::Vec2(0, 0));
    engine::FiniteTimeAction* effect = getAppearEffect();
    setVisible(true);
    if (effect) runAction(effect);
}

void CutInLayer::finish() {
    // A second finish (a tap and the timeline's own end) must not report twice.
    if (m_closing) return;
    m_closing = true;
    m_finishable = false;
    if (m_endAnimationTime > 0)
        endAnimation();
    else
        dispose();
}

void CutInLayer::endAnimation() {
    // The order matters: effect, then callback, then removal, so the owner is told while the layer
    // still exists. With no effect the sequence still holds the dispose step.
    std::vector<engine::FiniteTimeAction*> steps;
    if (engine::FiniteTimeAction* effect = getDisappearEffect()) steps.push_back(effect);
    if (m_completeCallback) steps.push_back(engine::CallFunc::create([this] { executeCompleteFunc(); }));
    steps.push_back(engine::CallFunc::create([this] { dispose(); }));
    runAction(engine::Sequence::create(steps));
}

void CutInLayer::executeCompleteFunc() {
    if (m_completeCallback) m_completeCallback(0);
}

void CutInLayer::dispose() {
    // Removing may free the layer: keep it until the call returns.
    retain();
    stopAllActions();
    removeAllChildren();
    removeFromParentAndCleanup(true);
    release();
}

void CutInLayer::finishDelayHandler(float) {
    finish();
}

bool CutInLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    m_touching = true;
    return true;
}

void CutInLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    m_touching = false;
    // Clearing the flag below makes further taps fall out here, so a waiting finish is scheduled
    // once.
    if (!m_finishable) return;
    m_finishable = false;
    // With the minimum at 0.7, a tap 0.3 after the start waits another 0.4; a tap at 0.9 finishes
    // at once. If finish() is called directly during the wait, the delayed call returns at
    // m_closing.
    const double shown = TimeUtil::getTime() - m_displayStartTime;
    if (shown < m_minimumDispTime)
        scheduleOnce([this](float dt) { finishDelayHandler(dt); },
                     static_cast<float>(m_minimumDispTime - shown), "finishDelayHandler");
    else
        finish();
}
