#pragma once
// The base of every screen's top layer: defers scene changes while a request holds
// the application lock, turns failed requests into error popups or silent re-sends on
// the next server line, shows one standard popup at a time, guards against a second
// finger and moves to the title, download and maintenance screens.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/pelmora/Config/ConfigTips.h"
#include "Classes/pelmora/data/MTipsGroup.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/zelklib/layer/CoreCCBLayer.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutInterfaces.h"

class ConfigCommonSimpleApi;
class GameDataLogic;
class LoadingLayerModule;
class PartsBaseObj;
class PelmoraCoreLayerModule;
class PelmoraGlobalMenu;
class PelmoraPopupBase;
class PelmoraStatusBar;
struct PopupCustomBtnSetting;
class ResourcePreloader;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class CallFunc;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Sprite;
} // namespace engine

class PelmoraCoreLayer : public CoreCCBLayer,
                         public engine::LayoutNodeLoaderListener,
                         public CaptionDelegate {
public:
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
    void eventConnectionMaintenance(const engine::ValueMap& reply) override;

    // --- deferred scene changes: each tried again after 1 s ---
    void waitrunWithScene(const SceneBuildInfo& info) override;
    void waitchangeScene(const SceneBuildInfo& info) override;
    void waitPushScene(const SceneBuildInfo& info) override;
    void waitPopScene() override;
    void waitChangePreviousScene() override;

    void keyBackClicked(engine::Event*) override {}
    // A back key while the screen's popup is on its way out is dropped: that popup has had its
    // answer, and its screen would otherwise run the answer's follow-up a second time.
    void onKeyReleased(int keyCode, engine::Event* event) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    // --- caption ---
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}
    void setCaption(int sceneType, bool underStatusBar, CaptionDelegate* delegate);
    void showCaption();
    void hideCaption();
    void setCaptionEnable(bool enable);
    void hideCaptionTitle();

    virtual void startPreloadResource() {}
    virtual bool isFinishedPreloadResource() { return true; }
    virtual void popupCompleteOpen() {}
    virtual void popupCompleteClose();
    virtual void reloadSetDispData();
    virtual void reloadSetDispDataGlobalMenu();
    // Reports a player action to the server's history ("," becomes "、" in both texts);
    // nobody waits for the reply.
    void sendRegisterActionHistory(const std::string& action, const std::string& param);

    // --- global menu and status bar (each call does nothing while the part is absent) ---
    using SceneCallback = std::function<bool(PelmoraSceneType)>;
    // The first bool and the two numbers are not read.
    void showGlobalMainMenu(bool shown, float delay, float duration, SceneCallback callback);
    void showStatusBar(bool shown, float delay, float duration, SceneCallback callback,
                       bool rankButtonEnabled);
    void hideGlobalMainMenu(float delay, float duration);
    void hideStatusBar(float delay, float duration);
    void setGlobalMenuEnable(const std::string& name, bool enable, bool grayWhenDisabled);
    void setAllGlobalMenuEnable(bool enable, bool grayWhenDisabled);
    void setGlobalMenuGrayOut(bool top, bool prince, bool quest, bool gacha, bool shop);
    engine::Rect getMenuRect(const std::string& name);
    engine::Rect getMenuButtonRect();
    void setDispTitle();
    void setStatusBarButtonEnable(bool enable);
    void setButtonEnableGlobalMenuAndStatusBar(bool enable, bool grayWhenDisabled);
    PelmoraGlobalMenu* getGlobalMenu() const { return globalMenu; }
    PelmoraStatusBar* getStatusBar() const { return statusBar; }
    ResourcePreloader* getResourcePreloader();

    // --- standard popups: one at a time, named by the caller ---
    static constexpr const char* kPopupLayout = "ccbi/parts/common/PelmoraPopupBase";
    static constexpr const char* kPositiveButtonImage = "images/ui/btn_00004.png";
    static constexpr const char* kNegativeButtonImage = "images/ui/btn_00007.png";
    // A CallFunc* passed below is retained by its popup button and released once pressed or gone.
    PelmoraPopupBase* createPopup();
    PelmoraPopupBase* createHintPopup();
    void viewCustomPopup(PelmoraPopupBase* popup, std::string name);
    void viewHintPopup(std::string title, std::string hint, std::string centerText, engine::CallFunc* action);

    void viewSingleButtonPopup(std::string message, std::string buttonLabel, engine::CallFunc* action,
                               std::string name);
    void viewSingleButtonPopup(std::string message, std::string buttonLabel, float buttonWidth,
                               engine::CallFunc* action, std::string name);
    void viewSingleButtonPopup(std::string title, std::string message, std::string buttonLabel,
                               engine::CallFunc* action, std::string name, engine::Color3B titleColor);
    void viewSingleButtonPopupWithTitleImage(std::string title, std::string message, std::string buttonLabel,
                                             engine::CallFunc* action, engine::Sprite* leftImage,
                                             engine::Vec2 leftOffset, engine::Sprite* rightImage,
                                             engine::Vec2 rightOffset, std::string name,
                                             engine::Color3B titleColor);
    void viewSingleButtonPopupCustom(std::string title, std::string message, engine::TextHAlignment alignment,
                                     std::string buttonLabel, engine::CallFunc* action,
                                     engine::Color3B titleColor);
    void viewSingleButtonPopupWithList(const std::string& message, const std::string& buttonLabel,
                                       const std::vector<std::string>& lines, engine::CallFunc* action,
                                       const std::string& name);
    void viewNoButtonPopup(std::string title, std::string message, std::string name,
                           engine::Color3B titleColor);
    // The data-load error popup with its button's own action; the name makes the back key press
    // the button too.
    void showLoadGameDataError(engine::CallFunc* action);
    void viewNoButtonPopup_SysBtnDisable(std::string title, std::string message, std::string name,
                                         engine::Color3B titleColor);
    void viewSingleButtonPopup_SysBtnDisable(std::string title, std::string message, std::string buttonLabel,
                                             engine::CallFunc* action, std::string name,
                                             engine::Color3B titleColor);
    void viewSingleButtonPopup_SysBtnDisable2(std::string message, std::string buttonLabel,
                                              engine::CallFunc* action, std::string name);
    void viewSingleButtonPopup_SysBtnReturnTop(std::string message, std::string buttonLabel,
                                               engine::CallFunc* action, std::string name);
    void viewSingleButtonPopupNegative(std::string message, std::string buttonLabel, engine::CallFunc* action,
                                       std::string name);
    void viewSingleButtonPopupNegative(const std::string& title, const std::string& message,
                                       const std::string& buttonLabel, engine::CallFunc* action,
                                       engine::Color3B titleColor, const std::string& name);
    void viewSingleButtonPopupAddAttention(std::string title, std::string message, std::string buttonLabel,
                                           engine::CallFunc* action, std::string name,
                                           engine::Color3B titleColor, std::string attention,
                                           std::string buttonImage);
    void viewSingleButtonPopupWithImageAddAttention(std::string title, std::string text1, std::string text2,
                                                    std::string image, std::string text3,
                                                    std::string buttonLabel, engine::CallFunc* action,
                                                    std::string name, std::string attention);
    void viewSingleButtonPopupWithImage(std::string title, std::string text1, std::string text2,
                                        std::string image, std::string text3, std::string buttonLabel,
                                        engine::CallFunc* action, std::string name);
    void viewDoubleButtonPopup(std::string message, std::string leftLabel, engine::CallFunc* leftAction,
                               std::string rightLabel, engine::CallFunc* rightAction, std::string name);
    void viewDoubleButtonPopup(std::string title, std::string message, std::string leftLabel,
                               engine::CallFunc* leftAction, std::string rightLabel,
                               engine::CallFunc* rightAction, std::string name, engine::Color3B messageColor);
    void viewDoubleButtonPopupAddAttention(std::string title, std::string message, std::string attention,
                                           std::string leftLabel, engine::CallFunc* leftAction,
                                           std::string rightLabel, engine::CallFunc* rightAction,
                                           std::string name, engine::Color3B messageColor,
                                           engine::Color3B titleColor);
    void viewDoubleButtonPopup_SysBtnDisable(std::string message, std::string leftLabel,
                                             engine::CallFunc* leftAction, std::string rightLabel,
                                             engine::CallFunc* rightAction, std::string name);
    void viewDoubleButtonPopup_SysBtnReturnTop(std::string message, std::string leftLabel,
                                               engine::CallFunc* leftAction, std::string rightLabel,
                                               engine::CallFunc* rightAction, std::string name);
    void viewTrebleButtonPopup(std::string message, std::string firstLabel, engine::CallFunc* firstCallback,
                               bool showFirst, std::string secondLabel, engine::CallFunc* secondCallback,
                               bool showSecond, std::string thirdLabel, engine::CallFunc* thirdCallback,
                               bool showThird, std::string name, bool returnToTitle);
    void doubleButtonPopupCommonSetting(std::string leftLabel, engine::CallFunc* leftAction,
                                        std::string rightLabel, engine::CallFunc* rightAction,
                                        std::string name);
    void hidePopup(bool byBackKey);
    PelmoraPopupBase* getCurrentPopup() const { return currentPopup; }
    // The layer's first direct child of the given popup type name, or null.
    engine::Node* getInformationPopup();

    // --- scene moves ---
    void changeSceneWithRotationCheck(std::function<void()> change);
    void changeSceneWithRotation(std::function<void()> change);
    void toResourceDownloadPage(float);
    void toAppTopPage(float);
    void toAppTopPageWithoutUserDataLoading(float);
    void moveMaintenenceScene();

    // --- leaving: what a leave locks comes back when the change to the next screen is dropped ---
    // Records how to undo a lock the screen takes on its way out; undone latest first.
    void lockForLeave(std::function<void()> undo);
    // Sets the field for the leave and records its value before.
    template <class T, class U> void lockForLeave(T& field, U value) {
        T before = field;
        field = value;
        lockForLeave([&field, before] { field = before; });
    }
    void leaveDisableMenus();
    // The global menu and status bar buttons on again, but for the current screen's own.
    void enableMenusAgain();
    bool isLeaving() const { return !leaveUndos.empty(); }
    // The scene manager built no screen for the change this screen asked for and keeps this one:
    // its leave's locks come off and the error popup says the screen could not be opened. A
    // screen with a lock of its own overrides it and calls this one.
    virtual void sceneChangeDropped(int sceneType);
    // What a leave that did not happen gives back on the screen itself: the page no longer
    // moving, and a hidden caption shown with its button on.
    void usableAgain();
    // The screen's parts, whose page-move flag that change clears; null for a screen without
    // them. A screen whose parts base is not public gives them here.
    virtual PartsBaseObj* leaveParts();
    // Where the popup's button then leads a screen that has no way back of its own (an ended
    // animation or battle); 0: the screen stays, the player's again.
    virtual int sceneAfterDroppedChange() const { return 0; }
    // A chain of screens (the login sequence, a battle's result chain) whose step this screen
    // handed the player on to could not be built: the popup's button goes on with the chain.
    // Taken by the next dropped change only.
    void setWayOnAfterDroppedChange(std::function<void()> way) { wayOnAfterDrop = std::move(way); }
    // A step of the screen's guide whose part could not be read: the popup says so and its
    // button (the only way to close it) goes on as the step would have.
    static constexpr const char* kPartNotShownText = "10991";
    // The same in a story: a part it cannot go on without, so the reading closes.
    static constexpr const char* kStoryPartNotShownText = "10992";
    void showPartNotShown(std::function<void()> next, const char* textKey = kPartNotShownText);

    // --- failures ---
    bool isRequestRetriable(const std::string& apiPath);
    bool isRequestRetriableCheckGachaString(const std::string& apiPath);
    bool isRequestRetriableCheckString(const std::string& apiPath);
    static bool isResponseHashCheckError(ConfigBase* request);
    std::string getApiErrorMsg(engine::Ref* request);
    static std::string getApiErrorMsg(std::string apiPath, int statusCode, int errorCode);
    std::string getApiErrorMsg(std::string apiPath, int statusCode, int errorCode, engine::Ref* request);
    void setRetryCallback(std::function<void()> callback) { retryCallback = std::move(callback); }
    void setPreRetryCallback(std::function<void()> callback) { preRetryCallback = std::move(callback); }

    // --- purchase cover and name checks ---
    void showPurchaseLoading();
    void hidePurchaseLoading();
    static bool IsContainOne(const std::string& text, const std::string& part);
    static bool IsContainABC(const std::string& text);

    // --- loading covers: one at a time, through the layer's loading module ---
    static constexpr const char* kLoadingModuleName = "LoadingLayerModule";
    void showLoadingConnect();
    void showLoadingConnectLayerWithBackGroundColor(const engine::Color4B& colour, float fadeIn,
                                                    float fadeOut);
    void showTouchableLoadingConnectLayerWithBackGroundColor(const engine::Color4B& colour, float fadeIn,
                                                             float fadeOut);
    void showLoadingConnectLayerWithBand(const engine::Color4B& colour, float fadeIn, float fadeOut);
    void showCurtainLoadingLayer();
    void openCurtainLoadingLayer(std::function<void()> callback);
    void closeCurtainLoadingLayer(std::function<void()> callback);
    void showDoorLoadingLayer();
    void openDoorLoadingLayer(std::function<void()> callback);
    bool showChibiMovingLoadingLayer(const std::string& backgroundName, const std::string& characterKey,
                                     bool facing);
    void moveChibiLoadingLayer(std::function<void()> callback, bool start);
    void showLoadingLayerWithTipsCategory(ConfigTips::Category category, float fadeIn, float fadeOut);
    void showLoadingLayerWithTipsCategory(ConfigTips::Category category, std::function<float()> progress,
                                          float fadeIn, float fadeOut, bool landscape);
    void showPrinceLoadingLayerWithTipsCategory(TipsPlaceType place, float fadeIn, float fadeOut);
    void showPrinceLoadingLayerWithTipsCategory(TipsPlaceType place, std::function<float()> progress,
                                                float fadeIn, float fadeOut);
    void hideLoadingLayer(std::function<void()> callback, float fadeIn, float fadeOut);
    void hideLoadingLayer(float fadeIn, float fadeOut);
    void hideLoadingConnect();
    // The indicator on black at alpha 64 after the delay, unless a hide comes first.
    void showLoadingConnectLayerWithDelay(float delay);
    void showLoadingConnectLayerSchedule(float elapsed);
    // Fetches the card's voice banks under the connecting indicator.
    void downloadVoiceData(long cardId, std::function<void()> callback);
    LoadingLayerModule* getLoadingLayerModule() const;

    // --- start-up data load ---
    void loadGameData(bool withUserData, const std::function<void()>& done);
    float getGameDataProgress() const;

    bool backKeyReturnsToTitle = false;
    bool backKeyDisabled = false;
    int lastErrorCode = 0;
    PelmoraGlobalMenu* globalMenu = nullptr; // child of the layer
    PelmoraStatusBar* statusBar = nullptr;   // child of the layer
    Caption* caption = nullptr;              // child of the layer
    // Without the caption's layout its delegate never hears the end, and the screen never leaves.
    CaptionDelegate* captionlessDelegate = nullptr;
    PelmoraPopupBase* currentPopup = nullptr; // child of the layer
    // A failed call's cover left for the retry: closed without it, it would take every touch.
    bool requestCoverLeft = false;
    engine::Ref* retryNotifyRequest = nullptr; // not retained
    bool retryNotifyFlag = false;
    std::function<void()> preRetryCallback;
    std::function<void()> retryCallback;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    bool multiTouchAllowed = false;
    GameDataLogic* gameDataLogic = nullptr; // retained
    bool maintenancePending = false;
    engine::EventListenerCustom* changeDateListener = nullptr;
    ResourcePreloader* resourcePreloader = nullptr;                            // owned
    std::unordered_map<std::string, PelmoraCoreLayerModule*> layerModules{10}; // owned
    ConfigCommonSimpleApi* actionHistoryRequest = nullptr;                     // owned
    bool popupAllowed = true;

