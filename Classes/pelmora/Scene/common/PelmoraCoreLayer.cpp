/*
 * Gives screens their shared behaviour: touch filtering, the date-change watch, delayed scene
 * changes, answers to request events, and one standard popup at a time. A failed request enters at
 * eventConnectionError, which either re-sends it silently or opens a popup whose buttons re-send,
 * close or go to the title. The popup methods share currentPopup and the two back-key flags, which
 * hidePopup resets. Moves that need portrait pass through changeSceneWithRotationCheck, which may
 * wait for a ROTATED event. Listeners live from onEnter to onExit, and a maintenance notice that
 * comes during the enter transition is held until it ends.
 */
#include "Classes/pelmora/Scene/common/PelmoraCoreLayer.h"

#include <cstdlib>

#include "Classes/pelmora/logic/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/sound/AppSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

using engine::CallFunc;

namespace {

constexpr const char* kMainFont = "fonts/ModeMinAStd-B.ttf";
const engine::Color3B kMainColour(64, 38, 0);
constexpr float kDeferDelay = 1.0f;
constexpr float kMoveDelay = 0.1f;

// The hook is a function-local static, built on first use and returned by reference, so
// setTerminateHook can replace it at any moment and for all layers at once. The default ends the
// process with a failure code.
std::function<void(const char*)>& terminateHook() {
    static std::function<void(const char*)> hook = [](const char* reason) {
        engine::log(engine::LogLevel::Error, "ending the application: %s", reason);
        std::exit(EXIT_FAILURE);
    };
    return hook;
}

std::string text(const char* key) { return CCINIParserManager::getInstance()->getCNLang(key); }

void changeTo(int sceneType, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

}  // namespace

void PelmoraCoreLayer::setTerminateHook(std::function<void(const char*)> hook) { terminateHook() = std::move(hook); }

PelmoraCoreLayer* PelmoraCoreLayer::create() { return engine::createAutoreleased<PelmoraCoreLayer>(); }

PelmoraCoreLayer::PelmoraCoreLayer() = default;
PelmoraCoreLayer::~PelmoraCoreLayer() = default;

// --- entering and leaving ---

void PelmoraCoreLayer::onEnter() {
    CoreLayer::onEnter();
    setAnimationManager();
    ApplicationManager::getInstance()->setWaitManager(this);

    // Only the first finger reaches the screen unless the screen allows more.
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // True claims the touch, and a claimed touch is swallowed before it gets any further. With
        // multiTouchAllowed off, finger 0 passes and finger 1 is stopped here; with it on, nothing
        // is claimed.
        return !multiTouchAllowed && touch->getID() > 0;
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(touchListener, -1);

    // The test keeps a repeated enter from adding a second listener. After onChangeDate or onExit
    // the pointer is null again, so the next enter adds a fresh one.
    if (!changeDateListener) {
        changeDateListener = engine::EventListenerCustom::create("ConfigBase_EventChangeDate",
                                                                 [this](engine::EventCustom*) { onChangeDate(); });
        getEventDispatcher()->addEventListenerWithFixedPriority(changeDateListener, 1);
    }
}

void PelmoraCoreLayer::onEnterTransitionDidFinish() {
    m_enterTransitionFinished = true;
    // A maintenance notice came during the transition. The move is made now, after a short delay,
    // and the base class's handling of the finished transition is skipped because the screen is
    // being left.
    if (maintenancePending) {
        maintenancePending = false;
        runAction(engine::Sequence::create(engine::DelayTime::create(kMoveDelay),
                                           CallFunc::create([this] { moveMaintenenceScene(); })));
        return;
    }
    CoreLayer::onEnterTransitionDidFinish();
}

void PelmoraCoreLayer::onExit() {
    // From here on a maintenance notice is held again instead of changing the scene at once.
    m_enterTransitionFinished = false;
    if (changeDateListener) {
        getEventDispatcher()->removeEventListener(changeDateListener);
        changeDateListener = nullptr;
    }
    if (touchListener) {
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener = nullptr;
    }
    CoreCCBLayer::onExit();
}

void PelmoraCoreLayer::onChangeDate() {
    // Removed first, so that further date changes during this visit do not ask for another popup.
    if (changeDateListener) {
        getEventDispatcher()->removeEventListener(changeDateListener);
        changeDateListener = nullptr;
    }
    // The name "ChangeDate" matters: popupCompleteClose looks for it and goes to the title, so
    // dismissing the popup with the back key leads there as well as the button.
    viewSingleButtonPopup(text("00019"), text("10001"), CallFunc::create([this] {
                              changeSceneWithRotationCheck([] { changeTo(kSceneAppTop); });
                          }),
                          "ChangeDate");
}

// --- deferred scene changes ---

void PelmoraCoreLayer::deferChange(std::function<void()> change) {
    // Only the newest change requested on this layer survives.
    stopAllActions();
    // The stop above covers every action on this layer, not just an earlier deferred change; a
    // delayed maintenance move or a queued silent re-send is dropped too.
    runAction(engine::Sequence::create(engine::DelayTime::create(kDeferDelay), CallFunc::create(std::move(change))));
}

void PelmoraCoreLayer::waitrunWithScene(const SceneBuildInfo& info) {
    // The info is captured by value, because the caller's reference may be gone when the delay of
    // one second ends.
    deferChange([info] { ApplicationManager::getInstance()->runWithSceneExec(info); });
}
void PelmoraCoreLayer::waitchangeScene(const SceneBuildInfo& info) {
    deferChange([info] { ApplicationManager::getInstance()->changeSceneExec(info); });
}
void PelmoraCoreLayer::waitPushScene(const SceneBuildInfo& info) {
    deferChange([info] { ApplicationManager::getInstance()->pushSceneExec(info); });
}
void PelmoraCoreLayer::waitPopScene() {
    deferChange([] { ApplicationManager::getInstance()->popSceneExec(); });
}
void PelmoraCoreLayer::waitChangePreviousScene() {
    deferChange([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// --- request events ---

void PelmoraCoreLayer::eventConnectionRetryNotify(engine::Ref* config, bool flag) {
    retryNotifyRequest = config;
    // Read in eventConnectionError, where it decides what the title button and the back key do.
    retryNotifyFlag = flag;
}

void PelmoraCoreLayer::eventConnectionUpdateResource() {
    // Scheduled rather than called, so the request's event handler returns before the scene starts
    // to change.
    scheduleOnce([this](float dt) { toResourceDownloadPage(dt); }, kMoveDelay, "toResourceDownloadPage");
}

void PelmoraCoreLayer::eventConnectionUpdateMaster(bool flag) {
    viewSingleButtonPopup(text("00196"), text("10001"), CallFunc::create([this, flag] {
                              if (flag)
                                  scheduleOnce([this](float dt) { toAppTopPage(dt); }, kMoveDelay, "toAppTopPage");
                              else
                                  scheduleOnce([this](float dt) { toAppTopPageWithoutUserDataLoading(dt); },
                                               kMoveDelay, "toAppTopPageWithoutUserDataLoading");
                          }),
                          "MasterDataUpdate");
}

void PelmoraCoreLayer::eventConnectionUpdateApplication() {
    // This variant also turns the back key off, so the popup cannot be dismissed that way.
    viewSingleButtonPopup_SysBtnDisable2(text("10078"), text("10079"), CallFunc::create([] {
                                             engine::log(engine::LogLevel::Info, "opening the application update page");
                                         }),
                                         "ApplicationUpdate");
    PopupButton::set_DoNowDeleteCallBack(true);
}

void PelmoraCoreLayer::eventConnectionMaintenance(engine::ValueMap) {
    // The scene is changed at once only when the enter transition is over. Until then the notice
    // is just remembered, and onEnterTransitionDidFinish acts on it.
    if (m_enterTransitionFinished) {
        changeSceneWithRotationCheck([] { changeTo(kSceneMaintenance); });
        return;
    }
    maintenancePending = true;
}

// --- failures ---

bool PelmoraCoreLayer::isRequestRetriable(const std::string& apiPath) {
    // The switch counts as on when it is not configured. With it off, no path is retriable and the
    // list is not read.
    if (!PelmoraAppConfig::getAsBool(APP_CONFIG_CLIENT_AUTO_RETRY, true)) return false;
    const std::string list = PelmoraAppConfig::getAsString(APP_CONFIG_DO_NOT_RETRY_API, "");
    std::size_t from = 0;
    // The bound includes the size itself, so an empty list makes one harmless pass: the piece is
    // empty, from becomes 1 and the loop ends. For "a,b" the pieces start at 0 and 2, then from is
    // 4, past the size of 3.
    while (from <= list.size()) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        const std::string piece = list.substr(from, comma - from);
        // The entry is searched for the path, not the path for the entry. An entry
        // "gacha/play/playGacha" therefore also bars the shorter path "gacha/play", while an entry
        // "gacha/play" does not bar the longer one. Empty pieces, as from a doubled comma, are
        // skipped.
        if (!piece.empty() && piece.find(apiPath) != std::string::npos) return false;
        from = comma + 1;
    }
    return true;
}

bool PelmoraCoreLayer::isRequestRetriableCheckGachaString(const std::string& apiPath) {
    // True only for this one path, and only when silent retry is barred for it;
    // eventConnectionError uses it to take away the retry button.
    return !isRequestRetriable(apiPath) && apiPath == "gacha/play/playGacha";
}

bool PelmoraCoreLayer::isRequestRetriableCheckString(const std::string& apiPath) {
    return !isRequestRetriable(apiPath) && apiPath == "quest/battle/finish";
}

bool PelmoraCoreLayer::isResponseHashCheckError(engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (!config) return false;
    const int error = config->getErrorCode();
    // Both parts must hold: result 2 together with one of the two error codes. Either error code
    // under another result is handled as an ordinary failure.
    return config->getResultCode() == 2 && (error == 12047 || error == 12048);
}

std::string PelmoraCoreLayer::getApiErrorMsg(engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // Empty for an object that is not a ConfigBase. The caller takes an empty message as the sign
    // to use the general text from the other overload.
    if (!config) return "";
    std::string message = config->getErrorMSG();
    engine::log(engine::LogLevel::Info, "errorMsg = %s", message.c_str());
    return message;
}

std::string PelmoraCoreLayer::getApiErrorMsg(const std::string&, int, int) { return text("00137"); }

void PelmoraCoreLayer::playDecideSE() { AppSoundManager::getInstance()->playSE("11001", false); }

void PelmoraCoreLayer::sendRetry(engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (!config) return;
    // The request keeps the delegate it was sent with, so a data loader or a login
    // sequence that sent it continues its own flow; only an orphan comes to the screen.
    if (!config->getDelegate()) config->setDelegate(this);
    config->setRetryFlg(true);
    config->retryRequest();
}

CallFunc* PelmoraCoreLayer::closeAction() {
    return CallFunc::create([this] {
        playDecideSE();
        // False says this is not the back key, so the popup closes even while the back key is
        // disabled.
        hidePopup(false);
    });
}

CallFunc* PelmoraCoreLayer::closeToTitleAction() {
    return CallFunc::create([this] {
        playDecideSE();
        hidePopup(false);
        changeTo(kSceneAppTop);
    });
}

CallFunc* PelmoraCoreLayer::silentCloseAction() {
    return CallFunc::create([this] { hidePopup(false); });
}

CallFunc* PelmoraCoreLayer::retryAction(engine::Ref* request) {
    // The callback holds a counted reference, which keeps the request alive for as long as the
    // popup may wait for a press.
    engine::RefPtr<engine::Ref> held(request);
    return CallFunc::create([this, held] {
        playDecideSE();
        // lastErrorCode is read when the button is pressed, not when the action is built. The line
        // is changed before the re-send so that the new attempt uses it.
        if (lastErrorCode == 4) ConfigAllFileData::getInstance()->changeNextLine();
        // Closed before the re-send: createPopup refuses a new popup while one is open, so a quick
        // second failure would otherwise show nothing.
        hidePopup(false);
        if (held) sendRetry(held.get());
    });
}

void PelmoraCoreLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // Without a request object there are no codes to read and nothing to re-send, so the event
    // ends in the log.
    if (!config) {
        engine::log(engine::LogLevel::Error, "PelmoraCoreLayer: error event without a request object (%s)",
                    apiPath.c_str());
        return;
    }
    const bool loginAble = config->getLoginAble();
    const bool closeAble = config->getCloseAble();
    const bool retryAble = config->getRetryAble();
    const std::string titleLabel = text("10075");
    const std::string retryLabel = text("10076");

    // Tested ahead of all other cases, since this failure offers neither retry nor close: its one
    // button runs the terminate hook.
    if (isResponseHashCheckError(request)) {
        viewSingleButtonPopup(text("00185"), text("10001"),
                              CallFunc::create([] { terminateHook()("ResponseHashCheckError"); }),
                              "PopupResponseHashCheckError");
        return;
    }
    const int resultCode = config->getResultCode();
    const int errorCode = config->getErrorCode();
    std::string message = getApiErrorMsg(request);
    // The request's own message wins; the general text fills in when it has none.
    if (message.empty()) message = getApiErrorMsg(apiPath, resultCode, errorCode);
    // Stored before the popups are built, because the button callbacks and the test for 21 below
    // read the member and not the local.
    lastErrorCode = errorCode;

    if (resultCode == 10001) {
        viewSingleButtonPopup(message, text("00187"), CallFunc::create([] {
                                  AppSoundManager::getInstance()->playSE("11001", false);
                                  // Dropping the quest suspend data belongs to the save-data service.
                                  changeTo(kSceneScoreModeUltimateMain);
                              }),
                              "pelmora-popup-20003");
        return;
    }

    CallFunc* toTitle = CallFunc::create([this] {
        playDecideSE();
        changeTo(kSceneAppTop);
    });
    CallFunc* close = closeAction();
    CallFunc* retry = retryAction(request);

    // Any result other than 4 is answered with a popup straight away. Result 4 goes on to the
    // silent re-sends further down.
    if (resultCode != 4) {
        CallFunc* first = toTitle;
        CallFunc* third = retry;
        bool returnToTitle = true;
        if (errorCode == 20001 || lastErrorCode == 21) {
            // For these two codes the third button closes the popup and does not send the request
            // again.
            third = close;
        } else if (!retryNotifyFlag) {
            // Without a retry notice, the title button also moves to the next line after error 4,
            // and returnToTitle turns false, so the back key merely closes the popup.
            first = CallFunc::create([this] {
                playDecideSE();
                if (lastErrorCode == 4) ConfigAllFileData::getInstance()->changeNextLine();
                changeTo(kSceneAppTop);
            });
            returnToTitle = false;
        }
        viewTrebleButtonPopup(message, titleLabel, first, loginAble, text("10077"), close, closeAble, retryLabel,
                              third, retryAble, "", returnToTitle);
        return;
    }

    // No usable reply: up to three silent re-sends, each on the next line.
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    bool showRetry = true;
    if (isRequestRetriable(apiPath)) {
        // While a line change is still allowed, the attempt is counted, the line switched and the
        // request sent again with no popup. Once the limit is reached, the count is reset for the
        // next failure and the popup below appears.
        if (lines->canChangeLine()) {
            lines->addChangeLinesTimes();
            lines->changeNextLine();
            // This clears whatever the layer is running, including a deferred scene change, before
            // the re-send is queued.
            stopAllActions();
            engine::RefPtr<engine::Ref> held(request);
            // Run as an action, so the re-send starts after this error handler has returned; held
            // keeps the request alive until then.
            runAction(CallFunc::create([this, held] { sendRetry(held.get()); }));
            return;
        }
        lines->resetChangeLineTimes();
    } else if (isRequestRetriableCheckGachaString(apiPath)) {
        if (errorCode == 20001) lines->changeNextLine();
        lines->resetChangeLineTimes();
        // The popup for this path has no retry button, whatever the request's own retryAble says.
        showRetry = false;
    } else {
        // Other barred paths are not re-sent silently, but the line is switched now so that a
        // press on retry goes out on the next one.
        lines->changeNextLine();
        lines->resetChangeLineTimes();
    }
    // showRetry decides on the third button here, where the popup for other results uses
    // retryAble. The back key leads to the title.
    viewTrebleButtonPopup(message, titleLabel, toTitle, loginAble, text("10077"), close, closeAble, retryLabel, retry,
                          showRetry, "", true);
}

// --- standard popups ---

PelmoraPopupBase* PelmoraCoreLayer::createPopup() {
    if (!popupAllowed) return nullptr;
    // The popup already open wins. A later one is dropped, not queued, and its callbacks do not
    // run; the view methods rely on the null result for this.
    if (currentPopup && currentPopup->isOpen()) return nullptr;
    if (currentPopup) {
        // A closing popup is replaced at once, without its close hook.
        currentPopup->removeAllChildren();
        currentPopup->removeFromParentAndCleanup(true);
        currentPopup = nullptr;
    }
    PelmoraPopupBase* popup = PelmoraPopupBase::create();
    if (!popup) return nullptr;
    popup->initPopup();
    // The popup reports back through these two actions. The close action leads to
    // popupCompleteClose, which removes the popup and frees the slot.
    popup->setCallback(CallFunc::create([this] { popupCompleteOpen(); }),
                       CallFunc::create([this] { popupCompleteClose(); }));
    currentPopup = popup;
    return popup;
}


void PelmoraCoreLayer::viewSingleButtonPopup(std::string message, std::string buttonLabel, CallFunc* callback,
                                             std::string name) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return;
    popup->setName(name);
    popup->addItemString(message, kMainColour, kMainFont, 12);
    popup->addItemButtonGroupSettingsDefault({buttonLabel, "", callback});
    addChild(popup, kPopupZOrder);
    popup->open();
}

void PelmoraCoreLayer::viewSingleButtonPopup_SysBtnDisable2(std::string message, std::string buttonLabel,
                                                            CallFunc* callback, std::string name) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return;
    popup->setName(name);
    popup->addItemString(message, kMainColour, kMainFont, 12);
    popup->addItemButtonGroupSettingsDefault({buttonLabel, "", callback});
    addChild(popup, kPopupZOrder);
    // Set only once a popup has been created. Setting it before the null check would lock the back
    // key for a different popup that is still open.
    backKeyDisabled = true;
    popup->open();
}

