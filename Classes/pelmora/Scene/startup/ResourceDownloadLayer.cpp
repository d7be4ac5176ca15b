/*
 * Follows the state of the shared ResourceDownloader and turns it into popups, a gauge and finally
 * a scene change. The work hangs on scheduler keys: one poll reads the state, one the progress,
 * one repeats a voice and one tries to leave. checkDownloadStatus() is the hub; it stops polls
 * before it opens a popup, and the popup's buttons start them again. After the download,
 * finishDownload() leaves at once or waits for the button, depending on the download mode, and
 * nextSceneToTopPage() binds the archives and chooses the next scene.
 */
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/base/PelmoraFormat.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Classes/pelmora/Config/ConfigPrincePicker.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraMoviePlayer.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/Screen.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Scheduler.h"

namespace {

constexpr float kVoiceInterval = 30.f;
constexpr float kRetryPollInterval = 1.f;
// Seconds between two tries to leave while a sound is still playing.
constexpr float kLeavePollInterval = 0.2f;

} // namespace

namespace {
// Seconds before the first try to leave once the download has finished.
constexpr float kLeaveFirstDelay = 0.1f;
constexpr const char* kStatusKey = "checkDownloadStatus";
constexpr const char* kProgressKey = "updateProgress";
constexpr const char* kVoiceKey = "playNaviVoice";
constexpr const char* kLeaveKey = "nextSceneToTopPage";
const engine::Color3B kMainColour(64, 38, 0);

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

ResourceDownloader* downloader() {
    return ResourceDownloader::getInstance();
}
} // namespace

