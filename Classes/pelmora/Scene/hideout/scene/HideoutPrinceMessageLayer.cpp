/*
 * Runs the life of a message overlay: entering installs the touch listener, builds the picture and
 * line between the subclass hooks, and starts the fade-in that ends in afterFadeIn(). The subclass
 * supplies the line through voice() and may skip the setup through setsUp(). Touch handling works
 * on the picture made at entry, while the cancel button and the back key both end in the one-time
 * hand-over to the opener. Leaving the scene removes the listener again.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessageLayer.h"

#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessage.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"

HideoutPrinceMessageLayer::~HideoutPrinceMessageLayer() = default;

bool HideoutPrinceMessageLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                          engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

bool HideoutPrinceMessageLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void HideoutPrinceMessageLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Made anew on each entry, as onExit() drops it; the lambdas capture this, so the listener
    // must not outlast the layer.
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // Swallowing covers just the touches that onPrinceTouchBegan() claims by returning true; for
    // the ones it declines, it stops the event itself.
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onPrinceTouchBegan(t, e);
    };
    _touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onPrinceTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    if (setsUp()) {
        // This hook comes before voice(), so a subclass can prepare what its line depends on. The
        // line is fetched once, so that face and text belong together.
        beforeSetup();
        const MVoice line = voice();
        _prince = hideoutmessage::createPrincePicture(*this, line.charaFaceId);
        hideoutmessage::createMessageLine(*this, line.voiceText);
        afterSetup();
    }
    // If no picture exists, afterFadeIn() runs at once, still inside onEnter().
    hideoutmessage::fadeIn(_prince, [this] { afterFadeIn(); });
}

void HideoutPrinceMessageLayer::onExit() {
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
    _touchListener = nullptr;
    PelmoraCoreLayer::onExit();
}

bool HideoutPrinceMessageLayer::onPrinceTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The room underneath never gets these touches.
    if (event) event->stopPropagation();
    // Returning false also means that no touch-ended call follows, so the picture keeps its scale.
    if (!_isInputEnabled || !_prince || !touch) return false;
    // The hit box is worked out in the parent's space, which is why the touch is converted there
    // too. A 200 x 300 picture at scale 1.1 gives 220 x 330; with a centred anchor the box starts
    // 110 left of and 165 below its position.
    const engine::Size size = _prince->getContentSize() * _prince->getScale();
    const engine::Vec2 origin(_prince->getPositionX() - size.width * _prince->getAnchorPoint().x,
                              _prince->getPositionY() - size.height * _prince->getAnchorPoint().y);
    engine::Node* parent = _prince->getParent() ? _prince->getParent() : this;
    if (!engine::Rect(origin, size).containsPoint(parent->convertToNodeSpace(touch->getLocation())))
        return false;
    // The hearts are optional: without the node or the particle file the touch still counts. The
    // particle removes itself when finished, so repeated touches don't pile up nodes.
    if (engine::Node* hearts = getObject("_touchParticleNode")) {
        if (auto* particle = engine::ParticleSystemQuad::create("images/effects/particles/pd_heart.plist")) {
            particle->setPosition(hearts->convertToNodeSpace(touch->getLocation()));
            particle->setAutoRemoveOnFinish(true);
            hearts->addChild(particle);
        }
    }
    // A slight shrink from the resting 1.1, undone by onPrinceTouchEnded().
    _prince->runAction(engine::ScaleTo::create(0.1f, 1.075f));
    PelmoraSoundManager::getInstance()->playSE("11005", false, 0.0f);
    return true;
}

void HideoutPrinceMessageLayer::onPrinceTouchEnded(engine::Touch*, engine::Event*) {
    if (_prince) _prince->runAction(engine::ScaleTo::create(0.1f, 1.1f));
}

void HideoutPrinceMessageLayer::keyBackClicked(engine::Event* event) {
    if (event) event->stopPropagation();
    // By default this acts as a touch-up-inside on cancel, so the key too does nothing while input
    // is off.
    backKey();
}

void HideoutPrinceMessageLayer::pressedCancel(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!acts(event)) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // The layer is taken off its parent before cancelCallback runs, so the opener can put up the
    // next overlay without this one still in the way.
    hideoutmessage::handOver(cancelCallback, this, true);
}

void HideoutPrinceMessageLayer::runTimeline(const char* name) {
    if (engine::LayoutAnimationManager* manager = getAnimationManager())
        manager->runAnimationsForSequenceNamed(name);
}
