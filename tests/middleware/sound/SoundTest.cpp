/*
 * Drives the Atom Ex calls against small banks encoded into a temporary folder, on a clock that
 * the tests move by hand. The SoundTest fixture brings the library up with one cue sheet and three
 * players; its tests start cues, move time on with the clock or criAtomEx_ExecuteMain, and compare
 * player status with the snapshots from insp::soundPlaybacks(). The library's state outlives a
 * test object, so TearDown has to undo what SetUp did. Two tests at the end go without the
 * fixture: one parses bank descriptions, the other checks who starts and stops the file system.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "middleware/CriAtomEx.h"
#include "middleware/fs/ArchiveFormat.h"
#include "middleware/inspect/Clock.h"
#include "middleware/inspect/Sound.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/middleware/TestUtil.h"

namespace sb = middleware::soundbank;
namespace insp = middleware::inspect;

namespace {

// One step of sound time in seconds. A started cue spends this long preparing, so its length
// counts from start + kTick and not from the start itself.
constexpr double kTick = 1.0 / 60.0;

// The cue fields are id, name, length in ms, loop, category and release in ms. Categories 0, 1 and
// 2 match those of acf(). The lengths and the 200 ms release of "se_rel" are what the timing
// checks below are computed from, so a change here moves their limits.
sb::Bank cueSheet() {
    sb::Bank b;
    b.kind = sb::Kind::CueSheet;
    b.name = "main";
    b.cues = {{1, "bgm_a", 10000, true, 0, 0},
              {2, "bgm_b", 8000, true, 0, 0},
              {3, "11001", 500, false, 1, 0},
              {4, "v001", 2000, false, 2, 0},
              {5, "se_rel", 5000, false, 1, 200}};
    return b;
}

class SoundTest : public ::testing::Test {
protected:
    // The order matters: the files and the assets directory have to be there before anything is
    // loaded by relative path, and the library has to run before the configuration, bank, pools
    // and players are made. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        mwtest::writeFile(dir / "sounds/android/kolvex.acf", sb::encode(acf()));
        mwtest::writeFile(dir / "sounds/android/main.acb", sb::encode(cueSheet()));
        sb::Bank wave;
        wave.kind = sb::Kind::WaveBank;
        mwtest::writeFile(dir / "sounds/android/main.awb", sb::encode(wave));
        middleware::setAssetsDirectory(dir.path());

        // cfg keeps a pointer to this, which is why it is a member of the fixture and not a local
        // of SetUp.
        criFs_SetDefaultConfig(&fsConfig);
        CriAtomExConfig_ANDROID cfg;
        criAtomEx_SetDefaultConfig_ANDROID(&cfg);
        cfg.fs_config = &fsConfig;
        // Writes the virtual voice limit 24 bytes into cfg, so the line depends on the layout of
        // CriAtomExConfig_ANDROID. It has to follow the default-config call, which would otherwise
        // overwrite it. ConfigurationAndBanksThroughABinder reads the 32 back.
        reinterpret_cast<CriSint32*>(reinterpret_cast<char*>(&cfg) + 24)[0] = virtualVoices();
        criAtomEx_Initialize_ANDROID(&cfg, nullptr, 0);
        ASSERT_TRUE(criAtomEx_IsInitialized());
        criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
        ASSERT_TRUE(criAtomEx_RegisterAcfFile(nullptr, "sounds/android/kolvex.acf", nullptr, 0));
        acb = criAtomExAcb_LoadAcbFile(nullptr, "sounds/android/main.acb", nullptr, "sounds/android/main.awb",
                                       nullptr, 0);
        ASSERT_NE(acb, nullptr);

        // One pool of 8 voices per player, matched by identifier below: 1 for bgm, 2 for se, 3 for
        // voice. A full pool of one player therefore takes nothing from the others.
        for (CriAtomExVoicePoolIdentifier id : {1u, 2u, 3u}) {
            CriAtomExStandardVoicePoolConfig pc{};
            pc.identifier = id;
            pc.num_voices = 8;
            pools.push_back(criAtomExVoicePool_AllocateStandardVoicePool(&pc, nullptr, 0));
        }
        CriAtomExPlayerConfig pcfg;
        criAtomExPlayer_SetDefaultConfig(&pcfg);
        bgm = criAtomExPlayer_Create(&pcfg, nullptr, 0);
        se = criAtomExPlayer_Create(&pcfg, nullptr, 0);
        voice = criAtomExPlayer_Create(&pcfg, nullptr, 0);
        criAtomExPlayer_SetVoicePoolIdentifier(bgm, 1);
        // With the fader attached, a new start on bgm fades out the sound before it, and a stop
        // takes the 1000 ms fade-out. The fade-in of 0 lets a first cue begin at full envelope.
        criAtomExPlayer_AttachFader(bgm, nullptr, nullptr, 0);
        criAtomExPlayer_SetFadeInTime(bgm, 0);
        criAtomExPlayer_SetFadeOutTime(bgm, 1000);
        criAtomExPlayer_SetVoicePoolIdentifier(se, 2);
        criAtomExPlayer_SetVoicePoolIdentifier(voice, 3);
    }

    // Takes things down from the users to what they use: players, pools, bank, configuration, then
    // the library. The temporary folder is a member and outlives this call, so the assets
    // directory is reset before the folder goes.
    void TearDown() override {
        criAtomExPlayer_Destroy(bgm);
        criAtomExPlayer_Destroy(se);
        criAtomExPlayer_Destroy(voice);
        for (auto* p : pools)
            criAtomExVoicePool_Free(p);
        criAtomExAcb_Release(acb);
        criAtomEx_UnregisterAcf();
        criFs_DisableAssetsAccess_ANDROID();
        criAtomEx_Finalize_ANDROID();
        middleware::setAssetsDirectory("");
    }

    // Read by SetUp, where virtual dispatch already reaches a subclass; a call from the
    // constructor would not. 32 is above the 24 voices of the three pools, so in the plain fixture
    // the pools run out first.
    virtual int virtualVoices() { return 32; }

    static sb::Bank acf() {
        sb::Bank b;
        b.kind = sb::Kind::Config;
        b.categories = {{0, "BGM"}, {1, "SE"}, {2, "VOICE"}};
        return b;
    }

    // The null bank handle makes the name be looked up among the loaded banks. Starting again on a
    // busy player adds a sound and does not replace the earlier one, unless a fader or a full pool
    // ends it.
    CriAtomExPlaybackId play(CriAtomExPlayerHn player, const char* cue) {
        criAtomExPlayer_SetCueName(player, nullptr, cue);
        return criAtomExPlayer_Start(player);
    }

    // The result points into the vector passed in, so keep that snapshot alive while using it.
    // With a temporary snapshot the pointer is good until the end of the full expression.
    const insp::SoundPlayback* find(const std::vector<insp::SoundPlayback>& all, CriAtomExPlaybackId id) {
        for (const auto& p : all)
            if (p.playbackId == id) return &p;
        return nullptr;
    }

    middleware::ManualClock clock{100.0};
    testsupport::TempDir dir{"mwtest"};
    CriFsConfig fsConfig{};
    CriAtomExAcbHn acb = nullptr;
    std::vector<CriAtomExVoicePoolHn> pools;
    CriAtomExPlayerHn bgm = nullptr, se = nullptr, voice = nullptr;
};

// For "11001" started at 100 s: preparing until 100.017, playing until 100.517. The checks sit 10
// ms before that end and 1 ms after it. At pitch 1200 the 500 ms shrink to 250.
TEST_F(SoundTest, CueGoesFromPreparingToPlayingToPlayEndAtItsLength) {
    struct Case {
        CriAtomExPlayerHn player;
        const char* cue;
        float pitch;
        double seconds;
    } cases[] = {{se, "11001", 0, 0.5},
                 {voice, "v001", 0, 2.0},
                 {se, "11001", 1200, 0.25}}; // an octave up plays twice as fast
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        CriAtomExPlayerHn p = c.player;
        criAtomExPlayer_SetPitch(p, c.pitch);
        double t0 = clock.value();
        CriAtomExPlaybackId id = play(p, c.cue);
        ASSERT_NE(id, CRIATOMEX_INVALID_PLAYBACK_ID);
        EXPECT_EQ(criAtomExPlayer_GetStatus(p), CRIATOMEXPLAYER_STATUS_PREP);
        clock.advance(kTick + 0.001);
        EXPECT_EQ(criAtomExPlayer_GetStatus(p), CRIATOMEXPLAYER_STATUS_PLAYING);
        auto live = insp::soundPlaybacks();
        const auto* pb = find(live, id);
        ASSERT_NE(pb, nullptr);
        EXPECT_EQ(pb->cue, c.cue);
        EXPECT_DOUBLE_EQ(pb->startedAt, t0);
        EXPECT_EQ(pb->status, 2);
        // Set from t0 and not advanced, so the earlier steps do not add to the time being checked.
        clock.set(t0 + kTick + c.seconds - 0.01);
        EXPECT_EQ(criAtomExPlayer_GetStatus(p), CRIATOMEXPLAYER_STATUS_PLAYING);
        clock.set(t0 + kTick + c.seconds + 0.001);
        EXPECT_EQ(criAtomExPlayer_GetStatus(p), CRIATOMEXPLAYER_STATUS_PLAYEND);
        EXPECT_EQ(find(insp::soundPlaybacks(), id), nullptr);
        criAtomExPlayer_SetPitch(p, 0);
        clock.advance(1);
    }
}

// The clock stands still here, so the one criAtomEx_ExecuteMain call is what carries the sound
// through its preparation.
TEST_F(SoundTest, ExecuteMainAdvancesPreparationWithoutAClock) {
    play(se, "11001");
    EXPECT_EQ(criAtomExPlayer_GetStatus(se), CRIATOMEXPLAYER_STATUS_PREP);
    criAtomEx_ExecuteMain();
    EXPECT_EQ(criAtomExPlayer_GetStatus(se), CRIATOMEXPLAYER_STATUS_PLAYING);
}

TEST_F(SoundTest, UnknownCueGivesTheInvalidIdAndNothingPlays) {
    // The literal pins the value of the invalid id itself; other tests compare with the constant.
    EXPECT_EQ(play(se, "99999"), 0xFFFFFFFFu);
    EXPECT_EQ(criAtomExPlayer_GetStatus(se), CRIATOMEXPLAYER_STATUS_ERROR);
    EXPECT_TRUE(insp::soundPlaybacks().empty());
    EXPECT_FALSE(criAtomExAcb_ExistsName(nullptr, "99999"));
    CriAtomExCueInfo info{};
    EXPECT_FALSE(criAtomExAcb_GetCueInfoByName(nullptr, "99999", &info));
    EXPECT_TRUE(criAtomExAcb_ExistsName(nullptr, "v001"));
    ASSERT_TRUE(criAtomExAcb_GetCueInfoByName(nullptr, "v001", &info));
    EXPECT_EQ(info.length, 2000);
    EXPECT_EQ(info.id, 4u);
    EXPECT_EQ(info.category, 2);
    // Stopping clears the error.
    criAtomExPlayer_Stop(se);
    EXPECT_EQ(criAtomExPlayer_GetStatus(se), CRIATOMEXPLAYER_STATUS_STOP);
}

TEST_F(SoundTest, NewMusicCrossFadesWithTheOld) {
    CriAtomExPlaybackId a = play(bgm, "bgm_a");
    clock.advance(5);
    criAtomExPlayer_SetFadeInTime(bgm, 500);
    CriAtomExPlaybackId b = play(bgm, "bgm_b");
    clock.advance(kTick + 0.25);
    auto live = insp::soundPlaybacks();
    ASSERT_EQ(live.size(), 2u);
    ASSERT_NE(find(live, a), nullptr);
    ASSERT_NE(find(live, b), nullptr);
    EXPECT_TRUE(find(live, a)->releasing);
    // The old sound fades from the moment of the new start, the new one from the end of its
    // preparation. After kTick + 0.25 s the old is at 1 - 0.267 = 0.733 and the new at 0.25 / 0.5
    // = 0.5. The tolerance of 0.01 is less than a tick, so mixing up the two starting points would
    // show.
    EXPECT_NEAR(find(live, a)->envelope, 1.0 - (kTick + 0.25), 0.01);
    EXPECT_NEAR(find(live, b)->envelope, 0.5, 0.01);
    clock.advance(0.5);
    live = insp::soundPlaybacks();
    EXPECT_NEAR(find(live, b)->envelope, 1.0, 1e-6);
    clock.advance(0.3); // past the 1000 ms fade-out
    live = insp::soundPlaybacks();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].playbackId, b);
    EXPECT_EQ(criAtomExPlayer_GetStatus(bgm), CRIATOMEXPLAYER_STATUS_PLAYING);
}

// The clock is frozen after the first second, so a stop can finish only through
// criAtomEx_ExecuteMain. At a tick per call, bgm's 1000 ms fade needs about 60 calls and the 200
// ms release of "se_rel" about 12, hence the limits 62 and 14. "v001" has no release and needs
// none, and the second voice case stops a player that is already stopped.
TEST_F(SoundTest, StopAndWaitEndsWithAFrozenClock) {
    play(bgm, "bgm_a");
    play(se, "se_rel");
    play(voice, "v001");
    clock.advance(1);
    struct Case {
        CriAtomExPlayerHn player;
        int maxCalls;
    } cases[] = {{bgm, 62}, {se, 14}, {voice, 0}, {voice, 0}};
    for (const Case& c : cases) {
        CriAtomExPlayerHn p = c.player;
        // Waiting on the others moved no other sound on: the voice still plays at 1 s of 2.
        if (p == voice && !insp::soundPlaybacks().empty()) {
            // The waits on bgm and se add up to about 72 ticks, or 1.2 s. Had they moved the voice
            // too, its remaining second would be over by now.
            EXPECT_EQ(criAtomExPlayer_GetStatus(voice), CRIATOMEXPLAYER_STATUS_PLAYING);
        }
        criAtomExPlayer_Stop(p);
        int calls = 0;
        // The cap turns a stop that never completes into a failed check instead of a hang.
        while (criAtomExPlayer_GetStatus(p) != CRIATOMEXPLAYER_STATUS_STOP && calls < 10000) {
            criAtomEx_ExecuteMain();
            ++calls;
        }
        EXPECT_EQ(criAtomExPlayer_GetStatus(p), CRIATOMEXPLAYER_STATUS_STOP);
        EXPECT_LE(calls, c.maxCalls);
        if (c.maxCalls) {
            EXPECT_GT(calls, c.maxCalls / 2); // the release really took its time
        }
    }
}

// Both kinds of tail are skipped, the player's 1000 ms fade-out and the cue's 200 ms release: the
// status is STOP with no time passing at all.
TEST_F(SoundTest, StopWithoutReleaseCutsAtOnce) {
    play(bgm, "bgm_a");
    play(se, "se_rel");
    clock.advance(1);
    criAtomExPlayer_StopWithoutReleaseTime(bgm);
    criAtomExPlayer_StopWithoutReleaseTime(se);
    EXPECT_EQ(criAtomExPlayer_GetStatus(bgm), CRIATOMEXPLAYER_STATUS_STOP);
    EXPECT_EQ(criAtomExPlayer_GetStatus(se), CRIATOMEXPLAYER_STATUS_STOP);
    EXPECT_TRUE(insp::soundPlaybacks().empty());
}

// Both sounds are on the same player, so this tells a stop by id from a stop of the whole player.
// The clock does not move after the stops; "se_rel" is still listed because its release has begun
// but not run.
TEST_F(SoundTest, PlaybackStopByIdStopsOnlyThatSound) {
    CriAtomExPlaybackId one = play(se, "11001");
    CriAtomExPlaybackId two = play(se, "se_rel");
    clock.advance(0.1);
    criAtomExPlayback_Stop(one); // no release time on that cue
    criAtomExPlayback_Stop(two); // 200 ms release
    auto live = insp::soundPlaybacks();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].playbackId, two);
    EXPECT_TRUE(live[0].releasing);
    criAtomExPlayback_StopWithoutReleaseTime(two);
    EXPECT_TRUE(insp::soundPlaybacks().empty());
    criAtomExPlayback_Stop(12345); // unknown ids do nothing
}

TEST_F(SoundTest, CategoryAndPlayerVolumes) {
    criAtomExCategory_SetVolumeById(0, 0.5f);
    criAtomExCategory_SetVolumeById(1, 0.25f);
    criAtomExCategory_SetVolumeById(2, 0.0f);
    criAtomExPlayer_SetVolume(se, 0.8f);
    CriAtomExPlaybackId m = play(bgm, "bgm_a");
    CriAtomExPlaybackId e = play(se, "11001");
    CriAtomExPlaybackId v = play(voice, "v001");
    clock.advance(0.1);
    EXPECT_FLOAT_EQ(criAtomExCategory_GetVolumeById(0), 0.5f);
    // Category 7 is not in the configuration and reads as full volume.
    EXPECT_FLOAT_EQ(criAtomExCategory_GetVolumeById(7), 1.0f);
    auto live = insp::soundPlaybacks();
    EXPECT_FLOAT_EQ(find(live, m)->volume, 0.5f);
    // Player and category volume multiply: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(find(live, e)->volume, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(find(live, v)->volume, 0.0f);
    criAtomExCategory_SetVolumeById(0, 1.0f); // category volume applies to what already plays
    // Needs a new snapshot; live keeps the volumes from when it was taken.
    EXPECT_FLOAT_EQ(find(insp::soundPlaybacks(), m)->volume, 1.0f);
}

TEST_F(SoundTest, PausedPlayersAndStoppedOutputHoldTheirSounds) {
    CriAtomExPlaybackId id = play(se, "v001");
    (void)id;
    criAtomExPlayer_SetCueName(voice, nullptr, "v001");
    criAtomExPlayer_Start(voice);
    clock.advance(1.0);
    criAtomExPlayer_Pause(se, CRI_TRUE);
    EXPECT_TRUE(criAtomExPlayer_IsPaused(se));
    clock.advance(5.0);
    EXPECT_EQ(criAtomExPlayer_GetStatus(se), CRIATOMEXPLAYER_STATUS_PLAYING);
    EXPECT_EQ(criAtomExPlayer_GetStatus(voice), CRIATOMEXPLAYER_STATUS_PLAYEND);
    criAtomExPlayer_Pause(se, CRI_FALSE);
    // At the pause "v001" had played 1 s less the preparing tick, so 1 s + kTick of its 2 s
    // remain. The 5 s spent paused do not count, though they ended the same cue on the voice
    // player.
    clock.advance(1.0 + kTick - 0.01);
    EXPECT_EQ(criAtomExPlayer_GetStatus(se), CRIATOMEXPLAYER_STATUS_PLAYING);
    clock.advance(0.02);
    EXPECT_EQ(criAtomExPlayer_GetStatus(se), CRIATOMEXPLAYER_STATUS_PLAYEND);

    // Background: the whole output stops and sound time stands still.
    play(voice, "v001");
    clock.advance(1.0);
    criAtomEx_StopSound_ANDROID();
    // Stopping twice is deliberate: the single start further down must still resume the output, so
    // stops are not counted.
    criAtomEx_StopSound_ANDROID();
    EXPECT_TRUE(insp::soundOutputStopped());
    // Neither a minute on the clock nor ten ticks may use up the sound. About 1.017 s of it
    // remain, which is why it still plays 0.9 s after the restart and has ended at 1.05 s.
    clock.advance(60);
    for (int i = 0; i < 10; ++i)
        criAtomEx_ExecuteMain();
    EXPECT_EQ(criAtomExPlayer_GetStatus(voice), CRIATOMEXPLAYER_STATUS_PLAYING);
    criAtomEx_StartSound_ANDROID();
    clock.advance(0.9);
    EXPECT_EQ(criAtomExPlayer_GetStatus(voice), CRIATOMEXPLAYER_STATUS_PLAYING);
    clock.advance(0.15);
    EXPECT_EQ(criAtomExPlayer_GetStatus(voice), CRIATOMEXPLAYER_STATUS_PLAYEND);

    // A stop with waiting while the output is stopped ends at once.
    play(bgm, "bgm_a");
    clock.advance(0.1);
    criAtomEx_StopSound_ANDROID();
    // Sound time stands still here, so bgm's 1000 ms fade-out could not progress and a caller
    // waiting for STOP would loop without end.
    criAtomExPlayer_Stop(bgm);
    EXPECT_EQ(criAtomExPlayer_GetStatus(bgm), CRIATOMEXPLAYER_STATUS_STOP);
    criAtomEx_StartSound_ANDROID();
}

// The ninth start takes the voice of ids[0] and still succeeds. The 10 ms steps make the first
// sound clearly the oldest, and the 90 ms in total are far below the cue's 2 s, so no sound ends
// by itself. The last one is still preparing and is listed all the same.
TEST_F(SoundTest, AFullVoicePoolGivesUpItsOldestSound) {
    std::vector<CriAtomExPlaybackId> ids;
    for (int i = 0; i < 9; ++i) {
        ids.push_back(play(se, "v001"));
        clock.advance(0.01);
    }
    auto live = insp::soundPlaybacks();
    EXPECT_EQ(live.size(), 8u);
    EXPECT_EQ(find(live, ids[0]), nullptr);
    EXPECT_NE(find(live, ids[8]), nullptr);
}

TEST_F(SoundTest, ReleasingABankCutsItsSounds) {
    sb::Bank other;
    other.kind = sb::Kind::CueSheet;
    other.cues = {{1, "story_v1", 3000, false, 2, 0}};
    mwtest::writeFile(dir / "story_1.acb", sb::encode(other));
    // A cue sheet without a wave bank loads too.
    std::string path = dir / "story_1.acb";
    // A loadable bank gives a positive work size; BankFilesThatCannotBeReadAreRefused expects a
    // negative one for files that cannot be loaded.
    ASSERT_GT(criAtomExAcb_CalculateWorkSizeForLoadAcbFile(nullptr, path.c_str(), nullptr, nullptr), 0);
    CriAtomExAcbHn story = criAtomExAcb_LoadAcbFile(nullptr, path.c_str(), nullptr, nullptr, nullptr, 0);
    ASSERT_NE(story, nullptr);
    CriAtomExPlaybackId id = play(voice, "story_v1");
    EXPECT_NE(id, CRIATOMEX_INVALID_PLAYBACK_ID);
    EXPECT_EQ(insp::soundPlaybacks().at(0).acbPath, path);
    // TearDown releases just the fixture's own bank, so a test that loads another one releases it
    // itself. Afterwards the cue name is unknown again and a new start fails.
    criAtomExAcb_Release(story);
    EXPECT_TRUE(insp::soundPlaybacks().empty());
    EXPECT_FALSE(criAtomExAcb_ExistsName(nullptr, "story_v1"));
    EXPECT_EQ(play(voice, "story_v1"), CRIATOMEX_INVALID_PLAYBACK_ID);
}

TEST_F(SoundTest, BankFilesThatCannotBeReadAreRefused) {
    mwtest::writeText(dir / "junk.acb", "not a bank at all, just text");
    std::vector<uint8_t> cut = sb::encode(cueSheet());
    // One missing byte at the end is enough for the bank to be refused.
    cut.pop_back();
    mwtest::writeFile(dir / "cut.acb", cut);
    struct Case {
        std::string acb;
        const char* awb;
    } cases[] = {{dir / "missing.acb", nullptr},
                 {dir / "junk.acb", nullptr},
                 {dir / "cut.acb", nullptr},
                 {dir / "sounds/android/kolvex.acf", nullptr}, // wrong kind
                 {dir / "sounds/android/main.acb", "/nonexistent/main.awb"}};
    // Both calls must agree on a refusal, the size query with a negative number and the load with
    // null. The null wave bank is not the reason: a sound cue sheet loads without one. The last
    // case has a good cue sheet and fails over its wave bank path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acb);
        EXPECT_LT(criAtomExAcb_CalculateWorkSizeForLoadAcbFile(nullptr, c.acb.c_str(), nullptr, c.awb), 0);
        EXPECT_EQ(criAtomExAcb_LoadAcbFile(nullptr, c.acb.c_str(), nullptr, c.awb, nullptr, 0), nullptr);
    }
    EXPECT_FALSE(criAtomEx_RegisterAcfFile(nullptr, "sounds/android/missing.acf", nullptr, 0));
}

TEST_F(SoundTest, ConfigurationAndBanksThroughABinder) {
    auto cats = insp::soundCategories();
    ASSERT_EQ(cats.size(), 3u);
    EXPECT_EQ(cats[2].second, "VOICE");
    EXPECT_EQ(insp::soundVirtualVoiceLimit(), 32);

    std::string reason;
    sb::Bank card;
    card.kind = sb::Kind::CueSheet;
    card.cues = {{9, "card_001", 700, false, 2, 0}};
    std::vector<uint8_t> cardBytes = sb::encode(card);
    ASSERT_TRUE(
        middleware::archive::writeArchive(dir / "card.cpk", {{"card.acb", cardBytes, "", {}}}, reason));
    CriFsBinderHn binder = nullptr;
    ASSERT_EQ(criFsBinder_Create(&binder), CRIERR_OK);
    std::vector<uint8_t> work(4096);
    CriFsBindId id = 0;
    std::string cpk = dir / "card.cpk";
    criFsBinder_BindCpk(binder, nullptr, cpk.c_str(), work.data(), 4096, &id);
    CriFsBinderStatus st = CRIFSBINDER_STATUS_NONE;
    // Binding goes on in the background of criFs_ExecuteMain, so it is polled until it completes
    // or fails. The cap makes a binding that gets stuck fail the ASSERT below.
    for (int i = 0; i < 100000 && st != CRIFSBINDER_STATUS_COMPLETE && st != CRIFSBINDER_STATUS_ERROR; ++i) {
        criFsBinder_GetStatus(id, &st);
        criFs_ExecuteMain();
    }
    ASSERT_EQ(st, CRIFSBINDER_STATUS_COMPLETE);
    CriAtomExAcbHn h = criAtomExAcb_LoadAcbFile(binder, "card.acb", nullptr, nullptr, nullptr, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(criAtomExAcb_ExistsName(h, "card_001"));
    // "v001" is in the fixture's bank, which is loaded too: a bank handle limits the lookup to
    // that bank, while null searches the loaded ones.
    EXPECT_FALSE(criAtomExAcb_ExistsName(h, "v001"));
    criAtomExAcb_Release(h);
    criFsBinder_Destroy(binder);
}

// Lowers the limit to 16, which is also what the unchanged default configuration gives in the
// SoundLibrary test.
class DefaultVoicesSoundTest : public SoundTest {
    int virtualVoices() override { return 16; }
};

// Two full pools of 8 use up the 16 virtual voices. The pool of bgm is still empty, so its refusal
// comes from the virtual limit. Unlike a full pool, that limit gives up no older sound: the new
// start fails and leaves the player in ERROR.
TEST_F(DefaultVoicesSoundTest, StartsBeyondTheVirtualVoicesFail) {
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(play(se, "v001"), CRIATOMEX_INVALID_PLAYBACK_ID);
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(play(voice, "v001"), CRIATOMEX_INVALID_PLAYBACK_ID);
    EXPECT_EQ(play(bgm, "bgm_a"), CRIATOMEX_INVALID_PLAYBACK_ID);
    EXPECT_EQ(criAtomExPlayer_GetStatus(bgm), CRIATOMEXPLAYER_STATUS_ERROR);
}

TEST(SoundBankDescription, ParsesCuesAndRejectsMistakes) {
    sb::Bank b;
    std::string reason;
    ASSERT_TRUE(sb::parseDescription("kind cuesheet\nname x # the sheet\n"
                                     "cue 1 00001 2000 loop category=0\n"
                                     "cue 2 11001 500 category=1 release=50\n",
                                     b, reason))
        << reason;
    ASSERT_EQ(b.cues.size(), 2u);
    EXPECT_TRUE(b.cues[0].loop);
    EXPECT_EQ(b.cues[1].releaseMs, 50u);
    // In order: a cue with no kind before it, a length that is not a number, two cues with one
    // name, an unknown word after the length, and a cue in a bank of kind config.
    for (const char* bad :
         {"cue 1 a 10\n", "kind cuesheet\ncue 1 a ten\n", "kind cuesheet\ncue 1 a 10\ncue 2 a 10\n",
          "kind cuesheet\ncue 1 a 10 bogus\n", "kind config\ncue 1 a 10\n"})
        EXPECT_FALSE(sb::parseDescription(bad, b, reason)) << bad;
}

} // namespace

namespace {

TEST(SoundLibrary, StartsAndStopsTheFileSystemWithTheGivenConfiguration) {
    CriFsConfig fs;
    criFs_SetDefaultConfig(&fs);
    // An unusual value on purpose: the second binder can only be refused if this configuration
    // reached the file system.
    fs.num_binders = 1;
    CriAtomExConfig_ANDROID cfg;
    criAtomEx_SetDefaultConfig_ANDROID(&cfg);
    cfg.fs_config = &fs;
    ASSERT_FALSE(criFs_IsInitialized());
    criAtomEx_Initialize_ANDROID(&cfg, nullptr, 0);
    EXPECT_TRUE(criFs_IsInitialized());
    EXPECT_EQ(insp::soundVirtualVoiceLimit(), 16);
    CriFsBinderHn a = nullptr, b = nullptr;
    EXPECT_EQ(criFsBinder_Create(&a), CRIERR_OK);
    EXPECT_NE(criFsBinder_Create(&b), CRIERR_OK); // the configuration's one binder
    criAtomEx_Finalize_ANDROID();
    EXPECT_FALSE(criFs_IsInitialized());

    // A file system that runs already is left to its owner.
    criFs_InitializeLibrary(nullptr, nullptr, 0);
    criAtomEx_Initialize_ANDROID(nullptr, nullptr, 0);
    criAtomEx_Finalize_ANDROID();
    EXPECT_TRUE(criFs_IsInitialized());
    criFs_FinalizeLibrary();
}

} // namespace
