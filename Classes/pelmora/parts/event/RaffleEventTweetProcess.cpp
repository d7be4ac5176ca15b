/*
 * Runs the share as a chain of popups, requests and web view events, in which each step starts the
 * next from a callback. A run begins in startTweetVote and goes either straight to the share popup
 * or first through the login popup, the login request and the web view. Confirming the share sends
 * the application, and its result code decides between the completion popup and an error message.
 * Every way out passes through onExitProcess, which drops listeners and scheduled steps and clears
 * the running flag. Network events that are not replies to its own two requests are handed to the
 * screen.
 */
#include "Classes/pelmora/parts/event/RaffleEventTweetProcess.h"

#include <vector>

#include "Classes/pelmora/Config/ConfigRaffle.h"
#include "Classes/pelmora/Config/ConfigRaffleApply.h"
#include "Classes/pelmora/Config/ConfigTwitterAccount.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/event/MDefaultTweetMessageDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleCommentEditPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTweetPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTwitterLoginPopup.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopups.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/OAuthWebview.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kLoginPagePath = "account/twitter-oauth/login?code=";

} // namespace

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0);
}
engine::Director* director() {
    return engine::Director::getInstance();
}

} // namespace

RaffleEventTweetProcess::RaffleEventTweetProcess(PelmoraCoreLayer* layer, ConfigRaffle* screenRaffle)
    : screen(layer), raffle(screenRaffle) {}

RaffleEventTweetProcess::~RaffleEventTweetProcess() {
    // Destroyed mid-run: no listener and no scheduled step may reach it afterwards.
    onExitProcess();
    if (applyRequest) {
        // The delegate is cleared before the release: the release only gives up this reference,
        // and a request still held elsewhere must not call back into a destroyed process.
        applyRequest->setDelegate(nullptr);
        applyRequest->release();
    }
    if (accountRequest) {
        accountRequest->setDelegate(nullptr);
        accountRequest->release();
    }
}

// Clearing defaultMessageChosen makes the next read draw a new default. An edited comment is not
// cleared and still takes precedence over that default.
bool RaffleEventTweetProcess::startTweetVote() {
    if (running) return false;
    running = true;
    defaultMessageChosen = false;
    // Without raffle data the account is treated as not linked and the login popup comes first.
    if (raffle && raffle->topPageInfo.twitterLoggedIn)
        showTweetReadyPopup();
    else
        showTwitterLoginPopup();
    return true;
}

void RaffleEventTweetProcess::showTwitterLoginPopup() {
    EventRaffleTwitterLoginPopup* popup = EventRaffleTwitterLoginPopup::createFromFile();
    // A popup that cannot be built ends the run; otherwise running would stay true and block the
    // next start.
    if (!popup) {
        cancel();
        return;
    }
    popup->setName(kLoginPopup);
    popup->setCallbackOnOk([this, popup] {
        se("11001");
        popup->close();
        requestTwitterLogin();
    });
    popup->setCallbackOnCancel([this, popup] {
        se("11002");
        popup->close();
        cancel();
    });
    openOnScreen(popup);
}

// Any earlier login request is detached before it is replaced, so a late reply to it cannot
// advance the current run.
void RaffleEventTweetProcess::requestTwitterLogin() {
    if (accountRequest) {
        accountRequest->setDelegate(nullptr);
        accountRequest->release();
    }
    accountRequest = new ConfigTwitterAccount();
    accountRequest->init();
    accountRequest->setDelegate(this);
    accountRequest->login();
    showLoading();
}

void RaffleEventTweetProcess::onReceiveLoginRequest() {
    hideLoading();
    openTwitterLoginWebview(accountRequest ? accountRequest->code : std::string());
}

void RaffleEventTweetProcess::openOnScreen(PelmoraPopupBase* popup) {
    popup->open();
    if (screen) screen->addChild(popup, kPopupZOrder);
}

