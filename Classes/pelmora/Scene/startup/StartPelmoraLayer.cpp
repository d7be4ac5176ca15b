/*
 * Drives the title screen and the login chain behind it. Before the first tap counts, the
 * free-data request, the version check and the stored key must be through; the tap then starts the
 * SDK login, account login, device token, game data, guild data and resource list in turn. Steps
 * move on in two ways: polls under string keys that remove themselves, and request replies that
 * eventConnectionEnd() hands to a table or to a one-shot callback. _loginSequence records the step
 * for the progress bar, while static marks tell whether a login is under way. Auto-login goes from
 * the free-data reply straight to login().
 */
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"

#include <cstring>
#include <random>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigElecTags.h"
#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQoroFreeData.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/startup/ChangeDeviceSequenceManager.h"
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/Scene/startup/StartupVoice.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/NotificationUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"
#include "Classes/pelmora/parts/startup/CN_GGMenuPopup.h"
#include "Classes/pelmora/parts/startup/CN_UserConfirmPopups.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/resource/HideoutPrinceCpkManager.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/pelmora/startup/GameDataLogic.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/CCBFileCache.h"
#include "file-magic-pro/VireDarodAraCommon.h"

namespace {

constexpr float kTitleCallDelay = 1.0f;
// Read timeout in seconds for the title and for the login. The free-data request uses the shorter
// one below, so that an optional answer does not hold the title for long.
constexpr int kTitleReadTimeout = 60;
constexpr int kFreeDataReadTimeout = 10;
constexpr int kDefaultTapLockSeconds = 5;
constexpr long kLayoutCacheLimit = 1048576;
constexpr const char* kSocialPageUrl = "https://weibo.com/pelmora";

} // namespace

// Static, so it outlives one title layer and can be reset from the SDK's handler, which has no
// layer at hand. setupScene() sets it and loadUserKeyData() clears it once the title is ready.
bool StartPelmoraLayer::s_IsAlreadyTouched = false;
// True from the call of sdklogin() on. A successful SDK login does not clear it; a failure, a
// logout and the layer's entering and leaving do.
bool StartPelmoraLayer::s_IsCallingSDK = false;
// True while the account login is on its way. The reply handlers clear it for whatever request
// they are called with.
bool StartPelmoraLayer::_IsSendLogin = false;
std::string StartPelmoraLayer::s_playerInfoAccountId;
std::string StartPelmoraLayer::s_playerInfoUuid;

namespace {
constexpr const char* kFreeDataPath = "freedata/status/result";
const std::string& kLoginPath = reqpath::Account::login;
const std::string& kVersionCheckPath = reqpath::ConfigEnvironment::appVersionCheck;
constexpr const char* kTitleBgm = "00002";

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

void changeTo(int type, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}
} // namespace

// ---- construction

StartPelmoraLayer* StartPelmoraLayer::create() {
    auto* layer = new StartPelmoraLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

StartPelmoraLayer* StartPelmoraLayer::createWithSpriteBuilderFile(const char* path, engine::Ref* owner,
                                                                  const engine::Size& size, void*) {
    // Used for the default and for the configured name alike, so the file that is tested for
    // existence is the one that is read. "Title" becomes "Title.ccbi", and a name shorter than
    // five characters gets the suffix without a comparison.
    auto withSuffix = [](std::string name) {
        if (name.size() < 5 || name.compare(name.size() - 5, 5, ".ccbi") != 0) name += ".ccbi";
        return name;
    };
    const TitleConfigInfo config = ConfigTitle::getInstance()->getActiveTitleConfig();
    std::string file = withSuffix(path ? path : kLayout);
    // A dated title look names its own layout; one missing from the app keeps the default.
    if (!config.ccbName.empty() && engine::FileUtils::getInstance()->isFileExist(withSuffix(config.ccbName)))
        file = withSuffix(config.ccbName);
    auto* layer = screenlayout::as<StartPelmoraLayer>(screenlayout::readRoot(file.c_str(), owner, size),
                                                      "StartPelmoraLayer", file.c_str());
    if (!layer) return nullptr;
    // Stored after the layout has been read, so code that runs during the reading sees an empty
    // title configuration. setupScene() uses it later, from onEnter().
    layer->_titleConfig = config;
    layer->_elecTags = ConfigElecTags::getTags();
    return layer;
}

// The read timeout and the frame interval belong to shared objects and affect the whole program,
// not just this layer. The destructor puts the saved timeout back and sets the interval of the
// game.
StartPelmoraLayer::StartPelmoraLayer() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    _savedReadTimeout = client->getTimeoutForRead();
    client->setTimeoutForRead(kTitleReadTimeout);
    engine::Director::getInstance()->setAnimationInterval(kTitleFrameInterval);
}

StartPelmoraLayer::~StartPelmoraLayer() {
    engine::HttpClient::getInstance()->setTimeoutForRead(_savedReadTimeout);
    // Asked first, so that the destructor does not reach for a director that is already gone.
    if (engine::Director::hasInstance())
        engine::Director::getInstance()->setAnimationInterval(kGameFrameInterval);
    // The table takes members declared as Node pointers. Those of other pointer types are released
    // one by one below, because their addresses do not convert to Node**.
    for (engine::Node** member : {&_sdk_window, &_sdk_tencent, &_btnSupport, &_btnDev, &_btnCheckAgement,
                                  &_btnPrivacy, &_btnResource, &_slideNode, &_tapToStart, &_twitterIcon})
        startup::releaseMember(*member);
    startup::releaseMember(_labelVersion);
    startup::releaseMember(_labelAccountId);
    startup::releaseMember(_playerInfoLabel1);
    startup::releaseMember(_playerInfoLabel2);
    startup::releaseMember(title_image);
    startup::releaseMember(title_image1);
    startup::releaseMember(_cn_fullscreen);
    // The delegate is cleared before the release: if something else still holds the object, a late
    // reply must not reach a destroyed layer.
    if (_guildInclusive) {
        _guildInclusive->setDelegate(nullptr);
        _guildInclusive->release();
    }
    delete _questBattle;
    // Cleared just when it still points here. A newer title may have registered itself already,
    // and its replies must go on arriving.
    if (ConfigQuest::getInstance()->getDelegate() == this) ConfigQuest::getInstance()->setDelegate(nullptr);
    if (ConfigEnvironment::getInstance()->getDelegate() == this)
        ConfigEnvironment::getInstance()->setDelegate(nullptr);
    replytable::unhook(this, {ConfigLogin::getInstance(), ConfigQoroFreeData::getInstance()});
}

void StartPelmoraLayer::setSceneParameter(StartPelmoraLayerParameter* parameter) {
    // Back to the defaults first, so a null parameter means a plain title and not the settings of
    // an earlier call.
    _sceneParameter = StartPelmoraLayerParameter();
    if (parameter) _sceneParameter = *parameter;
}

// Leaves _IsSendLogin alone, unlike resetCahTouch(), so an account login already sent still counts
// as in flight.
void StartPelmoraLayer::resetLoginStatus() {
    s_IsAlreadyTouched = false;
    s_IsCallingSDK = false;
}

namespace {
// The SDK's minor exit lets the title be touched again.
[[maybe_unused]] const bool kMinorExitFilledIn = [] {
    LoginManager::minorExitHandler() = &StartPelmoraLayer::resetLoginStatus;
    return true;
}();
} // namespace

void StartPelmoraLayer::resetCahTouch() {
    s_IsAlreadyTouched = false;
    s_IsCallingSDK = false;
    _IsSendLogin = false;
}

// The step runs on each interval until stopRepeat() is called with the same key; a poll that has
// done its work has to do that itself, before it moves on. The layer is the scheduler target, so
// the key needs to be distinct within this layer only.
void StartPelmoraLayer::scheduleRepeat(void (StartPelmoraLayer::*step)(float), const char* key) {
    getScheduler()->schedule([this, step](float dt) { (this->*step)(dt); }, this, kPollInterval, false, key);
}

