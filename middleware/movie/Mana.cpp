// The movie library. Each ExecuteMain moves a player one step through
// header → wait for preparation → preparation → ready → playing, so that a front end that
// polls once per frame sees every status. Frames are due on the master timer.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "middleware/CriMana.h"
#include "middleware/core/Report.h"
#include "middleware/fs/FsInternal.h"
#include "middleware/movie/MovieFormat.h"

using middleware::report;
using middleware::Severity;
namespace mv = middleware::movie;

namespace {

// A chosen file, not an open one: load reads it in a later step, so the binder must stay usable
// until then. `set` tells a chosen file from an empty slot, and a null binder is a valid choice.
struct FileRef {
    CriFsBinderHn binder = nullptr;
    std::string path;
    bool set = false;
};

} // namespace

// All state of one player. Times are in seconds: master, startTime and pausedAt are clock
// readings, while seekOffset and fileStart are movie time, which runs on across joined files.
struct CriManaPlayerObj {
    CriManaPlayerStatus status = CRIMANAPLAYER_STATUS_STOP;
    FileRef current, next;
    mv::Movie movie;
    bool headerOk = false;
    bool wantPrepare = false, wantStart = false;
    CriUint32 framePools = 1, framesForPrep = 1;
    CriManaPlayerDataRequestCbFunc dataCb = nullptr;
    void* dataObj = nullptr;
    // Used up when READY turns to PLAYING, then back to 0, so one seek serves one start.
    int seekFrame = 0;
    double master = 0; // clock at the last sync
    double startTime = 0;
    double seekOffset = 0; // movie time at the start
    bool paused = false;
    double pausedAt = 0;
    double pausedTotal = 0;
    double fileStart = 0; // movie time at which frame 0 of the current file is due
    // Lowest frame of the current file that may still be handed out; DiscardFrame raises it and a
    // join resets it to 0.
    int nextFrame = 0;
    // Frames of the files already joined and finished, added to the index within the file so that
    // frame_no runs on without a gap.
    int framesBefore = 0;
    // Grows with each join. A frame info carries it, so one taken from an earlier file can be told
    // apart and refused.
    int fileIndex = 0;
    float volume = 1;
};

namespace {

struct State {
    bool initialized = false;
    bool rgb565 = false;
    int maxPlayers = 4;
    std::set<CriManaPlayerObj*> players;
};

State& st() {
    static State* s = new State;
    return *s;
}

// Looks up the address without reading through it, so null and destroyed handles are refused
// before any field is touched.
bool valid(CriManaPlayerHn p) {
    return p && st().players.count(p);
}

// The rate is a fraction, so 30000/1001 gives about 29.97. A zero denominator gives 0, which
// callers must not divide by.
double fps(const mv::Movie& m) {
    return m.frameRateD ? double(m.frameRateN) / double(m.frameRateD) : 0.0;
}

bool playable(const mv::Movie& m) {
    return m.width > 0 && m.height > 0 && m.frameRateN > 0 && m.frameRateD > 0 && m.frameCount > 0;
}

// Seconds the file lasts: 90 frames at 30/1 give 3.0. Without a usable rate it is 0.
double duration(const mv::Movie& m) {
    return fps(m) > 0 ? m.frameCount / fps(m) : 0.0;
}

// Position on the joined timeline. With a start at 10, 2 s of finished pauses, a seek offset of 1
// and master at 15, it is 15 - 10 - 2 + 1 = 4. During a pause pausedAt stands in for master, so
// the result holds still.
double movieTime(const CriManaPlayerObj* p) {
    double at = p->paused ? p->pausedAt : p->master;
    return at - p->startTime - p->pausedTotal + p->seekOffset;
}

// Reads and decodes in one go on the calling thread. Decoding writes `out` only on success, so a
// failure leaves the earlier movie as it was.
bool load(const FileRef& f, mv::Movie& out) {
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!middleware::fs::readWhole(f.binder, f.path, bytes, reason) ||
        !mv::decode(bytes.data(), bytes.size(), out, reason)) {
        report(Severity::Error, "E6001", "cannot play movie %s: %s", f.path.c_str(), reason.c_str());
        return false;
    }
    return true;
}

