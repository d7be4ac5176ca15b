/*
 * Runs a scene change as a chain of steps, each started by the end of the one before. onEnter puts
 * up the cover and starts the exit effect; its last action takes the old scene down and starts the
 * preload; a per-frame check waits for the layers; then the new scene enters and the entry effect
 * uncovers it. The step after that hands the incoming scene to the director, which makes the
 * transition leave the stage and run onExit. Both effects share one colour layer and, for an iris,
 * one mask sprite. Input stays disabled from onEnter to onExit.
 */
#include "Classes/pelmora/Scene/common/TransitionFadeCustom.h"

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {
// The additional transform is a matrix kept apart from position, scale and rotation, so it has to
// be cleared separately with null.
void resetTransform(engine::Node* n) {
    n->setPosition(0, 0);
    n->setScale(1.f);
    n->setRotation(0.f);
    n->setAdditionalTransform(nullptr);
}
} // namespace

// --- TransitionSceneCustom

void TransitionSceneCustom::onEnter() {
    // The incoming scene enters only once its resources are ready, not here.
    engine::Scene::onEnter();
    // Keeps touches and keys from reaching either scene during the change. onExit is the
    // counterpart that turns the dispatcher on again, so an override of onExit must call the base.
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    // A pushed scene stays on the director's stack: cleaned up, it would come back without
    // its actions and timers.
    _cleanupOutScene = engine::Director::getInstance()->isSendCleanupToScene();
    // This is just the early notice; the old scene's own onExit follows in changeScenes, once it
    // is covered.
    if (_outScene) _outScene->onExitTransitionDidStart();
    _finished = false;
}

void TransitionSceneCustom::onExit() {
    engine::Scene::onExit();
    // Enabled before the incoming scene hears that the transition is over, so whatever it starts
    // in that hook already finds input working.
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (_inScene) _inScene->onEnterTransitionDidFinish();
}

// The outgoing scene was cleaned up when it was taken down.
void TransitionSceneCustom::cleanup() {
    engine::Scene::cleanup();
}

void TransitionSceneCustom::visit() {
    // The scene visited first lies underneath. The null checks matter because changeScenes clears
    // _outScene halfway through, while frames are still being drawn.
    engine::Scene* first = _isInSceneOnTop ? _outScene : _inScene;
    engine::Scene* second = _isInSceneOnTop ? _inScene : _outScene;
    if (first) first->visit();
    if (second) second->visit();
    // The node itself draws nothing; its children, the cover among them, come over the scenes:
    // drawn first, the scenes would hide every fade and iris.
    engine::Scene::visit();
}

void TransitionSceneCustom::setNewScene(float) {
    // The step runs on an interval-0 timer that would fire again on the next frame. The key must
    // match the one startEntryEffect schedules with.
    unschedule("setNewScene");
    _finished = true;
    engine::Director::getInstance()->replaceScene(_inScene);
}

// --- TransitionFadeCustom

TransitionFadeCustom* TransitionFadeCustom::create(float duration, engine::Scene* scene,
                                                   const engine::Color3B& color, bool maskedExit,
                                                   bool maskedEntry) {
    auto* t = new TransitionFadeCustom();
    // Without an incoming scene the transition would crash where it hides that scene.
    if (t->initWithDuration(duration, scene, color, maskedExit, maskedEntry) && t->getInScene()) {
        t->autorelease();
        return t;
    }
    // The object hasn't been handed to the autorelease pool yet, so a plain delete is the right
    // way to end it.
    delete t;
    return nullptr;
}

TransitionFadeCustom* TransitionFadeCustom::create(float duration, engine::Scene* scene, bool maskedExit,
                                                   bool maskedEntry) {
    return create(duration, scene, engine::Color3B::BLACK, maskedExit, maskedEntry);
}

bool TransitionFadeCustom::initWithDuration(float duration, engine::Scene* scene,
                                            const engine::Color3B& color, bool maskedExit, bool maskedEntry) {
    if (engine::TransitionScene::initWithDuration(duration, scene)) {
        // Alpha 0 keeps the layer invisible until one of the effects sets its opacity.
        m_color = engine::Color4B(color.r, color.g, color.b, 0);
        m_maskedExit = maskedExit;
        m_maskedEntry = maskedEntry;
    }
    return true;
}

void TransitionFadeCustom::onEnter() {
    TransitionSceneCustom::onEnter();
    m_colorLayer = engine::LayerColor::create(m_color);
    m_mask = nullptr;
    if (m_maskedExit || m_maskedEntry) m_mask = engine::Sprite::create(kMaskImage);
    if (m_mask) {
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        m_mask->setPosition(visible.width / 2, visible.height / 2);
        // The mask is the hole in the cover: at scale 12 the iris starts wide open, and at scale 0
        // no hole is left.
        m_mask->setScale(12.f);
        engine::ClippingNode* clip = engine::ClippingNode::create(m_mask);
        clip->setAlphaThreshold(0.01f);
        // Inverted, the clip draws the colour where the mask is not. Without this the colour would
        // fill the iris and leave its surroundings open.
        clip->setInverted(true);
        clip->addChild(m_colorLayer);
        addChild(clip, 2, kCoverTag);
    } else {
        if (m_maskedExit || m_maskedEntry)
            engine::log(engine::LogLevel::Warn, "TransitionFadeCustom: no mask image %s; plain fades instead",
                        kMaskImage);
        addChild(m_colorLayer, 2, kCoverTag);
    }
    // visit draws both scenes, so the new one has to be hidden until bringIn shows it under a
    // closed cover.
    _inScene->setVisible(false);
    startExitEffect();
}