void StartPelmoraLayer::stopRepeat(const char* key) {
    getScheduler()->unschedule(key, this);
}

// Both callbacks are replaced together and serve one reply. A null error callback sends failures
// down the general path of eventConnectionError().
void StartPelmoraLayer::setEventConnectionCallback(std::function<void()> onEnd,
                                                   std::function<void(std::string, engine::Ref*)> onError) {
    _connectionEndCallback = std::move(onEnd);
    _connectionErrorCallback = std::move(onError);
}

// Writes the agreement as given and then reads it back, so the result says whether the setting
// took hold, not whether the player had agreed before.
bool StartPelmoraLayer::AgreedUserAgreement() {
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    options->setCNUserAgreement(true, true);
    return options->getCNUserAgreement();
}

bool StartPelmoraLayer::isValidAccount(std::int64_t accountId) {
    const TAccount& row = TAccountDao::selectById(accountId);
    // A missing row comes back as a reference to NullObject, so the test compares addresses. That
    // works because the row is held by reference; a copy would have an address of its own.
    return &row != &TAccountDao::NullObject && row.accountId == accountId;
}

// ---- entering and leaving

void StartPelmoraLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM(kTitleBgm, true);
}

void StartPelmoraLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (_btnCheckAgement) _btnCheckAgement->setVisible(false);

    LoginManager* sdk = LoginManager::GetInstance();
    // Logs the SDK out and waits for a new login. checkSDKLoginState() then carries on to the
    // account login without a tap on the title.
    auto waitForFreshLogin = [this, sdk] {
        sdk->LogoutGame();
        sdk->SDKDCStop();
        scheduleRepeat(&StartPelmoraLayer::checkSDKLoginState, "checkSDKLoginState");
    };
    // Coming back from a running game with a server chosen, outside the tutorial, calls for a new
    // login if the caller asked for the check. ResourceDownloadLayer clears _bInGame and so does
    // not end up here.
    if (sdk->_bChosenServer && sdk->_bInGame && !sdk->_bInTutorial &&
        _sceneParameter.isCheckSdkLoginOnEnter) {
        waitForFreshLogin();
    } else {
        // On this channel a pending logout is used up here and the login starts at once with an
        // emptied key. On the others the mark stays set, and the check further down waits for a
        // new login as long as no server was chosen.
        if (sdk->_bLogoutPending && sdk->is9U()) {
            sdk->_bLogoutPending = false;
            if (AgreedUserAgreement()) {
                PlatformUtils::saveUserKeyData("0", "");
                PlatformUtils::loadUserKeyData();
                GameLogin();
            }
        }
        if (sdk->_bLogoutPending && !sdk->_bChosenServer) waitForFreshLogin();
    }
    // Cleared after the decisions above, because the first of them reads it.
    sdk->_bInTutorial = false;

    ConfigAllFileData::getInstance()->loadResListJson();
    CCBFileCache::getInstance()->clearCache();
    CCBFileCache::getInstance()->setCacheSizeLimit(kLayoutCacheLimit);
    // 1 binds the archives on entering; 2 leaves it to bindArchivesBeforeLeaving(). A title opened
    // with 0 does neither.
    if (_sceneParameter.bindResourcesTiming == 1) ResourceManager::getInstance()->bindResources();
    setupScene();
    scheduleRepeat(&StartPelmoraLayer::checkNetworkEnded, "checkNetworkEnded");

    sdk->setLoginSuccessCallBack([] { engine::log(engine::LogLevel::Info, "StartPelmoraLayer: SDK login"); });
    // Clears the three marks that loginInFlight() reads and the touched mark, so the player can
    // tap again. The callback holds this layer, which is why onExit() removes it.
    sdk->setLoginFailCallBack([this] {
        _isCheckingSDKLoginTime = false;
        s_IsCallingSDK = false;
        _IsSendLogin = false;
        s_IsAlreadyTouched = false;
    });
    sdk->setLoginOutCallBack([] {
        s_IsAlreadyTouched = false;
        s_IsCallingSDK = false;
    });
    // The marks are static, so what an earlier title left behind is cleared before this one
    // starts.
    s_IsCallingSDK = false;
    _IsSendLogin = false;
    if (_sdk_window) _sdk_window->setVisible(false);
    if (_sdk_tencent) _sdk_tencent->setVisible(false);
    if (_cn_fullscreen && DefineFunc::getInstance()->isFullScreen()) _cn_fullscreen->setScale(1.2f);
    if (title_image1) installTitleImageTouch();
}

// Makes the second title image a button that opens a web page. The listener is bound to the image
// in the scene graph and its handlers hold the image, not the layer, so it lives and goes with
// that node.
void StartPelmoraLayer::installTitleImageTouch() {
    engine::Sprite* image = title_image1;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Not swallowed: the same touch is also the title's own tap.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [image](engine::Touch* touch, engine::Event*) {
        // Converted into the image's own space, so the test is against a rectangle from 0,0 with
        // the unscaled content size, wherever the image stands and however it is scaled.
        const engine::Vec2 at = image->convertToNodeSpace(touch->getLocation());
        const engine::Size size = image->getContentSize();
        // A touch outside is declined and brings no onTouchEnded to this listener; the title still
        // receives it.
        if (!engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(at)) return false;
        image->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.8f),
                                                  engine::ScaleTo::create(0.1f, 0.6f)));
        ReviewInterface::openWebView(text("10525").c_str());
        engine::log(engine::LogLevel::Info, "Touch Began on imageNode");
        return true;
    };
    listener->onTouchEnded = [image](engine::Touch*, engine::Event*) {
        image->setScale(0.8f);
        engine::log(engine::LogLevel::Info, "Touch Ended on imageNode");
    };
    image->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, image);
}

void StartPelmoraLayer::onExit() {
    ConfigLogin::getInstance()->setDelegate(nullptr);
    if (ConfigMypage::getInstance()->getDelegate() == this) ConfigMypage::getInstance()->setDelegate(nullptr);
    if (ConfigQuest::getInstance()->getDelegate() == this) ConfigQuest::getInstance()->setDelegate(nullptr);
    if (_guildInclusive) _guildInclusive->setDelegate(nullptr);
    // The SDK callbacks point at this layer: a later login result reaches no one.
    LoginManager* sdk = LoginManager::GetInstance();
    sdk->setLoginFailCallBack(nullptr);
    sdk->setLoginSuccessCallBack(nullptr);
    sdk->setLoginOutCallBack(nullptr);
    // Also reset on leaving: the marks are static and would otherwise make the next user of
    // loginInFlight() believe that a login is running.
    _IsSendLogin = false;
    s_IsCallingSDK = false;
    PelmoraCoreLayer::onExit();
}

