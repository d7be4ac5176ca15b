// The headless sound library: playbacks are timelines on the sound clock. Everything is
// evaluated lazily against the clock, so a status read between ExecuteMain calls is as
// current as the clock. Sound time is the clock, standing still while the output is
// stopped.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "middleware/CriAtomEx.h"
#include "middleware/core/Report.h"
#include "middleware/fs/FsInternal.h"
#include "middleware/inspect/Sound.h"
#include "middleware/sound/SoundBankFormat.h"

// Keeps loaded cue sheets, players and voice pools in one mutex-guarded state, and models each
// started sound as an entry in a list of live playbacks. Starting a player looks its cue up by
// name, applies the voice limits and copies the player's settings into a new entry. Stop, pause
// and the periodic server call then only shift that entry's time marks, and position, envelope and
// end are worked out from them. Initialization must come before loading sheets, creating players
// or allocating pools. The inspection functions at the end read the same state.
static_assert(offsetof(CriAtomExConfig_ANDROID, max_virtual_voices) == 24,
              "the virtual voice count sits at byte 24");

using middleware::report;
using middleware::Severity;
namespace sb = middleware::soundbank;

struct CriAtomExAcbTag {
    std::string path;
    sb::Bank bank;
    // Maps a cue name to its index in bank.cues, so it holds only while that vector is left
    // unchanged after loading.
    std::unordered_map<std::string, size_t> byName;
    // Load order, counting up. A lookup without a given sheet uses it to prefer the sheet loaded
    // last, which the pointer-ordered set of sheets could not tell.
    uint64_t seq = 0;
};

struct CriAtomExVoicePoolObj {
    CriAtomExVoicePoolIdentifier identifier = 0;
    int numVoices = 0;
};

struct CriAtomExPlayerObj {
    CriAtomExVoicePoolIdentifier pool = 0;
    bool fader = false;
    int fadeInMs = 0;
    int fadeOutMs = 0;
    CriAtomExAcbTag* cueAcb = nullptr;
    std::string cueName;
    // False when no name was set or the sheet of the chosen cue has been released; a start then
    // fails without touching cueAcb.
    bool haveCue = false;
    float pitch = 0;
    float volume = 1;
    bool paused = false;
    bool ended = false; // a playback ended by itself since the last start/stop
    bool error = false; // the last start failed
};