void PelmoraCoreLayer::viewTrebleButtonPopup(std::string message, std::string firstLabel, CallFunc* firstCallback,
                                             bool showFirst, std::string secondLabel, CallFunc* secondCallback,
                                             bool showSecond, std::string thirdLabel, CallFunc* thirdCallback,
                                             bool showThird, std::string name, bool returnToTitle) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return;
    popup->setName(name);
    popup->addItemString(message, kMainColour, kMainFont, 12);
    // Hidden buttons are left out of the list altogether, so the remaining ones move up and the
    // group holds zero to three.
    std::vector<PopupCustomBtnSetting> buttons;
    if (showFirst) buttons.push_back({firstLabel, "images/ui/btn_00004.png", firstCallback});
    if (showSecond) buttons.push_back({secondLabel, "images/ui/btn_00005.png", secondCallback});
    if (showThird) buttons.push_back({thirdLabel, "images/ui/btn_00005.png", thirdCallback});
    // Three buttons are made narrower to fit side by side: 3 x 100 is 300 wide, close to the 280
    // of 2 x 140.
    const engine::Size size = buttons.size() == 3 ? engine::Size(100, 43) : engine::Size(140, 43);
    popup->addItemButtonGroupSettings(buttons, size);
    addChild(popup, kPopupZOrder);
    // Like the back-key lock, this is set after the null check, so a refused popup does not change
    // how the open one reacts.
    backKeyReturnsToTitle = returnToTitle;
    popup->open();
}

