/*
 * Drives the sound middleware through three players, one each for music, effects and voices, each
 * tied to its own voice pool. Set-up registers the configuration, loads the first bank, allocates
 * the pools and then creates the players; tear-down releases the banks and undoes the rest. Play
 * calls set a cue on a player and start it, while the scheduler calls exec to move the middleware
 * on. Players, pools and current cue names are file-level state, whereas the list of loaded banks
 * belongs to the instance.
 */
#include "Classes/zelklib/sound/Adx2Manager.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "middleware/CriAtomEx.h"
#include "middleware/CriFs.h"

namespace {

// Null before app_init and again after app_term; the play, stop and status functions test for null
// and return early.
CriAtomExPlayerHn adx_player_bgm = nullptr;
CriAtomExPlayerHn adx_player_se = nullptr;
CriAtomExPlayerHn adx_player_voice = nullptr;
CriAtomExVoicePoolHn poolForBgm = nullptr;
CriAtomExVoicePoolHn poolForSe = nullptr;
CriAtomExVoicePoolHn poolForVoice = nullptr;
CriAtomExVoicePoolHn voice_pool_hcamx = nullptr;
// The music cue last started, empty once stopped. playADXBGM compares against it to avoid
// restarting the same piece.
char currentBgmCueName[128] = {};
char currentSeCueName[128] = {};

// Cue names longer than the buffer are cut rather than overflowing it.
void copyCueName(char (&dst)[128], const char* cue) {
    if (!cue) {
        dst[0] = 0;
        return;
    }
    // strncpy writes no terminator when the source fills the space, so the last byte is set by
    // hand: a cue of 200 characters keeps its first 127, and dst[127] becomes 0.
    std::strncpy(dst, cue, sizeof dst - 1);
    dst[sizeof dst - 1] = 0;
}

// A player still preparing its data counts as active, so a sound just started is reported as
// playing before it is heard.
bool isActive(CriAtomExPlayerHn player) {
    if (!player) return false;
    CriAtomExPlayerStatus s = criAtomExPlayer_GetStatus(player);
    return s == CRIATOMEXPLAYER_STATUS_PREP || s == CRIATOMEXPLAYER_STATUS_PLAYING;
}

// Stop only begins the release, and the status changes later. The loop steps the middleware itself
// because the scheduled exec cannot run while this function holds the main thread.
void stopAndWait(CriAtomExPlayerHn player) {
    if (!player) return;
    criAtomExPlayer_Stop(player);
    // Each server step moves a release on by at least one tick; a player that still plays
    // after this many steps would hold the main thread, so the wait gives up.
    constexpr int kMaxSteps = 100000;
    int steps = 0;
    while (criAtomExPlayer_GetStatus(player) != CRIATOMEXPLAYER_STATUS_STOP) {
        if (++steps > kMaxSteps) {
            engine::log(engine::LogLevel::Error,
                        "Adx2Manager: a stopped player still plays; not waiting for it");
            return;
        }
        criAtomEx_ExecuteMain();
    }
}

// Returns at once and leaves any release phase to later middleware steps; without release the
// sound is cut.
void stopNoWait(CriAtomExPlayerHn player, bool withRelease) {
    if (!player) return;
    if (withRelease)
        criAtomExPlayer_Stop(player);
    else
        criAtomExPlayer_StopWithoutReleaseTime(player);
}

CriAtomExPlayerHn createPlayer() {
    CriAtomExPlayerConfig config;
    criAtomExPlayer_SetDefaultConfig(&config);
    config.voice_allocation_method = CRIATOMEX_ALLOCATE_VOICE_ONCE;
    config.max_path_strings = 1;
    config.max_path = 200;
    config.max_aisacs = 8;
    config.updates_time = CRI_TRUE;
    config.enable_audio_synced_timer = CRI_FALSE;
    // A null work area of size 0 leaves the memory to the middleware's own allocator.
    return criAtomExPlayer_Create(&config, nullptr, 0);
}

// The identifier links a pool to its player: createPlayer's result must be given the same number.
// Each pool offers 8 voices, up to stereo at 44100 Hz, with streaming allowed.
CriAtomExVoicePoolHn standardPool(CriAtomExVoicePoolIdentifier id) {
    CriAtomExStandardVoicePoolConfig config{};
    config.identifier = id;
    config.num_voices = 8;
    config.player_config.max_channels = 2;
    config.player_config.max_sampling_rate = 44100;
    config.player_config.streaming_flag = CRI_TRUE;
    config.player_config.sound_renderer_type = 2;
    config.player_config.decode_latency = 0;
    return criAtomExVoicePool_AllocateStandardVoicePool(&config, nullptr, 0);
}

} // namespace

