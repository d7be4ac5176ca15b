// The movie screens' popups over a movie screen: the skip question's back plays the movie on
// once it has closed, its OK finishes the movie once and leaves it hidden on the screen; the
// notice's answers run their function after the closing, an empty one nothing, and each
// popup takes one answer. A movie made by the movie tool plays, its frames drawn fitted to
// the window; a missing or broken movie finishes at once; the opening movie stops at a tap.
#include "Classes/pelmora/Scene/movie/MovieBaseLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/Scene/startup/OpeningMovieLayer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/movie/MovieSkipPopup.h"
#include "Classes/zelklib/movie/CriMana.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "middleware/inspect/Clock.h"
#include "tests/Classes/pelmora/Scene/RecordingSceneManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

// Checks the movie layer through a subclass that only counts the finish callback, so a finish
// reported twice shows as 2. The popup tests run without a movie and watch the paused flag and the
// popup nodes as time passes. The playback tests add generated movies and a manual clock, which
// has to be advanced together with the app's frames. The player is the CriMana singleton, so its
// state is read there, while the picture sprite is asked of the layer. The opening movie gets its
// own layer and a recording scene manager.
class CountingMovie : public MovieBaseLayer {
public:
    void onFinishedMovie() override { ++finished; }
    int finished = 0;
};

class MovieBaseLayerTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Resources are looked up under PELMORA_SOURCE_DIR, or under the working directory when
        // the variable is not set.
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // Autoreleased, so the scene has to take it in before the pool is drained; the member is a
        // plain pointer that owns nothing.
        movie = engine::createAutoreleased<CountingMovie>();
        scene->addChild(movie);
        seconds(0.1f);
    }
    // Searched by name on each call: null means the popup has left the movie layer, while a popup
    // that is only hidden is still returned.
    MovieSkipPopup* skip() const {
        return dynamic_cast<MovieSkipPopup*>(movie->getChildByName(MovieSkipPopup::kNodeName));
    }
    CountingMovie* movie = nullptr;
};

TEST_F(MovieBaseLayerTest, TheSkipQuestionPausesAndItsAnswersPlayOnOrFinishOnce) {
    movie->openSkipPopup();
    ASSERT_NE(skip(), nullptr);
    EXPECT_TRUE(testsupport::TestAccess::pausedOf(*movie));
    seconds(0.5f);
    skip()->onClickedBack(nullptr, 32);
    EXPECT_TRUE(testsupport::TestAccess::pausedOf(*movie)); // until the closing has ended
    seconds(0.5f);
    EXPECT_EQ(skip(), nullptr);
    EXPECT_FALSE(testsupport::TestAccess::pausedOf(*movie));

    movie->openSkipPopup();
    seconds(0.5f);
    MovieSkipPopup* popup = skip();
    ASSERT_NE(popup, nullptr);
    // All three answers arrive before any time passes. A count of 1 afterwards shows that the
    // first OK alone was taken, though the back key still reports true.
    popup->onClickedOk(nullptr, 32);
    popup->onClickedOk(nullptr, 32);
    EXPECT_TRUE(popup->keyBackClicked()); // answered: nothing more
    seconds(0.5f);
    EXPECT_EQ(movie->finished, 1);
    EXPECT_EQ(skip(), popup); // stays, hidden, until the screen goes
    EXPECT_FALSE(popup->isOpen());
    // Unlike the back answer, OK does not play the movie on, so the pause outlasts the closing.
    EXPECT_TRUE(testsupport::TestAccess::pausedOf(*movie));
}