// Binds one web view event to one step and remembers the listener in its slot. A listener already
// in the slot is removed first, as otherwise a second login attempt would run the step twice for
// one event. The listener captures this without holding a reference, which is why onExitProcess
// has to remove it.
void RaffleEventTweetProcess::listen(engine::EventListenerCustom*& slot, const char* event,
                                     void (RaffleEventTweetProcess::*step)(float)) {
    if (slot) director()->getEventDispatcher()->removeEventListener(slot);
    slot =
        director()->getEventDispatcher()->addCustomEventListener(event, [this, step](engine::EventCustom*) {
            // Undoes the stopAnimation made before the web view opened. The step is not called
            // here but scheduled once: interval 0, no repeats, a delay of two seconds.
            director()->startAnimation();
            director()->getScheduler()->schedule(static_cast<engine::SEL_SCHEDULE>(step), this, 0.f, 0, 2.0f,
                                                 false);
        });
}

void RaffleEventTweetProcess::openTwitterLoginWebview(const std::string& code) {
    // The game's drawing rests while the web view covers it; the listeners registered below start
    // it again.
    director()->stopAnimation();
    // The code is the server's: encoded, it can only ever be the one query value.
    const std::string url =
        HttpRequestCommon::getInstance()->getConnectURL(kLoginPagePath + StrUtil::urlencode(code));
    // All three outcomes are registered before the web view opens, so one that is reported during
    // the opening still finds its listener.
    listen(loginResultListener, "TWITTERLOGIN_RESULT", &RaffleEventTweetProcess::onSuccessTwitterLogin);
    listen(webviewClosedListener, "WEBVIEW_CLOSED", &RaffleEventTweetProcess::onCanceledTwitterLogin);
    listen(noWebviewListener, "NOTFOUND_WEBVIEW_MODULE", &RaffleEventTweetProcess::onWebviewModuleError);
    OAuthWebview::openWebview(url.c_str());
    showLoading();
}

void RaffleEventTweetProcess::onSuccessTwitterLogin(float) {
    hideLoading();
    // Recorded on the screen's own raffle data, so a later run skips the login without fetching
    // the page again.
    if (raffle) raffle->topPageInfo.twitterLoggedIn = true;
    message("01681", [this] { showTweetReadyPopup(); });
}

void RaffleEventTweetProcess::onCanceledTwitterLogin(float) {
    hideLoading();
    commonErrorPopup(text("01682"), [this] { cancel(); });
}

void RaffleEventTweetProcess::onWebviewModuleError(float) {
    hideLoading();
    commonErrorPopup(text("01679"), [this] { cancel(); });
}

void RaffleEventTweetProcess::showTweetReadyPopup() {
    EventRaffleTweetPopup* popup = EventRaffleTweetPopup::createFromFile();
    if (!popup) {
        cancel();
        return;
    }
    popup->setName(kTweetPopup);
    // The popup shows what getTweetMessage returns, and requestTweet reads it the same way, so the
    // shown text and the sent text agree.
    popup->setMessage(getTweetMessage());
    popup->setCallbackOnEdit([this, popup] {
        se("11001");
        popup->close();
        showTweetInputPopup();
    });
    // Three outcomes. An empty text shows an error and comes back to this popup; no active box
    // part, meaning id 0, shows a message and ends with error; otherwise the popup closes with its
    // animation and the request waits for the applied callback.
    popup->setCallbackOnOk([this, popup] {
        if (getTweetMessage().empty()) {
            se("11001");
            popup->close();
            commonErrorPopup(text("01683"), [this] { showTweetReadyPopup(); });
            return;
        }
        if (raffle && raffle->getActiveBoxPartInfo().boxPartId != 0) {
            popup->closeWithApplyAnimation();
            return;
        }
        se("11001");
        popup->close();
        message("01684", [this] { error(); });
    });
    popup->setCallbackOnCancel([this, popup] {
        se("11002");
        popup->close();
        cancel();
    });
    popup->setCallbackOnApplied([this] { requestTweet(); });
    openOnScreen(popup);
}

void RaffleEventTweetProcess::showTweetInputPopup() {
    EventRaffleCommentEditPopup* popup = EventRaffleCommentEditPopup::createFromFile();
    // Failing to build the editor does not end the run; the player returns to the share popup with
    // the text unchanged.
    if (!popup) {
        showTweetReadyPopup();
        return;
    }
    popup->setName(kEditPopup);
    popup->setMessage(getTweetMessage());
    popup->setCallbackOnOk([this, popup] {
        se("11001");
        popup->close();
        editedComment = popup->getMessage();
        // An empty comment is stored as well, which brings the default text back: the editor
        // reopened after the error starts from that default.
        if (!editedComment.empty())
            showTweetReadyPopup();
        else
            commonErrorPopup(text("01683"), [this] { showTweetInputPopup(); });
    });
    popup->setCallbackOnCancel([this, popup] {
        se("11002");
        popup->close();
        showTweetReadyPopup();
    });
    openOnScreen(popup);
}

