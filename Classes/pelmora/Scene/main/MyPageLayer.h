#pragma once
// The home screen (SCENE_TOP_PAGE). Every visit builds a new layer from the home layout under
// the current theme; entering runs a queue of entry steps (the home request, the HUD,
// notices, tutorials, server-sent actions) and the screen takes touches only after the
// last one.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/MTopBackground.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/layout/StockLoaders.h"

class BeginnerLessonInfoRepository;
class ConfigBeginnerLesson;
class MStoryTextLoader;
class TutorialMessageParts;

class ConfigBase;
class ConfigCommonSimpleApi;
class ConfigStyleChange;
class MBanner;
class MyPagePrinceCutin;
class MyPageHideoutButton;
class MyPageUiManager;
class PelmoraPurchaseManager;
class CharByCharLabel;
class EmotionalPrince;
class ScrollingUtil;

class InformationPopup;
namespace testsupport {
struct TestAccess;
}
class MyPageLayerParameter : public SceneParameter {
public:
    bool isFromFavoritePrinceStudio = false; // the photo studio sends the player back
};

// Sells the top-sale pack itself: the purchase manager reports to it as a ShopCoinBase.
class MyPageLayer : public PelmoraCoreLayer, public PartsBaseObj, public ShopCoinBase {
public:
    using EntryStep = std::function<bool()>;
    static constexpr const char* kLayout = "ccbi/scene/main/MyPage.ccbi";
    static constexpr const char* kSource = "Classes/pelmora/Scene/main/MyPageLayer";
    static constexpr const char* kBannerTapSe = "11001";
    static const std::string& kApiSpecialEffect; // "event/banner/specialEffect"

    static MyPageLayer* create();
    static MyPageLayer* createWithSpriteBuilderFile(const char* file, engine::Ref* owner,
                                                    const engine::Size& size, void* extra);
    MyPageLayer();
    ~MyPageLayer() override;
    const char* getTypeName() const override { return "MyPageLayer"; }