TEST_F(MovieBaseLayerTest, TheNoticeRunsItsAnswerAfterClosingAndThenLeaves) {
    int ok = 0;
    // Noted inside the callback because the order matters: the answer runs while the notice is
    // still a child of the layer, and the removal comes after it.
    bool presentWhenRun = false;
    movie->openAttentionPopup(
        [&] {
            ++ok;
            presentWhenRun = movie->getChildByName(MovieAttentionPopup::kNodeName) != nullptr;
        },
        nullptr);
    auto* notice = dynamic_cast<MovieAttentionPopup*>(movie->getChildByName(MovieAttentionPopup::kNodeName));
    ASSERT_NE(notice, nullptr);
    seconds(0.5f);
    notice->onClickedOk(nullptr, 32);
    EXPECT_EQ(ok, 0);
    seconds(0.5f);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(presentWhenRun);
    EXPECT_EQ(movie->getChildByName(MovieAttentionPopup::kNodeName), nullptr);

    // An empty back answer: the key closes and removes the notice, nothing else runs.
    movie->openAttentionPopup([&] { ++ok; }, nullptr);
    // Looked up again, since the first notice has been removed and its pointer must not be used
    // any more.
    notice = dynamic_cast<MovieAttentionPopup*>(movie->getChildByName(MovieAttentionPopup::kNodeName));
    ASSERT_NE(notice, nullptr);
    seconds(0.5f);
    EXPECT_TRUE(notice->keyBackClicked());
    seconds(0.5f);
    EXPECT_EQ(movie->getChildByName(MovieAttentionPopup::kNodeName), nullptr);
    // Still 1 from the first notice; the OK function of the second would have made it 2.
    EXPECT_EQ(ok, 1);
}

TEST_F(MovieBaseLayerTest, APopupTurnsWithTheDevice) {
    movie->openSkipPopup();
    movie->onChangeOrientation(1);
    EXPECT_EQ(skip()->getOrientation(), 1);
    movie->onChangeOrientation(0);
    EXPECT_EQ(skip()->getOrientation(), 0);
}

class MoviePlaybackTest : public MovieBaseLayerTest {
protected:
    std::string makeMovie(const std::string& name, int frames) {
        const std::string out = dir.file(name);
        // Makes an 8 by 4 picture at 10 frames a second, so 10 frames last one second and 100 last
        // ten.
        EXPECT_TRUE(fltest::makeMovie(out, 8, 4, 10, frames));
        return out;
    }
    // Frames of the app, the movie's clock moving with them.
    void play(int n) {
        // The app's frame comes first, then the clock moves by 1/30 second: play(5) covers about
        // 0.17 seconds of the movie and play(60) two seconds, however fast the test itself runs.
        for (int i = 0; i < n; ++i) {
            frames(1);
            clock.advance(1.0 / 30);
        }
    }
    middleware::ManualClock clock;
    testsupport::TempDir dir{"movie_layer"};
};

TEST_F(MoviePlaybackTest, TheMovieIsDrawnFittedToTheWindowAndFinishesOnceAtItsEnd) {
    movie->playMovie(makeMovie("op.usm", 10)); // one second
    play(5);
    engine::Sprite* picture = movie->getMovieSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture(), CriMana::getInstance()->getFrameTexture());
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The smaller ratio keeps the whole picture inside the window: for a window of 800 by 600 it
    // is min(100, 150) = 100, which draws the picture 800 by 400.
    EXPECT_FLOAT_EQ(picture->getScale(), std::min(win.width / 8, win.height / 4));
    EXPECT_TRUE(CriMana::getInstance()->isPlaying());
    EXPECT_EQ(movie->finished, 0);
    // Two seconds carry the one-second movie past its end; the ten frames played later must not
    // report that end again.
    play(60);
    EXPECT_EQ(movie->finished, 1);
    EXPECT_TRUE(movie->isFinishedMovie());
    play(10);
    EXPECT_EQ(movie->finished, 1);
}