void PelmoraCoreLayer::hidePopup(bool byBackKey) {
    if (!currentPopup || !currentPopup->isOpen()) return;
    // Only the back key is refused; a button that calls with false still closes the popup.
    if (byBackKey && backKeyDisabled) {
        engine::log(engine::LogLevel::Info, "安卓系统键已被禁用");
        return;
    }
    // Cleared on the way out, so that the next popup starts with a working back key.
    backKeyDisabled = false;
    // For popups with these names, closing counts as pressing their single button. Dismissing
    // "PopupResponseHashCheckError" with the back key therefore still runs the terminate hook, and
    // "MasterDataUpdate" still schedules its move to the title.
    static const char* const pressOnClose[] = {"ApplicationUpdate", "ResouceUpdate",          "MasterDataUpdate",
                                               "PopupGoTitle",      "PopupLoadGameDataError", "PopupResponseHashCheckError"};
    PelmoraPopupBase* popup = currentPopup;
    for (const char* n : pressOnClose) {
        if (popup->getName() == n) {
            popup->execSingleButtonPressed();
            break;
        }
    }
    // The button's callback may itself have removed or replaced the popup. The local pointer would
    // then be stale, so it is compared with the member before it is used again.
    if (currentPopup != popup) return;
    if (byBackKey && backKeyReturnsToTitle) changeTo(kSceneAppTop);
    // Reset after use, since viewSingleButtonPopup does not set the flag and would inherit it from
    // the popup before.
    backKeyReturnsToTitle = false;
    popup->close();
}