void StartPelmoraLayer::setupScene() {
    if (_btnDev) _btnDev->setVisible(false);
    // Marks the title as busy until loadUserKeyData() has finished. onClickedTwitter() returns
    // early during that time.
    s_IsAlreadyTouched = true;
    // Chosen before the title look, because a look with a voice of its own replaces it.
    _titleVoice = getVoiceRandom(startup::voiceList("title"));
    applyRandomTitleLook();
    // With an opening, the title voice waits for titleCallFunc() and a tap advances the opening
    // instead of logging in. Without one, the voice is scheduled below and the first tap can log
    // in.
    _titleCallPending = _titleConfig.titleOpening;
    _isTouched = true;
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("loop");

    ConfigEnvironment::getInstance()->setDelegate(this);
    ConfigLogin::getInstance()->setDelegate(this);
    // Created once per layer and kept until the destructor. The delegate is set each time, since
    // onExit() clears it.
    if (!_guildInclusive) {
        _guildInclusive = new ConfigGuildInclusive();
        _guildInclusive->init();
    }
    _guildInclusive->setDelegate(this);

    // An automatic login hides the title behind a loading layer. The variant with tips asks
    // loginSequenceProgress() for its bar; the plain one covers the screen in black.
    if (_sceneParameter.isAutoLogin) {
        s_IsAlreadyTouched = true;
        if (_sceneParameter.isShowLoadingTips)
            showLoadingLayerWithTipsCategory(
                ConfigTips::Category(0), [this] { return loginSequenceProgress(); }, 0.f, 0.2f, false);
        else
            showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0.f, 0.2f);
    } else if (!_titleCallPending && ConfigTerms::checkTemrs()) {
        // One single call after a second, and not before the terms are accepted. A title with an
        // opening plays its voice from titleCallFunc() instead.
        getScheduler()->schedule([this](float dt) { playTitleCall(dt); }, this, 0.f, 0, kTitleCallDelay,
                                 false, "playTitleCall");
    }
    if (_labelVersion) _labelVersion->setVisible(false);
    if (_labelAccountId) _labelAccountId->setVisible(false);
    if (_twitterIcon) _twitterIcon->setVisible(false);
    for (engine::Node* moved : {_btnCheckAgement, _btnPrivacy})
        if (moved) moved->setPositionY(moved->getPositionY() + 47.f);
    if (_btnSupport) _btnSupport->setVisible(false);
}

std::string StartPelmoraLayer::getVoiceRandom(const std::vector<std::string>& list) {
    return startup::voiceRandom(list);
}

// Picks one picture and voice pair from the title configuration. Entries whose picture does not
// load or whose voice is missing are dropped before the draw, so the rest share the chance evenly:
// of three entries with one broken, each of the other two comes up half the time.
void StartPelmoraLayer::applyRandomTitleLook() {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Holds pointers into _titleConfig, valid because the configuration is not changed while this
    // method runs.
    std::vector<const TitleRandomData*> usable;
    for (const TitleRandomData& entry : _titleConfig.titleRandomData) {
        // An empty picture or voice is no fault of an entry. It just means that this part of the
        // title stays as it is.
        if (!entry.img.empty() && !textures->addImage(entry.img)) continue;
        if (!entry.voice.empty() && !sound->isExistSoundData(entry.voice)) continue;
        usable.push_back(&entry);
    }
    // Needed before the draw: with an empty list, size() - 1 would wrap round to a huge index.
    if (usable.empty()) return;
    engine::Random& generator = engine::random::shared();
    std::uniform_int_distribution<std::size_t> pick(0, usable.size() - 1);
    const TitleRandomData& chosen = *usable[pick(generator)];
    if (!chosen.img.empty() && title_image) {
        if (engine::Texture2D* texture = textures->addImage(chosen.img)) {
            title_image->setTexture(texture);
            // Setting a texture does not by itself take over its size, so the sprite would go on
            // showing the cut-out that fitted the old picture.
            title_image->setTextureRect(engine::Rect(engine::Vec2(0.f, 0.f), texture->getContentSize()));
        }
    }
    if (!chosen.voice.empty()) _titleVoice = chosen.voice;
}

void StartPelmoraLayer::playTitleCall(float) {
    if (!_titleVoice.empty()) PelmoraSoundManager::getInstance()->playVOICE(_titleVoice.c_str());
}

// Called by the layout's timeline at the moment of the title call. Clearing the mark is also what
// lets a tap log in; until then onTouchEnded() treats taps as a wish to move the opening on. Under
// auto-login nothing happens here.
void StartPelmoraLayer::titleCallFunc(engine::Node*) {
    if (!_sceneParameter.isAutoLogin && _titleCallPending) {
        playTitleCall(0.f);
        _titleCallPending = false;
    }
}

// ---- step 1: free data

void StartPelmoraLayer::checkNetworkEnded(float) {
    HideoutPrinceCpkManager::destroyInstance();
    // The requests need the network configuration, so the poll waits for it and then removes
    // itself before the first request goes out.
    if (!ConfigAllFileData::getInstance()->isNetConfigFinished()) return;
    stopRepeat("checkNetworkEnded");
    checkQoroFreeData();
}

void StartPelmoraLayer::checkQoroFreeData() {
    ConfigQoroFreeData* freeData = ConfigQoroFreeData::getInstance();
    freeData->setDelegate(this);
    // The timeout belongs to the shared client and stays in force for later requests. The steps
    // therefore set it before they send: 10 here, the value for the version check next, and 60
    // again in login().
    engine::HttpClient::getInstance()->setTimeoutForRead(kFreeDataReadTimeout);
    freeData->sendTo(kFreeDataPath);
}

// The version check: the environment object itself is the request (common fields only).
void StartPelmoraLayer::checkAppVersion() {
    ConfigEnvironment* environment = ConfigEnvironment::getInstance();
    environment->setDelegate(this);
    engine::HttpClient::getInstance()->setTimeoutForRead(kVersionCheckReadTimeout);
    environment->sendTo(kVersionCheckPath);
}

// ---- step 2: the stored account key

void StartPelmoraLayer::loadUserKeyData() {
    // Read from the environment at this point, so a switch made by eventConnectionReview() already
    // counts.
    VireDarodAraCommon::setAssetsServerUrl(ConfigEnvironment::getInstance()->getConnectedAssetDownloadUrl());
    PlatformUtils::loadUserKeyData();
    // Computed just when the stored data holds none, so a device that already has an identifier
    // keeps it.
    if (PlatformUtils::getUUID().empty()) PlatformUtils::calcUUID();
    PlatformUtils::loadResourceVersion();
    PlatformUtils::loadMasterVersion();
    const std::string localId = PlatformUtils::getAccountLocalID();
    if (_labelAccountId) {
        _labelAccountId->setVisible(true);
        // With a local identifier of "12345" the label reads "ID:12345". Without one it shows a
        // text from the language file.
        _labelAccountId->setString(localId.empty() ? text("10110") : "ID:" + localId);
    }
    if (!localId.empty() && _twitterIcon) _twitterIcon->setPositionY(_twitterIcon->getPositionY() - 14.f);
    if (_labelVersion) {
        _labelVersion->setVisible(true);
        _labelVersion->setString("Ver " + PlatformUtils::getVersionString());
    }
    // From here on a tap may start the login; onTouchEnded() ignores it as long as this is false.
    // Set last, after the addresses, the key and the versions are in place.
    _keyDataLoaded = true;
    s_IsAlreadyTouched = false;
}

// ---- the tap

bool StartPelmoraLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    startup::showTouchEffect(this, touch);
    startup::playConfirmSound();
    return true;
}

