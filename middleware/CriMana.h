#pragma once
// Movies: players that read our movie files (plain or through a binder), decode the
// header, prepare, play on the master timer and hand out frames as RGB565. Main thread
// only.
#include "middleware/CriFs.h"
#include "middleware/CriTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CRIMANA_VERSION 0x01000100u

typedef enum { CRIMANA_THREAD_MODEL_MULTI = 0, CRIMANA_THREAD_MODEL_SINGLE = 1 } CriManaThreadModel;

typedef struct CriManaLibConfigTag {
    CriSint32 max_decoder_handles; // players at once
    CriManaThreadModel thread_model;
    CriUint32 version; // CRIMANA_VERSION
} CriManaLibConfig;

typedef void* (*CriManaMallocFunc)(void* obj, CriUint32 size);
typedef void (*CriManaFreeFunc)(void* obj, void* mem);

void criMana_SetDefaultLibConfig(CriManaLibConfig* config);
void criMana_Initialize(const CriManaLibConfig* config, void* work, CriSint32 work_size);
void criMana_Finalize(void);
CriBool criMana_IsInitialized(void);
const CriChar8* criMana_GetLibraryVersionString(void);
void criMana_SetUserAllocator(CriManaMallocFunc malloc_func, CriManaFreeFunc free_func, void* obj);
// Needed before frames can be copied as RGB565.
void criMana_InitializeFrameRGB565(void);
// Takes the clock for every player's master timer.
void criMana_SyncMasterTimer(void);
// One step of every player.
void criMana_ExecuteMain(void);
// True while some player still has frames to decode.
CriBool criMana_ExecuteVideoProcess(void);

typedef enum {
    CRIMANAPLAYER_STATUS_STOP = 0,
    CRIMANAPLAYER_STATUS_DECHDR = 1,
    CRIMANAPLAYER_STATUS_WAIT_PREP = 2,
    CRIMANAPLAYER_STATUS_PREP = 3,
    CRIMANAPLAYER_STATUS_READY = 4,
    CRIMANAPLAYER_STATUS_PLAYING = 5,
    CRIMANAPLAYER_STATUS_PLAYEND = 6,
    CRIMANAPLAYER_STATUS_ERROR = 7,
    CRIMANAPLAYER_STATUS_STOP_PROCESSING = 8
} CriManaPlayerStatus;

typedef struct CriManaMovieInfoTag {
    CriUint32 is_playable;
    CriUint32 width; // video picture
    CriUint32 height;
    CriUint32 framerate_n; // frames per second = framerate_n / framerate_d
    CriUint32 framerate_d;
    CriUint32 total_frames;
    CriUint32 num_audio_streams;
    CriUint32 part_index; // 1-based part of a split movie, 0 when not split
    CriUint32 part_count;
} CriManaMovieInfo;

typedef struct CriManaFrameInfoTag {
    CriSint32 frame_no;          // since the start, over seamlessly joined files
    CriSint32 frame_no_per_file; // within the current file
    CriUint32 width;
    CriUint32 height;
    CriUint32 framerate_n;
    CriUint32 framerate_d;
    CriUint32 total_frames_per_file;
    CriUint64 time;       // frame_no_per_file in units of `tunit` per second
    CriUint64 tunit;      // framerate_n
    CriSint32 file_index; // how many files were joined before this one
} CriManaFrameInfo;

typedef struct CriManaTextureBufferTag {
    CriUint8* imagebuf;
    CriUint32 bufsize;
    CriUint32 pitch; // bytes a row
} CriManaTextureBuffer;

struct CriManaPlayerObj;
typedef struct CriManaPlayerObj* CriManaPlayerHn;

typedef enum { CRIMANA_META_FLAG_NONE = 0, CRIMANA_META_FLAG_ALL = 3 } CriManaMetaFlag;
// Called from ExecuteMain when the player can take the next file for seamless playback.
typedef void (*CriManaPlayerDataRequestCbFunc)(void* obj, CriManaPlayerHn player);

CriManaPlayerHn criManaPlayer_Create(void* work, CriSint32 work_size);
void criManaPlayer_Destroy(CriManaPlayerHn player);
void criManaPlayer_SetNumberOfFramePools(CriManaPlayerHn player, CriUint32 npools);
void criManaPlayer_SetMetaDataWorkAllocator(CriManaPlayerHn player, CriManaMallocFunc alloc,
                                            CriManaFreeFunc free_func, void* obj, CriManaMetaFlag meta_flag);
void criManaPlayer_SetNumberOfFramesForPrep(CriManaPlayerHn player, CriUint32 nframes);
void criManaPlayer_SetDataRequestCallback(CriManaPlayerHn player, CriManaPlayerDataRequestCbFunc func,
                                          void* obj);
// The file to play (stopped player), or the next file to join (running player).
void criManaPlayer_SetFile(CriManaPlayerHn player, CriFsBinderHn binder, const CriChar8* path);
void criManaPlayer_DecodeHeader(CriManaPlayerHn player);
void criManaPlayer_Prepare(CriManaPlayerHn player);
void criManaPlayer_Start(CriManaPlayerHn player);
void criManaPlayer_Stop(CriManaPlayerHn player);
void criManaPlayer_StopAndWaitCompletion(CriManaPlayerHn player);
void criManaPlayer_Pause(CriManaPlayerHn player, CriBool sw);
CriBool criManaPlayer_IsPaused(CriManaPlayerHn player);
// Frame the next start begins at.
void criManaPlayer_SetSeekPosition(CriManaPlayerHn player, CriSint32 seek_frame_no);
CriFloat32 criManaPlayer_GetVolume(CriManaPlayerHn player);
void criManaPlayer_SetVolume(CriManaPlayerHn player, CriFloat32 volume);
void criManaPlayer_SyncMasterTimer(CriManaPlayerHn player);
void criManaPlayer_ExecuteMain(CriManaPlayerHn player);
CriManaPlayerStatus criManaPlayer_GetStatus(CriManaPlayerHn player);
CriBool criManaPlayer_GetMovieInfo(CriManaPlayerHn player, CriManaMovieInfo* mvinf);
// The newest frame due (or the next one, not yet due); frames already late are dropped.
CriBool criManaPlayer_ReferFrame(CriManaPlayerHn player, CriManaFrameInfo* frame_info);
CriBool criManaPlayer_IsFrameOnTime(CriManaPlayerHn player, const CriManaFrameInfo* frame_info);
CriBool criManaPlayer_CopyFrameToBufferRGB565(CriManaPlayerHn player, const CriManaFrameInfo* frame_info,
                                              CriManaTextureBuffer* texbuf);
void criManaPlayer_DiscardFrame(CriManaPlayerHn player, const CriManaFrameInfo* frame_info);

#ifdef __cplusplus
}
#endif
