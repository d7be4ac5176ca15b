/*
 * Declares the screen base whose hooks the engine, the request code and the scene transition call,
 * with default bodies that let a screen override just what it needs. During a scene change,
 * TransitionFadeCustom starts the preload on the incoming layers, polls them for readiness, and
 * then lets the scene enter. Popup calls share one current popup and failed requests share one
 * pair of retry callbacks, so a later setter call replaces the earlier value instead of queueing
 * behind it.
 */
#pragma once
// The base of every screen's top layer: defers scene changes while a request holds
// the application lock, turns failed requests into error popups or silent re-sends on
// the next server line, shows one standard popup at a time, guards against a second
// finger and moves to the title, download and maintenance screens.
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBLayer.h"
#include "engine/layout/LayoutInterfaces.h"

// These types appear below just as pointers, so a declaration is enough here. A source that calls
// into them must include their own headers.
class PelmoraPopupBase;
namespace engine {
class CallFunc;
class EventListenerCustom;
class EventListenerTouchOneByOne;
}

class PelmoraCoreLayer : public CoreCCBLayer, public engine::LayoutNodeLoaderListener {
public:
    // Scene types this layer moves to.
    static constexpr int kSceneAppTop = 1;
    static constexpr int kSceneResourceDownload = 69;
    static constexpr int kSceneMaintenance = 160;
    static constexpr int kSceneScoreModeUltimateMain = 243;
    // One below the largest 32-bit int, 2147483647, so a popup at this order is drawn over its
    // siblings while a single higher value stays free.
    static constexpr int kPopupZOrder = 2147483646;

    static PelmoraCoreLayer* create();
    PelmoraCoreLayer();
    ~PelmoraCoreLayer() override;
    const char* getTypeName() const override { return "PelmoraCoreLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // --- request events ---
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void eventConnectionError(std::string apiPath, engine::Ref* config) override;
    void eventConnectionReview() override {}
    void eventConnectionUpdateApplication() override;
    void eventConnectionUpdateResource() override;
    void eventConnectionUpdateMaster(bool flag) override;
    void eventConnectionRetryNotify(engine::Ref* config, bool flag) override;
    void eventConnectionMaintenance(engine::ValueMap reply) override;

    // --- deferred scene changes: each tried again after 1 s ---
    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;

    void keyBackClicked(engine::Event*) override {}
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    // TransitionFadeCustom calls this on the direct child layers of the incoming scene while the
    // screen is covered and before their onEnter. An override therefore can't count on anything
    // that onEnter sets up.
    virtual void startPreloadResource() {}
    // Polled once per frame during the transition. The default true never delays a change; an
    // override that keeps returning false keeps the cover up, as the transition has no time limit.
    virtual bool isFinishedPreloadResource() { return true; }
    virtual void popupCompleteOpen() {}
    // Unlike popupCompleteOpen, this hook has a body of its own outside the class, so an override
    // that leaves out the base call loses that behaviour.
    virtual void popupCompleteClose();
    virtual void reloadSetDispData() {}
    virtual void reloadSetDispDataGlobalMenu() {}

    // --- standard popups ---
    PelmoraPopupBase* createPopup();
    void viewSingleButtonPopup(std::string message, std::string buttonLabel, engine::CallFunc* callback,
                               std::string name);
    void viewSingleButtonPopup_SysBtnDisable2(std::string message, std::string buttonLabel,
                                              engine::CallFunc* callback, std::string name);
    void viewTrebleButtonPopup(std::string message, std::string firstLabel, engine::CallFunc* firstCallback,
                               bool showFirst, std::string secondLabel, engine::CallFunc* secondCallback,
                               bool showSecond, std::string thirdLabel, engine::CallFunc* thirdCallback,
                               bool showThird, std::string name, bool returnToTitle);
    void hidePopup(bool byBackKey);
    // May be null. A caller that wants to act on a visible popup also asks isOpen(), as
    // AwardEventFavoritesListLayer does for the back key.
    PelmoraPopupBase* getCurrentPopup() const { return currentPopup; }

    // --- scene moves ---
    void changeSceneWithRotationCheck(std::function<void()> change);
    void changeSceneWithRotation(std::function<void()> change);
    // The unnamed float gives this move and the two below it the shape of a scheduler callback,
    // which is passed the elapsed time.
    void toResourceDownloadPage(float);
    void toAppTopPage(float);
    void toAppTopPageWithoutUserDataLoading(float);
    void moveMaintenenceScene();

    // --- failures ---
    bool isRequestRetriable(const std::string& apiPath);
    bool isRequestRetriableCheckGachaString(const std::string& apiPath);
    bool isRequestRetriableCheckString(const std::string& apiPath);
    static bool isResponseHashCheckError(engine::Ref* request);
    std::string getApiErrorMsg(engine::Ref* request);
    std::string getApiErrorMsg(const std::string& apiPath, int resultCode, int errorCode);
    // There is one slot: a new callback drops the former one, and an empty function clears it.
    void setRetryCallback(std::function<void()> callback) { retryCallback = std::move(callback); }
    void setPreRetryCallback(std::function<void()> callback) { preRetryCallback = std::move(callback); }

    // Ends the app on an integrity failure; tests replace it.
    static void setTerminateHook(std::function<void(const char*)> hook);

    bool backKeyReturnsToTitle = false;
    bool backKeyDisabled = false;
    int lastErrorCode = 0;
    PelmoraPopupBase* currentPopup = nullptr;  // child of the layer
    // The pointer doesn't keep the request alive, so it may be followed only while some other
    // owner still holds the request.
    engine::Ref* retryNotifyRequest = nullptr;  // not retained
    bool retryNotifyFlag = false;
    std::function<void()> preRetryCallback;
    std::function<void()> retryCallback;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    bool multiTouchAllowed = false;
    bool maintenancePending = false;
    engine::EventListenerCustom* changeDateListener = nullptr;
    bool popupAllowed = true;

protected:
    // The standard button actions.
    engine::CallFunc* closeAction();
    engine::CallFunc* closeToTitleAction();
    engine::CallFunc* retryAction(engine::Ref* request);
    engine::CallFunc* silentCloseAction();
    void sendRetry(engine::Ref* request);
    void playDecideSE();
    void onChangeDate();

private:
    bool m_enterTransitionFinished = false;
    void deferChange(std::function<void()> change);
};