Adx2Manager* Adx2Manager::_sharedCriManager = nullptr;

void Resource::getResourcePath(char* dst, const char* src) {
    dst[0] = 0;
    if (!src) return;
    size_t n = std::strlen(src);
    // The terminator needs a byte too: 255 characters fill the 256-byte buffer exactly, and 256
    // are refused. The copy below takes n + 1 bytes to include it.
    if (n >= 256) {
        engine::log(engine::LogLevel::Error, "Resource: path of %zu bytes is too long", n);
        return;
    }
    std::memcpy(dst, src, n + 1);
}

Adx2Manager* Adx2Manager::getInstance() {
    if (!_sharedCriManager) _sharedCriManager = new Adx2Manager();
    return _sharedCriManager;
}

// Shuts the sound down first, since that step still needs the instance for its bank list and for
// unscheduling exec.
void Adx2Manager::destroyInstance() {
    if (!_sharedCriManager) return;
    _sharedCriManager->unInitializeADX();
    _sharedCriManager->release();
    _sharedCriManager = nullptr;
}

void Adx2Manager::initializeADX() {
    app_init();
    // The flag starts as true, so enterBackground does nothing until set-up is complete.
    soundStopped = false;
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(Adx2Manager::exec), this,
                                                              1.0f, engine::kRepeatForever, 0.0f, false);
}

// The order matters: the configuration is registered before the bank is loaded, the HCA-MX mixer
// is initialised before its pool is allocated, and the pools exist before players refer to them by
// identifier.
void Adx2Manager::app_init() {
    auto* resource = new Resource();
    char acf[256], acb[256], awb[256];
    Resource::getResourcePath(acf, "sounds/android/kolvex.acf");
    Resource::getResourcePath(acb, "sounds/android/preinstall.acb");
    Resource::getResourcePath(awb, "sounds/android/preinstall.awb");

    criAtomEx_RegisterAcfFile(nullptr, acf, nullptr, 0);
    // The bank enters the list with a count of 1, so releaseAcbAll frees it at shutdown.
    loadAcb(acb, awb);
    criAtomDbas_Create(nullptr, nullptr, 0);

    CriAtomExHcaMxConfig mx{};
    mx.server_frequency = 60.0f;
    mx.num_mixers = 1;
    mx.max_voices = 16;
    mx.max_input_channels = 2;
    mx.max_sampling_rate = 44100;
    mx.output_channels = 2;
    mx.output_sampling_rate = 44100;
    mx.sound_renderer_type = 1;
    criAtomExHcaMx_Initialize(&mx, nullptr, 0);

    CriAtomExHcaMxVoicePoolConfig hcamx{};
    hcamx.identifier = 0;
    hcamx.num_voices = 8;
    hcamx.player_config.max_channels = 2;
    hcamx.player_config.max_sampling_rate = 44100;
    hcamx.player_config.streaming_flag = CRI_TRUE;
    voice_pool_hcamx = criAtomExVoicePool_AllocateHcaMxVoicePool(&hcamx, nullptr, 0);

    poolForBgm = standardPool(1);
    poolForSe = standardPool(2);
    poolForVoice = standardPool(3);

    adx_player_bgm = createPlayer();
    criAtomExPlayer_SetVoicePoolIdentifier(adx_player_bgm, 1);
    // The fader must be attached before its times are set. It turns a second start on this player
    // into a crossfade, with the old piece fading out over 1000 ms; otherwise both would sound
    // together.
    criAtomExPlayer_AttachFader(adx_player_bgm, nullptr, nullptr, 0);
    criAtomExPlayer_SetFadeInTime(adx_player_bgm, 0);
    criAtomExPlayer_SetFadeOutTime(adx_player_bgm, 1000);
    adx_player_se = createPlayer();
    criAtomExPlayer_SetVoicePoolIdentifier(adx_player_se, 2);
    adx_player_voice = createPlayer();
    criAtomExPlayer_SetVoicePoolIdentifier(adx_player_voice, 3);
    delete resource;
}

void Adx2Manager::exec(float) {
    criAtomEx_ExecuteMain();
}

// Banks go first, while the middleware is still running; app_term finalizes it, after which they
// could no longer be released.
void Adx2Manager::unInitializeADX() {
    releaseAcbAll();
    app_term();
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(Adx2Manager::exec), this);
}