ResourceDownloadLayer* ResourceDownloadLayer::create() {
    auto* layer = new ResourceDownloadLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ResourceDownloadLayer::ResourceDownloadLayer() {
    // Runs before the picker contents are built, so that what setupContents() loads is not purged
    // again.
    PurgeUtil::purgeCachedDataWithoutFont();
    ConfigPrincePicker* picker = ConfigPrincePicker::getInstance();
    picker->loadFrom(text(kPrincePickerFileText).c_str());
    setupContents(picker->getList(ConfigPrincePicker::NORMAL));
}

ResourceDownloadLayer::~ResourceDownloadLayer() = default;

void ResourceDownloadLayer::setSceneParameter(ResourceDownloadLayerParameter* parameter) {
    // Without a parameter the layer keeps the values it was built with.
    if (!parameter) return;
    _parameter.downloadMode = parameter->downloadMode;
    _parameter.nextSceneType = parameter->nextSceneType;
}

// An interval of 0 checks on each frame. The key is shared by all callers, so stopPolls() and
// checkDownloadStatus() can stop the poll whoever started it.
void ResourceDownloadLayer::pollStatus(float interval) {
    getScheduler()->schedule([this](float dt) { checkDownloadStatus(dt); }, this, interval, false,
                             kStatusKey);
}

// Leaves the key of the leaving poll alone; onExit() and nextSceneToTopPage() remove that one
// themselves.
void ResourceDownloadLayer::stopPolls() {
    getScheduler()->unschedule(kStatusKey, this);
    getScheduler()->unschedule(kProgressKey, this);
    getScheduler()->unschedule(kVoiceKey, this);
}

void ResourceDownloadLayer::onEnter() {
    // The downloaded archives are let go and the initial ones bound before the base class enters,
    // since the files behind them may be replaced from here on. nextSceneToTopPage() binds the
    // full set again.
    ResourceManager::getInstance()->unbindAll();
    ResourceManager::getInstance()->bindInitialResources();
    PrincePickerLayer::onEnter();
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    Screen::keepScreen(true);
    // A forced download also throws away the card, memopi and story movie files before the
    // downloader is started.
    if (_parameter.downloadMode == ResourceDownloader::FORCE) {
        CardResourceManager::getInstance()->clearCacheAll();
        MemopiResourceManager::getInstance()->clearCacheAll();
        PelmoraMoviePlayer::removeAllStoryMovieFiles();
    }
    // Opened by a resource update reply, no check is running: start one, or the scene
    // would wait for ever.
    const int state = downloader()->getState();
    if (state == ResourceDownloader::IDLE) {
        startDownload(0.f);
    } else {
        pollStatus(0.f);
        getScheduler()->schedule([this](float dt) { updateProgress(dt); }, this, 0.f, false, kProgressKey);
    }
    getScheduler()->schedule([this](float dt) { playNaviVoice(dt); }, this, kVoiceInterval, false, kVoiceKey);
}

void ResourceDownloadLayer::onExit() {
    Screen::keepScreen(false);
    stopPolls();
    getScheduler()->unschedule(kLeaveKey, this);
    PelmoraCoreLayer::onExit();
}

void ResourceDownloadLayer::startDownload(float) {
    const int state = downloader()->getState();
    // A downloader in another state is left to its work, and this layer just attaches its polls to
    // it.
    if (state == ResourceDownloader::IDLE || state == ResourceDownloader::FINISHED)
        downloader()->start(ResourceDownloader::ALL,
                            static_cast<ResourceDownloader::DownloadMode>(_parameter.downloadMode));
    pollStatus(0.f);
    getScheduler()->schedule([this](float dt) { updateProgress(dt); }, this, 0.f, false, kProgressKey);
}

void ResourceDownloadLayer::updateProgress(float) {
    setLoadingPercent(downloader()->getTotalProgress());
}

void ResourceDownloadLayer::playNaviVoice(float) {
    const MVoice& voice = MVoiceDao::selectById(kNaviVoiceId);
    // Without the master row there is nothing to say; the download goes on silently.
    if (voice.voiceId <= 0 || voice.voiceFileId.empty()) return;
    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
}

void ResourceDownloadLayer::checkDownloadStatus(float) {
    switch (downloader()->getState()) {
    case ResourceDownloader::LIST_READY:
        // The polls have to stop before the popup opens: the state stays at LIST_READY until the
        // player answers, and a running poll would open the question again on the next frame.
        stopPolls();
        pauseDownLoadAnimation();
        showConfirmation();
        setLoadingPercent(0.f);
        break;
    case ResourceDownloader::FINISHED:
        // Stopped first, so finishDownload() runs once. The progress poll goes on until onExit(),
        // and the gauge still takes the last value.
        getScheduler()->unschedule(kStatusKey, this);
        finishDownload();
        break;
    case ResourceDownloader::FAILED:
        getScheduler()->unschedule(kStatusKey, this);
        showFailure();
        break;
    default:
        break;
    }
}

void ResourceDownloadLayer::showConfirmation() {
    // The first button puts the download off: it saves the mismatch mark and returns to the title.
    // The second one requests the files and restarts the three polls that LIST_READY stopped.
    viewDoubleButtonPopup(text("01432"), downloader()->getDownloadResourceMessage(), text("01433"),
                          engine::CallFunc::create([] {
                              PlatformUtils::saveDetectedUnmatchVersionResource(true);
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(SCENE_APP_TOP, nullptr));
                          }),
                          text("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              resumeDownLoadAnimation();
                              downloader()->requestDownloadResource();
                              pollStatus(0.f);
                              getScheduler()->schedule([this](float dt) { updateProgress(dt); }, this, 0.f,
                                                       false, kProgressKey);
                              getScheduler()->schedule([this](float dt) { playNaviVoice(dt); }, this,
                                                       kVoiceInterval, false, kVoiceKey);
                          }),
                          "", kMainColour);
}

