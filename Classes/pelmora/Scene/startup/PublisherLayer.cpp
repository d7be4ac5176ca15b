/*
 * Runs the logo screen from the terms request to the next scene. onEnter() makes the layer the
 * delegate of ConfigTerms and sends the request; a reply, an error or a request that could not be
 * sent leads to playTitleCall(), which starts the voice, sets the skip button and turns the
 * screen. The screen is left by the end of a timeline or by the skip button, and _isChangingScene
 * lets just the first of the two act. onExit() gives back the delegate, the "ROTATED" listener and
 * the button.
 */
#include "Classes/pelmora/Scene/startup/PublisherLayer.h"

#include <cstring>

#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/Scene/startup/StartupVoice.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kVoiceDelay = 0.2f;

} // namespace

namespace {
// The timeline whose end leads on.
constexpr const char* kStartTimeline = "start";
constexpr const char* kSource = "Classes/pelmora/Scene/startup/PublisherLayer";
constexpr const char* kRotatedEvent = "ROTATED";

bool termsAccepted() {
    return ConfigTerms::checkTemrs();
}
} // namespace

// Returns null when init() fails, so callers must check the result. A layer that is returned is
// autoreleased and has to be retained or added to a parent to outlive the current frame.
PublisherLayer* PublisherLayer::create() {
    auto* layer = new PublisherLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Covers a layer destroyed without onExit(), such as one that create() deletes after a failed
// init().
PublisherLayer::~PublisherLayer() {
    startup::releaseMember(_skipButton);
}

void PublisherLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Set before the request goes out, because the failure branch below takes _endCallback at
    // once. Both outcomes lead to the same method: the logo goes on whether or not the terms
    // version came in.
    setEventConnectionCallback([this] { playTitleCall(); },
                               [this](std::string, engine::Ref*) { playTitleCall(); });
    if (!_terms) _terms = ConfigTerms::getInstance();
    _terms->setDelegate(this);
    // Without a terms address nothing can be asked; that counts as a failure, which goes on.
    if (ConfigTerms::API_TERMS_VERSION().empty() || !_terms->sendToTermVersion()) {
        auto end = std::move(_endCallback);
        _errorCallback = nullptr;
        if (end) end();
    }
}

void PublisherLayer::onExit() {
    // ConfigTerms is shared, so the delegate is cleared just when it is still this layer; a screen
    // that registered itself in the meantime keeps its replies.
    if (_terms && _terms->getDelegate() == this) _terms->setDelegate(nullptr);
    PelmoraCoreLayer::onExit();
    // Only our own listener: dropping every "ROTATED" listener would also drop the one a rotated
    // scene change of another layer waits on, and that change would never happen.
    if (_rotatedListener) {
        getEventDispatcher()->removeEventListener(_rotatedListener);
        _rotatedListener = nullptr;
    }
    startup::releaseMember(_skipButton);
}

void PublisherLayer::setEventConnectionCallback(std::function<void()> onEnd,
                                                std::function<void(std::string, engine::Ref*)> onError) {
    _endCallback = std::move(onEnd);
    _errorCallback = std::move(onError);
}

void PublisherLayer::eventConnectionEnd(std::string, engine::Ref*) {
    // Moved out and cleared before the call, so a second reply finds nothing to run and a callback
    // that registers a new one does not have it wiped afterwards.
    auto callback = std::move(_endCallback);
    _endCallback = nullptr;
    if (callback) callback();
}

void PublisherLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    auto callback = std::move(_errorCallback);
    _errorCallback = nullptr;
    if (callback)
        callback(apiPath, request);
    else
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void PublisherLayer::playTitleCall() {
    const bool accepted = termsAccepted();
    // A repeat count of 0 makes this a single call, 0.2 seconds from now. Before the terms are
    // accepted there is no voice, and the skip button stays hidden so that the terms scene cannot
    // be passed by.
    if (accepted)
        getScheduler()->schedule([this](float dt) { playPublisherCall(dt); }, this, 0.f, 0, kVoiceDelay,
                                 false, "playPublisherCall");
    if (_skipButton) _skipButton->setVisible(accepted);
    // An end reply leaves _errorCallback in place, so a later error can bring control here again;
    // the check keeps a second listener from being added.
    if (!_rotatedListener) {
        _rotatedListener = engine::EventListenerCustom::create(kRotatedEvent, [](engine::EventCustom*) {
            if (auto* app = engine::Application::getInstance()) app->setClearFrameBuffer();
            ApplicationManager::getInstance()->backToParentSceneExec(
                SceneBuildInfo(SCENE_PUBLISHER, nullptr));
        });
        // Registered before setOrientation() below, so an event raised by that very change is not
        // missed.
        getEventDispatcher()->addEventListenerWithFixedPriority(_rotatedListener, 1);
    }
    Screen::setOrientation(1);
}

void PublisherLayer::playPublisherCall(float) {
    startup::playRandomVoice(startup::voiceList("publisher"));
}

void PublisherLayer::completedAnimationSequenceNamed(const char* name) {
    if (_isChangingScene) return;
    // Set before the scene change is asked for: a skip tap that arrives while the change is under
    // way returns at its first line, and the same holds the other way round.
    _isChangingScene = true;
    if (!name || std::strcmp(name, kStartTimeline) != 0) {
        // A first timeline of another name would hold the logo for good: go on as "start" would.
        engine::log(engine::LogLevel::Warn, "PublisherLayer: timeline \"%s\" ended before \"start\"",
                    name ? name : "");
    }
    // Asked again here instead of reusing the value from playTitleCall(), so an answer that came
    // in while the timeline ran counts.
    if (termsAccepted()) {
        RIREMessageLayerParam param;
        param.isUseTitleConfig = false;
        param.nextSceneType = SCENE_OPENING_MOVIE;
        ApplicationManager::getInstance()->changeScene(SCENE_RIRE_MESSAAGE_ZH, param);
    } else {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TERMS, nullptr));
    }
}

void PublisherLayer::onClickedSkip(engine::Ref*, unsigned int) {
    if (_isChangingScene) return;
    _isChangingScene = true;
    startup::playConfirmSound();
    StartPelmoraLayerParameter param;
    // The title opens for a manual login: no automatic login, and the player data is loaded
    // afresh. A timing of 2 makes StartPelmoraLayer bind the resource archives when it leaves, not
    // when it enters.
    param.isAutoLogin = false;
    param.isSkipLoadData = false;
    param.isReloadUserData = true;
    param.isShowLoadingTips = true;
    param.bindResourcesTiming = 2;
    param.isCheckSdkLoginOnEnter = false;
    ApplicationManager::getInstance()->changeScene(SCENE_APP_TOP, param);
}

engine::SEL_CCControlHandler PublisherLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<PublisherLayer> kButtons[] = {
        {"onClickedSkip", &PublisherLayer::onClickedSkip},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool PublisherLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name || std::strcmp(name, "_skipButton") != 0) return false;
    // A node that does not fit is reported, yet the result stays true, because the name itself was
    // recognised.
    if (!startup::bindMember(_skipButton, node)) layoutmembers::reportAssertion(kSource, __LINE__, __func__);
    return true;
}
