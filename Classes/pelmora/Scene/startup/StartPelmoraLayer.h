#pragma once
// The title screen: waits for the tap that starts the publisher login, then drives
// the login road as one chain of requests and polls: free data, "account/login",
// device token, master and player data, guild data, the asset list, the saved-battle
// check and the login sequence that ends on the home screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigTitle.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/layout/StockLoaders.h"

class ConfigGuildInclusive;
class ConfigQuestBattle;
namespace engine {
class Label;
class Sprite;
} // namespace engine

class StartPelmoraLayer : public PelmoraCoreLayer {
public:
    // The login's steps are spent once home cannot be built: a fresh title starts them again.
    int sceneAfterDroppedChange() const override { return SCENE_APP_TOP; }
    enum LoginSequence {
        NONE = 0,
        LOGIN = 1,
        REGISTER_DEVICE_TOKEN = 2,
        LOAD_DATA = 3,
        LOAD_GUILD_DATA = 4,
        REQUEST_RESOURCE_LIST = 5,
        CHECK_RESOURCE_LIST = 6,
        CHECK_QUEST_SAVE_DATA = 7,
        LOGIN_SEQUENCE = 9,
    };
    static constexpr const char* kLayout = "ccbi/scene/startup/StartPelmora";
    static constexpr const char* kSource = "Classes/pelmora/Scene/startup/StartPelmoraLayer";
    static constexpr float kPollInterval = 0.1f;
    static constexpr int kVersionCheckReadTimeout = 10;
    static constexpr double kTitleFrameInterval = 1.0 / 60;
    static constexpr double kGameFrameInterval = 1.0 / 30;

    static StartPelmoraLayer* create();
    // The title takes no extra data: `extra` is ignored.
    static StartPelmoraLayer* createWithSpriteBuilderFile(const char* path, engine::Ref* owner,
                                                          const engine::Size& size, void* extra);
    StartPelmoraLayer();
    ~StartPelmoraLayer() override;
    const char* getTypeName() const override { return "StartPelmoraLayer"; }

