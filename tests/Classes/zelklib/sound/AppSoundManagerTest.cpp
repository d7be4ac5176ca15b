#include "Classes/zelklib/sound/AppSoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SimpleAudio.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

// What the manager hands the engine's audio player: the files it names, the effect's
// pitch, pan and gain, the loop flag, and the stops.
class AppSoundManagerPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Drops any player left from earlier, so that no effects, music or preloads carry over
        // into this test.
        engine::SimpleAudio::destroyInstance();
        // Numbers are right-aligned to five characters: 42 becomes three spaces and "42", while
        // 11001 fills the width. The last name has no extension and serves the test of a manager
        // before `init()`.
        for (const char* f : {"11001.mp3", "   42.mp3", "click.mp3", "title.mp3", "   12.mp3", "    7."})
            root.write(f, "ID3");
        sound = AppSoundManager::getInstance();
    }
    void TearDown() override {
        // The manager goes before the player it uses, and both go before the engine fixture is
        // taken down.
        AppSoundManager::destroyInstance();
        engine::SimpleAudio::destroyInstance();
        EngineFixture::TearDown();
    }
    engine::SimpleAudio* audio() { return engine::SimpleAudio::getInstance(); }
    // As a member it outlives TearDown, so the files exist for as long as the manager and player
    // do.
    testsupport::TempFileRoot root{"app_sound"};
    AppSoundManager* sound = nullptr;
};

TEST_F(AppSoundManagerPlayerTest, EffectsPlayTheirFilesAtUnitPitchAndGain) {
    struct Case {
        // Lambdas without captures convert to plain function pointers, which lets one table cover
        // both the number and the name overloads of `playSE`.
        unsigned int (*play)(AppSoundManager*, bool);
        const char* file;
        bool loop;
    };
    const Case cases[] = {
        {[](AppSoundManager* s, bool l) { return s->playSE(11001, l); }, "11001.mp3", false},
        {[](AppSoundManager* s, bool l) { return s->playSE(42, l); }, "   42.mp3", true},
        {[](AppSoundManager* s, bool l) { return s->playSE("click", l); }, "click.mp3", false},
    };
    for (const Case& c : cases) {
        const unsigned int id = c.play(sound, c.loop);
        ASSERT_NE(id, 0u) << c.file;
        const engine::SimpleAudio::Playback* p = audio()->getEffect(id);
        ASSERT_NE(p, nullptr) << c.file;
        EXPECT_EQ(p->file, c.file);
        EXPECT_EQ(p->loop, c.loop);
        EXPECT_FLOAT_EQ(p->pitch, 1.0f);
        EXPECT_FLOAT_EQ(p->pan, 0.0f);
        EXPECT_FLOAT_EQ(p->gain, 1.0f);
    }
    // The loop left three effects playing, so stopping one must leave 3 - 1 = 2.
    const unsigned int first = audio()->getPlayingEffects().front().id;
    sound->stopSE(first);
    EXPECT_FALSE(audio()->isEffectPlaying(first));
    EXPECT_EQ(audio()->getPlayingEffects().size(), 2u);
    sound->stopAllSE();
    EXPECT_TRUE(audio()->getPlayingEffects().empty());
}

TEST_F(AppSoundManagerPlayerTest, PreloadAndUnloadNameTheNumberedFile) {
    sound->preloadSE(42);
    // Preloading has to build the same padded name as playing does, or the preloaded data would
    // sit under another key.
    EXPECT_TRUE(audio()->isEffectPreloaded("   42.mp3"));
    sound->unloadSE(42);
    EXPECT_FALSE(audio()->isEffectPreloaded("   42.mp3"));
}

TEST_F(AppSoundManagerPlayerTest, MusicPlaysByNameOrNumberAndStopKeepsItsData) {
    sound->playBGM("title", true);
    ASSERT_NE(audio()->getBackgroundMusic(), nullptr);
    EXPECT_EQ(audio()->getBackgroundMusicFile(), "title.mp3");
    EXPECT_TRUE(audio()->getBackgroundMusic()->loop);
    sound->playBGM(12, false);
    EXPECT_EQ(audio()->getBackgroundMusicFile(), "   12.mp3");
    // Preloaded directly on the player, so the last check can tell stopping the music from
    // releasing its data.
    audio()->preloadBackgroundMusic("   12.mp3");
    sound->stopBGM();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicPreloaded("   12.mp3")); // not released
}

TEST_F(AppSoundManagerPlayerTest, BeforeInitNamesEndInABareDot) {
    // A separate object rather than the singleton, so `init()` has not run on it. Number 7 then
    // gives four spaces and "7." without "mp3"; after `init()` the extension is there.
    AppSoundManager fresh;
    const unsigned int id = fresh.playSE(7, false);
    ASSERT_NE(id, 0u);
    ASSERT_NE(audio()->getEffect(id), nullptr);
    EXPECT_EQ(audio()->getEffect(id)->file, "    7.");
    EXPECT_TRUE(fresh.init());
    fresh.playBGM("title", false);
    EXPECT_EQ(audio()->getBackgroundMusicFile(), "title.mp3");
}
