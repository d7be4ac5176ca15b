/*
 * Plays the handing over of a gift as a chain of named timelines, ending in a detail popup and
 * finishCallback. onEnter() picks one of two ways in: the room way waits for the prince's fade and
 * then a touch, while the date way starts "PresentAnimation" directly. Both meet in
 * completedAnimationSequenceNamed(), which opens the popup once that timeline ends. isDatePresent
 * must therefore be set before the layer enters the scene, and _presentItemId before the item
 * picture or popup is set up. _isInputEnabled lets a touch through once, and only after the fade.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutPresentAnimationLayer.h"

#include <cstring>

#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceMessage.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
void runTimelineOf(HideoutPresentAnimationLayer* layer, const char* name) {
    if (engine::LayoutAnimationManager* manager = layer->getAnimationManager())
        manager->runAnimationsForSequenceNamed(name);
}
} // namespace

HideoutPresentAnimationLayer* HideoutPresentAnimationLayer::create() {
    return engine::createAutoreleased<HideoutPresentAnimationLayer>();
}

HideoutPresentAnimationLayer* HideoutPresentAnimationLayer::createFromCcb() {
    return dynamic_cast<HideoutPresentAnimationLayer*>(PartsBase::loadUI(kLayout));
}

HideoutPresentAnimationLayer::~HideoutPresentAnimationLayer() = default;

// A null name is turned down here, before the base class gets to see it.
bool HideoutPresentAnimationLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                             engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

bool HideoutPresentAnimationLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void HideoutPresentAnimationLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Every touch is the overlay's; the room underneath never gets one.
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onOverlayTouchBegan(t, e);
    };
    // Registered before the branch below, so touches are held back in both ways in, also while the
    // prince is still fading in.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    if (isDatePresent) {
        showDatePresent();
        return;
    }
    setup();
    // Input opens only when the fade has finished; until then a touch is taken but starts nothing.
    hideoutmessage::fadeIn(_prince, [this] {
        runTimelineOf(this, "PresentSpeak");
        _isInputEnabled = true;
    });
}

// onEnter() makes a new listener each time, so the old one is removed and released here; otherwise
// a layer entering again would leave two registered.
void HideoutPresentAnimationLayer::onExit() {
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
    _touchListener = nullptr;
    PelmoraCoreLayer::onExit();
}

void HideoutPresentAnimationLayer::setup() {
    runTimelineOf(this, "Default");
    const MVoice voice = HideoutWork::getCurrentCharacterPresentVoiceMaster();
    _prince = hideoutmessage::createPrincePicture(*this, voice.charaFaceId);
    hideoutmessage::createMessageLine(*this, voice.voiceText);
    // A line without a voice file still shows its text; only the sound is left out.
    if (!voice.voiceFileId.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    // The id is copied before the manager is told to reset its received gift. The picture below
    // and the popup later both work from this copy.
    _presentItemId = replies->presentItemId;
    replies->resetReceivedGiftItemId();
    setupItemImage(kItemObjectType);
}

void HideoutPresentAnimationLayer::setupItemImage(int objectType) {
    setImg("_presentItemSprite",
           PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(objectType), _presentItemId));
}

void HideoutPresentAnimationLayer::setupTransparentItemImage(int objectType) {
    setImg("_presentItemSprite", PelmoraResourceUtil::getObjectTransparentImagePath(
                                     static_cast<GameObjectType>(objectType), _presentItemId));
}

// Closing the input first makes this a one-shot: a second tap or back press during the animation
// neither restarts it nor plays the sound again.
void HideoutPresentAnimationLayer::touchAction() {
    if (!_isInputEnabled) return;
    _isInputEnabled = false;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    runTimelineOf(this, "PresentAnimation");
}

// Returns true even when touchAction() ignores the touch. Claiming it is what makes the listener
// swallow it, so the nodes below stay untouched during the fade and the animation too.
bool HideoutPresentAnimationLayer::onOverlayTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    if (event) event->stopPropagation();
    touchAction();
    return true;
}

// The back key counts as a tap on the present, not as a way out. After a date _isInputEnabled
// stays false, so the key does nothing here.
void HideoutPresentAnimationLayer::keyBackClicked(engine::Event* event) {
    if (!_isInputEnabled) return;
    if (event) event->stopPropagation();
    touchAction();
}

void HideoutPresentAnimationLayer::showDatePresent() {
    const std::shared_ptr<HideoutRewardDto>& present =
        HideoutApiResponseManager::getInstance()->datePresentDto;
    // An objectId of 0 is treated like a missing present.
    if (!present || present->objectId == 0) {
        // Nothing to hand over: end rather than hold the screen under an overlay for good.
        engine::log(engine::LogLevel::Error, "HideoutPresentAnimationLayer: no date present to show");
        hideoutmessage::handOver(finishCallback, this, true);
        return;
    }
    // The id has to be stored first, because the picture path is built from _presentItemId.
    _presentItemId = present->objectId;
    setupTransparentItemImage(present->objectType);
    runTimelineOf(this, "PresentAnimation");
}

// The ends of "Default", "PresentSpeak" and "PresentPopup" also differ from this name and are
// ignored; only the end of "PresentAnimation" moves the overlay on.
void HideoutPresentAnimationLayer::completedAnimationSequenceNamed(const char* name) {
    if (!name || std::strcmp(name, "PresentAnimation") != 0) return;
    runTimelineOf(this, "PresentPopup");
    displayGiftDetailPopup([this] { hideoutmessage::handOver(finishCallback, this, true); });
}

// The callback runs in every outcome: when the popup closes, or at once when it cannot be created
// or the date present does not fit. The overlay relies on this to end, since its finish is handed
// over from there.
void HideoutPresentAnimationLayer::displayGiftDetailPopup(std::function<void()> callback) {
    HideoutGiftDetailPopup* popup = HideoutGiftDetailPopup::createFromCcb();
    if (!popup) {
        if (callback) callback();
        return;
    }
    if (isDatePresent) {
        const std::shared_ptr<HideoutRewardDto>& present =
            HideoutApiResponseManager::getInstance()->datePresentDto;
        // The present is read again from the manager and may have changed since showDatePresent().
        // Any type other than kDatePresentObjectType skips the popup and goes straight to the
        // callback.
        if (!present || present->objectType != kDatePresentObjectType) {
            if (callback) callback();
            return;
        }
        popup->setDataByTransparent(_presentItemId, CCINIParserManager::getInstance()->getCNLang("03145"),
                                    static_cast<GameObjectType>(present->objectType), "", false);
    } else {
        popup->setData(_presentItemId, false);
    }
    // Set before open(), so the popup already knows how to end the overlay when it is closed.
    popup->callbackOnClose = std::move(callback);
    addChild(popup, kPopupZOrder);
    popup->open();
}