void ResourceDownloadLayer::showFailure() {
    std::string message;
    switch (downloader()->getErrorCode()) {
    case ResourceDownloader::ERROR_STORAGE: {
        // The shortfall in units of 1024 * 1024 bytes, rounded up. With 314572800 bytes to fetch
        // and 262668288 free, 51904512 are missing, which is 49.5 units, and the text shows 50.
        // The value is held between 0 and the largest int before it goes into the text.
        const double missing = static_cast<double>(downloader()->getDownloadResourceTotalSize() -
                                                   PlatformUtils::getFreeStorageSize()) /
                               1024.0 / 1024.0;
        // The language file's text, with one whole number in it.
        message = PelmoraFormat::format(
            text("01435"), saturate::within(std::ceil(missing), 0, std::numeric_limits<int>::max()));
        break;
    }
    case ResourceDownloader::ERROR_REQUEST:
        message = text("01436");
        break;
    case ResourceDownloader::ERROR_LIST_NOT_OBJECT:
    case ResourceDownloader::ERROR_LIST_DOWNLOAD:
        message = text("01437");
        break;
    default:
        message = text("01438");
        break;
    }
    viewDoubleButtonPopup_SysBtnDisable(
        message, text("02833"), engine::CallFunc::create([this] {
            PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
            hidePopup(false);
            downloader()->start(ResourceDownloader::ALL,
                                static_cast<ResourceDownloader::DownloadMode>(_parameter.downloadMode));
            // A failure stops just the status poll, so just that one is restarted; progress and
            // voice are still running. Here the state is read once a second instead of on each
            // frame.
            pollStatus(kRetryPollInterval);
        }),
        text("02834"), engine::CallFunc::create([this] {
            startup::playConfirmSound();
            hidePopup(false);
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        }),
        "");
}

void ResourceDownloadLayer::finishDownload() {
    Screen::keepScreen(false);
    getResourcePreloader()->unbindAll();
    // Opens the way for onClickNextSceneButton(), which ignores taps until then.
    _isFinished = true;
    unscheduleUpdate();
    getScheduler()->unschedule(kVoiceKey, this);
    // A forced download ends with a button and waits for the player. Other modes leave without a
    // tap.
    if (_parameter.downloadMode == ResourceDownloader::FORCE) {
        setVisibleLoadingGage(false);
        setVisibleNextSceneButton(true);
        return;
    }
    startChangeScene();
}

void ResourceDownloadLayer::onClickNextSceneButton(engine::Ref*, unsigned int) {
    if (!_isFinished) return;
    // Cleared before leaving, so a second tap does not start the change again.
    _isFinished = false;
    startup::playConfirmSound();
    startChangeScene();
}

void ResourceDownloadLayer::startChangeScene() {
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    // The first try comes after about 0.1 seconds and later ones 0.2 seconds apart, so around 0.1,
    // 0.3 and 0.5, until the sound has died away.
    getScheduler()->schedule([this](float dt) { nextSceneToTopPage(dt); }, this, kLeavePollInterval,
                             engine::kRepeatForever, kLeaveFirstDelay, false, kLeaveKey);
}

void ResourceDownloadLayer::nextSceneToTopPage(float) {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // Music, effects and voices must all be silent before the archives are bound; until then the
    // poll simply tries again.
    if (sound->isPlayingBGM() || sound->isPlayingSE() || sound->isPlayingVOICE()) return;
    getScheduler()->unschedule(kLeaveKey, this);
    ResourceManager::getInstance()->bindResources();
    const bool force = _parameter.downloadMode == ResourceDownloader::FORCE;
    if (force) PelmoraDownloader::clearCacheAll();
    // A type other than 0 names the scene to open, without a parameter. With 0 the layer goes back
    // to the title and tells it how to log in.
    if (_parameter.nextSceneType != 0) {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_parameter.nextSceneType, nullptr));
        return;
    }
    LoginManager* sdk = LoginManager::GetInstance();
    // With this mark cleared, StartPelmoraLayer::onEnter() does not take the return for a player
    // leaving a running game and does not log the SDK out on that ground.
    if (sdk->_bInGame) sdk->_bInGame = false;
    auto* parameter = new StartPelmoraLayerParameter();
    // After a normal download the title logs in by itself and skips the data loaded before the
    // download. After a forced one it waits for a tap and loads everything again.
    parameter->isAutoLogin = !force;
    parameter->isSkipLoadData = !force;
    parameter->isReloadUserData = true;
    parameter->isShowLoadingTips = force;
    parameter->isCheckSdkLoginOnEnter = force;
    // The archives were bound above, so the title is told to bind at neither of its two moments, 1
    // on entering and 2 on leaving.
    parameter->bindResourcesTiming = 0;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, parameter));
}