    void setSceneParameter(MyPageLayerParameter* parameter) { sceneParameter = parameter; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    // --- the purchase manager's reports (as a ShopCoinBase) ---
    void finishPurchase(const char* message) override;
    // The put request object is not read.
    void finishCoinPackBuy(const ConfigSalesPurchasePut* put) override;
    // The purchase manager's covers while a purchase started here runs.
    void showLoading() override;
    void hideLoading() override;
    void sendPurchaseAgain(const char* message) override;
    void cancelSendPurchaseAgain(const char* message) override;
    void showPutting() override;
    void hidePutting() override;
    void createSinglePopup(const char* message, std::function<void(CommonSingleButtonPopup*)> onOk) override;
    void cancelPurchase(const char* message) override;
    void failPurchase(const char* message) override;
    void setGrayedOut(bool grayed) override;
    void destroyUnusedInstance();

    // --- entry steps ---
    void setupAsyncFunctions();
    void executeNextAsyncFunction();
    bool checkRestartTopPage();
    bool requestMypageApi();
    bool requestMyMonthCardApi();
    bool setupRestrictedButtons();
    bool setupBadgeImage();
    bool openTopButtons();
    bool showMyPageUI();
    bool unlockUI();
    bool checkLessonStatus();
    // Lessons 1, 3, 4, 5, 7 and 9 have a guide on the home screen.
    static bool checkNeedStoryOrArrowByTutorialId(int lessonId);
    // The lesson's next guide step on the home screen: a story or an arrow.
    bool showBeginnerLessonGuide();
    void guideFunctionStory(std::int64_t storyUnitId, int lessonId);
    bool guideFunctionArrow(std::int64_t value, int lessonId, BeginnerLessonInfoRepository* repository);
    // The notice board at the first home entry of a run (and when the movie screen asks);
    // the attention notices one after another, each marked read as it opens.
    bool openInformationPopup();
    bool openAttentionInformationPopup(bool continueQueue);
    bool showCollaborationRewardPopup();
    // The home section tutorials: the lesson introduction, the party and memory-mode
    // guides and the mission pass, each on an overlay tagged 101.
    bool checkSectionTutorial();
    void setupSectionTutorialParts();
    void setupSectionTutorialGoToParty();
    bool setupSectionTutorialMemopiMode();
    void setupSectionTutorialMissionPass();
    void setupSectionTutorialDoubleArrow();
    void setupLessonSectionTutorialDoubleArrow();
    void onSectionTutorialFinished();
    bool openReleasedCommunityPopup();
    bool openReleasedHideoutPopup();
    bool checkDateChanged();
    // Per frame until the entering transition has finished; then the date check.
    void waitForTransitionFinished(float dt);
    bool checkLoginJack();
    bool openMyPageBanner();
    bool playPrinceVoice();
    bool playSwipeArrow();
    bool checkMypageAction();
    // Home actions of process types 2 and 3; true when something was shown.
    bool showQuestRewardEffectPopup(const engine::ValueMap& actionData);
    bool showAreaStoryOpenListPopup(const engine::ValueMap& actionData);
    // The quest groups of "questGroupIdList" that the area story popup lists, by area group
    // then id, with the first of each area group in starts; false when none.
    static bool collectAreaStoryOpenList(const engine::ValueVector& questGroupIds,
                                         std::vector<std::int64_t>& list, std::vector<std::int64_t>& starts);
    bool checkNewPriceStyle();
    bool openGetFriendCoinPopup();
    bool showStorySendItemPopup();
    bool showCompensationPopup();
    // The meet-prince notice, else the prince-memories one: at most one per entry.
    bool showRewardPopup();
    // The front home action is a link that leaves the home screen.
    static bool hasSceneChangeMypageAction();
    bool startBannerRotation();
    bool playSwitchUIEffect();
    void eventConnectionEndTop();

    // --- back key and cover ---
    static constexpr int kCoverTag = 255;
    void keyBackClicked(engine::Event* event) override;

    // --- HUD buttons ---
    void setupSubButtonCallbacks();

    // --- princes: the shown list, touches, voices and the cut-in ---
    enum VoiceType { kVoiceTimeSlot = 0, kVoiceHome = 1 };
    static constexpr float kHoldSeconds = 0.5f;
    static std::vector<std::int64_t> findShownUserCardIdList();
    int selectNextShownIndex() const;
    int selectPrevShownIndex() const;
    void createEmotionalPrinces();
    void changeEmotionalPrinceEffect();
    void changeEmotionalPrince(int from, int to, std::function<void()> done);
    void updatePrinceEffect(bool hide);
    void onTouchMovedAllScreenPrinceMode(engine::Touch* touch);
    void updateTapHold(float dt);
    void onTouchPrince();
    void offPrinceTapContinuous(float dt);
    void allScreenPrinceModeSwipe();
    void stopSwipeArrow();
    void setTutorialArrowVisible(bool visible);
    void updateTimeSlot();
    void updateTimeSlotVoice();
    int getVoiceType(int voiceType) const;
    void createMessageLabel();
    void updatePrinceVoice(int voiceType);
    void setupCallbackOnVoiceStopped();
    void executeCallbackOnVoiceStopped();
    void princeCutinEffect();

    static float pressScale; // one value for every home screen

    // --- the new style notice and the memory-piece mode ---
    void moveToMemopiMode();
    void sendMemoryModeUserAction();

    // --- the top-sale purchase ---
    void shopTopSaleUpdate(float dt);
    void sendDelayPurchase(float dt);
    void createSinglePopup(const std::string& message, std::function<void()> callback);

    // --- members ---
    PelmoraPurchaseManager* purchaseManager = nullptr; // not owned; taken on entering
    MTopBackground topBackground;                      // the home theme when the layer was made
    std::vector<std::int64_t> shownUserCardIds;
    int shownIndex = 0;
    ScrollingUtil* scrollingUtil = nullptr;         // owned
    MyPageLayerParameter* sceneParameter = nullptr; // not owned
    bool isPrinceTapContinuous = false;
    MyPageUiManager* uiManager = nullptr; // retained
    engine::Vec2 dragPrevious, dragCurrent;
    engine::Vec2 pressPrincePosition, releasePrincePosition;
    PartsBase* swipeRightPart = nullptr;            // retained
    PartsBase* swipeLeftPart = nullptr;             // retained
    PartsBase* changeEffectPart = nullptr;          // retained
    engine::Node* cutinNode = nullptr;              // retained
    MyPagePrinceCutin* cutinPart = nullptr;         // child of "node_cutin"
    engine::Node* princeBackEffectNode = nullptr;   // retained
    engine::Node* princeFrontEffectNode = nullptr;  // retained
    engine::Node* heartParticleNode = nullptr;      // retained
    std::vector<EmotionalPrince*> emotionalPrinces; // children of "node_prince"
    CharByCharLabel* messageLabel = nullptr;        // child of "node_char"
    InformationPopup* informationPopup = nullptr;   // the notice board, a child of the layer
    std::vector<engine::Touch*> allModeTouches;
    float pinchDistance = 0;
    bool princeTouched = false;
    bool uiLocked = true;
    bool touchBlocked = false;
    std::deque<EntryStep> entrySteps;
    bool timeSlotVoiceDue = false;
    bool sectionTutorialMessageShowing = false;
    bool lessonArrowPending = false;
    bool bannerOpenPending = false;
    ConfigStyleChange* styleChangeRequest = nullptr;       // owned
    ConfigBeginnerLesson* beginnerLessonRequest = nullptr; // retained, the layer its delegate
    MStoryTextLoader* storyTextLoader = nullptr;           // retained, created on first use
    ConfigCommonSimpleApi* simpleApiRequest = nullptr;     // owned
    std::deque<MStoryText> guideStoryTexts;                // lesson story lines still to show
    engine::Vec2 touchBeganLocation;
    bool touchMoved = false;
    float tapHoldTime = 0;
    bool swipeEnabled = true;
    std::function<engine::Vec2(const engine::Vec2&)> swipeDirection = [](const engine::Vec2&) {
        return engine::Vec2(1.0f, 0.0f);
    };
    bool princeChanging = false;
    bool changeEffectPlaying = false;
    bool allPrinceMode = false;
    int princeTapCount = 0;
    bool cutinPlaying = false;
    float cutinElapsed = 0;
    float cutinDuration = 0;
    bool memopiModePending = false;
    bool memoryModeButtonArmed = false;

private:
    void openFetchedCampaign();
    // A change of screen from a HUD button; nothing while the screen is locked.
    void guardedChangeScene(int sceneType, SceneParameter* parameter);
    // An open left drawer starts closing.
    void closeLeftTab();
    void onBeginnerLessonPressed();
    // The change to the next (dx > 0) or previous prince; unlock: clear uiLocked at its end.
    void startPrinceChange(int to, bool unlock);
    std::int64_t playCutinPrinceVoice();
    void updateCutinTimer(float dt);
    // Replies, one member per request path.
    void topReply();
    void apiShopGiftPackReply();
    void sectionTutorialFinishFailed();

    friend struct testsupport::TestAccess;

    static constexpr const char* kShopTopSaleKey = myPageShopSale::kSaleKey;
    static constexpr const char* kShopTopSaleSchedule = "shopTopSaleUpdate";

    void onBannerTouched(const MBanner& banner);
    // The handlers of the button columns and the hideout-and-story pair.
    void onHideoutPressed(MyPageHideoutButton* button);
    void onStoryPressed();
    void onFriendPressed();
    void onPartyPressed();
    void onCommunityPressed();
    void onPresentPressed();
    void onMissionPressed();
    EmotionalPrince* currentPrince() const;
    std::int64_t currentDispCardId() const;
    float princeBaseScale() const;
};

PELMORA_NAMED_NODE_LOADER(MyPageLayerLoader, MyPageLayer, engine::LayerLoader);
