/*
 * Forwards cue-based sound calls to Adx2Manager and keeps the little state the game needs around
 * it: three volumes, the flag for another app's audio, and the playback ids of limited effects by
 * cue. The first getInstance loads the volumes from the player's options. Both places that send
 * the music volume honour the flag. The loop arguments of the play methods are not used.
 */
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateActivationConditionLogic.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/sound/Adx2Manager.h"

namespace {
PelmoraSoundManager* s_instance = nullptr;
// A playback with this id is not recorded, so it takes no part in a group stop.
constexpr uint32_t kInvalidPlayback = 0xFFFFFFFFu;
Adx2Manager* adx() {
    return Adx2Manager::getInstance();
}
} // namespace

PelmoraSoundManager* PelmoraSoundManager::getInstance() {
    if (!s_instance) {
        s_instance = new PelmoraSoundManager();
        // Runs once per instance: an option changed later reaches the sound only through the
        // volume setters, or after destroyInstance and a new getInstance.
        s_instance->init();
    }
    return s_instance;
}

void PelmoraSoundManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool PelmoraSoundManager::init() {
    auto* options = PelmoraOptionManager::getInstance();
    setBGMVolume(options->getBGMVolume());
    setSEVolume(options->getSEVolume());
    setVoiceVolume(options->getVoiceVolume());
    return true;
}

// ---- volumes

void PelmoraSoundManager::setBGMVolume(float volume) {
    bgmVolume = volume;
    // The volume is remembered even while it is muted. With another app playing, setBGMVolume(0.7)
    // sends 0 and stores 0.7, which setOtherAudioPlaying(false) then sends.
    adx()->setADXBGMVolume(otherAudioPlaying ? 0.0f : volume);
}

float PelmoraSoundManager::getBGMVolume() {
    return bgmVolume;
}

void PelmoraSoundManager::setSEVolume(float volume) {
    seVolume = volume;
    adx()->setADXSEVolume(volume);
}

float PelmoraSoundManager::getSEVolume() {
    return seVolume;
}

void PelmoraSoundManager::setVoiceVolume(float volume) {
    voiceVolume = volume;
    adx()->setADXVOICEVolume(volume);
}

float PelmoraSoundManager::getVoiceVolume() {
    return voiceVolume;
}

void PelmoraSoundManager::setOtherAudioPlaying(bool playing) {
    otherAudioPlaying = playing;
    adx()->setADXBGMVolume(playing ? 0.0f : bgmVolume);
    // Effects and voices are not muted; their stored volumes are simply sent again.
    adx()->setADXSEVolume(seVolume);
    adx()->setADXVOICEVolume(voiceVolume);
}

void PelmoraSoundManager::setPlayerSeVolume(float volume) {
    adx()->setPlayerSeVolume(volume);
}
void PelmoraSoundManager::setPlayerVoiceVolume(float volume) {
    adx()->setPlayerVoiceVolume(volume);
}

// ---- music

void PelmoraSoundManager::playBGM(const char* cue, bool) {
    adx()->playADXBGM(cue, false, 0, 0);
}

void PelmoraSoundManager::playFadeinBGM(const char* cue, int fadeInMs, bool) {
    adx()->playADXBGM(cue, false, 0, fadeInMs);
}

void PelmoraSoundManager::playLimitedBGM(const char* cue, const std::string& key, bool) {
    std::string limited = getLimitedPlayBgmId(key);
    // An empty answer means no limited music applies now, and the caller's cue plays. The local
    // string lives until the call returns, so its c_str stays valid for it.
    adx()->playADXBGM(limited.empty() ? cue : limited.c_str(), false, 0, 0);
}

// Finds the music row of the current screen and the given key. The result is empty when navigation
// is not running, when there is no such row, or when the row's date condition is not active at the
// synced time.
std::string PelmoraSoundManager::getLimitedPlayBgmId(const std::string& key) {
    if (!PelmoraNavigation::isRunning()) return {};
    const std::string scene = PelmoraNavigation::getCurrentSceneTypeName();
    if (!MSceneBgmDao::isById(scene, key)) return {};
    const MSceneBgm& row = MSceneBgmDao::selectById(scene, key);
    const long now = static_cast<long>(TimeSyncLogic::getInstance()->getSyncedUnixTime());
    if (!DateActivationConditionLogic::isActive(row.dateActivationId, now)) return {};
    return row.playBgmId;
}

void PelmoraSoundManager::stopBGM() {
    adx()->stopADXBGM(0);
}
void PelmoraSoundManager::stopBGMNoWait(bool withRelease) {
    adx()->stopBgmNoWait(withRelease);
}
bool PelmoraSoundManager::isPlayingBGM() {
    return adx()->playingBGM();
}
std::string PelmoraSoundManager::getCurrentBgmCueName() {
    return adx()->getCurrentBgmCueName();
}

// ---- effects

void PelmoraSoundManager::playSE(const char* cue, bool, float pitch) {
    adx()->playADXSE(cue, false, pitch);
}

void PelmoraSoundManager::playLimitedSE(const char* cue, bool, float pitch) {
    uint32_t id = adx()->playADXSE(cue, false, pitch);
    // One cue can be playing several times, so its ids gather in a list. The null test matters
    // because a null pointer cannot become a std::string key.
    if (id != kInvalidPlayback && cue) limitedSeIds[cue].push_back(id);
}

void PelmoraSoundManager::stopSE() {
    adx()->forceStopADXSE();
    // The recorded ids belong to effects that have just been stopped; kept, they would be handed
    // to the next group stop.
    limitedSeIds.clear();
}

void PelmoraSoundManager::stopSENoWait(bool withRelease) {
    adx()->stopSeNoWait(withRelease);
    limitedSeIds.clear();
}

void PelmoraSoundManager::stopLimitedSENoWait(bool) {
    // Only effects started by playLimitedSE are listed here, so those started by playSE play on.
    for (const auto& [cue, ids] : limitedSeIds)
        adx()->stopSeNoWaitWithPlaybackIdList(ids, true);
    limitedSeIds.clear();
}

bool PelmoraSoundManager::isPlayingSE() {
    bool playing = adx()->playingSE();
    // This query also tidies up: when no effect is playing, the recorded ids have all ended and
    // need no stop. Otherwise they pile up until one of the stop methods runs.
    if (!playing) limitedSeIds.clear();
    return playing;
}

std::string PelmoraSoundManager::getCurrentSeCueName() {
    return adx()->getCurrentSeCueName();
}

// ---- voices and the rest

void PelmoraSoundManager::playVOICE(const char* cue) {
    adx()->playADXVOICE(cue, false, 0);
}
void PelmoraSoundManager::stopVOICE() {
    adx()->forceStopADXVOICE();
}
void PelmoraSoundManager::stopVOICENoWait(bool withRelease) {
    adx()->stopVoiceNoWait(withRelease);
}
bool PelmoraSoundManager::isPlayingVOICE() {
    return adx()->playingVOICE();
}
int64_t PelmoraSoundManager::getSoundLength(const std::string& cue) {
    return adx()->getMELength(cue.c_str());
}
bool PelmoraSoundManager::isExistSoundData(const std::string& cue) {
    return adx()->isExistSoundData(cue.c_str());
}
void PelmoraSoundManager::pause() {
    adx()->pause();
}
void PelmoraSoundManager::resume() {
    adx()->resume();
}