// A tap means one of two things. During an opening it moves the animation on and returns;
// afterwards it plays the tap voice and, unless a login is still locked or the key is missing,
// starts the SDK login with two polls: one for the lock, one for the result.
void StartPelmoraLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_titleCallPending) {
        // _titleCallPending stays set here. It falls when the timeline reaches titleCallFunc(),
        // and so does the bar on logging in.
        if (m_animationManager && !_titleConfig.tapNextTimeline.empty())
            m_animationManager->runAnimationsForSequenceNamed(_titleConfig.tapNextTimeline.c_str());
        _isTouched = true;
        runAction(engine::Sequence::create(engine::DelayTime::create(kPollInterval),
                                           engine::CallFunc::create([this] { _isTouched = false; })));
        return;
    }
    _isTouched = true;
    if (!_titleConfig.tapVoice.empty()) {
        const std::string cue = getVoiceRandom(_titleConfig.tapVoice);
        if (!cue.empty()) PelmoraSoundManager::getInstance()->playVOICE(cue.c_str());
    }
    // While the lock holds, further taps play their voice but do not open the SDK login again.
    if (_isCheckingSDKLoginTime) return;
    // Free data and the stored key come first: a login before them would go to addresses
    // not yet known. Past the lock a tap starts the SDK login again, so a window closed
    // without an answer does not leave the title dead.
    if (!_keyDataLoaded) return;
    scheduleRepeat(&StartPelmoraLayer::checkSDKLoginStateTime, "checkSDKLoginStateTime");
    _isCheckingSDKLoginTime = true;
    // The start of the lock in synced time; checkSDKLoginStateTime() measures from here.
    _sdkLoginTouchTime = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    s_IsAlreadyTouched = true;
    LoginManager* sdk = LoginManager::GetInstance();
    // The marks of an earlier login are cleared before the SDK is called, so what is found in them
    // afterwards belongs to this attempt.
    sdk->_bChosenServer = false;
    sdk->_bZoneNotified = false;
    sdk->sdklogin();
    s_IsCallingSDK = true;
    scheduleRepeat(&StartPelmoraLayer::checkSDKLoginState, "checkSDKLoginState");
}

void StartPelmoraLayer::checkSDKLoginStateTime(float) {
    const int interval = ConfigQoroFreeData::getInstance()->getFreeDateTimeInterval();
    // The server may set the lock; zero or a negative value falls back to 5 seconds. With a tap at
    // 1000 and no server value, 1004 is still locked, and the check at 1005 lifts it.
    const int lock = interval > 0 ? interval : kDefaultTapLockSeconds;
    if (TimeSyncLogic::getInstance()->getSyncedUnixTime() - _sdkLoginTouchTime < lock) return;
    engine::log(engine::LogLevel::Info, "onTouchEnded  触摸 out");
    // Lifts the lock and nothing more. The SDK login is not cancelled, and checkSDKLoginState()
    // goes on waiting for its result.
    _isCheckingSDKLoginTime = false;
    stopRepeat("checkSDKLoginStateTime");
}

// ---- step 3: the SDK login

void StartPelmoraLayer::checkSDKLoginState(float) {
    // Polled instead of driven by the SDK's success callback, which here writes a log line and
    // does nothing else.
    if (!LoginManager::GetInstance()->_bLoggedIn) return;
    stopRepeat("checkSDKLoginState");
    if (!AgreedUserAgreement()) return;
    // The stored account is emptied and read back before the login, so the values in memory match
    // the store and no earlier account goes along.
    PlatformUtils::saveUserKeyData("0", "");
    PlatformUtils::loadUserKeyData();
    GameLogin();
}

// Puts up a loading layer and then sends the login. The variant with tips and a progress bar is
// used once the first resource download has been completed; before that there is a plain black
// cover.
void StartPelmoraLayer::GameLogin() {
    if (PlatformUtils::isFinishedFirstResourceDownload())
        showLoadingLayerWithTipsCategory(
            ConfigTips::Category(0), [this] { return loginSequenceProgress(); }, 0.f, 0.2f, false);
    else
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0.2f, 0.2f);
    login();
}

// ---- step 4: "account/login"

void StartPelmoraLayer::login() {
    // Also puts the progress bar back to its start when a login follows an earlier, unfinished
    // run.
    _loginSequence = LOGIN;
    LoginManager* sdk = LoginManager::GetInstance();
    ConfigLogin* request = ConfigLogin::getInstance();
    // The identity comes from the SDK login, so login() must not run before the SDK has one. The
    // request object is shared and keeps these values, which is why the resend after an error does
    // not set them again.
    request->_openId = sdk->m_Uid;
    request->_accessKey = sdk->m_AccessToken;
    request->_sessionId = sdk->m_SessionId;
    // Kept for the SDK's own use: the request layer's common fields do not carry it.
    PlatformUtils::_sdkToken = sdk->m_AccessToken;
    PlatformUtils::set64AccoutId("");
    engine::HttpClient::getInstance()->setTimeoutForRead(kTitleReadTimeout);
    request->setDelegate(this);
    request->sendTo(kLoginPath);
    _IsSendLogin = true;
}

void StartPelmoraLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    _IsSendLogin = false;
    // Replies with a fixed next step are matched by path. Others, such as the device token and the
    // guild data, fall through to the callback that their step registered just before or after
    // sending.
    static const replytable::Row<StartPelmoraLayer> kRows[] = {
        {kFreeDataPath, &StartPelmoraLayer::freeDataReply},
        {kVersionCheckPath, &StartPelmoraLayer::versionCheckReply},
        {kLoginPath, &StartPelmoraLayer::loginReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    // Moved out and cleared before the call. The callback often registers the next one: the
    // device-token step leads to loadGuildData(), for example, and clearing afterwards would wipe
    // that and stall the chain.
    auto callback = std::move(_connectionEndCallback);
    _connectionEndCallback = nullptr;
    if (callback) callback();
    (void)request;
}

// The free-data reply goes on to the login under auto-login and otherwise to the stored
// key; the title's version check of the environment sits on that second road, before the
// key, which waits for it: a review answer switches the environment, and a key loaded (and
// a tap let through) before it would log in on the environment the review answer replaces.
// Auto-login goes straight to the login, without the check.
void StartPelmoraLayer::freeDataReply() {
    if (_sceneParameter.isAutoLogin)
        login();
    else
        checkAppVersion();
}

// A review answer comes through eventConnectionReview instead and goes on the same way.
void StartPelmoraLayer::versionCheckReply() {
    loadUserKeyData();
}

void StartPelmoraLayer::loginReply() {
    // The server's time is taken first, since the date boundary and the SDK data below are both
    // set from it.
    _loginServerTime = ConfigBase::_ttServerTime;
    DateBoundaryLogic::setPreviousCheckTime(static_cast<long>(_loginServerTime));
    LoginManager* sdk = LoginManager::GetInstance();
    sdk->buglySync(PlatformUtils::getUUID());
    sdk->_loginServerTime = _loginServerTime;
    // The login has been answered, so the tap lock and its poll are no longer needed.
    _isCheckingSDKLoginTime = false;
    stopRepeat("checkSDKLoginStateTime");
    registerDeviceToken();
}

namespace {
// Groups the request paths by how a failure is treated: passed over, resent through the loader,
// resent as a login, or handed to the callback of the step.
enum class ErrorGroup { FreeData, GameData, Login, Other };

ErrorGroup errorGroupOf(const std::string& path) {
    if (path == kFreeDataPath || path == kVersionCheckPath) return ErrorGroup::FreeData;
    if (path == kLoginPath) return ErrorGroup::Login;
    // The data loader hands its master-data failures on with their own paths.
    if (path == reqpath::GameDataLogic::masterStable || path == reqpath::GameDataLogic::userAll ||
        path == reqpath::GameDataLogic::masterStableDynamic)
        return ErrorGroup::GameData;
    return ErrorGroup::Other;
}

// The result code for a connection that failed, as opposed to a server that answered with an
// error. With this one a change of line is tried.
constexpr int kTransportFailure = 4;
// Errors with this code, or the next one, get a popup whose buttons do not resend when the request
// belongs to no group of its own.
constexpr int kErrorCloseOnly = 20001;
constexpr int kErrorServerText = 20002;
} // namespace

// Sorts a failure by its path and then decides between going on, a popup and a silent resend. Free
// data goes on like a success. Requests outside the known groups use the callback of their step,
// or the base class. Game data and login can be sent again, silently on another line as long as
// the connection is the trouble and lines are left, otherwise from the popup.
void StartPelmoraLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    _IsSendLogin = false;
    const ErrorGroup group = errorGroupOf(apiPath);
    if (group == ErrorGroup::FreeData) {
        // Free data and the version check are optional: a failure goes on like the success.
        eventConnectionEnd(apiPath, request);
        return;
    }
    if (group == ErrorGroup::Login) {
        // The lock is lifted on a failed login too; otherwise the title would ignore taps until
        // the time had run out.
        _isCheckingSDKLoginTime = false;
        stopRepeat("checkSDKLoginStateTime");
    }
    // The flags and codes below exist on ConfigBase alone. A null request, or one of another type,
    // is left to the base class.
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (!config) {
        engine::log(engine::LogLevel::Error, "StartPelmoraLayer: error of %s without its request",
                    apiPath.c_str());
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    const bool retryAble = config->getRetryAble();
    const bool closeAble = config->getCloseAble();
    const bool loginAble = config->getLoginAble();
    const int resultCode = config->getResultCode();
    const int errorCode = config->getErrorCode();
    // Captures by reference and so is valid during this call only. It must not be stored in a
    // button action; the finished text is passed on instead.
    auto composed = [&] { return getApiErrorMsg(apiPath, resultCode, errorCode, request); };

    // A restored account that the server itself refuses gives the previous one back, but
    // only once the player gives up on it: restored at the failure, the resend (silent on a
    // cut connection) would log the old account in and the restored one would be lost.
    const bool refusedLogin =
        group == ErrorGroup::Login && resultCode != 0 && resultCode != kTransportFailure;
    // refusedLogin is copied into the action, because the button is pressed long after this method
    // has returned. A login answered with result code 7 would restore the backup here; code 4, a
    // cut connection, would not.
    engine::CallFunc* toTitle = engine::CallFunc::create([refusedLogin] {
        startup::playConfirmSound();
        if (refusedLogin) PlatformUtils::restoreUserKeyBackup();
        changeTo(SCENE_APP_TOP);
    });
    engine::CallFunc* close = engine::CallFunc::create([this] {
        startup::playConfirmSound();
        hidePopup(false);
    });
    // One popup with up to three buttons: back to the title, close, and a third that depends on
    // the case. The request's own flags decide whether the first two are shown.
    auto showPopup = [&](const std::string& message, engine::CallFunc* third, bool showThird,
                         bool backKeyToTitle) {
        viewTrebleButtonPopup(message, text("10075"), toTitle, loginAble, text("10265"), close, closeAble,
                              text("10266"), third, showThird, "", backKeyToTitle);
    };

    if (group == ErrorGroup::Other) {
        if (errorCode == kErrorCloseOnly || errorCode == kErrorServerText) {
            const std::string message = errorCode == kErrorServerText ? getApiErrorMsg(request) : composed();
            // The third button looks like a retry but just closes the popup, since this group has
            // no resend of its own.
            engine::CallFunc* closeOnly = engine::CallFunc::create([this] {
                startup::playConfirmSound();
                hidePopup(false);
            });
            showPopup(message, closeOnly, resultCode == kTransportFailure || retryAble, false);
            return;
        }
        // Taken out before it runs, as in eventConnectionEnd(), so one failure is reported once
        // and the callback may set a new one.
        auto callback = std::move(_connectionErrorCallback);
        _connectionErrorCallback = nullptr;
        if (callback) {
            callback(apiPath, request);
            return;
        }
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }

    // Game data and login: resend the same request, silently or from the popup.
    engine::RefPtr<engine::Ref> held(request);
    std::function<void()> resend;
    std::string message;
    if (group == ErrorGroup::GameData) {
        message = errorCode == kErrorServerText ? getApiErrorMsg(request) : composed();
        resend = [this, held] {
            // The cast needs no check here: the same object passed the dynamic_cast further up.
            auto* failed = static_cast<ConfigBase*>(held.get());
            // The loader goes on with its own steps once the resent request is in.
            failed->setDelegate(gameDataLogic ? static_cast<INetworkManager*>(gameDataLogic) : this);
            failed->retryRequest();
        };
    } else {
        message = composed();
        // A login is sent again through the shared object, which still carries the SDK values that
        // login() filled in.
        resend = [this] {
            ConfigLogin::getInstance()->setDelegate(this);
            ConfigLogin::getInstance()->sendTo(kLoginPath);
            _IsSendLogin = true;
        };
    }
    engine::CallFunc* retry = engine::CallFunc::create([this, resend] {
        startup::playConfirmSound();
        hidePopup(false);
        resend();
    });
    // The server did answer, so another line would not help. The player decides, and the retry
    // button appears if the request allows it.
    if (resultCode != kTransportFailure) {
        showPopup(message, retry, retryAble, true);
        return;
    }
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    if (isRequestRetriable(apiPath)) {
        // Lines are changed silently while ConfigAllFileData allows it. If it allowed two changes,
        // the first two failures would resend unseen and the third would bring the popup.
        if (lines->canChangeLine()) {
            lines->addChangeLinesTimes();
            lines->changeNextLine();
            // An earlier resend that has not run yet is an action of this layer; dropping it keeps
            // the request from going out twice. The new one runs as an action as well, after this
            // handler has returned.
            stopAllActions();
            runAction(engine::CallFunc::create(resend));
            return;
        }
        // Counted from the start again, so a retry from the popup has the full round of lines
        // before it.
        lines->resetChangeLineTimes();
    } else {
        // The next attempt, whoever makes it, starts on a fresh line.
        lines->changeNextLine();
        lines->resetChangeLineTimes();
    }
    // After a cut connection the retry button is shown whatever the request's own flag says.
    showPopup(message, retry, true, true);
}

void StartPelmoraLayer::eventConnectionReview() {
    // The environment is switched first, because loadUserKeyData() reads the asset address from
    // it.
    ConfigEnvironment::getInstance()->setReviewEnvironment();
    loadUserKeyData();
}

// ---- step 5: the device token

void StartPelmoraLayer::registerDeviceToken() {
    _loginSequence = REGISTER_DEVICE_TOKEN;
    // True means that a request is on its way and the chain waits for its reply; the callback is
    // set after sending, which relies on the reply not arriving within this call. False means that
    // nothing was sent, and the chain goes on at once.
    if (NotificationUtil::getInstance()->sendPushNotificationTokenToServer(this)) {
        setEventConnectionCallback([this] { continueAfterDeviceToken(); }, nullptr);
        return;
    }
    continueAfterDeviceToken();
}

void StartPelmoraLayer::continueAfterDeviceToken() {
    if (_sceneParameter.isSkipLoadData) {
        // Used once. A later login on this same layer loads the data in the normal way. Skipping
        // also passes over guild data and the resource list, which the title went through before
        // it opened the download scene.
        _sceneParameter.isSkipLoadData = false;
        checkQuestSaveData();
        return;
    }
    loadData();
}

// ---- step 6: master and player data

void StartPelmoraLayer::loadData() {
    _loginSequence = LOAD_DATA;
    // A saved quest forces a full reload even if the caller did not ask for one.
    const bool reload =
        _sceneParameter.isReloadUserData || PelmoraSaveDataManager::getInstance()->isExistQuestSaveData();
    // No one-shot callback may be left over here: the replies of the data steps would otherwise
    // run the continuation of an earlier step.
    setEventConnectionCallback(nullptr, nullptr);
    loadGameData(reload, [this] {
        LoginManager::GetInstance()->sendUserInfoToBI();
        // The loaded tables must contain the account that logged in. If they do not, there is
        // nothing to continue with, and the one button leads back to the title.
        if (!isValidAccount(PlatformUtils::getAccountId<long long>())) {
            viewSingleButtonPopup(text("01447"), text("10001"), engine::CallFunc::create([this] {
                                      PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
                                      hidePopup(false);
                                      changeTo(SCENE_APP_TOP);
                                  }),
                                  "invalid-user-account");
            return;
        }
        auto rows = TAccountDao::selectAll();
        // selectAll() gives a pair of iterators; equal ones mean an empty table, and then
        // NullObject stands in so that first is not dereferenced.
        const TAccount& account = rows.first == rows.second ? TAccountDao::NullObject : rows.first->second;
        // A status of 0 is an account that has yet to go through the tutorial, which is entered
        // from here. Another value goes on to the guild data.
        if (account.registerStatus != 0) {
            loadGuildData();
            return;
        }
        if (!ConfigEnvironment::getInstance()->isIgnoreDownloadResource())
            LoginManager::GetInstance()->_bGuildFinished = false;
        scheduleRepeat(&StartPelmoraLayer::nextSceneToTutorialStart, "nextSceneToTutorialStart");
    });
}

void StartPelmoraLayer::nextSceneToTutorialStart(float) {
    // The title or tap voice is allowed to finish; the poll comes back until it has.
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    stopRepeat("nextSceneToTutorialStart");
    bindArchivesBeforeLeaving();
    auto rows = TAccountDao::selectAll();
    const TAccount& account = rows.first == rows.second ? TAccountDao::NullObject : rows.first->second;
    // Set before the scene changes, so the tutorial scene finds its starting point. With an empty
    // table the value comes from NullObject.
    ConfigTutorialInfo::getInstance()->setNextTutorialIndexByState(account.tutorial);
    changeTo(SCENE_TUTORIAL_BASE);
}

// ---- step 7: guild data

void StartPelmoraLayer::loadGuildData() {
    _loginSequence = LOAD_GUILD_DATA;
    // The guild data is asked for when the player data is being reloaded; otherwise the chain goes
    // on with what is there.
    if (_sceneParameter.isReloadUserData) {
        setEventConnectionCallback([this] { afterGuildData(); }, nullptr);
        _guildInclusive->setDelegate(this);
        _guildInclusive->sendTo(ConfigGuildInclusive::kApiPath);
        return;
    }
    afterGuildData();
}

void StartPelmoraLayer::afterGuildData() {
    // An environment that ignores resource downloads needs no resource list and skips to the quest
    // check.
    if (ConfigEnvironment::getInstance()->isIgnoreDownloadResource()) {
        checkQuestSaveData();
        return;
    }
    _loginSequence = REQUEST_RESOURCE_LIST;
    ResourceDownloader* downloader = ResourceDownloader::getInstance();
    downloader->requestResoruceList(ResourceDownloader::ALL, ResourceDownloader::NORMAL);
    scheduleRepeat(&StartPelmoraLayer::checkFinishDownloadResourceList, "checkFinishDownloadResourceList");
}

// ---- step 8: the asset list

void StartPelmoraLayer::checkFinishDownloadResourceList(float) {
    _loginSequence = CHECK_RESOURCE_LIST;
    ResourceDownloader* downloader = ResourceDownloader::getInstance();
    // FINISHED, or a ready list without targets, goes on to the quest check. A ready list with
    // targets opens the download scene, and a failure opens the popup. In other states the poll
    // keeps running.
    switch (downloader->getState()) {
    case ResourceDownloader::FINISHED:
        stopRepeat("checkFinishDownloadResourceList");
        checkQuestSaveData();
        break;
    case ResourceDownloader::LIST_READY:
        stopRepeat("checkFinishDownloadResourceList");
        if (downloader->getDownloadTargets().empty())
            checkQuestSaveData();
        else
            scheduleRepeat(&StartPelmoraLayer::nextSceneToResourceDownload, "nextSceneToResourceDownload");
        break;
    case ResourceDownloader::FAILED:
        stopRepeat("checkFinishDownloadResourceList");
        showResourceBrokenPopup(text("10135"));
        break;
    default:
        break;
    }
}

void StartPelmoraLayer::showResourceBrokenPopup(const std::string& message) {
    viewSingleButtonPopup(message, text("10124"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              // The broken file is deleted before the title starts over, so the
                              // new run does not meet it again.
                              ResourceManager::getInstance()->deleteBreakenFile();
                              changeTo(SCENE_APP_TOP);
                          }),
                          "");
}