void PelmoraCoreLayer::popupCompleteClose() {
    if (!currentPopup) return;
    // Copied out first, because removing the popup from its parent may destroy it. The member is
    // cleared before the scene change, which then finds no popup left.
    const std::string name = currentPopup->getName();
    currentPopup->removeAllChildren();
    currentPopup->removeFromParentAndCleanup(true);
    currentPopup = nullptr;
    if (name == "ChangeDate") changeSceneWithRotationCheck([] { changeTo(kSceneAppTop); });
}

// --- scene moves ---

namespace {
bool isLandscape() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Without a view the answer is portrait, as it is for a square frame. A frame of 960 x 640
    // counts as landscape.
    if (!view) return false;
    const engine::Size frame = view->getFrameSize();
    return frame.width > frame.height;
}
}  // namespace

void PelmoraCoreLayer::changeSceneWithRotationCheck(std::function<void()> change) {
    // In portrait the change runs immediately, inside this call. In landscape the layer is hidden
    // and the change runs when ROTATED arrives, so callers cannot assume that it has happened on
    // return.
    if (!isLandscape()) {
        change();
        return;
    }
    setVisible(false);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("ROTATED", [change](engine::EventCustom*) {
        // Makes the listener one-shot: a later rotation must not repeat the change. Removal goes
        // by event name, so it covers every listener for ROTATED, including one left by an earlier
        // request.
        engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners("ROTATED");
        if (auto* app = engine::Application::getInstance()) app->setClearFrameBuffer();
        change();
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(kMoveDelay), CallFunc::create([] {
                                           engine::log(engine::LogLevel::Info, "requesting portrait orientation");
                                       })));
}