// Players are destroyed before the pools they draw voices from, and the pools before the mixer and
// the library itself.
void Adx2Manager::app_term() {
    for (CriAtomExPlayerHn* p : {&adx_player_bgm, &adx_player_se, &adx_player_voice}) {
        if (*p) criAtomExPlayer_Destroy(*p);
        *p = nullptr;
    }
    for (CriAtomExVoicePoolHn* p : {&poolForBgm, &poolForSe, &poolForVoice, &voice_pool_hcamx}) {
        if (*p) criAtomExVoicePool_Free(*p);
        *p = nullptr;
    }
    criAtomExHcaMx_Finalize();
    criAtomEx_UnregisterAcf();
    criFs_DisableAssetsAccess_ANDROID();
    criAtomEx_Finalize_ANDROID();
    currentBgmCueName[0] = 0;
    currentSeCueName[0] = 0;
}

// The flag pairs each stop with one start, so repeated background or foreground notices have no
// further effect.
void Adx2Manager::enterBackground() {
    if (soundStopped) return;
    criAtomEx_StopSound_ANDROID();
    soundStopped = true;
}

void Adx2Manager::enterForeground() {
    if (!soundStopped) return;
    criAtomEx_StartSound_ANDROID();
    soundStopped = false;
}

// ---- banks

CriAtomExAcbTag* Adx2Manager::load(const std::string& acbPath, const char* awbPath) {
    // A path already loaded gives back the same handle and raises its count, so each successful
    // load needs its own releaseAcb. Only the ACB path is compared.
    for (auto& info : _acbList) {
        if (info.name == acbPath) {
            ++info.refCount;
            return info.handle;
        }
    }
    // The middleware reports the buffer size it needs, and a negative value means failure. The
    // buffer must outlive the bank, so the list entry keeps it beside the handle.
    CriSint32 size = criAtomExAcb_CalculateWorkSizeForLoadAcbFile(nullptr, acbPath.c_str(), nullptr, awbPath);
    if (size < 0) return nullptr;
    void* work = std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
    CriAtomExAcbHn handle = criAtomExAcb_LoadAcbFile(nullptr, acbPath.c_str(), nullptr, awbPath, work, size);
    if (!handle) {
        std::free(work);
        return nullptr;
    }
    _acbList.push_back({handle, size, work, acbPath, 1});
    return handle;
}

CriAtomExAcbTag* Adx2Manager::loadAcb(std::string acbPath, std::string awbPath) {
    return load(acbPath, awbPath.c_str());
}

CriAtomExAcbTag* Adx2Manager::loadAcb(std::string acbPath) {
    return load(acbPath, nullptr);
}

// The bank is released before its work buffer is freed, because it uses that memory until then.
void Adx2Manager::freeEntry(const AcbHandleInfo& info) {
    criAtomExAcb_Release(info.handle);
    std::free(info.work);
}

// After two loads of one path, the first call lowers the count from 2 to 1 and the second frees
// the bank. An unknown handle is ignored.
void Adx2Manager::releaseAcb(CriAtomExAcbTag* handle) {
    for (auto it = _acbList.begin(); it != _acbList.end(); ++it) {
        if (it->handle != handle) continue;
        if (--it->refCount <= 0) {
            freeEntry(*it);
            _acbList.erase(it);
        }
        return;
    }
}

// Frees the bank whatever its count, so the handle becomes invalid for every holder at once.
void Adx2Manager::releaseAcbImmediate(CriAtomExAcbTag* handle) {
    for (auto it = _acbList.begin(); it != _acbList.end(); ++it) {
        if (it->handle != handle) continue;
        freeEntry(*it);
        _acbList.erase(it);
        return;
    }
}

void Adx2Manager::releaseAcbImmediate(std::string name) {
    for (const auto& info : _acbList) {
        if (info.name == name) {
            // This call erases from the list being walked, so the loop must end here.
            releaseAcbImmediate(info.handle);
            return;
        }
    }
}

void Adx2Manager::releaseAcbAll() {
    for (const auto& info : _acbList)
        freeEntry(info);
    _acbList.clear();
}

// ---- playing

uint32_t Adx2Manager::playADXBGM(const char* cue, bool, int, int fadeInMs) {
    if (!cue || !adx_player_bgm) return 0;
    // Asking for the current piece lets it play on and returns 0, not a playback id. The music
    // stop methods clear the name, which lets the same cue start again.
    if (std::strcmp(cue, currentBgmCueName) == 0) return 0;
    criAtomExPlayer_SetCueName(adx_player_bgm, nullptr, cue);
    copyCueName(currentBgmCueName, cue);
    criAtomExPlayer_SetFadeInTime(adx_player_bgm, fadeInMs);
    return criAtomExPlayer_Start(adx_player_bgm);
}

uint32_t Adx2Manager::playADXSE(const char* cue, bool, float pitch) {
    if (!cue || !adx_player_se) return CRIATOMEX_INVALID_PLAYBACK_ID;
    // Pitch stays set on the player, so it is written on each call; otherwise one effect's pitch
    // would carry over to the next.
    criAtomExPlayer_SetPitch(adx_player_se, pitch);
    criAtomExPlayer_SetCueName(adx_player_se, nullptr, cue);
    CriAtomExPlaybackId id = criAtomExPlayer_Start(adx_player_se);
    copyCueName(currentSeCueName, cue);
    return id;
}