namespace {

// One started sound. The cue and the player's pool, volume, pitch and fade-in time are copied at
// start, so later setter calls leave a running sound as it is. The player and acb pointers are
// borrowed: whoever deletes either object must first remove its playbacks from the live list.
struct Playback {
    CriAtomExPlaybackId id = 0;
    CriAtomExPlayerObj* player = nullptr;
    const CriAtomExAcbTag* acb = nullptr;
    sb::Cue cue;
    CriAtomExVoicePoolIdentifier pool = 0;
    double startAt = 0;
    double playAt = 0; // preparation over
    // Seconds spent paused after playAt. A pause that began during preparation moves playAt
    // instead and is not counted here.
    double pausedTotal = 0;
    bool paused = false;
    double pausedAt = 0;
    float playerVolume = 1;
    float pitch = 0;
    double speed = 1;
    int fadeInMs = 0;
    bool releasing = false;
    double releaseAt = 0;
    double releaseMs = 0;
    // Envelope level at the moment the release began. The fade-out scales down from here, so a
    // sound stopped halfway through its fade-in does not jump to full volume first.
    float envAtRelease = 1;
};

constexpr double kDefaultTick = 1.0 / 60.0;

struct State {
    std::recursive_mutex m;
    bool initialized = false;
    bool startedFs = false;
    CriAtomExConfig_ANDROID config{};
    double tick = kDefaultTick;
    // Sound time = clock - frozen; frozen grows while the output is stopped.
    double frozen = 0;
    bool outputStopped = false;
    double stoppedAtClock = 0;
    double lastExec = 0;
    int bufferingMs = 0, startBufferingMs = 0;
    bool acf = false;
    std::vector<sb::Category> categories;
    std::map<int, float> categoryVolume;
    std::set<CriAtomExAcbTag*> acbs;
    uint64_t acbSeq = 1;
    std::set<CriAtomExPlayerObj*> players;
    std::set<CriAtomExVoicePoolObj*> pools;
    // Kept in start order because new playbacks are appended; the search for a pool's oldest sound
    // relies on this.
    std::list<Playback> live;
    CriAtomExPlaybackId nextId = 1;
    std::vector<middleware::inspect::SoundStart> startLog;
    int dbas = 0;
    bool hcaMx = false;
};

State& st() {
    // Allocated once and not deleted, so the state and its mutex stay usable for calls made while
    // static objects are being destroyed at exit.
    static State* s = new State;
    return *s;
}

// Example: output stopped at clock 10 with frozen 0 gives 10 for as long as it stays stopped.
// Restarting at clock 14 makes frozen 4, so sound time goes on from 14 - 4 = 10 without a jump.
double soundNow(State& s) {
    if (s.outputStopped) return s.stoppedAtClock - s.frozen;
    return middleware::now() - s.frozen;
}

// Seconds of real playing, without pauses and before pitch is applied. While paused the end point
// is pausedAt, so the result stands still; during preparation the difference is negative and is
// clamped to 0.
double elapsedPlaying(const Playback& p, double t) {
    double at = p.paused ? p.pausedAt : t;
    return std::max(0.0, at - p.playAt - p.pausedTotal);
}

// With a 400 ms fade-in, 0.1 s of playing gives 0.25. If a 200 ms release starts there,
// envAtRelease is 0.25 and 100 ms later the result is 0.25 * 0.5 = 0.125. In a release the stored
// level replaces the fade-in value, so the two ramps are not multiplied.
float envelope(const Playback& p, double t) {
    float env = 1;
    if (p.fadeInMs > 0) env = float(std::min(1.0, elapsedPlaying(p, t) * 1000.0 / p.fadeInMs));
    if (p.releasing) {
        double at = p.paused ? p.pausedAt : t;
        double done = p.releaseMs > 0 ? (at - p.releaseAt) * 1000.0 / p.releaseMs : 1.0;
        env = p.envAtRelease * float(std::max(0.0, 1.0 - done));
    }
    return env;
}

// A category whose volume was not set counts as 1, so it leaves the sound unchanged.
float categoryVolume(State& s, int id) {
    auto it = s.categoryVolume.find(id);
    return it == s.categoryVolume.end() ? 1.0f : it->second;
}

// Retires playbacks that have ended or finished their release by time t.
void update(State& s, double t) {
    for (auto it = s.live.begin(); it != s.live.end();) {
        Playback& p = *it;
        bool gone = false;
        // A paused release stays where it is, but one with no release time is over.
        if (p.releasing) gone = p.releaseMs <= 0 || (!p.paused && (t - p.releaseAt) * 1000.0 >= p.releaseMs);
        // Elapsed time times speed gives the position within the cue. At pitch 1200 the speed is
        // 2, so a 3000 ms cue ends after 1.5 s. A looping cue does not end here and leaves only by
        // a release or by removal.
        if (!gone && !p.cue.loop && t >= p.playAt &&
            elapsedPlaying(p, t) * 1000.0 * p.speed >= double(p.cue.lengthMs)) {
            gone = true;
            // Only a sound that ran out without being stopped marks its player as ended; this is
            // what later separates the PLAYEND status from STOP.
            if (!p.releasing) p.player->ended = true;
        }
        it = gone ? s.live.erase(it) : std::next(it);
    }
}

// Marks the playback as releasing but does not erase it, so callers can use this while walking the
// live list. The next update removes it, at once if the release time is 0.
void release(State& s, Playback& p, double t, bool withRelease) {
    // A paused playback has nothing to fade out: its stop ends it at once, also one paused
    // in the middle of its release (which would otherwise never move on and stay playing).
    if (p.releasing && withRelease && !p.paused) return;
    double ms = 0;
    // With the output stopped, sound time does not move and a timed release could not finish, so
    // the time stays 0. Otherwise an attached fader's fade-out time takes the place of the cue's
    // own release time.
    if (withRelease && !p.paused && !s.outputStopped)
        ms = p.player->fader ? p.player->fadeOutMs : p.cue.releaseMs;
    // Must be read before the release fields change. With releasing already set and releaseMs
    // still 0, envelope would return 0 and the fade-out would start from silence.
    p.envAtRelease = envelope(p, t);
    p.releasing = true;
    p.releaseAt = t;
    p.releaseMs = ms;
}

// The first update lets sounds that are already over go before the rest are released; the second
// removes those with no release time, so a status read right after an immediate stop finds none.
// Clearing both flags in between makes that status STOP rather than PLAYEND or ERROR.
void stopPlayer(State& s, CriAtomExPlayerObj* player, bool withRelease) {
    double t = soundNow(s);
    update(s, t);
    for (Playback& p : s.live)
        if (p.player == player) release(s, p, t, withRelease);
    player->ended = false;
    player->error = false;
    update(s, t);
}

// With a sheet given, only that sheet is searched, and its handle is checked against the loaded
// set before it is dereferenced. With null, the most recently loaded sheet that holds the name
// wins. The returned pointer leads into the sheet's own bank and dies with it.
const sb::Cue* findCue(State& s, CriAtomExAcbTag* acb, const std::string& name,
                       const CriAtomExAcbTag** from) {
    if (acb) {
        if (!s.acbs.count(acb)) return nullptr;
        auto it = acb->byName.find(name);
        if (it == acb->byName.end()) return nullptr;
        if (from) *from = acb;
        return &acb->bank.cues[it->second];
    }
    const CriAtomExAcbTag* best = nullptr;
    const sb::Cue* cue = nullptr;
    for (CriAtomExAcbTag* a : s.acbs) {
        auto it = a->byName.find(name);
        if (it != a->byName.end() && (!best || a->seq > best->seq)) {
            best = a;
            cue = &a->bank.cues[it->second];
        }
    }
    if (from) *from = best;
    return cue;
}

// Succeeds only if the file can be read, decodes and is of the expected kind; on failure reason
// holds text for the caller's report. out may already be filled when the kind is wrong, so use it
// only after true.
bool readBank(CriFsBinderHn binder, const char* path, sb::Kind kind, sb::Bank& out, std::string& reason) {
    std::vector<uint8_t> bytes;
    if (!middleware::fs::readWhole(binder, path, bytes, reason)) return false;
    if (!sb::decode(bytes.data(), bytes.size(), out, reason)) return false;
    if (out.kind != kind) {
        reason = "wrong kind of sound data file";
        return false;
    }
    return true;
}

// The size query and the load share this formula, so a work area of the reported size passes the
// load's check. Ten cues give 256 + 640 = 896 bytes.
CriSint32 acbWorkSize(const sb::Bank& bank) {
    return CriSint32(256 + 64 * bank.cues.size());
}

// Declares s for the rest of the function. Locals are destroyed in reverse order, so defer,
// declared before lock, is destroyed after the mutex has been released; swapping the two would run
// its destructor under the lock.
#define SOUND_LOCK                                                                                           \
    middleware::DeferredReports defer;                                                                       \
    State& s = st();                                                                                         \
    std::lock_guard<std::recursive_mutex> lock(s.m)

} // namespace

