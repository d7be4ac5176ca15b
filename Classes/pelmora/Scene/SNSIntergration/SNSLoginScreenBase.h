#pragma once
// What the two login screens (account restore and linking) share on top of the web view
// screen: the login window for the screen's portal path, and its outcome ("INTEGRATE_RESULT",
// "WEBVIEW_CLOSED" or "NOTFOUND_WEBVIEW_MODULE") kept in the screen's fields until the
// screen's result operation (Self::scheduleResult) runs. Self::kNoWebViewMessage is the text
// shown when the device has no login window.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/SNSIntergration/SNSWebViewLayer.h"
#include "Classes/zelklib/platform/OAuthWebview.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

namespace snslogin {
engine::EventListenerCustom* listen(const char* event, std::function<void(engine::EventCustom*)> handler);
void drop(engine::EventListenerCustom*& listener);
const OAuthIntegrateResult* outcomeOf(engine::EventCustom* event);
// The connecting layer, then the login window at the portal path with the status's code.
void openWindow(PelmoraCoreLayer* screen, const char* portal);
void logLateOutcome();
} // namespace snslogin

template <class Self> class SNSLoginScreenBase : public SNSWebViewLayer {
public:
    ~SNSLoginScreenBase() override { removeOutcomeListeners(); }

    bool isReceiveReward = false;
    std::int32_t resultCode = 0;
    std::string nickname;
    std::string accountId;
    std::int32_t lv = 0;
    std::int32_t coin = 0;

protected:
    // Listeners of the outcome events and the login window for the screen's portal path.
    void openLoginWindow(const char* portal) {
        // Opened again (the screen entered again): the first listeners would outlive the screen.
        removeOutcomeListeners();
        // The two outcome events (a result, the window closed) count once, and only while the
        // window this screen opened waits for one: a second or late one would run a second
        // result (a restore that erases every local setting after a failure already shown, or
        // two scene changes). A missing web view module opens the back popup whenever it comes.
        integrateResultListener = snslogin::listen("INTEGRATE_RESULT", [this](engine::EventCustom* e) {
            if (!_waitingOutcome) {
                snslogin::logLateOutcome();
                return;
            }
            const OAuthIntegrateResult* result = snslogin::outcomeOf(e);
            if (!result) return;
            _waitingOutcome = false;
            take(*result);
            static_cast<Self*>(this)->scheduleResult();
        });
        webViewClosedListener = snslogin::listen("WEBVIEW_CLOSED", [this](engine::EventCustom*) {
            if (!_waitingOutcome) return;
            _waitingOutcome = false;
            resultCode = kCodeError;
            static_cast<Self*>(this)->scheduleResult();
        });
        notFoundWebViewModuleListener =
            snslogin::listen("NOTFOUND_WEBVIEW_MODULE", [this](engine::EventCustom*) {
                _waitingOutcome = false;
                showBackPopup(Self::kNoWebViewMessage);
            });
        _waitingOutcome = true;
        snslogin::openWindow(this, portal);
    }
    void removeOutcomeListeners() {
        snslogin::drop(integrateResultListener);
        snslogin::drop(webViewClosedListener);
        snslogin::drop(notFoundWebViewModuleListener);
        _waitingOutcome = false;
    }

    engine::EventListenerCustom* integrateResultListener = nullptr;
    engine::EventListenerCustom* webViewClosedListener = nullptr;
    engine::EventListenerCustom* notFoundWebViewModuleListener = nullptr;

private:
    friend struct testsupport::TestAccess;
    void take(const OAuthIntegrateResult& result) {
        resultCode = result.code;
        nickname = result.nickname;
        accountId = result.accountId;
        lv = result.lv;
        coin = result.coin;
    }

    // Else a second or late outcome (the window closed after its result) would change or repeat the result.
    bool _waitingOutcome = false;
};