    void setSceneParameter(StartPelmoraLayerParameter* parameter);
    const StartPelmoraLayerParameter& getSceneParameter() const { return _sceneParameter; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionReview() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void popupCompleteClose() override { PelmoraCoreLayer::popupCompleteClose(); }

    // The steps of the road.
    void setupScene();
    void checkNetworkEnded(float dt);
    void checkQoroFreeData();
    void loadUserKeyData();
    void checkSDKLoginState(float dt);
    void checkSDKLoginStateTime(float dt);
    void GameLogin();
    void login();
    void registerDeviceToken();
    void loadData();
    void loadGuildData();
    void checkFinishDownloadResourceList(float dt);
    void checkQuestSaveData();
    void saveDataRestoreConfirm();
    void saveDataDiscardConfirm();
    void prepareToMoveToQuestBattle();
    void removeQuestSaveData();
    void nextSceneToQuestBattle(float dt);
    void startLoginSequence();
    void nextSceneToTutorialStart(float dt);
    void nextSceneToTopPage(float dt);
    void nextSceneToResourceDownload(float dt);
    void nextSceneToForceResourceDownload(float dt);
    void playTitleCall(float dt);
    // The resource button: the server line and resource menu.
    void onClickedResource(engine::Ref* sender, unsigned int event);
    static constexpr const char* kResourceMenuName = "pelmora-popup-GG";
    // The device change button: the device change sequence after 0.1 s.
    void onClickedChangeDevice(engine::Ref* sender, unsigned int event);
    void nextSceneToChangeDeviceCheck(float dt);
    void titleCallFunc(engine::Node* node);
    // The title menu's other buttons.
    void onClickedPrivacy(engine::Ref* sender, unsigned int event);
    void onClickedCheckAgement(engine::Ref* sender, unsigned int event);
    void onClickedAgeLimit(engine::Ref* sender, unsigned int event);
    void onClickedSupport(engine::Ref* sender, unsigned int event);
    void nextSceneToSupport(float dt);
    void onClickedSet(engine::Ref* sender, unsigned int event);
    void onClickTapArea1(engine::Ref* sender, unsigned int event);
    void onClickTapArea2(engine::Ref* sender, unsigned int event);
    void onClickedQQ(engine::Ref* sender, unsigned int event);
    void onClickedWeChat(engine::Ref* sender, unsigned int event);
    void onClickedElecTags(engine::Ref* sender, unsigned int event);
    void onClickedTwitter(engine::Ref* sender, unsigned int event);
    void onClickedDev(engine::Ref* sender, unsigned int event);
    static constexpr const char* kSupportHelpCode = "30";
    static constexpr const char* kPlayerInfoKey1 = "_playerInfoLabel1";
    static constexpr const char* kPlayerInfoKey2 = "_playerInfoLabel2";

    // The cues of the list that exist as sound data, one of them chosen uniformly; "" when none.
    static std::string getVoiceRandom(const std::vector<std::string>& list);
    const TitleConfigInfo& getTitleConfig() const { return _titleConfig; }
    const std::string& getTitleVoice() const { return _titleVoice; }
    bool isTitleCallPending() const { return _titleCallPending; }

    void setEventConnectionCallback(std::function<void()> onEnd,
                                    std::function<void(std::string, engine::Ref*)> onError);
    float loginSequenceProgress();
    static bool isValidAccount(std::int64_t accountId);
    bool AgreedUserAgreement();

    // Clears the tap and SDK marks so the next tap starts a new SDK login.
    static void resetLoginStatus();
    static void resetCahTouch();

    LoginSequence getLoginSequence() const { return _loginSequence; }
    bool isCheckingSDKLoginTime() const { return _isCheckingSDKLoginTime; }

    static bool s_IsAlreadyTouched;
    static bool s_IsCallingSDK;
    static bool _IsSendLogin;
    // What the two hidden entry popups took in this process.
    static std::string s_playerInfoAccountId;
    static std::string s_playerInfoUuid;

private:
    // Asks the server about this client's version; a review answer selects the review entry.
    void checkAppVersion();
    void showResourceBrokenPopup(const std::string& message);
    // The hidden account id (1) or UUID (2) entry: a text popup that fills the value and its
    // stored copy.
    void openPlayerInfoPopup(int area);
    // One of the menu's two deletions of downloaded archives.
    struct ArchiveCleaning {
        const char* prefix;
        const char* progressText;
        const char* titleText;
        const char* resultText;
        const char* resultButton;
        bool emptiesCaches;
    };
    static const ArchiveCleaning kCacheDeletion;
    static const ArchiveCleaning kRepair;
    void cleanDownloadedArchives(const ArchiveCleaning& kind);
    void scheduleRepeat(void (StartPelmoraLayer::*step)(float), const char* key);
    void stopRepeat(const char* key);
    void continueAfterDeviceToken();
    void afterGuildData();
    bool bindArchivesBeforeLeaving();
    void offerResume();
    void announceDiscard(const std::string& questName);
    void showSaveDataQuestion(bool discard);
    engine::CallFunc* questionAction(bool discard, bool first);
    void resumeSavedBattle();
    void discardSavedBattle();
    void sendSavedBattleClosing(const engine::ValueMap& data);
    void applyRandomTitleLook();
    void installTitleImageTouch();
    void showPlayerInfo();

    StartPelmoraLayerParameter _sceneParameter;
    LoginSequence _loginSequence = NONE;
    TitleConfigInfo _titleConfig;
    ConfigQuestBattle* _questBattle = nullptr; // owned
    std::string _titleVoice;
    std::string _elecTags;
    ConfigGuildInclusive* _guildInclusive = nullptr;
    bool _isTouched = false;
    bool _titleCallPending = false;
    bool _hasFacilityBonus = true;
    std::int64_t _loginServerTime = 0;
    engine::Node* _saveDataCover = nullptr; // child of the layer
    std::int64_t _savedEventId = 0;
    std::function<void()> _connectionEndCallback;
    std::function<void(std::string, engine::Ref*)> _connectionErrorCallback;
    int _savedReadTimeout = 0;
    bool _isCheckingSDKLoginTime = false;
    bool loginInFlight() const;
    std::int64_t _sdkLoginTouchTime = 0;
    // The title takes the tap once the key is read (a tap sets s_IsAlreadyTouched itself): a login
    // before it would go to addresses not yet known.
    bool _keyDataLoaded = false;

    engine::Node* _sdk_window = nullptr;
    engine::Node* _sdk_tencent = nullptr;
    engine::Node* _btnSupport = nullptr;
    engine::Node* _btnDev = nullptr;
    engine::Node* _btnCheckAgement = nullptr;
    engine::Node* _btnPrivacy = nullptr;
    engine::Node* _btnResource = nullptr;
    engine::Node* _slideNode = nullptr;
    engine::Node* _tapToStart = nullptr;
    engine::Label* _labelVersion = nullptr;
    engine::Label* _labelAccountId = nullptr;
    engine::Label* _playerInfoLabel1 = nullptr;
    engine::Label* _playerInfoLabel2 = nullptr;
    engine::Node* _twitterIcon = nullptr;
    engine::Sprite* title_image = nullptr;
    engine::Sprite* title_image1 = nullptr;
    engine::Sprite* _cn_fullscreen = nullptr;

    // Replies, one member per request path.
    void freeDataReply();
    void versionCheckReply();
    void loginReply();
};

PELMORA_NAMED_NODE_LOADER(StartPelmoraLayerLoader, StartPelmoraLayer, engine::LayerLoader);