// The edited comment comes first, then the default already drawn, and only then a new draw. The
// drawn text is cached in mutable members, so this const method does change state on the first
// call of a run.
std::string RaffleEventTweetProcess::getTweetMessage() const {
    if (!editedComment.empty()) return editedComment;
    // One default per share: the text sent is the one the player confirmed.
    if (defaultMessageChosen) return defaultMessage;
    // Set before the table is read, so an empty table is remembered as an empty default and not
    // read again in this run.
    defaultMessageChosen = true;
    std::vector<std::string> messages;
    auto [row, end] = MDefaultTweetMessageDao::selectAll();
    for (; row != end; ++row)
        messages.emplace_back(row->second.message);
    if (messages.empty()) return defaultMessage = {};
    // The remainder keeps the index within the list: with 3 messages a draw of 7 picks index 1.
    // The empty list was returned above because a remainder by 0 is undefined.
    defaultMessage = messages[static_cast<std::size_t>(engine::random::rand()) % messages.size()];
    return defaultMessage;
}

void RaffleEventTweetProcess::requestTweet() {
    // As with the login, the previous application is detached first so that only the newest one
    // can report a result.
    if (applyRequest) {
        applyRequest->setDelegate(nullptr);
        applyRequest->release();
    }
    applyRequest = new ConfigRaffleApply();
    applyRequest->message = getTweetMessage();
    applyRequest->setDelegate(this);
    applyRequest->applyDoubleChance();
    showLoading();
}

void RaffleEventTweetProcess::onReceiveTweetResult() {
    hideLoading();
    // -1 stands for a missing request and falls into the general failure below.
    const int code = applyRequest ? applyRequest->getResultCode() : -1;
    if (code == 0) {
        screen->sendRegisterActionHistory(text("02696"), text("02697"));
        showCompletedPopup();
        return;
    }
    // Code 85 shows the same text as having no active box part, 86 has its own, and everything
    // else gets the general one. All of them end the run with error once the button is pressed.
    const char* id = code == 86 ? "01686" : code == 85 ? "01684" : "01688";
    message(id, [this] { error(); });
}

void RaffleEventTweetProcess::showCompletedPopup() {
    RaffleApplyCompPopup* popup = RaffleApplyCompPopup::createPopup();
    // The application has already been accepted at this point, so a missing popup still counts as
    // success.
    if (!popup) {
        success();
        return;
    }
    popup->setName(kCompletedPopup);
    popup->setupDateText(raffle ? raffle->getActiveBoxPartInfo().startDate : std::string());
    popup->setCallbackOnOk([this, popup] {
        se("11001");
        popup->close();
        success();
    });
    openOnScreen(popup);
}

void RaffleEventTweetProcess::message(const char* textId, std::function<void()> then) {
    // The button's closure holds a reference, so the process outlives the wait even if its owner
    // lets go meanwhile. The callbacks passed as then capture a bare this and depend on that
    // reference.
    engine::RefPtr<RaffleEventTweetProcess> self(this);
    screen->viewSingleButtonPopup(text(textId), text("10001"), engine::CallFunc::create([self, then] {
                                      se("11001");
                                      self->screen->hidePopup(false);
                                      if (then) then();
                                  }),
                                  kCommonPopup);
}

// Works like message, including the reference held by the closure, but takes the finished text
// instead of an id and labels the button with "01689".
void RaffleEventTweetProcess::commonErrorPopup(const std::string& messageText, std::function<void()> then) {
    engine::RefPtr<RaffleEventTweetProcess> self(this);
    screen->viewSingleButtonPopup(messageText, text("01689"), engine::CallFunc::create([self, then] {
                                      se("11001");
                                      self->screen->hidePopup(false);
                                      if (then) then();
                                  }),
                                  kCommonPopup);
}

void RaffleEventTweetProcess::showLoading() {
    if (showLoadingCallback) showLoadingCallback();
}

void RaffleEventTweetProcess::hideLoading() {
    if (hideLoadingCallback) hideLoadingCallback();
}