void PelmoraCoreLayer::changeSceneWithRotation(std::function<void()> change) {
    // The mirror of changeSceneWithRotationCheck: here landscape changes at once and portrait
    // waits for the rotation.
    if (isLandscape()) {
        change();
        return;
    }
    setVisible(false);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("ROTATED", [change](engine::EventCustom*) {
        engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners("ROTATED");
        if (auto* app = engine::Application::getInstance()) app->setClearFrameBuffer();
        change();
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(kMoveDelay), CallFunc::create([] {
                                           engine::log(engine::LogLevel::Info, "requesting landscape orientation");
                                       })));
}

void PelmoraCoreLayer::toResourceDownloadPage(float) {
    // The download screen's parameter belongs to the title subsystem; none until it lands.
    changeSceneWithRotationCheck([] { changeTo(kSceneResourceDownload); });
}

void PelmoraCoreLayer::toAppTopPage(float) {
    // The unused float is the elapsed time that scheduleOnce passes to its callback.
    changeSceneWithRotationCheck([] { changeTo(kSceneAppTop); });
}

void PelmoraCoreLayer::toAppTopPageWithoutUserDataLoading(float) {
    changeSceneWithRotationCheck([] { changeTo(kSceneAppTop); });
}

void PelmoraCoreLayer::moveMaintenenceScene() {
    // Reached from the delayed action in onEnterTransitionDidFinish, and makes the same move as a
    // notice that arrives after the transition.
    changeSceneWithRotationCheck([] { changeTo(kSceneMaintenance); });
}
