/*
 * Plays short fake sound files and checks when the audio engine takes them as finished. Nothing
 * here depends on real sound: a playback's length comes from a text file beside the sound, and its
 * position moves on with the frames stepped, 30 to the second. The tests therefore count steps to
 * reach an exact time, then ask the engine what is still playing. The engine is a singleton, so
 * the fixture destroys it around each test to start without old playbacks, preloads or volumes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include "engine/audio/SimpleAudio.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

class SimpleAudioTest : public EngineFixture {
protected:
    // Both singletons are dropped before the files are written, so nothing they held from an
    // earlier test can answer for these paths. The sounds cover the cases of a length: given with
    // and without a line end, absent, and not a number.
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::destroyInstance();
        SimpleAudio::destroyInstance();
        _tmp = std::make_unique<testsupport::TempDir>("simple_audio");
        dir = _tmp->path();
        write("bgm.mp3", "ID3");
        write("bgm.mp3.length", "2.0\n");
        write("se.mp3", "ID3");
        write("se.mp3.length", "0.5");
        write("nolength.mp3", "ID3");
        write("bad.mp3", "ID3");
        write("bad.mp3.length", "soon");
    }
    // The audio engine goes before the director it is stepped by, and the temporary directory goes
    // last, when nothing uses its files.
    void TearDown() override {
        SimpleAudio::destroyInstance();
        EngineFixture::TearDown();
        FileUtils::destroyInstance();
        _tmp.reset();
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next call reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    std::unique_ptr<testsupport::TempDir> _tmp;
    fs::path dir;
    SimpleAudio* audio() { return SimpleAudio::getInstance(); }
};

TEST_F(SimpleAudioTest, NonLoopingMusicStopsWhenItsLengthHasPassed) {
    audio()->playBackgroundMusic(path("bgm.mp3"), false);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // 59 steps are about 1.97 s, just short of the 2.0 s length, so the next step alone must end
    // the music.
    frames(59);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    frames(1); // 2.0 s
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->playBackgroundMusic(path("bgm.mp3"), true);
    frames(150);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // 150 steps are 5.0 s; two whole loops of 2.0 s are taken off and 1.0 s is left.
    EXPECT_NEAR(audio()->getBackgroundMusic()->position, 1.0, 1e-3);
}

TEST_F(SimpleAudioTest, PausedMusicWaitsAndStopForgetsPreloadOnlyWithRelease) {
    audio()->preloadBackgroundMusic(path("bgm.mp3"));
    audio()->playBackgroundMusic(path("bgm.mp3"), false);
    frames(30);
    audio()->pauseBackgroundMusic();
    frames(60);
    // Paused music still counts as playing. The 2 s spent waiting are not added to its position,
    // so one more second after the resume completes the 2.0 s.
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    frames(30);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->playBackgroundMusic(path("bgm.mp3"), true);
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicPreloaded(path("bgm.mp3")));
    audio()->playBackgroundMusic(path("bgm.mp3"), true);
    // With true the stop also releases the preloaded file; the plain stop above keeps it.
    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPreloaded(path("bgm.mp3")));
}

TEST_F(SimpleAudioTest, MissingFilesPlayNothing) {
    audio()->playBackgroundMusic(path("none.mp3"), true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // 0 is the answer for an effect that did not start, so no real effect may have it as its id.
    EXPECT_EQ(audio()->playEffect(path("none.mp3")), 0u);
    EXPECT_TRUE(audio()->getPlayingEffects().empty());
}

TEST_F(SimpleAudioTest, EffectIdsAreUniqueAndEffectsEndOnTime) {
    std::set<unsigned> ids;
    for (int i = 0; i < 5; ++i)
        ids.insert(audio()->playEffect(path("se.mp3")));
    unsigned looping = audio()->playEffect(path("se.mp3"), true, 1.0f, 0.0f, 1.0f);
    ids.insert(looping);
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids.count(0u), 0u);
    frames(15); // 0.5 s
    // The five plain effects have reached their end together and only the looping one is left.
    EXPECT_EQ(audio()->getPlayingEffects().size(), 1u);
    EXPECT_TRUE(audio()->isEffectPlaying(looping));
    // Ids are not reused after their effects ended.
    unsigned next = audio()->playEffect(path("se.mp3"));
    EXPECT_EQ(ids.count(next), 0u);
}

TEST_F(SimpleAudioTest, PitchPanAndGainAreKeptAndPitchShortensThePlay) {
    unsigned id = audio()->playEffect(path("se.mp3"), false, 2.0f, -0.5f, 0.8f);
    const SimpleAudio::Playback* p = audio()->getEffect(id);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->pitch, 2.0f);
    EXPECT_FLOAT_EQ(p->pan, -0.5f);
    EXPECT_FLOAT_EQ(p->gain, 0.8f);
    // Double pitch halves the time: 0.5 s / 2.0 = 0.25 s. Seven steps are 0.233 s and eight are
    // 0.267 s, so the effect is over after the eighth.
    EXPECT_DOUBLE_EQ(p->length, 0.25);
    frames(8);
    EXPECT_FALSE(audio()->isEffectPlaying(id));
}

TEST_F(SimpleAudioTest, LengthsComeFromTheSidecarOrTheDefault) {
    // The second argument is the length to fall back on, used when the sidecar is missing or holds
    // no number, as with "soon".
    EXPECT_DOUBLE_EQ(SimpleAudio::lengthOf(path("se.mp3"), 9), 0.5);
    EXPECT_DOUBLE_EQ(SimpleAudio::lengthOf(path("nolength.mp3"), 9), 9);
    EXPECT_DOUBLE_EQ(SimpleAudio::lengthOf(path("bad.mp3"), 9), 9);
    unsigned id = audio()->playEffect(path("nolength.mp3"));
    EXPECT_DOUBLE_EQ(audio()->getEffect(id)->length, SimpleAudio::kDefaultEffectLength);
}

TEST_F(SimpleAudioTest, StopPauseAndUnloadEffects) {
    unsigned a = audio()->playEffect(path("se.mp3"), true);
    unsigned b = audio()->playEffect(path("se.mp3"), true);
    unsigned c = audio()->playEffect(path("nolength.mp3"), true);
    audio()->stopEffect(a);
    EXPECT_FALSE(audio()->isEffectPlaying(a));
    EXPECT_TRUE(audio()->isEffectPlaying(b));
    audio()->pauseEffect(b);
    frames(20);
    // The effect was paused before its first step, so 20 steps leave it at the start; 3 steps
    // after the resume bring it to 0.1 s.
    EXPECT_NEAR(audio()->getEffect(b)->position, 0.0, 1e-9);
    audio()->resumeAllEffects();
    frames(3);
    EXPECT_NEAR(audio()->getEffect(b)->position, 0.1, 1e-4);
    audio()->preloadEffect(path("se.mp3"));
    EXPECT_TRUE(audio()->isEffectPreloaded(path("se.mp3")));
    // Unloading a file also stops the effects playing from it: b ends, while c plays another file
    // and goes on.
    audio()->unloadEffect(path("se.mp3"));
    EXPECT_FALSE(audio()->isEffectPreloaded(path("se.mp3")));
    EXPECT_FALSE(audio()->isEffectPlaying(b));
    EXPECT_TRUE(audio()->isEffectPlaying(c));
    audio()->stopAllEffects();
    EXPECT_TRUE(audio()->getPlayingEffects().empty());
}

TEST_F(SimpleAudioTest, FollowsANewDirector) {
    audio()->playBackgroundMusic(path("bgm.mp3"), false);
    Director::destroyInstance();
    // Calls the base SetUp, not this class's own, which would destroy the audio engine too. The
    // music has to end on time under the new director's frames.
    EngineFixture::SetUp();
    audio()->playBackgroundMusic(path("bgm.mp3"), false);
    frames(60);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // Volumes are held to at most 1, so 2 is stored as 1.
    audio()->setBackgroundMusicVolume(2.f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.f);
    audio()->setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.25f);
}