uint32_t Adx2Manager::playADXVOICE(const char* cue, bool, int) {
    // Screens ask for the voice of a card that has none as "": nothing to play, and no error
    // of a missing cue in the log, which would report a file missing that is not.
    if (!cue || !*cue || !adx_player_voice) return CRIATOMEX_INVALID_PLAYBACK_ID;
    criAtomExPlayer_SetCueName(adx_player_voice, nullptr, cue);
    return criAtomExPlayer_Start(adx_player_voice);
}

// ---- stopping

void Adx2Manager::stopADXBGM(int) {
    stopAndWait(adx_player_bgm);
    currentBgmCueName[0] = 0;
}

void Adx2Manager::forceStopADXSE() {
    stopAndWait(adx_player_se);
}
void Adx2Manager::forceStopADXVOICE() {
    stopAndWait(adx_player_voice);
}

void Adx2Manager::stopBgmNoWait(bool withRelease) {
    stopNoWait(adx_player_bgm, withRelease);
    // Cleared without waiting for the release to end, so the same cue may be started again
    // immediately.
    currentBgmCueName[0] = 0;
}

void Adx2Manager::stopSeNoWait(bool withRelease) {
    stopNoWait(adx_player_se, withRelease);
}
void Adx2Manager::stopVoiceNoWait(bool withRelease) {
    stopNoWait(adx_player_voice, withRelease);
}

// Works on single playbacks, so other effects on the shared player keep sounding.
void Adx2Manager::stopSeNoWaitWithPlaybackIdList(const std::vector<unsigned int>& ids, bool withRelease) {
    for (unsigned int id : ids) {
        if (withRelease)
            criAtomExPlayback_Stop(id);
        else
            criAtomExPlayback_StopWithoutReleaseTime(id);
    }
}

// ---- questions, volumes and pause

bool Adx2Manager::playingBGM() {
    return isActive(adx_player_bgm);
}
bool Adx2Manager::playingSE() {
    return isActive(adx_player_se);
}
bool Adx2Manager::playingVOICE() {
    return isActive(adx_player_voice);
}
std::string Adx2Manager::getCurrentBgmCueName() const {
    return currentBgmCueName;
}
std::string Adx2Manager::getCurrentSeCueName() const {
    return currentSeCueName;
}

// The null bank handle makes the middleware search the loaded banks by name. A null or unknown cue
// gives 0.
int64_t Adx2Manager::getMELength(const char* cue) {
    if (!cue) return 0;
    CriAtomExCueInfo info{};
    if (criAtomExAcb_GetCueInfoByName(nullptr, cue, &info)) return info.length;
    return 0;
}

bool Adx2Manager::isExistSoundData(const char* cue) {
    return cue && criAtomExAcb_ExistsName(nullptr, cue);
}

// Category ids are 0 for music, 1 for effects and 2 for voices, and must agree with the registered
// configuration.
void Adx2Manager::setADXBGMVolume(float volume) {
    criAtomExCategory_SetVolumeById(0, volume);
}
void Adx2Manager::setADXSEVolume(float volume) {
    criAtomExCategory_SetVolumeById(1, volume);
}
void Adx2Manager::setADXVOICEVolume(float volume) {
    criAtomExCategory_SetVolumeById(2, volume);
}
float Adx2Manager::getADXBGMVolume() {
    return criAtomExCategory_GetVolumeById(0);
}

// Changes the player's own volume, which is separate from the category volume set above.
void Adx2Manager::setPlayerSeVolume(float volume) {
    if (adx_player_se) criAtomExPlayer_SetVolume(adx_player_se, volume);
}

void Adx2Manager::setPlayerVoiceVolume(float volume) {
    if (adx_player_voice) criAtomExPlayer_SetVolume(adx_player_voice, volume);
}

// Pauses the players only; the output itself is stopped by enterBackground. Null and already
// paused players are skipped.
void Adx2Manager::pause() {
    for (CriAtomExPlayerHn p : {adx_player_bgm, adx_player_se, adx_player_voice})
        if (p && !criAtomExPlayer_IsPaused(p)) criAtomExPlayer_Pause(p, CRI_TRUE);
}

void Adx2Manager::resume() {
    for (CriAtomExPlayerHn p : {adx_player_bgm, adx_player_se, adx_player_voice})
        if (p && criAtomExPlayer_IsPaused(p)) criAtomExPlayer_Pause(p, CRI_FALSE);
}