void TransitionFadeCustom::startExitEffect() {
    auto next = engine::CallFunc::create([this] { changeScenes(); });
    if (m_maskedExit && m_mask) {
        // The colour is opaque from the start because the open iris does the revealing. The steps
        // take 0.4 + 0.3 + 0.1 + 0.05 = 0.85 s, whatever _duration is.
        m_colorLayer->setOpacity(255);
        m_mask->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.4f, 0.6f),
            engine::EaseCubicActionOut::create(engine::ScaleTo::create(0.3f, 0.8f)),
            engine::ScaleTo::create(0.1f, 0.f), engine::DelayTime::create(0.05f), next));
        return;
    }
    // A mask can exist here just for the entry. Hidden, it cuts no hole in the inverted clip, so
    // the plain fade covers the whole screen.
    if (m_mask) m_mask->setVisible(false);
    m_colorLayer->setOpacity(0);
    m_colorLayer->runAction(engine::Sequence::create(engine::FadeIn::create(_duration / 2), next));
}

void TransitionFadeCustom::changeScenes() {
    if (_outScene) {
        // The order matters: the scene exits while it is still whole, is cleaned up only if the
        // director isn't keeping it, and gives up the transition's reference last. The null then
        // tells visit to skip it.
        _outScene->onExit();
        if (_cleanupOutScene) _outScene->cleanup();
        _outScene->setVisible(false);
        resetTransform(_outScene);
        _outScene->release();
        _outScene = nullptr;
    }
    // Runs with the old scene gone and before the new layers begin to load.
    if (m_betweenScenes) m_betweenScenes();
    for (engine::Node* child : _inScene->getChildren())
        if (auto* layer = dynamic_cast<PelmoraCoreLayer*>(child)) layer->startPreloadResource();
    // Checked once per frame from the next one on, until every layer is ready.
    scheduleFromNextFrame("checkReadiness", [this](float) { checkReadiness(); });
}

// Scheduled from an action's end, inside the frame's update, an interval-0 timer would still
// fire on that same frame: the step waits for the next one.
void TransitionFadeCustom::scheduleFromNextFrame(const char* key, std::function<void(float)> step) {
    // Remembers the frame of the call. Scheduled in frame 120, the step is ignored for the rest of
    // frame 120 and first runs in frame 121.
    const std::uint64_t frame = engine::Director::getInstance()->getTotalFrames();
    schedule(
        [frame, step = std::move(step)](float dt) {
            if (engine::Director::getInstance()->getTotalFrames() == frame) return;
            step(dt);
        },
        0.f, key);
}

void TransitionFadeCustom::checkReadiness() {
    ++m_readinessChecks;
    for (engine::Node* child : _inScene->getChildren()) {
        auto* layer = dynamic_cast<PelmoraCoreLayer*>(child);
        // One unfinished layer is enough to stop here; the timer stays and asks again on the next
        // frame. Children that aren't PelmoraCoreLayer never hold up the change.
        if (layer && !layer->isFinishedPreloadResource()) return;
    }
    // Without this the next frame would bring the scene in again and call its onEnter twice.
    unschedule("checkReadiness");
    bringIn();
}

void TransitionFadeCustom::bringIn() {
    _inScene->setVisible(true);
    resetTransform(_inScene);
    _inScene->onEnter();
    startEntryEffect();
}

void TransitionFadeCustom::startEntryEffect() {
    auto end = engine::CallFunc::create(
        [this] { scheduleFromNextFrame("setNewScene", [this](float dt) { setNewScene(dt); }); });
    if (m_maskedEntry && m_mask) {
        // A plain exit has hidden the mask, so it is shown again here. It starts at scale 0, fully
        // covered, and the opening takes 0.8 + 0.02 = 0.82 s.
        m_mask->setVisible(true);
        m_mask->setScale(0.f);
        m_colorLayer->setOpacity(255);
        m_mask->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.f, 0.f),
            engine::EaseCubicActionInOut::create(engine::ScaleTo::create(0.8f, 12.f)),
            engine::DelayTime::create(0.02f), end));
        return;
    }
    if (m_mask) m_mask->setVisible(false);
    m_colorLayer->setOpacity(255);
    // Each plain fade gets half the duration: with 1 s, 0.5 s to cover and 0.5 s to uncover, with
    // the wait for resources on top.
    m_colorLayer->runAction(engine::Sequence::create(engine::FadeOut::create(_duration / 2), end));
}

void TransitionFadeCustom::onExit() {
    TransitionSceneCustom::onExit();
    removeChildByTag(kCoverTag, false);
    // The cover child owned both nodes, so the pointers are cleared together with its removal.
    m_colorLayer = nullptr;
    m_mask = nullptr;
    if (m_onExitCallback) {
        // Called through a copy, so a callback that sets a new exit callback doesn't destroy the
        // function it is running in.
        auto callback = m_onExitCallback;
        callback();
    }
}