// Each end frees the process first: the screen's callback may let go of it.
void RaffleEventTweetProcess::success() {
    onExitProcess();
    // Called through a local copy: if the callback destroys the process, the member function
    // object goes with it, and it must not be destroyed while it is running.
    if (auto fn = successCallback) fn();
}

void RaffleEventTweetProcess::cancel() {
    onExitProcess();
    if (auto fn = cancelCallback) fn();
}

void RaffleEventTweetProcess::error() {
    onExitProcess();
    if (auto fn = errorCallback) fn();
}

// Can run more than once, as at an end and again in the destructor: emptied slots are skipped and
// unscheduling with nothing scheduled does nothing.
void RaffleEventTweetProcess::onExitProcess() {
    for (engine::EventListenerCustom** slot :
         {&loginResultListener, &webviewClosedListener, &noWebviewListener}) {
        if (*slot) director()->getEventDispatcher()->removeEventListener(*slot);
        *slot = nullptr;
    }
    // A step the web view had scheduled must not run after the end.
    director()->getScheduler()->unscheduleAllForTarget(this);
    running = false;
}

// Returns true when the key was used up here. The single-button message is checked first, then the
// popups of the run.
bool RaffleEventTweetProcess::handleBackKey() {
    if (!screen) return false;
    // A popup still closing is no longer the player's.
    const auto popup = [this](const char* name) -> PelmoraPopupBase* {
        auto* found = dynamic_cast<PelmoraPopupBase*>(screen->getChildByName(name));
        return found && found->isOpen() ? found : nullptr;
    };
    // Dismissing the message this way skips its follow-up step and cancels the run. After a
    // successful login, for instance, the button would lead on to the share popup, but the back
    // key ends the run.
    if (screen->getChildByName(kCommonPopup)) {
        se("11002");
        screen->hidePopup(false);
        cancel();
        return true;
    }
    if (PelmoraPopupBase* login = popup(kLoginPopup)) {
        se("11002");
        login->close();
        cancel();
        return true;
    }
    if (PelmoraPopupBase* tweet = popup(kTweetPopup)) {
        // Sent once its apply animation has ended: the key is taken and nothing else happens.
        if (auto* sharing = dynamic_cast<EventRaffleTweetPopup*>(tweet); sharing && sharing->isApplyClosing())
            return true;
        se("11002");
        tweet->close();
        cancel();
        return true;
    }
    // The application has gone through by now, so the back key acts like the OK button, with its
    // sound, and reports success.
    if (PelmoraPopupBase* completed = popup(kCompletedPopup)) {
        se("11001");
        completed->close();
        success();
        return true;
    }
    return false;
}

void RaffleEventTweetProcess::eventConnectionStart(std::string apiPath) {
    if (screen) screen->eventConnectionStart(apiPath);
}

// The replies to the login and double-chance requests are consumed here and not passed on; any
// other path goes to the screen.
void RaffleEventTweetProcess::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<RaffleEventTweetProcess> kRows[] = {
        {ConfigTwitterAccount::kLoginPath, &RaffleEventTweetProcess::onReceiveLoginRequest},
        {reqpath::ConfigRaffleApply::doubleChance, &RaffleEventTweetProcess::onReceiveTweetResult},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    if (screen) screen->eventConnectionEnd(apiPath, request);
}

// Nothing here ends the run on a connection error: the screen gets it unchanged, and running stays
// true until one of the ends is reached.
void RaffleEventTweetProcess::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (screen) screen->eventConnectionError(apiPath, request);
}

void RaffleEventTweetProcess::eventConnectionReview() {
    if (screen) screen->eventConnectionReview();
}

void RaffleEventTweetProcess::eventConnectionUpdateApplication() {
    if (screen) screen->eventConnectionUpdateApplication();
}

void RaffleEventTweetProcess::eventConnectionUpdateResource() {
    if (screen) screen->eventConnectionUpdateResource();
}

void RaffleEventTweetProcess::eventConnectionUpdateMaster(bool flag) {
    if (screen) screen->eventConnectionUpdateMaster(flag);
}

void RaffleEventTweetProcess::eventConnectionRetryNotify(engine::Ref* request, bool retry) {
    if (screen) screen->eventConnectionRetryNotify(request, retry);
}