TEST_F(MoviePlaybackTest, TheSkipQuestionHoldsThePlayingMovie) {
    movie->playMovie(makeMovie("op.usm", 10));
    play(5);
    ASSERT_TRUE(CriMana::getInstance()->isPlaying());
    movie->openSkipPopup();
    play(3);
    EXPECT_TRUE(CriMana::getInstance()->isPaused());
    play(60); // held: no end
    EXPECT_EQ(movie->finished, 0);
    skip()->onClickedBack(nullptr, 32);
    // The two seconds that follow have to cover both the closing of the question and what is left
    // of the one-second movie.
    play(60);
    EXPECT_EQ(movie->finished, 1);
}

TEST_F(MoviePlaybackTest, AMissingOrBrokenMovieSaysSoAndFinishes) {
    struct Case {
        const char* name;
        const char* bytes; // null: no file
        const char* logged;
    };
    const Case cases[] = {
        {"none.usm", nullptr, "MovieBaseLayer: no movie"},
        {"broken.usm", "not a movie", "MovieBaseLayer: the movie could not be played"},
    };
    for (const Case& c : cases) {
        // Set up before playMovie so that a message logged during the call is caught; the case
        // expects its own message exactly once.
        LogLines lines(c.logged);
        // A new layer per case, so that the finish count starts at 0 and no picture is left from
        // the case before.
        auto* layer = engine::createAutoreleased<CountingMovie>();
        scene->addChild(layer);
        if (c.bytes) dir.write(c.name, c.bytes);
        layer->playMovie(dir.file(c.name));
        play(10);
        EXPECT_EQ(layer->finished, 1) << c.name;
        EXPECT_EQ(lines.lines().size(), 1u) << c.name;
        EXPECT_EQ(layer->getMovieSprite(), nullptr) << c.name;
        layer->removeFromParent();
    }
}

TEST_F(MoviePlaybackTest, LeavingTheScreenReleasesThePlayer) {
    movie->playMovie(makeMovie("op.usm", 10));
    play(5);
    ASSERT_TRUE(CriMana::getInstance()->isPlaying());
    movie->removeFromParent();
    // The removal may have freed the layer, so the pointer is dropped. The player outlives it, and
    // is expected idle and without a frame texture before another frame has run.
    movie = nullptr;
    EXPECT_EQ(CriMana::getInstance()->getStatus(), CriMana::IDLE);
    EXPECT_EQ(CriMana::getInstance()->getFrameTexture(), nullptr);
    frames(1);
}

TEST_F(MoviePlaybackTest, TheOpeningMoviePlaysAndATapGoesOnToTheTitle) {
    // Puts the movie folder in place, so that the generated op.usm can be written into it.
    dir.write("movie/.keep", "");
    makeMovie("movie/op.usm", 100); // ten seconds
    // Added at the front of the search paths, so movie/op.usm is found in the temporary folder
    // before the resources are tried.
    engine::FileUtils::getInstance()->addSearchPath(dir.path() + "/", true);
    auto* manager = new RecordingSceneManager();
    ApplicationManager::getInstance()->setSceneManager(manager);
    OpeningMovieLayer* opening = OpeningMovieLayer::create();
    ASSERT_NE(opening, nullptr);
    scene->addChild(opening);
    play(5);
    EXPECT_TRUE(CriMana::getInstance()->isPlaying());
    ASSERT_NE(opening->getMovieSprite(), nullptr);
    engine::Touch touch;
    opening->onTouchEnded(&touch, nullptr);
    opening->onTouchEnded(&touch, nullptr); // a second tap changes nothing
    EXPECT_TRUE(opening->isFinishedMovie());
    // Holds the texture shown at the stop; the six frames played next must leave the sprite on the
    // same one.
    const engine::Texture2D* last = opening->getMovieSprite()->getTexture();
    play(6);
    EXPECT_EQ(opening->getMovieSprite()->getTexture(), last); // no frame after the stop
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_APP_TOP});
    opening->removeFromParent();
    // The manager is detached from the singleton before the test gives up its own reference, and
    // the opening layer has gone by then, so neither is left to call a released manager.
    ApplicationManager::getInstance()->setSceneManager(nullptr);
    manager->release();
}

} // namespace
