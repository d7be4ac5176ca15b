#pragma once
// The raffle's share-for-double-chance on top of the raffle screen: the Twitter link when the
// account has none (through the game server's login page in a web view), the comment ready to
// share, the double-chance application and its outcome. Ends with success, cancel or error;
// every end removes the web view's listeners and frees the process for another run.
#include <functional>
#include <string>

#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"

class ConfigRaffle;
class ConfigRaffleApply;
class ConfigTwitterAccount;
class PelmoraCoreLayer;
class PelmoraPopupBase;
namespace engine {
class EventListenerCustom;
}

class RaffleEventTweetProcess : public engine::Ref, public INetworkManager {
public:
    static constexpr const char* kCommonPopup = "pelmora-popup-RaffleEventTweetProcess-Common";
    static constexpr const char* kLoginPopup = "pelmora-popup-EventRaffleTwitterLoginPopup";
    static constexpr const char* kTweetPopup = "pelmora-popup-EventRaffleTweetPopup";
    static constexpr const char* kEditPopup = "pelmora-popup-EventRaffleCommentEditPopup";
    static constexpr const char* kCompletedPopup = "pelmora-popup-RaffleApplyCompPopup";
    static constexpr int kPopupZOrder = 2147483647;

    RaffleEventTweetProcess(PelmoraCoreLayer* screen, ConfigRaffle* raffle);
    ~RaffleEventTweetProcess() override;

    void onShowLoading(std::function<void()> fn) { showLoadingCallback = std::move(fn); }
    void onHideLoading(std::function<void()> fn) { hideLoadingCallback = std::move(fn); }
    void onSuccess(std::function<void()> fn) { successCallback = std::move(fn); }
    void onCancel(std::function<void()> fn) { cancelCallback = std::move(fn); }
    void onError(std::function<void()> fn) { errorCallback = std::move(fn); }

    // False while a run is going.
    bool startTweetVote();
    bool handleBackKey();
    bool isRunning() const { return running; }

    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionRetryNotify(engine::Ref* request, bool retry) override;

protected:
    void showTwitterLoginPopup();
    void requestTwitterLogin();
    void onReceiveLoginRequest();
    void openTwitterLoginWebview(const std::string& code);
    void onSuccessTwitterLogin(float);
    void onCanceledTwitterLogin(float);
    void onWebviewModuleError(float);
    void showTweetReadyPopup();
    void showTweetInputPopup();
    std::string getTweetMessage() const;
    void requestTweet();
    void onReceiveTweetResult();
    void showCompletedPopup();
    void commonErrorPopup(const std::string& message, std::function<void()> then);
    // Opens the popup and adds it to the screen, above everything.
    void openOnScreen(PelmoraPopupBase* popup);
    void showLoading();
    void hideLoading();
    void success();
    void cancel();
    void error();
    void onExitProcess();

    PelmoraCoreLayer* screen = nullptr;             // not owned
    ConfigRaffle* raffle = nullptr;                 // the screen's; not owned
    ConfigRaffleApply* applyRequest = nullptr;      // owned
    ConfigTwitterAccount* accountRequest = nullptr; // owned
    std::string editedComment;
    // The default text drawn for this share; drawn again at the next start.
    mutable std::string defaultMessage;
    mutable bool defaultMessageChosen = false;
    bool running = false;

private:
    // A one-button message of the screen whose button plays "11001", hides it and goes on.
    void message(const char* textId, std::function<void()> then);
    void listen(engine::EventListenerCustom*& slot, const char* event,
                void (RaffleEventTweetProcess::*step)(float));

    std::function<void()> showLoadingCallback, hideLoadingCallback, successCallback, cancelCallback,
        errorCallback;
    // The web view's outcome; held by the dispatcher, forgotten at every end.
    engine::EventListenerCustom* loginResultListener = nullptr;
    engine::EventListenerCustom* webviewClosedListener = nullptr;
    engine::EventListenerCustom* noWebviewListener = nullptr;
};