// Asks the host for a following file, but only while none is queued. The callback can answer with
// SetFile, which stores the file as `next` because the player is already PLAYING.
void requestData(CriManaPlayerObj* p) {
    if (p->dataCb && !p->next.set) p->dataCb(p->dataObj, p);
}

// Ends the current file when its time is up: joins the next file or ends the movie.
void advancePlaying(CriManaPlayerObj* p) {
    // A loop, since one late call can pass several short files: with 1 s files and a movie time of
    // 2.5 it joins twice and leaves fileStart at 2. Only playable files are joined, so each has a
    // duration above 0 and the loop moves on.
    while (p->status == CRIMANAPLAYER_STATUS_PLAYING && movieTime(p) >= p->fileStart + duration(p->movie)) {
        if (!p->next.set) {
            p->status = CRIMANAPLAYER_STATUS_PLAYEND;
            return;
        }
        mv::Movie joined;
        FileRef f = p->next;
        // Emptied before loading, so that requestData below finds the slot free and asks for
        // another file.
        p->next = FileRef{};
        if (!load(f, joined) || !playable(joined)) {
            p->status = CRIMANAPLAYER_STATUS_ERROR;
            return;
        }
        // These two lines need the finished movie's length and count, so they must run before
        // `movie` is replaced.
        p->fileStart += duration(p->movie);
        p->framesBefore += int(p->movie.frameCount);
        ++p->fileIndex;
        p->current = f;
        p->movie = std::move(joined);
        p->nextFrame = 0;
        requestData(p);
    }
}

// Only checks that a file was chosen and sets the status; the reading happens in the next step.
void begin(CriManaPlayerObj* p) {
    if (!p->current.set) {
        report(Severity::Error, "E6003", "movie player started without a file");
        p->status = CRIMANAPLAYER_STATUS_ERROR;
        return;
    }
    p->status = CRIMANAPLAYER_STATUS_DECHDR;
}

// Makes at most one status change per call, apart from files joined while playing. After Start on
// a stopped player, four calls lead through WAIT_PREP, PREP and READY to PLAYING. The clock is
// taken first, so the change is judged at the present time.
void step(CriManaPlayerObj* p) {
    p->master = middleware::now();
    switch (p->status) {
    case CRIMANAPLAYER_STATUS_DECHDR:
        p->headerOk = load(p->current, p->movie);
        p->status = p->headerOk ? CRIMANAPLAYER_STATUS_WAIT_PREP : CRIMANAPLAYER_STATUS_ERROR;
        break;
    case CRIMANAPLAYER_STATUS_WAIT_PREP:
        // After DecodeHeader alone the player waits here, with its movie info readable, until
        // Prepare or Start is called.
        if (!p->wantPrepare && !p->wantStart) break;
        // Checked only now and not with the header, so a caller can still read the info of an
        // unplayable movie while it waits.
        if (!playable(p->movie)) {
            report(Severity::Error, "E6002", "movie %s is not playable", p->current.path.c_str());
            p->status = CRIMANAPLAYER_STATUS_ERROR;
            break;
        }
        p->status = CRIMANAPLAYER_STATUS_PREP;
        break;
    case CRIMANAPLAYER_STATUS_PREP:
        p->status = CRIMANAPLAYER_STATUS_READY;
        break;
    case CRIMANAPLAYER_STATUS_READY:
        // A player that was prepared but not started stays here, so a later Start needs just one
        // more step to play.
        if (!p->wantStart) break;
        // Set before requestData below: SetFile from the callback looks at this status to queue
        // the file.
        p->status = CRIMANAPLAYER_STATUS_PLAYING;
        p->startTime = p->master;
        p->pausedTotal = 0;
        // For a player paused before it played, the pause now counts from the start, so movieTime
        // stays at seekOffset until it resumes.
        if (p->paused) p->pausedAt = p->master;
        // The frame count itself is allowed: a seek past the end sets the movie time to the full
        // duration, and the next step ends the movie or joins the next file.
        p->nextFrame = std::clamp(p->seekFrame, 0, int(p->movie.frameCount));
        // Puts the movie clock at the sought frame, so it is due at once: frame 45 at 30 fps gives
        // 1.5 s.
        p->seekOffset = p->nextFrame / fps(p->movie);
        p->seekFrame = 0;
        p->fileStart = 0;
        p->framesBefore = 0;
        p->fileIndex = 0;
        requestData(p);
        break;
    case CRIMANAPLAYER_STATUS_PLAYING:
        advancePlaying(p);
        break;
    // Stop finishes here, one step after it was called, so a caller that polls can see the
    // stopping status.
    case CRIMANAPLAYER_STATUS_STOP_PROCESSING:
        p->status = CRIMANAPLAYER_STATUS_STOP;
        if (p->wantPrepare || p->wantStart) begin(p); // asked for while stopping
        break;
    default:
        break;
    }
}