protected:
    // The standard button actions (autoreleased, for the popups above).
    engine::CallFunc* closeAction();
    engine::CallFunc* closeToTitleAction();
    engine::CallFunc* retryAction(engine::Ref* request);
    engine::CallFunc* silentCloseAction();
    engine::CallFunc* updateApplicationAction();
    // The failure notice of the start-up data load.
    void showLoadGameDataError();
    void sendRetry(engine::Ref* request);
    // Told once sendRetry has sent the request again (from the error popup or by itself): a
    // screen that waits for that reply before taking presses waits again.
    virtual void requestSentAgain(engine::Ref* request) {}
    // Told just before sendRetry sends the request again: a screen that dropped what the request
    // sends hands it back.
    virtual void requestAboutToBeSentAgain(engine::Ref* request) {}
    static void playDecideSE();
    // Closes the named child popup with "11002"; false when there is none.
    bool closeChildPopup(const std::string& name);
    void onChangeDate();

private:
    friend struct testsupport::TestAccess;
    // The usual locks of a leave, each recorded: the global menu and status bar hidden or their
    // buttons off, a cover added (it goes again). A caption hidden and a page marked as moving
    // come back without a record.
    void leaveHideMenus();

    // Ends the app on an integrity failure; tests replace it.
    static std::function<void(const char*)>& terminateHook();

    // Scene types this layer moves to.
    static constexpr int kSceneAppTop = SCENE_APP_TOP;
    static constexpr int kSceneResourceDownload = SCENE_RESOURCE_DOWNLOAD;
    static constexpr int kSceneMaintenance = SCENE_MAINTENANCE;
    static constexpr int kSceneScoreModeUltimateMain = SCENE_SCORE_MODE_ULTIMATE_MAIN;
    static constexpr int kGlobalMenuZOrder = 2147483627;
    static constexpr int kStatusBarZOrder = 2147483637;
    static constexpr int kGlobalMenuHiddenEvent = 269;
    static constexpr int kStatusBarHiddenEvent = 271;
    static constexpr const char* kGlobalMenuLayout = "ccbi/parts/common/PelmoraGlobalMenu";
    static constexpr const char* kStatusBarLayout = "ccbi/parts/common/PelmoraStatusBar";
    static constexpr const char* kPartNotShownPopup = "PopupTutorialButtonMissing";
    static constexpr int kPurchaseCoverTag = 1000;
    static bool hasCaptionEntry(int sceneType);
    // A cover added for the leave: a dropped change that undoes the leave removes it again.
    void leaveCover(engine::Node* cover);

    // Set as the entry ends, even when a pending maintenance move skips the base's finish: with the
    // node's own state, a dropped maintenance move would leave the player on a screen whose every
    // reply says maintenance and nothing moves.
    bool m_enterTransitionFinished = false;
    // What a leave locked: after a dropped change the screen would have nothing left to press.
    std::vector<std::function<void()>> leaveUndos;
    // A chain's next step whose screen failed: without it the player would have no way on.
    std::function<void()> wayOnAfterDrop;
    void installPopupCallbacks(PelmoraPopupBase* popup);
    void dropCurrentPopup();
    PelmoraPopupBase* fillPopup(const std::string* title, const engine::Color3B& titleColor,
                                const std::string& message, const std::string* name);
    // What the back key does while a popup is open.
    enum class PopupBackKey { Closes, Disabled, ReturnsToTitle };
    // Adds the filled popup to the layer and opens it; nothing when it is null.
    void openPopup(PelmoraPopupBase* popup, PopupBackKey backKey = PopupBackKey::Closes);
    // The single-button popups: one button under what the popup shows, then open.
    void openSingleButtonPopup(PelmoraPopupBase* popup, const PopupCustomBtnSetting& button,
                               const engine::Size& size, PopupBackKey backKey = PopupBackKey::Closes);
    // The standard one-button family: the label and action on the popup's default button,
    // of the default width or of the one given, then open.
    void openDefaultButtonPopup(PelmoraPopupBase* popup, const std::string& label, engine::CallFunc* action,
                                std::optional<float> width = std::nullopt,
                                PopupBackKey backKey = PopupBackKey::Closes);
    void deferChange(std::function<void()> change);
};