extern "C" {

void criAtom_SetUserMallocFunction(CriAtomMallocFunc, void*) {}
void criAtom_SetUserFreeFunction(CriAtomFreeFunc, void*) {}

void criAtom_SetSoundBufferingTime_ANDROID(CriSint32 time_ms) {
    SOUND_LOCK;
    s.bufferingMs = time_ms;
}

void criAtom_SetSoundStartBufferingTime_ANDROID(CriSint32 time_ms) {
    SOUND_LOCK;
    s.startBufferingMs = time_ms;
}

void criAtomEx_SetDefaultConfig_ANDROID(CriAtomExConfig_ANDROID* config) {
    if (!config) return;
    *config = CriAtomExConfig_ANDROID{};
    config->thread_model = 0;
    config->server_frequency = 60.0f;
    config->parameter_update_interval = 1;
    config->max_players = 16;
    config->max_acbs = 16;
    config->max_categories = 16;
    config->max_virtual_voices = 16;
    config->max_voice_limit_groups = 16;
    config->fs_config = nullptr;
    config->output_sampling_rate = 44100;
    config->output_channels = 2;
}

void criAtomEx_Initialize_ANDROID(const CriAtomExConfig_ANDROID* config, void*, CriSint32) {
    SOUND_LOCK;
    if (s.initialized) {
        report(Severity::Error, "E2001", "sound library already initialized");
        return;
    }
    CriAtomExConfig_ANDROID cfg;
    criAtomEx_SetDefaultConfig_ANDROID(&cfg);
    if (config) cfg = *config;
    // Written as a negated comparison so that a NaN frequency is refused too. The check comes
    // before the file system is started, so a refused configuration leaves the state unchanged.
    if (cfg.max_virtual_voices < 1 || !(cfg.server_frequency > 0)) {
        report(Severity::Error, "E2002", "sound configuration has a bad voice count or frequency");
        return;
    }
    // Remembers whether this call started the file system, so that finalizing shuts it down only
    // in that case.
    s.startedFs = middleware::fs::ensureStarted(cfg.fs_config);
    s.config = cfg;
    s.tick = 1.0 / cfg.server_frequency;
    s.frozen = 0;
    s.outputStopped = false;
    s.lastExec = soundNow(s);
    s.categoryVolume.clear();
    s.startLog.clear();
    s.initialized = true;
}

// Invalidates every sheet, pool and player handle. Live playbacks go first because they point to
// players and sheets, and the file system is closed last. A second call returns early, so nothing
// is deleted twice.
void criAtomEx_Finalize_ANDROID(void) {
    SOUND_LOCK;
    if (!s.initialized) return;
    s.live.clear();
    for (auto* p : s.players)
        delete p;
    for (auto* p : s.pools)
        delete p;
    for (auto* a : s.acbs)
        delete a;
    s.players.clear();
    s.pools.clear();
    s.acbs.clear();
    s.acf = false;
    s.categories.clear();
    s.hcaMx = false;
    s.initialized = false;
    if (s.startedFs) criFs_FinalizeLibrary();
    s.startedFs = false;
}

CriBool criAtomEx_IsInitialized(void) {
    SOUND_LOCK;
    return s.initialized ? CRI_TRUE : CRI_FALSE;
}

void criAtomEx_ExecuteMain(void) {
    SOUND_LOCK;
    if (!s.initialized) return;
    double t = soundNow(s);
    // A server step ends preparation, and moves releases on by at least one tick, so a
    // loop that waits for a release ends even when the clock does not move.
    double shortfall = s.outputStopped ? 0.0 : s.tick - (t - s.lastExec);
    for (Playback& p : s.live) {
        // Paused sounds are left alone, so one paused during preparation still has its remaining
        // preparation time when it resumes.
        if (p.paused) continue;
        if (t < p.playAt) p.playAt = t;
        if (p.releasing && shortfall > 0) p.releaseAt -= shortfall;
    }
    s.lastExec = t;
    update(s, t);
}

void criAtomEx_StopSound_ANDROID(void) {
    SOUND_LOCK;
    if (s.outputStopped) return;
    s.stoppedAtClock = middleware::now();
    s.outputStopped = true;
}

void criAtomEx_StartSound_ANDROID(void) {
    SOUND_LOCK;
    if (!s.outputStopped) return;
    // Adds the whole stop to frozen while stoppedAtClock still holds its start. A second start
    // call returns above, so the same gap is not added twice.
    s.frozen += middleware::now() - s.stoppedAtClock;
    s.outputStopped = false;
    // Sound time stood still during the stop, so the next server step measures its tick from here.
    s.lastExec = soundNow(s);
}

CriBool criAtomEx_RegisterAcfFile(CriFsBinderHn binder, const CriChar8* path, void*, CriSint32) {
    SOUND_LOCK;
    if (!s.initialized || !path) return CRI_FALSE;
    sb::Bank bank;
    std::string reason;
    if (!readBank(binder, path, sb::Kind::Config, bank, reason)) {
        report(Severity::Error, "E2003", "cannot register sound configuration %s: %s", path, reason.c_str());
        return CRI_FALSE;
    }
    // Replaced only after the file was read successfully, so a failed registration keeps the
    // earlier categories.
    s.categories = bank.categories;
    s.acf = true;
    return CRI_TRUE;
}

void criAtomEx_UnregisterAcf(void) {
    SOUND_LOCK;
    s.acf = false;
    s.categories.clear();
}

CriAtomDbasId criAtomDbas_Create(const CriAtomDbasConfig*, void*, CriSint32) {
    SOUND_LOCK;
    if (!s.initialized) return CRIATOMDBAS_ILLEGAL_ID;
    return s.dbas++;
}

void criAtomDbas_Destroy(CriAtomDbasId) {}

void criAtomExHcaMx_Initialize(const CriAtomExHcaMxConfig* config, void*, CriSint32) {
    SOUND_LOCK;
    s.hcaMx = config != nullptr;
}

void criAtomExHcaMx_Finalize(void) {
    SOUND_LOCK;
    s.hcaMx = false;
}

// The caller must hold the lock. Several pools may share an identifier; playbacks refer to the
// identifier, not to the pool object.
static CriAtomExVoicePoolHn allocatePool(State& s, CriAtomExVoicePoolIdentifier id, int voices) {
    if (!s.initialized || voices < 1) {
        report(Severity::Error, "E2004", "cannot allocate voice pool %u", id);
        return nullptr;
    }
    auto* pool = new CriAtomExVoicePoolObj;
    pool->identifier = id;
    pool->numVoices = voices;
    s.pools.insert(pool);
    return pool;
}

CriAtomExVoicePoolHn criAtomExVoicePool_AllocateHcaMxVoicePool(const CriAtomExHcaMxVoicePoolConfig* config,
                                                               void*, CriSint32) {
    SOUND_LOCK;
    if (!config) return nullptr;
    return allocatePool(s, config->identifier, config->num_voices);
}

CriAtomExVoicePoolHn
criAtomExVoicePool_AllocateStandardVoicePool(const CriAtomExStandardVoicePoolConfig* config, void*,
                                             CriSint32) {
    SOUND_LOCK;
    if (!config) return nullptr;
    return allocatePool(s, config->identifier, config->num_voices);
}

void criAtomExVoicePool_Free(CriAtomExVoicePoolHn pool) {
    SOUND_LOCK;
    if (!s.pools.erase(pool)) return;
    bool another = false;
    for (auto* p : s.pools)
        another |= p->identifier == pool->identifier;
    // Playbacks carry only the identifier, so they are cut off only when no remaining pool has it.
    // The pool is already out of the set but not yet deleted, so its identifier can still be read.
    if (!another) s.live.remove_if([&](const Playback& p) { return p.pool == pool->identifier; });
    delete pool;
}

CriSint32 criAtomExAcb_CalculateWorkSizeForLoadAcbFile(CriFsBinderHn acb_binder, const CriChar8* acb_path,
                                                       CriFsBinderHn awb_binder, const CriChar8* awb_path) {
    SOUND_LOCK;
    if (!s.initialized || !acb_path) return -1;
    // The wave bank is decoded only to prove that it is readable and of the right kind; its
    // contents do not affect the size.
    sb::Bank bank, wave;
    std::string reason;
    if (!readBank(acb_binder, acb_path, sb::Kind::CueSheet, bank, reason)) {
        report(Severity::Error, "E2005", "cannot read cue sheet %s: %s", acb_path, reason.c_str());
        return -1;
    }
    if (awb_path && !readBank(awb_binder, awb_path, sb::Kind::WaveBank, wave, reason)) {
        report(Severity::Error, "E2006", "cannot read wave bank %s: %s", awb_path, reason.c_str());
        return -1;
    }
    return acbWorkSize(bank);
}

CriAtomExAcbHn criAtomExAcb_LoadAcbFile(CriFsBinderHn acb_binder, const CriChar8* acb_path,
                                        CriFsBinderHn awb_binder, const CriChar8* awb_path, void* work,
                                        CriSint32 work_size) {
    SOUND_LOCK;
    if (!s.initialized || !acb_path) return nullptr;
    // Owned by the unique_ptr until all checks have passed, so each early return frees the
    // half-loaded sheet.
    auto acb = std::make_unique<CriAtomExAcbTag>();
    sb::Bank wave;
    std::string reason;
    if (!readBank(acb_binder, acb_path, sb::Kind::CueSheet, acb->bank, reason)) {
        report(Severity::Error, "E2005", "cannot read cue sheet %s: %s", acb_path, reason.c_str());
        return nullptr;
    }
    if (awb_path && !readBank(awb_binder, awb_path, sb::Kind::WaveBank, wave, reason)) {
        report(Severity::Error, "E2006", "cannot read wave bank %s: %s", awb_path, reason.c_str());
        return nullptr;
    }
    // The sheet itself lives on the heap. The caller's work area is only checked for size, and a
    // null one skips the check.
    if (work && work_size < acbWorkSize(acb->bank)) {
        report(Severity::Error, "E2007", "work area too small for %s", acb_path);
        return nullptr;
    }
    acb->path = acb_path;
    for (size_t i = 0; i < acb->bank.cues.size(); ++i)
        acb->byName.emplace(acb->bank.cues[i].name, i);
    acb->seq = s.acbSeq++;
    CriAtomExAcbTag* h = acb.release();
    s.acbs.insert(h);
    return h;
}

void criAtomExAcb_Release(CriAtomExAcbHn acb) {
    SOUND_LOCK;
    if (!s.acbs.erase(acb)) return;
    // Playbacks keep a pointer to the sheet, which the inspection code follows for its path, so
    // they must go before the delete.
    s.live.remove_if([&](const Playback& p) { return p.acb == acb; });
    for (auto* p : s.players)
        if (p->cueAcb == acb) p->haveCue = false;
    delete acb;
}

CriBool criAtomExAcb_ExistsName(CriAtomExAcbHn acb, const CriChar8* name) {
    SOUND_LOCK;
    if (!name) return CRI_FALSE;
    return findCue(s, acb, name, nullptr) ? CRI_TRUE : CRI_FALSE;
}

CriBool criAtomExAcb_GetCueInfoByName(CriAtomExAcbHn acb, const CriChar8* name, CriAtomExCueInfo* info) {
    SOUND_LOCK;
    if (!name || !info) return CRI_FALSE;
    const sb::Cue* cue = findCue(s, acb, name, nullptr);
    if (!cue) return CRI_FALSE;
    info->id = cue->id;
    // Points into the loaded sheet, so the string is valid only until that sheet is released or
    // the library is finalized.
    info->name = cue->name.c_str();
    info->length = CriSint64(cue->lengthMs);
    info->loop = cue->loop ? CRI_TRUE : CRI_FALSE;
    info->category = cue->category;
    return CRI_TRUE;
}

void criAtomExPlayer_SetDefaultConfig(CriAtomExPlayerConfig* config) {
    if (!config) return;
    *config = CriAtomExPlayerConfig{};
    config->voice_allocation_method = CRIATOMEX_ALLOCATE_VOICE_ONCE;
    config->max_path_strings = 1;
    config->max_path = 0;
    config->max_aisacs = 8;
    config->updates_time = CRI_TRUE;
    config->enable_audio_synced_timer = CRI_FALSE;
}

CriAtomExPlayerHn criAtomExPlayer_Create(const CriAtomExPlayerConfig*, void*, CriSint32) {
    SOUND_LOCK;
    if (!s.initialized) {
        report(Severity::Error, "E2008", "player created before the sound library started");
        return nullptr;
    }
    auto* p = new CriAtomExPlayerObj;
    s.players.insert(p);
    return p;
}

void criAtomExPlayer_Destroy(CriAtomExPlayerHn player) {
    SOUND_LOCK;
    if (!s.players.erase(player)) return;
    // Must come before the delete: update writes to the player of a playback that ends.
    s.live.remove_if([&](const Playback& p) { return p.player == player; });
    delete player;
}

// Looks the handle up in the set of known players before any use, so a null, destroyed or
// pre-finalize handle returns ret without being dereferenced. Void functions pass nothing.
#define PLAYER_LOCK(ret)                                                                                     \
    SOUND_LOCK;                                                                                              \
    if (!s.players.count(player)) return ret

void criAtomExPlayer_SetVoicePoolIdentifier(CriAtomExPlayerHn player,
                                            CriAtomExVoicePoolIdentifier identifier) {
    PLAYER_LOCK();
    player->pool = identifier;
}

void criAtomExPlayer_AttachFader(CriAtomExPlayerHn player, const CriAtomExFaderConfig*, void*, CriSint32) {
    PLAYER_LOCK();
    player->fader = true;
}

void criAtomExPlayer_DetachFader(CriAtomExPlayerHn player) {
    PLAYER_LOCK();
    player->fader = false;
}

// Takes effect at the next start and only with a fader attached. The fade-out time, by contrast,
// is read when a release begins, so changing it also affects sounds already playing.
void criAtomExPlayer_SetFadeInTime(CriAtomExPlayerHn player, CriSint32 ms) {
    PLAYER_LOCK();
    player->fadeInMs = std::max(0, ms);
}

void criAtomExPlayer_SetFadeOutTime(CriAtomExPlayerHn player, CriSint32 ms) {
    PLAYER_LOCK();
    player->fadeOutMs = std::max(0, ms);
}

void criAtomExPlayer_SetCueName(CriAtomExPlayerHn player, CriAtomExAcbHn acb, const CriChar8* cue_name) {
    PLAYER_LOCK();
    player->cueAcb = acb;
    player->cueName = cue_name ? cue_name : "";
    player->haveCue = cue_name != nullptr;
}

void criAtomExPlayer_SetPitch(CriAtomExPlayerHn player, CriFloat32 pitch) {
    PLAYER_LOCK();
    player->pitch = pitch;
}

void criAtomExPlayer_SetVolume(CriAtomExPlayerHn player, CriFloat32 volume) {
    PLAYER_LOCK();
    player->volume = volume;
}

CriAtomExPlaybackId criAtomExPlayer_Start(CriAtomExPlayerHn player) {
    PLAYER_LOCK(CRIATOMEX_INVALID_PLAYBACK_ID);
    double t = soundNow(s);
    // Retires finished sounds first, so they do not count against the voice limits below.
    update(s, t);
    const CriAtomExAcbTag* from = nullptr;
    const sb::Cue* cue = player->haveCue ? findCue(s, player->cueAcb, player->cueName, &from) : nullptr;
    if (!cue) {
        report(Severity::Warning, "W2010", "no loaded cue sheet holds cue \"%s\"", player->cueName.c_str());
        player->error = true;
        return CRIATOMEX_INVALID_PLAYBACK_ID;
    }
    // Counts the sounds of all players, including those still fading out.
    if (int(s.live.size()) >= s.config.max_virtual_voices) {
        report(Severity::Warning, "W2011", "no virtual voice left (limit %d) for cue \"%s\"",
               s.config.max_virtual_voices, cue->name.c_str());
        player->error = true;
        return CRIATOMEX_INVALID_PLAYBACK_ID;
    }
    // A full voice pool gives up its oldest sound.
    for (auto* pool : s.pools) {
        if (pool->identifier != player->pool) continue;
        int used = 0;
        for (const Playback& p : s.live)
            used += p.pool == pool->identifier;
        if (used >= pool->numVoices) {
            // The list is in start order, so the first match is the oldest sound of this pool. It
            // is cut off without a release. An identifier that matches no pool skips this loop,
            // and the sound still starts.
            auto oldest = std::find_if(s.live.begin(), s.live.end(),
                                       [&](const Playback& p) { return p.pool == pool->identifier; });
            if (oldest != s.live.end()) s.live.erase(oldest);
        }
        break;
    }
    // A fader makes the new sound replace the player's earlier ones, which fade out while it comes
    // in. Without one they play on side by side. This runs before push_back, or the new sound
    // would be released as well.
    if (player->fader)
        for (Playback& p : s.live)
            if (p.player == player) release(s, p, t, true);
    Playback p;
    p.id = s.nextId++;
    // Skips the value reserved for failed starts when the counter reaches it.
    if (s.nextId == CRIATOMEX_INVALID_PLAYBACK_ID) s.nextId = 1;
    p.player = player;
    p.acb = from;
    p.cue = *cue;
    p.pool = player->pool;
    p.startAt = t;
    // Preparation lasts one tick of sound time, or until the next server step if that comes
    // sooner.
    p.playAt = t + s.tick;
    p.playerVolume = player->volume;
    p.pitch = player->pitch;
    // Pitch is in hundredths of a semitone, 1200 to the octave: 1200 gives speed 2 and -1200 gives
    // 0.5.
    p.speed = std::pow(2.0, double(player->pitch) / 1200.0);
    p.fadeInMs = player->fader ? player->fadeInMs : 0;
    s.live.push_back(p);
    s.startLog.push_back({p.id, p.cue.name, t});
    player->ended = false;
    player->error = false;
    return p.id;
}

void criAtomExPlayer_Stop(CriAtomExPlayerHn player) {
    PLAYER_LOCK();
    stopPlayer(s, player, true);
}

void criAtomExPlayer_StopWithoutReleaseTime(CriAtomExPlayerHn player) {
    PLAYER_LOCK();
    stopPlayer(s, player, false);
}

// Live sounds outrank the stored flags: one sound past its preparation is enough for PLAYING, and
// a sound in its release still counts. Error and ended matter only once the player has no live
// sound.
CriAtomExPlayerStatus criAtomExPlayer_GetStatus(CriAtomExPlayerHn player) {
    PLAYER_LOCK(CRIATOMEXPLAYER_STATUS_ERROR);
    double t = soundNow(s);
    update(s, t);
    bool any = false, playing = false;
    for (const Playback& p : s.live) {
        if (p.player != player) continue;
        any = true;
        playing |= t >= p.playAt;
    }
    if (any) return playing ? CRIATOMEXPLAYER_STATUS_PLAYING : CRIATOMEXPLAYER_STATUS_PREP;
    if (player->error) return CRIATOMEXPLAYER_STATUS_ERROR;
    if (player->ended) return CRIATOMEXPLAYER_STATUS_PLAYEND;
    return CRIATOMEXPLAYER_STATUS_STOP;
}

void criAtomExPlayer_Pause(CriAtomExPlayerHn player, CriBool sw) {
    PLAYER_LOCK();
    double t = soundNow(s);
    update(s, t);
    for (Playback& p : s.live) {
        if (p.player != player) continue;
        if (sw && !p.paused) {
            p.paused = true;
            p.pausedAt = t;
        } else if (!sw && p.paused) {
            p.paused = false;
            // Resuming shifts the time marks by the length of the pause. With playAt 5, a pause at
            // 6 and a resume at 9, pausedTotal becomes 3, so at time 10 the sound has played 10 -
            // 5 - 3 = 2 s. A running release moves by the same 3 s and keeps its remaining time.
            double d = std::max(0.0, t - p.pausedAt);
            if (p.pausedAt < p.playAt)
                p.playAt += d; // paused while preparing
            else
                p.pausedTotal += d;
            if (p.releasing) p.releaseAt += d;
        }
    }
    player->paused = sw != CRI_FALSE;
}

CriBool criAtomExPlayer_IsPaused(CriAtomExPlayerHn player) {
    PLAYER_LOCK(CRI_FALSE);
    return player->paused ? CRI_TRUE : CRI_FALSE;
}

// An id that is no longer live matches nothing and is ignored. Unlike a stop through the player,
// this leaves the player's ended and error flags alone.
static void stopPlayback(CriAtomExPlaybackId id, bool withRelease) {
    SOUND_LOCK;
    double t = soundNow(s);
    update(s, t);
    for (Playback& p : s.live)
        if (p.id == id) release(s, p, t, withRelease);
    update(s, t);
}

void criAtomExPlayback_Stop(CriAtomExPlaybackId id) {
    stopPlayback(id, true);
}
void criAtomExPlayback_StopWithoutReleaseTime(CriAtomExPlaybackId id) {
    stopPlayback(id, false);
}

void criAtomExCategory_SetVolumeById(CriSint32 id, CriFloat32 volume) {
    SOUND_LOCK;
    // Read whenever a volume is computed, so it also affects sounds already playing. Initializing
    // the library clears these values.
    s.categoryVolume[id] = volume;
}

CriFloat32 criAtomExCategory_GetVolumeById(CriSint32 id) {
    SOUND_LOCK;
    return categoryVolume(s, id);
}

} // extern "C"