// ---- step 10: the login sequence

void StartPelmoraLayer::startLoginSequence() {
    _loginSequence = LOGIN_SEQUENCE;
    scheduleRepeat(&StartPelmoraLayer::nextSceneToTopPage, "nextSceneToTopPage");
}

bool StartPelmoraLayer::bindArchivesBeforeLeaving() {
    // False means either that binding was not due now or that bindResources() returned false. The
    // callers here do not tell the two apart and carry on.
    if (_sceneParameter.bindResourcesTiming != 2) return false;
    return ResourceManager::getInstance()->bindResources();
}

void StartPelmoraLayer::nextSceneToTopPage(float) {
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    stopRepeat("nextSceneToTopPage");
    // The archives are bound before the login sequence takes over, so the scenes it opens find
    // their resources.
    bindArchivesBeforeLeaving();
    LoginSequenceManager::getInstance()->startSequence(this);
}

// The 0 for the next scene is what brings the player back: ResourceDownloadLayer then opens the
// title with auto-login and without loading the data again, so the chain resumes after the device
// token.
void StartPelmoraLayer::nextSceneToResourceDownload(float) {
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    stopRepeat("nextSceneToResourceDownload");
    bindArchivesBeforeLeaving();
    auto* parameter = new ResourceDownloadLayerParameter();
    parameter->downloadMode = ResourceDownloader::NORMAL;
    parameter->nextSceneType = 0;
    changeTo(SCENE_RESOURCE_DOWNLOAD, parameter);
}

void StartPelmoraLayer::nextSceneToForceResourceDownload(float) {
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    stopRepeat("nextSceneToForceResourceDownload");
    auto* parameter = new ResourceDownloadLayerParameter();
    // FORCE makes the download scene clear the card, memopi and movie caches on entering, and wait
    // for a button at the end. Archives are not bound here, as that scene unbinds them at once.
    parameter->downloadMode = ResourceDownloader::FORCE;
    parameter->nextSceneType = 0;
    changeTo(SCENE_RESOURCE_DOWNLOAD, parameter);
}

// Returns the share of the chain that is done, from 0 to 1, and relies on the step constants
// rising in the order of the steps. The weights add up to 100: 5 device token, 5 data step, 40
// data itself, 5 list request, 30 list check, 15 quest check.
float StartPelmoraLayer::loginSequenceProgress() {
    const int s = _loginSequence;
    float percent = 0.f;
    if (s >= REGISTER_DEVICE_TOKEN) percent += 5.f;
    if (s >= LOAD_DATA) percent += 5.f;
    if (s <= LOAD_DATA) {
        // The data share grows with the loader. In LOAD_DATA with getGameDataProgress() at 0.5 the
        // sum is 5 + 5 + 20, so 0.3 is returned; without a loader it stays at 0.1.
        if (gameDataLogic) percent += 40.f * getGameDataProgress();
    } else {
        percent += 40.f;
        // The guild step stands at exactly 0.5 (5 + 5 + 40). The list request then gives 0.55, the
        // list check 0.85 and the quest check 1.0.
        if (s == LOAD_GUILD_DATA) return percent / 100.f;
    }
    if (s >= REQUEST_RESOURCE_LIST) percent += 5.f;
    if (s >= CHECK_RESOURCE_LIST) percent += 30.f;
    if (s >= CHECK_QUEST_SAVE_DATA) percent += 15.f;
    return percent / 100.f;
}

// ---- back key and layout

