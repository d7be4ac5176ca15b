#pragma once
// Sound: library start, sound configuration (categories), cue-sheet banks, voice pools,
// players and playbacks. Nothing is heard: the library keeps what plays and when
// (middleware/inspect/Sound.h). Time comes from middleware/inspect/Clock.h. A start
// prepares for one server tick (1/60 s) or until the next criAtomEx_ExecuteMain; each
// ExecuteMain moves releases and fades-out on by at least one tick, so waiting for a
// stopped player ends even when the clock stands still.
#include "middleware/CriFs.h"
#include "middleware/CriTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void* (*CriAtomMallocFunc)(void* obj, CriUint32 size);
typedef void (*CriAtomFreeFunc)(void* obj, void* mem);
void criAtom_SetUserMallocFunction(CriAtomMallocFunc func, void* obj);
void criAtom_SetUserFreeFunction(CriAtomFreeFunc func, void* obj);
void criAtom_SetSoundBufferingTime_ANDROID(CriSint32 time_ms);
void criAtom_SetSoundStartBufferingTime_ANDROID(CriSint32 time_ms);

typedef struct CriAtomExConfigTag_ANDROID {
    CriSint32 thread_model;              // byte 0
    CriFloat32 server_frequency;         // byte 4, Hz
    CriSint32 parameter_update_interval; // byte 8
    CriSint32 max_players;               // byte 12
    CriSint32 max_acbs;                  // byte 16
    CriSint32 max_categories;            // byte 20
    CriSint32 max_virtual_voices;        // byte 24: playbacks at once over all players (16)
    CriSint32 max_voice_limit_groups;    // byte 28
    const CriFsConfig* fs_config;        // byte 32: the file system starts with this
    CriSint32 output_sampling_rate;
    CriSint32 output_channels;
} CriAtomExConfig_ANDROID;

void criAtomEx_SetDefaultConfig_ANDROID(CriAtomExConfig_ANDROID* config);
// Starts the sound library and, unless it runs already, the file system.
void criAtomEx_Initialize_ANDROID(const CriAtomExConfig_ANDROID* config, void* work, CriSint32 work_size);
void criAtomEx_Finalize_ANDROID(void);
CriBool criAtomEx_IsInitialized(void);
void criAtomEx_ExecuteMain(void);
// The whole output: stopped while the app is in the background. Sound time stands still.
void criAtomEx_StopSound_ANDROID(void);
void criAtomEx_StartSound_ANDROID(void);

// The sound configuration (our ".acf": the categories).
CriBool criAtomEx_RegisterAcfFile(CriFsBinderHn binder, const CriChar8* path, void* work,
                                  CriSint32 work_size);
void criAtomEx_UnregisterAcf(void);

typedef CriSint32 CriAtomDbasId;
#define CRIATOMDBAS_ILLEGAL_ID (-1)
typedef struct CriAtomDbasConfigTag {
    CriSint32 max_streams;
    CriSint32 max_bps;
} CriAtomDbasConfig;
CriAtomDbasId criAtomDbas_Create(const CriAtomDbasConfig* config, void* work, CriSint32 work_size);
void criAtomDbas_Destroy(CriAtomDbasId id);

typedef struct CriAtomExHcaMxConfigTag {
    CriFloat32 server_frequency;
    CriSint32 num_mixers;
    CriSint32 max_voices;
    CriSint32 max_input_channels;
    CriSint32 max_sampling_rate;
    CriSint32 output_channels;
    CriSint32 output_sampling_rate;
    CriSint32 sound_renderer_type;
} CriAtomExHcaMxConfig;
void criAtomExHcaMx_Initialize(const CriAtomExHcaMxConfig* config, void* work, CriSint32 work_size);
void criAtomExHcaMx_Finalize(void);

/* Voice pools */
typedef CriUint32 CriAtomExVoicePoolIdentifier;
struct CriAtomExVoicePoolObj;
typedef struct CriAtomExVoicePoolObj* CriAtomExVoicePoolHn;

typedef struct CriAtomExHcaMxVoicePoolConfigTag {
    CriAtomExVoicePoolIdentifier identifier;
    CriSint32 num_voices;
    struct {
        CriSint32 max_channels;
        CriSint32 max_sampling_rate;
        CriBool streaming_flag;
    } player_config;
} CriAtomExHcaMxVoicePoolConfig;

typedef struct CriAtomExStandardVoicePoolConfigTag {
    CriAtomExVoicePoolIdentifier identifier;
    CriSint32 num_voices;
    struct {
        CriSint32 max_channels;
        CriSint32 max_sampling_rate;
        CriBool streaming_flag;
        CriSint32 sound_renderer_type;
        CriSint32 decode_latency;
    } player_config;
} CriAtomExStandardVoicePoolConfig;

// A pool limits the playbacks of the players that use its identifier; when it is full the
// oldest of them is cut.
CriAtomExVoicePoolHn criAtomExVoicePool_AllocateHcaMxVoicePool(const CriAtomExHcaMxVoicePoolConfig* config,
                                                               void* work, CriSint32 work_size);
CriAtomExVoicePoolHn
criAtomExVoicePool_AllocateStandardVoicePool(const CriAtomExStandardVoicePoolConfig* config, void* work,
                                             CriSint32 work_size);
void criAtomExVoicePool_Free(CriAtomExVoicePoolHn pool);

/* Cue sheets */
struct CriAtomExAcbTag;
typedef struct CriAtomExAcbTag* CriAtomExAcbHn;
typedef CriUint32 CriAtomExCueId;