namespace middleware::inspect {

// Returns copies taken at a single sound time, so all entries agree with each other and stay valid
// after the lock is released.
std::vector<SoundPlayback> soundPlaybacks() {
    SOUND_LOCK;
    std::vector<SoundPlayback> out;
    double t = soundNow(s);
    update(s, t);
    for (const Playback& p : s.live) {
        SoundPlayback v;
        v.playbackId = p.id;
        v.player = p.player;
        v.cue = p.cue.name;
        v.cueId = p.cue.id;
        v.acbPath = p.acb ? p.acb->path : "";
        v.category = p.cue.category;
        v.voicePool = p.pool;
        v.status = t >= p.playAt ? 2 : 1;
        v.paused = p.paused;
        v.releasing = p.releasing;
        v.loop = p.cue.loop;
        v.startedAt = p.startAt;
        // Position within the cue, with pitch applied: 1.5 s of playing at speed 2 reads 3000.
        v.positionMs = t >= p.playAt ? elapsedPlaying(p, t) * 1000.0 * p.speed : 0;
        v.envelope = envelope(p, t);
        v.playerVolume = p.playerVolume;
        v.categoryVolume = categoryVolume(s, p.cue.category);
        // For example, envelope 0.5, player volume 0.8 and an unset category give 0.4.
        v.volume = v.envelope * v.playerVolume * v.categoryVolume;
        v.pitch = p.pitch;
        out.push_back(std::move(v));
    }
    return out;
}

std::vector<SoundStart> soundStartLog() {
    SOUND_LOCK;
    return s.startLog;
}

void clearSoundStartLog() {
    SOUND_LOCK;
    s.startLog.clear();
}

double soundTime() {
    SOUND_LOCK;
    return soundNow(s);
}

bool soundOutputStopped() {
    SOUND_LOCK;
    return s.outputStopped;
}

int soundVirtualVoiceLimit() {
    SOUND_LOCK;
    return s.initialized ? s.config.max_virtual_voices : 0;
}

std::pair<int, int> soundBufferingTimesMs() {
    SOUND_LOCK;
    return {s.bufferingMs, s.startBufferingMs};
}

std::vector<std::pair<int, std::string>> soundCategories() {
    SOUND_LOCK;
    std::vector<std::pair<int, std::string>> out;
    for (const auto& c : s.categories)
        out.emplace_back(c.id, c.name);
    return out;
}

} // namespace middleware::inspect