void StartPelmoraLayer::keyBackClicked(engine::Event*) {
    if (auto* agreement =
            dynamic_cast<CN_UserAgreementPopup*>(getChildByName(CN_UserAgreementPopup::kNodeName));
        agreement && agreement->isOpen()) {
        agreement->execBackKey();
        return;
    }
    if (auto* age = dynamic_cast<CN_UserAgeLimitPopupConfirm*>(
            getChildByName(CN_UserAgeLimitPopupConfirm::kNodeName));
        age && age->isOpen()) {
        age->onClickedYes();
        return;
    }
    PelmoraPopupBase* popup = getCurrentPopup();
    if (!popup) {
        // The resource menu is found by the name that onClickedResource() gave it, since
        // getCurrentPopup() did not return it.
        if (auto* menu = dynamic_cast<CN_GGMenuPopup*>(getChildByName(kResourceMenuName))) {
            menu->execBackKey();
            return;
        }
        LoginManager::GetInstance()->exit();
        return;
    }
    // The saved-battle questions switch as their first button does and stay open.
    const std::string& name = popup->getName();
    if (name == "save-restore-confirm" || name == "data-restore-confirm") {
        saveDataDiscardConfirm();
        return;
    }
    if (name == "data-discard-confirm") {
        saveDataRestoreConfirm();
        return;
    }
    hidePopup(true);
}

engine::SEL_CallFuncN StartPelmoraLayer::onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                                        const char* name) {
    static constexpr handlertable::Callback<StartPelmoraLayer> kCallbacks[] = {
        {"titleCallFunc", &StartPelmoraLayer::titleCallFunc},
    };
    if (target != this) return nullptr;
    return handlertable::find(kCallbacks, name);
}

engine::SEL_CCControlHandler StartPelmoraLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    using L = StartPelmoraLayer;
    // The keys are the handler names that the layout asks for, so renaming one here takes the
    // button's function away unless the layout changes too.
    static constexpr handlertable::Button<L> kButtons[] = {
        {"onClickedPrivacy", &L::onClickedPrivacy},
        {"onClickedCheckAgement", &L::onClickedCheckAgement},
        {"onClickedAgeLimit", &L::onClickedAgeLimit},
        {"onClickedSupport", &L::onClickedSupport},
        {"onClickedChangeDevice", &L::onClickedChangeDevice},
        {"onClickedSet", &L::onClickedSet},
        {"onClickTapArea1", &L::onClickTapArea1},
        {"onClickTapArea2", &L::onClickTapArea2},
        {"onClickedQQ", &L::onClickedQQ},
        {"onClickedWeChat", &L::onClickedWeChat},
        {"onClickedResource", &L::onClickedResource},
        {"onClickedElecTags", &L::onClickedElecTags},
        {"onClickedTwitter", &L::onClickedTwitter},
        {"onClickedDev", &L::onClickedDev},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- the title menu

namespace {
// The three confirmation pages open alike; the OK button only closes them.
template <class Popup, class Show>
void openConfirmation(engine::Node* parent, const char* nodeName, Show show) {
    Popup* popup = Popup::createPopup();
    if (!popup) return;
    // The name makes the popup findable: keyBackClicked() looks for the age notice with
    // getChildByName() and the same constant.
    popup->setName(nodeName);
    (popup->*show)(parent);
    popup->setYesCallback([] {});
    popup->open();
}
} // namespace

void StartPelmoraLayer::onClickedPrivacy(engine::Ref*, unsigned int) {
    openConfirmation<CN_UserPrivacyPopupConfirm>(this, "pelmora-cn-userprivacyconfirm",
                                                 &CN_UserPrivacyPopupConfirm::showUserAgreementPopupConfirm);
}

void StartPelmoraLayer::onClickedCheckAgement(engine::Ref*, unsigned int) {
    openConfirmation<CN_UserAgreementPopupConfirm>(
        this, "pelmora-cn-useragreementconfirm",
        &CN_UserAgreementPopupConfirm::showUserAgreementPopupConfirm);
}

void StartPelmoraLayer::onClickedAgeLimit(engine::Ref*, unsigned int) {
    openConfirmation<CN_UserAgeLimitPopupConfirm>(this, CN_UserAgeLimitPopupConfirm::kNodeName,
                                                  &CN_UserAgeLimitPopupConfirm::showUserAgeLimitPopupConfirm);
}

void StartPelmoraLayer::onClickedSupport(engine::Ref*, unsigned int) {
    s_IsAlreadyTouched = true;
    startup::playConfirmSound();
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    // The scene is changed a moment later from the scheduler and not from within the button's own
    // handler. The touched mark set above blocks the social page in the meantime.
    scheduleOnce([this](float dt) { nextSceneToSupport(dt); }, kPollInterval, "nextSceneToSupport");
}

void StartPelmoraLayer::nextSceneToSupport(float) {
    // The support page returns to the title, without status bar and menu.
    ConfigHelp::getInstance()->setHelpConfig(kSupportHelpCode, SCENE_APP_TOP, false, false);
    changeTo(SCENE_HELP_WEB);
}

void StartPelmoraLayer::showPlayerInfo() {
    if (_playerInfoLabel1) _playerInfoLabel1->setString(s_playerInfoAccountId);
    if (_playerInfoLabel2) _playerInfoLabel2->setString(s_playerInfoUuid);
}

// Empties both values, in memory and in the store, and then refreshes the labels so that they
// match.
void StartPelmoraLayer::onClickedSet(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
    s_playerInfoAccountId.clear();
    s_playerInfoUuid.clear();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kPlayerInfoKey1, "");
    store->setStringForKey(kPlayerInfoKey2, "");
    showPlayerInfo();
}

void StartPelmoraLayer::onClickTapArea1(engine::Ref*, unsigned int) {
    openPlayerInfoPopup(1);
}

void StartPelmoraLayer::onClickTapArea2(engine::Ref*, unsigned int) {
    openPlayerInfoPopup(2);
}

// Opens the input for one of two values: area 1 is the account with a numeric keyboard and tag
// 101, area 2 the UUID with tag 102. The same flag selects texts, target string and storage key,
// so that they stay together.
void StartPelmoraLayer::openPlayerInfoPopup(int area) {
    startup::playConfirmSound();
    auto* popup = static_cast<CommonEditPopup*>(CommonEditPopup::createPopup());
    if (!popup) return;
    const bool account = area == 1;
    if (account) popup->setKeyboardMode(engine::EditBox::InputMode::NUMERIC);
    const char* title = account ? "accoundID" : "UUID";
    popup->setName(title);
    popup->setPopupTitle(title);
    popup->setMaxInputLength(255);
    popup->setInputString((account ? s_playerInfoAccountId : s_playerInfoUuid).c_str());
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    popup->setButtonCaption(texts->getCNLang(account ? "10134" : "10132").c_str(),
                            texts->getCNLang(account ? "10133" : "10131").c_str());
    popup->setCallbackOnRight([this, account](CommonEditPopup* p) {
        startup::playConfirmSound();
        (account ? s_playerInfoAccountId : s_playerInfoUuid) = p->getInputString();
        // Stored as well as kept in the static string, so the label, the next popup and the store
        // show the same value.
        engine::UserDefault::getInstance()->setStringForKey(account ? kPlayerInfoKey1 : kPlayerInfoKey2,
                                                            p->getInputString());
        showPlayerInfo();
        p->close();
    });
    popup->setCallbackOnLeft([](CommonEditPopup* p) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        p->close();
    });
    popup->setEdittingTag(account ? 101 : 102);
    addChild(popup, account ? 101 : 102);
    popup->open();
}

void StartPelmoraLayer::onClickedQQ(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
}

void StartPelmoraLayer::onClickedWeChat(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
}

void StartPelmoraLayer::onClickedElecTags(engine::Ref*, unsigned int) {
    startup::playConfirmSound();
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    engine::log(engine::LogLevel::Info, "###### _elecTags=%s", _elecTags.c_str());
    ReviewInterface::openWebView(_elecTags.c_str());
}