typedef struct CriAtomExCueInfoTag {
    CriAtomExCueId id;
    const CriChar8* name; // valid while the bank is loaded
    CriSint64 length;     // ms, one pass
    CriBool loop;
    CriSint32 category; // -1: none
} CriAtomExCueInfo;

// Negative when the cue sheet (or a named wave bank) cannot be read.
CriSint32 criAtomExAcb_CalculateWorkSizeForLoadAcbFile(CriFsBinderHn acb_binder, const CriChar8* acb_path,
                                                       CriFsBinderHn awb_binder, const CriChar8* awb_path);
// A null `awb_path` loads the cue sheet alone. Null on failure.
CriAtomExAcbHn criAtomExAcb_LoadAcbFile(CriFsBinderHn acb_binder, const CriChar8* acb_path,
                                        CriFsBinderHn awb_binder, const CriChar8* awb_path, void* work,
                                        CriSint32 work_size);
// Cuts whatever still plays from the bank.
void criAtomExAcb_Release(CriAtomExAcbHn acb);
// A null bank looks in every loaded bank, the latest loaded first.
CriBool criAtomExAcb_ExistsName(CriAtomExAcbHn acb, const CriChar8* name);
CriBool criAtomExAcb_GetCueInfoByName(CriAtomExAcbHn acb, const CriChar8* name, CriAtomExCueInfo* info);

/* Players and playbacks */
struct CriAtomExPlayerObj;
typedef struct CriAtomExPlayerObj* CriAtomExPlayerHn;
typedef CriUint32 CriAtomExPlaybackId;
#define CRIATOMEX_INVALID_PLAYBACK_ID (0xFFFFFFFFu)

typedef enum {
    CRIATOMEXPLAYER_STATUS_STOP = 0,
    CRIATOMEXPLAYER_STATUS_PREP = 1,
    CRIATOMEXPLAYER_STATUS_PLAYING = 2,
    CRIATOMEXPLAYER_STATUS_PLAYEND = 3,
    CRIATOMEXPLAYER_STATUS_ERROR = 4
} CriAtomExPlayerStatus;

typedef enum {
    CRIATOMEX_ALLOCATE_VOICE_ONCE = 0,
    CRIATOMEX_RETRY_VOICE_ALLOCATION = 1
} CriAtomExVoiceAllocationMethod;

typedef struct CriAtomExPlayerConfigTag {
    CriAtomExVoiceAllocationMethod voice_allocation_method;
    CriSint32 max_path_strings;
    CriSint32 max_path;
    CriUint8 max_aisacs;
    CriBool updates_time;
    CriBool enable_audio_synced_timer;
} CriAtomExPlayerConfig;

typedef struct CriAtomExFaderConfigTag {
    CriUint32 reserved;
} CriAtomExFaderConfig;

void criAtomExPlayer_SetDefaultConfig(CriAtomExPlayerConfig* config);
CriAtomExPlayerHn criAtomExPlayer_Create(const CriAtomExPlayerConfig* config, void* work,
                                         CriSint32 work_size);
void criAtomExPlayer_Destroy(CriAtomExPlayerHn player);
void criAtomExPlayer_SetVoicePoolIdentifier(CriAtomExPlayerHn player,
                                            CriAtomExVoicePoolIdentifier identifier);
// With a fader a new start fades the player's earlier sounds out (fade-out time) and the
// new one in (fade-in time); a stop fades out. Fade times count only with a fader.
void criAtomExPlayer_AttachFader(CriAtomExPlayerHn player, const CriAtomExFaderConfig* config, void* work,
                                 CriSint32 work_size);
void criAtomExPlayer_DetachFader(CriAtomExPlayerHn player);
void criAtomExPlayer_SetFadeInTime(CriAtomExPlayerHn player, CriSint32 ms);
void criAtomExPlayer_SetFadeOutTime(CriAtomExPlayerHn player, CriSint32 ms);
// A null bank finds the cue in any loaded bank.
void criAtomExPlayer_SetCueName(CriAtomExPlayerHn player, CriAtomExAcbHn acb, const CriChar8* cue_name);
// Cents (1200 = one octave up, twice as fast); applies to later starts.
void criAtomExPlayer_SetPitch(CriAtomExPlayerHn player, CriFloat32 pitch);
// Applies to later starts.
void criAtomExPlayer_SetVolume(CriAtomExPlayerHn player, CriFloat32 volume);
CriAtomExPlaybackId criAtomExPlayer_Start(CriAtomExPlayerHn player);
// With the release (fader fade-out, else the cue's release time).
void criAtomExPlayer_Stop(CriAtomExPlayerHn player);
void criAtomExPlayer_StopWithoutReleaseTime(CriAtomExPlayerHn player);
CriAtomExPlayerStatus criAtomExPlayer_GetStatus(CriAtomExPlayerHn player);
void criAtomExPlayer_Pause(CriAtomExPlayerHn player, CriBool sw);
CriBool criAtomExPlayer_IsPaused(CriAtomExPlayerHn player);

void criAtomExPlayback_Stop(CriAtomExPlaybackId id);
void criAtomExPlayback_StopWithoutReleaseTime(CriAtomExPlaybackId id);

/* Categories (ids from the sound configuration) */
void criAtomExCategory_SetVolumeById(CriSint32 id, CriFloat32 volume);
CriFloat32 criAtomExCategory_GetVolumeById(CriSint32 id);

#ifdef __cplusplus
}
#endif
