// The single-movie front on movies made by the movie tool, timed by a manual clock.
#include <string>
#include <vector>

#include "Classes/zelklib/movie/CriMana.h"
#include "engine/renderer/Texture2D.h"
#include "middleware/inspect/Clock.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"

namespace {

// CriMana is one shared instance, so each test initializes it and leaves it finalized for the
// next.
class CriManaTest : public fltest::FileLayerTest {
protected:
    void SetUp() override {
        FileLayerTest::SetUp();
        mana = CriMana::getInstance();
        mana->initialize();
    }
    void TearDown() override {
        mana->release();
        // The callbacks capture locals of the test body by reference; they are cleared so that the
        // shared instance does not keep them into the next test.
        mana->setCallbackOnPrepared(nullptr);
        mana->setCallbackOnPlayEnded(nullptr);
        mana->finalize();
        FileLayerTest::TearDown();
    }
    std::string makeMovie(const std::string& name, int frames, int width = 8, int height = 4) {
        const std::string out = path(name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this helper
        // returns the path.
        EXPECT_TRUE(fltest::makeMovie(out, width, height, 10, frames));
        return out;
    }
    // Updates until the status is one of the wanted ones; the clock moves 1/20 s a step.
    bool updateUntil(std::initializer_list<int> wanted, int steps = 400) {
        // The status is checked before each update, so a status already reached costs no step. The
        // default 400 steps cover 20 s of manual time; running out returns false.
        for (int i = 0; i < steps; ++i) {
            for (int w : wanted)
                if (mana->getStatus() == w) return true;
            mana->update();
            clock.advance(0.05);
        }
        return false;
    }
    middleware::ManualClock clock;
    CriMana* mana = nullptr;
};

TEST_F(CriManaTest, PlaysThroughTheStatusSequenceToTheEnd) {
    const std::string movie = makeMovie("m.usm", 5);
    int prepared = 0, ended = 0;
    std::vector<int> seen;
    // Playback is started from inside the prepared callback, so the loop below only has to update
    // and watch.
    mana->setCallbackOnPrepared([&] {
        ++prepared;
        mana->play(false);
    });
    mana->setCallbackOnPlayEnded([&] { ++ended; });
    EXPECT_EQ(mana->getStatus(), CriMana::IDLE);
    EXPECT_EQ(mana->getFrameTexture(), nullptr);
    mana->prepare(movie);
    // ERROR ends the loop too, so a failed movie shows up as a wrong sequence instead of using up
    // all 400 steps.
    for (int i = 0; i < 400 && mana->getStatus() != CriMana::PLAY_END && mana->getStatus() != CriMana::ERROR;
         ++i) {
        mana->update();
        // Repeats are dropped, so the list holds the order of the statuses and not how many
        // updates each one lasted.
        if (seen.empty() || seen.back() != mana->getStatus()) seen.push_back(mana->getStatus());
        clock.advance(0.05);
    }
    EXPECT_EQ(seen, (std::vector<int>{CriMana::IDLE, CriMana::READY, CriMana::PLAYING, CriMana::PLAY_END}));
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(ended, 1);
    ASSERT_NE(mana->getFrameTexture(), nullptr);
}

TEST_F(CriManaTest, AMissingMovieEndsAtOnce) {
    int prepared = 0;
    mana->setCallbackOnPrepared([&] { ++prepared; });
    mana->prepare(path("none.usm"));
    // At most 20 steps, 1 s of manual time, for the failure to surface through update().
    EXPECT_TRUE(updateUntil({CriMana::ERROR}, 20));
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(mana->getFrameTexture(), nullptr);
    mana->release();
    mana->prepare(std::string(300, 'a')); // longer than the library's path buffer
    // Checked without any update: a path this long must fail inside prepare() itself.
    EXPECT_EQ(mana->getStatus(), CriMana::ERROR);
}

TEST_F(CriManaTest, LoopingRestartsWithoutEndingAndPauseHolds) {
    const std::string movie = makeMovie("loop.usm", 3);
    int ended = 0;
    mana->setCallbackOnPlayEnded([&] { ++ended; });
    mana->prepare(movie);
    ASSERT_TRUE(updateUntil({CriMana::READY}));
    mana->play(true);
    ASSERT_TRUE(updateUntil({CriMana::PLAYING}));
    // 60 steps of 0.05 s are 3 s for a movie of only 3 frames; the end callback must stay silent
    // through the restarts.
    for (int i = 0; i < 60; ++i) {
        mana->update();
        clock.advance(0.05);
    }
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(mana->getStatus(), CriMana::PLAYING);
    mana->pause();
    ASSERT_TRUE(updateUntil({CriMana::PAUSED}));
    mana->resume();
    ASSERT_TRUE(updateUntil({CriMana::PLAYING}));
    mana->seek(1);
    ASSERT_TRUE(updateUntil({CriMana::PLAYING}));
}

// A second movie prepared over the first without a release plays alone: every frame shown
// is one of its own, none of the first movie's.
TEST_F(CriManaTest, PreparingAgainReplacesTheMovieBeforeIt) {
    const std::string first = makeMovie("first.usm", 20);
    // The second movie is 16 pixels wide and the first 8, so the width of the texture tells which
    // movie a frame came from.
    const std::string second = makeMovie("second.usm", 20, 16, 8);
    mana->prepare(first);
    ASSERT_TRUE(updateUntil({CriMana::READY}));
    mana->play(true);
    ASSERT_TRUE(updateUntil({CriMana::PLAYING}));
    // The first movie is still playing in a loop here, and no release() comes before this call.
    mana->prepare(second);
    ASSERT_TRUE(updateUntil({CriMana::READY}));
    mana->play(true);
    ASSERT_TRUE(updateUntil({CriMana::PLAYING}));
    for (int i = 0; i < 12; ++i) {
        mana->update();
        clock.advance(0.05);
        ASSERT_NE(mana->getFrameTexture(), nullptr);
        EXPECT_EQ(mana->getFrameTexture()->getPixelsWide(), 16) << "frame " << i;
    }
}

} // namespace