void StartPelmoraLayer::onClickedTwitter(engine::Ref*, unsigned int) {
    // Blocked while the title is marked as touched, for instance until the stored key is loaded or
    // while another scene is about to open.
    if (s_IsAlreadyTouched) return;
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    ReviewInterface::openWebView(kSocialPageUrl);
}

void StartPelmoraLayer::onClickedDev(engine::Ref*, unsigned int) {}

// The three marks overlap on purpose of coverage: the lock after a tap, the SDK call and the
// account request. The SDK mark outlasts a successful login, so the title counts as busy during
// the data steps as well.
bool StartPelmoraLayer::loginInFlight() const {
    return _IsSendLogin || s_IsCallingSDK || _isCheckingSDKLoginTime;
}

// ---- the device change

void StartPelmoraLayer::onClickedChangeDevice(engine::Ref*, unsigned int) {
    s_IsAlreadyTouched = true;
    startup::playConfirmSound();
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    // Delayed in the same way as the support page; the sequence manager then works on this layer.
    scheduleOnce([this](float dt) { nextSceneToChangeDeviceCheck(dt); }, kPollInterval,
                 "nextSceneToChangeDeviceCheck");
}

void StartPelmoraLayer::nextSceneToChangeDeviceCheck(float) {
    ChangeDeviceSequenceManager::getInstance()->startSequence(this);
}

// ---- the server line and resource menu

void StartPelmoraLayer::onClickedResource(engine::Ref*, unsigned int) {
    // A login in flight keeps the title busy: the menu's callbacks would clear its marks.
    if (loginInFlight()) return;
    s_IsAlreadyTouched = true;
    startup::playConfirmSound();
    CN_GGMenuPopup* popup = CN_GGMenuPopup::createPopup();
    if (!popup) {
        // Without a menu none of its callbacks would ever clear the mark, so it is taken back
        // here.
        s_IsAlreadyTouched = false;
        return;
    }
    popup->setCallbackOnSelFinish([](CN_GGMenuPopup*) {
        startup::playConfirmSound();
        s_IsAlreadyTouched = false;
    });
    popup->setCallbackOnRecover([this](CN_GGMenuPopup*) { cleanDownloadedArchives(kRepair); });
    popup->setCallbackOnDeleteCache([this](CN_GGMenuPopup*) { cleanDownloadedArchives(kCacheDeletion); });
    // The line may have been changed in the menu. The environment is therefore set again first,
    // and the asset address is read from it afterwards; the other way round the old address would
    // stay.
    popup->setCallbackOnBack([](CN_GGMenuPopup* menu) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        menu->close();
        menu->removeFromParentAndCleanup(true);
        s_IsAlreadyTouched = false;
        ConfigEnvironment* environment = ConfigEnvironment::getInstance();
        environment->reSetEnvironment();
        engine::log("设置CDN下载路径(4)");
        VireDarodAraCommon::setAssetsServerUrl(environment->getConnectedAssetDownloadUrl());
    });
    popup->open();
    popup->setName(kResourceMenuName);
    popup->showGGPopup(this);
}

// Covers archives with the prefix "pri_" and leaves the image, movie and voice caches alone. The
// numbers are keys into the language file.
const StartPelmoraLayer::ArchiveCleaning StartPelmoraLayer::kCacheDeletion = {"pri_",  "10358", "10356",
                                                                              "10357", "10001", false};
// Covers archives with the prefix "maincn_" and, through its last value, empties the caches as
// well.
const StartPelmoraLayer::ArchiveCleaning StartPelmoraLayer::kRepair = {"maincn_", "10096", "10329",
                                                                       "10099",   "10100", true};

// Deletes downloaded archives by prefix and shows the progress. cleanRes() receives three
// callbacks: one for the end, one for each report and one for the start with the total. kind is
// captured by reference and used after this method has returned, so it must be a lasting object
// like the two constants above, not a temporary.
void StartPelmoraLayer::cleanDownloadedArchives(const ArchiveCleaning& kind) {
    startup::playConfirmSound();
    s_IsAlreadyTouched = false;
    const std::string progress = text(kind.progressText);
    const std::string title = text(kind.titleText);
    ConfigAllFileData* files = ConfigAllFileData::getInstance();
    // The deletion runs on its own schedule: the layer stays until its last report.
    engine::RefPtr<StartPelmoraLayer> self(this);
    files->cleanRes(
        [this, self, &kind, title] {
            // The progress popup has to go before the result is shown in its place.
            hidePopup(false);
            viewSingleButtonPopup_SysBtnDisable(title, text(kind.resultText), text(kind.resultButton),
                                                engine::CallFunc::create([this] {
                                                    startup::playConfirmSound();
                                                    hidePopup(false);
                                                    s_IsAlreadyTouched = true;
                                                }),
                                                "", PartsBaseObj::_color3BMain);
        },
        [this, self, progress](const std::string& count) {
            // Checked on each report, since no popup may be open when one comes in.
            if (currentPopup) currentPopup->setItemStringAt(1, progress + count);
        },
        [this, self, progress, title](int total) {
            // With a total of 12 the popup starts at "0/12" behind the progress text; later
            // reports replace the count.
            hidePopup(false);
            viewNoButtonPopup_SysBtnDisable(title, progress + "0/" + std::to_string(total), "",
                                            PartsBaseObj::_color3BMain);
        },
        kind.prefix);
    if (kind.emptiesCaches) {
        // The caches go at once, while the archives are still being deleted one by one.
        files->deleteAllCacheImages();
        files->deleteAllCacheMovies();
        files->deleteAllCacheStoryVoices();
    }
}

// Connects the nodes of the layout to the members by name. Members with types of their own have a
// branch each; plain nodes go through a table of member pointers. A member whose name the layout
// does not supply stays null, which is why the rest of the class tests these pointers before use.
bool StartPelmoraLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    bool bound = false;
    if (member == "_labelVersion")
        bound = startup::bindMember(_labelVersion, node);
    else if (member == "_labelAccountId")
        bound = startup::bindMember(_labelAccountId, node);
    else if (member == "_playerInfoLabel1")
        bound = startup::bindMember(_playerInfoLabel1, node);
    else if (member == "_playerInfoLabel2")
        bound = startup::bindMember(_playerInfoLabel2, node);
    else if (member == "title_image")
        bound = startup::bindMember(title_image, node);
    else if (member == "title_image1")
        bound = startup::bindMember(title_image1, node);
    else if (member == "_cn_fullscreen")
        bound = startup::bindMember(_cn_fullscreen, node);
    else {
        static const std::pair<const char*, engine::Node * StartPelmoraLayer::*> kNodes[] = {
            {"_slideNode", &StartPelmoraLayer::_slideNode},
            {"_twitterIcon", &StartPelmoraLayer::_twitterIcon},
            {"_btnResource", &StartPelmoraLayer::_btnResource},
            {"_btnSupport", &StartPelmoraLayer::_btnSupport},
            {"_tapToStart", &StartPelmoraLayer::_tapToStart},
            {"_btnCheckAgement", &StartPelmoraLayer::_btnCheckAgement},
            {"_btnPrivacy", &StartPelmoraLayer::_btnPrivacy},
            {"_sdk_window", &StartPelmoraLayer::_sdk_window},
            {"_sdk_tencent", &StartPelmoraLayer::_sdk_tencent},
            {"_btnDev", &StartPelmoraLayer::_btnDev},
        };
        bool known = false;
        for (const auto& [key, slot] : kNodes) {
            if (member != key) continue;
            known = true;
            bound = startup::bindMember(this->*slot, node);
        }
        // An unknown name is declined and not reported, unlike a known name with an unsuitable
        // node, which is reported below and still counts as handled.
        if (!known) return false;
    }
    if (!bound) layoutmembers::reportAssertion(kSource, __LINE__, __func__);
    return true;
}