// Clears both requests, the queued file and the pause. The current file, volume and a pending seek
// stay, so the same file can be started again.
void resetPlayback(CriManaPlayerObj* p) {
    p->wantPrepare = p->wantStart = false;
    p->next = FileRef{};
    p->paused = false;
    p->pausedTotal = 0;
}

} // namespace

extern "C" {

void criMana_SetDefaultLibConfig(CriManaLibConfig* config) {
    if (!config) return;
    config->max_decoder_handles = 4;
    config->thread_model = CRIMANA_THREAD_MODEL_MULTI;
    config->version = CRIMANA_VERSION;
}

// A given configuration replaces the defaults as a whole, so its version must be filled in and
// match exactly. On refusal the library stays uninitialized and no player can be created.
void criMana_Initialize(const CriManaLibConfig* config, void*, CriSint32) {
    State& s = st();
    if (s.initialized) {
        report(Severity::Error, "E6010", "movie library already initialized");
        return;
    }
    CriManaLibConfig cfg;
    criMana_SetDefaultLibConfig(&cfg);
    if (config) cfg = *config;
    if (cfg.version != CRIMANA_VERSION || cfg.max_decoder_handles < 1) {
        report(Severity::Error, "E6011",
               "movie library configuration version 0x%08X or handle count %d "
               "not accepted",
               cfg.version, cfg.max_decoder_handles);
        return;
    }
    s.maxPlayers = cfg.max_decoder_handles;
    s.initialized = true;
}

// Deletes the remaining players, after which their handles fail the lookup in valid. RGB565 output
// has to be switched on again after the next start.
void criMana_Finalize(void) {
    State& s = st();
    for (auto* p : s.players)
        delete p;
    s.players.clear();
    s.initialized = false;
    s.rgb565 = false;
}

CriBool criMana_IsInitialized(void) {
    return st().initialized ? CRI_TRUE : CRI_FALSE;
}

const CriChar8* criMana_GetLibraryVersionString(void) {
    return "Pelmora Movie 1.0.1 (headless)";
}

void criMana_SetUserAllocator(CriManaMallocFunc, CriManaFreeFunc, void*) {}

// Must be called before frames are copied as RGB565; the setting covers all players and lasts
// until Finalize.
void criMana_InitializeFrameRGB565(void) {
    st().rgb565 = true;
}

// Reads the clock once so that all players share the same instant. It moves time only; statuses
// change in the ExecuteMain calls, and files can also be joined in ReferFrame.
void criMana_SyncMasterTimer(void) {
    double t = middleware::now();
    for (auto* p : st().players)
        p->master = t;
}

void criMana_ExecuteMain(void) {
    // Copy: a data request callback may destroy or create players.
    std::vector<CriManaPlayerObj*> all(st().players.begin(), st().players.end());
    for (auto* p : all)
        if (valid(p)) step(p);
}

// Does no decoding, as load already holds the pictures; it only tells whether some player is
// playing.
CriBool criMana_ExecuteVideoProcess(void) {
    for (auto* p : st().players)
        if (p->status == CRIMANAPLAYER_STATUS_PLAYING) return CRI_TRUE;
    return CRI_FALSE;
}

// The limit counts living players: with the default of 4, a fifth gets null until one is
// destroyed.
CriManaPlayerHn criManaPlayer_Create(void*, CriSint32) {
    State& s = st();
    if (!s.initialized) {
        report(Severity::Error, "E6012", "movie player created before the library started");
        return nullptr;
    }
    if (int(s.players.size()) >= s.maxPlayers) {
        report(Severity::Error, "E6013", "no decoder handle left (limit %d)", s.maxPlayers);
        return nullptr;
    }
    auto* p = new CriManaPlayerObj;
    p->master = middleware::now();
    s.players.insert(p);
    return p;
}

// Erasing first makes a null, unknown or already destroyed handle do nothing, as only a handle
// found in the set is deleted.
void criManaPlayer_Destroy(CriManaPlayerHn player) {
    if (st().players.erase(player)) delete player;
}

void criManaPlayer_SetNumberOfFramePools(CriManaPlayerHn player, CriUint32 npools) {
    if (valid(player)) player->framePools = std::max<CriUint32>(1, npools);
}

void criManaPlayer_SetMetaDataWorkAllocator(CriManaPlayerHn, CriManaMallocFunc, CriManaFreeFunc, void*,
                                            CriManaMetaFlag) {}

void criManaPlayer_SetNumberOfFramesForPrep(CriManaPlayerHn player, CriUint32 nframes) {
    if (valid(player)) player->framesForPrep = nframes;
}

// The callback runs inside ExecuteMain or ReferFrame, on the caller's thread: once when playing
// starts and again after each join, if no file is queued. A null function turns it off.
void criManaPlayer_SetDataRequestCallback(CriManaPlayerHn player, CriManaPlayerDataRequestCbFunc func,
                                          void* obj) {
    if (!valid(player)) return;
    player->dataCb = func;
    player->dataObj = obj;
}

// An idle player takes the file as its current one; a busy one queues it. There is one queue slot,
// so a second call before the join replaces the first file.
void criManaPlayer_SetFile(CriManaPlayerHn player, CriFsBinderHn binder, const CriChar8* path) {
    if (!valid(player) || !path) return;
    FileRef f{binder, path, true};
    switch (player->status) {
    case CRIMANAPLAYER_STATUS_STOP:
    case CRIMANAPLAYER_STATUS_PLAYEND:
    case CRIMANAPLAYER_STATUS_ERROR:
        player->current = f;
        player->headerOk = false;
        // Back to STOP so that the next Start decodes the new file's header. From PLAYEND, Start
        // would go straight to PREP with the movie already loaded.
        if (player->status != CRIMANAPLAYER_STATUS_STOP) player->status = CRIMANAPLAYER_STATUS_STOP;
        break;
    default:
        player->next = f; // joined when the current file ends
        break;
    }
}

// Ignored unless the player is stopped. The info can be read after the next step, if the file
// decodes.
void criManaPlayer_DecodeHeader(CriManaPlayerHn player) {
    if (!valid(player)) return;
    if (player->status == CRIMANAPLAYER_STATUS_STOP) begin(player);
}

void criManaPlayer_Prepare(CriManaPlayerHn player) {
    if (!valid(player)) return;
    if (player->status == CRIMANAPLAYER_STATUS_STOP) {
        begin(player);
    } else if (player->status == CRIMANAPLAYER_STATUS_PLAYEND) {
        // The movie is still loaded after its end, so the header steps are skipped.
        player->status = CRIMANAPLAYER_STATUS_PREP;
    }
    player->wantPrepare = true;
}

// Records the wish and lets the steps carry it out, so it may be called at any stage of
// preparation or while stopping. It is ignored while already playing, and after an error until
// SetFile or a stop has cleared that.
void criManaPlayer_Start(CriManaPlayerHn player) {
    if (!valid(player)) return;
    switch (player->status) {
    case CRIMANAPLAYER_STATUS_STOP:
        begin(player);
        break;
    case CRIMANAPLAYER_STATUS_PLAYEND:
        player->status = CRIMANAPLAYER_STATUS_PREP;
        break;
    case CRIMANAPLAYER_STATUS_PLAYING:
    case CRIMANAPLAYER_STATUS_ERROR:
        return;
    default:
        break;
    }
    player->wantPrepare = player->wantStart = true;
}

// Takes effect in the next step, which turns the status to STOP. It also leads out of ERROR.
void criManaPlayer_Stop(CriManaPlayerHn player) {
    if (!valid(player) || player->status == CRIMANAPLAYER_STATUS_STOP) return;
    player->status = CRIMANAPLAYER_STATUS_STOP_PROCESSING;
    resetPlayback(player);
}

// Reaches STOP at once, without a step: files are read inside the steps, so no work is left
// running to wait for.
void criManaPlayer_StopAndWaitCompletion(CriManaPlayerHn player) {
    if (!valid(player)) return;
    player->status = CRIMANAPLAYER_STATUS_STOP;
    resetPlayback(player);
}

// Repeating the same state changes nothing, so a second pause does not move pausedAt. A pause at
// 12 that ends at 15 adds 3 s to pausedTotal, which movieTime takes off.
void criManaPlayer_Pause(CriManaPlayerHn player, CriBool sw) {
    if (!valid(player)) return;
    double t = middleware::now();
    if (sw && !player->paused) {
        player->paused = true;
        player->pausedAt = std::max(t, player->startTime);
    } else if (!sw && player->paused) {
        player->paused = false;
        // Pause time before playing is not added, since the start sets its own base.
        if (player->status == CRIMANAPLAYER_STATUS_PLAYING)
            player->pausedTotal += std::max(0.0, t - player->pausedAt);
    }
}

CriBool criManaPlayer_IsPaused(CriManaPlayerHn player) {
    return valid(player) && player->paused ? CRI_TRUE : CRI_FALSE;
}

// Takes effect at the next change from READY to PLAYING; a call during playback is kept for the
// following start. Negative frames become 0.
void criManaPlayer_SetSeekPosition(CriManaPlayerHn player, CriSint32 seek_frame_no) {
    if (valid(player)) player->seekFrame = std::max(0, seek_frame_no);
}

CriFloat32 criManaPlayer_GetVolume(CriManaPlayerHn player) {
    return valid(player) ? player->volume : 0.0f;
}

void criManaPlayer_SetVolume(CriManaPlayerHn player, CriFloat32 volume) {
    if (valid(player)) player->volume = std::clamp(volume, 0.0f, 1.0f);
}

void criManaPlayer_SyncMasterTimer(CriManaPlayerHn player) {
    if (valid(player)) player->master = middleware::now();
}

void criManaPlayer_ExecuteMain(CriManaPlayerHn player) {
    if (valid(player)) step(player);
}

CriManaPlayerStatus criManaPlayer_GetStatus(CriManaPlayerHn player) {
    return valid(player) ? player->status : CRIMANAPLAYER_STATUS_ERROR;
}

// Describes the current file, so after a join the values are those of the joined one. It needs a
// decoded header, and choosing a new file while idle makes it fail until that header is read.
CriBool criManaPlayer_GetMovieInfo(CriManaPlayerHn player, CriManaMovieInfo* mvinf) {
    if (!valid(player) || !mvinf || !player->headerOk) return CRI_FALSE;
    const mv::Movie& m = player->movie;
    *mvinf = CriManaMovieInfo{};
    mvinf->is_playable = playable(m) ? 1 : 0;
    mvinf->width = m.width;
    mvinf->height = m.height;
    mvinf->framerate_n = m.frameRateN;
    mvinf->framerate_d = m.frameRateD;
    mvinf->total_frames = m.frameCount;
    mvinf->part_index = m.partIndex;
    mvinf->part_count = m.partCount;
    return CRI_TRUE;
}

// Picks a frame without using it up: nextFrame moves only in DiscardFrame, so calling again may
// give the same frame or, as time passes, a later one.
CriBool criManaPlayer_ReferFrame(CriManaPlayerHn player, CriManaFrameInfo* info) {
    if (!valid(player) || !info || player->status != CRIMANAPLAYER_STATUS_PLAYING) return CRI_FALSE;
    advancePlaying(player); // a frame of a file that is over is never handed out
    if (player->status != CRIMANAPLAYER_STATUS_PLAYING) return CRI_FALSE;
    const mv::Movie& m = player->movie;
    // All frames are discarded, but the last one's time is not over yet.
    if (player->nextFrame >= int(m.frameCount)) return CRI_FALSE;
    double due = (movieTime(player) - player->fileStart) * fps(m);
    // The small addition keeps rounding from losing a frame: 2.9999999 counts as frame 3, not 2.
    int k = int(std::floor(due + 1e-6));
    // When late, skips to the frame due now: nextFrame 5 with frame 8 due gives 8. When early,
    // gives the next one ahead of time: with frame 3 due it gives 5, and IsFrameOnTime tells when
    // to show it.
    int idx = std::max(player->nextFrame, std::min(k, int(m.frameCount) - 1));
    *info = CriManaFrameInfo{};
    info->frame_no = player->framesBefore + idx;
    info->frame_no_per_file = idx;
    info->width = m.width;
    info->height = m.height;
    info->framerate_n = m.frameRateN;
    info->framerate_d = m.frameRateD;
    info->total_frames_per_file = m.frameCount;
    info->tunit = m.frameRateN;
    // time / tunit is the number of seconds into this file: frame 30 at 30000/1001 gives 30030 /
    // 30000 = 1.001. The product is made in 64 bits so that long movies do not wrap.
    info->time = CriUint64(idx) * m.frameRateD;
    info->file_index = player->fileIndex;
    return CRI_TRUE;
}

// Judges by the last synced master time and does not read the clock, so the timer must be synced
// between polls. Frame 15 at 30 fps in a file starting at 3 s is due at 3.5 s.
CriBool criManaPlayer_IsFrameOnTime(CriManaPlayerHn player, const CriManaFrameInfo* info) {
    if (!valid(player) || !info || info->file_index != player->fileIndex) return CRI_FALSE;
    double f = fps(player->movie);
    if (f <= 0) return CRI_FALSE;
    double due = player->fileStart + info->frame_no_per_file / f;
    return movieTime(player) + 1e-6 >= due ? CRI_TRUE : CRI_FALSE;
}

CriBool criManaPlayer_CopyFrameToBufferRGB565(CriManaPlayerHn player, const CriManaFrameInfo* info,
                                              CriManaTextureBuffer* tb) {
    if (!valid(player) || !info || !tb || !tb->imagebuf) return CRI_FALSE;
    if (!st().rgb565) {
        report(Severity::Error, "E6004", "RGB565 frames were not initialized");
        return CRI_FALSE;
    }
    const mv::Movie& m = player->movie;
    // The info comes back from the caller, so its file and frame are checked before they are used
    // as an offset into the pictures.
    if (info->file_index != player->fileIndex || info->frame_no_per_file < 0 ||
        info->frame_no_per_file >= int(m.frameCount))
        return CRI_FALSE;
    // A pixel takes 2 bytes, and pitch may exceed the row: 640x480 with a pitch of 1280 needs
    // 614400 bytes. Any padding after a row is left untouched.
    if (tb->pitch < m.width * 2 || uint64_t(tb->bufsize) < uint64_t(tb->pitch) * m.height) {
        report(Severity::Error, "E6005", "frame buffer too small for %ux%u", m.width, m.height);
        return CRI_FALSE;
    }
    for (uint32_t y = 0; y < m.height; ++y) {
        CriUint8* row = tb->imagebuf + size_t(y) * tb->pitch;
        // A movie without stored pictures gives black frames.
        if (!m.hasPictures) {
            std::fill(row, row + m.width * 2, CriUint8(0));
            continue;
        }
        // Pictures lie one after another without padding. In a 4x2 movie, row 1 of frame 1 starts
        // at (1 x 2 + 1) x 4 x 3 = 36.
        const uint8_t* src =
            m.pictures.data() + (size_t(info->frame_no_per_file) * m.height + y) * m.width * 3;
        for (uint32_t x = 0; x < m.width; ++x) {
            // Keeps the top 5, 6 and 5 bits: (255, 128, 0) becomes 0xFC00, written low byte first
            // as 00 FC whatever the host's byte order.
            uint16_t v = uint16_t(((src[0] >> 3) << 11) | ((src[1] >> 2) << 5) | (src[2] >> 3));
            row[2 * x] = CriUint8(v & 0xFF);
            row[2 * x + 1] = CriUint8(v >> 8);
            src += 3;
        }
    }
    return CRI_TRUE;
}

// The maximum keeps an older info from bringing discarded frames back. Discarding a frame reached
// by skipping drops the skipped ones too, and an info from a finished file must not touch the new
// file's count.
void criManaPlayer_DiscardFrame(CriManaPlayerHn player, const CriManaFrameInfo* info) {
    if (!valid(player) || !info || info->file_index != player->fileIndex) return;
    player->nextFrame = std::max(player->nextFrame, info->frame_no_per_file + 1);
}

} // extern "C"
