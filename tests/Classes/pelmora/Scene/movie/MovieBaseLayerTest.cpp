// The movie screens' popups over a movie screen: the skip question's back plays the movie on
// once it has closed, its OK finishes the movie once and leaves it hidden on the screen; the
// notice's answers run their function after the closing, an empty one nothing, and each
// popup takes one answer.
#include "Classes/pelmora/Scene/movie/MovieBaseLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/movie/MovieSkipPopup.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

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
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        movie = engine::createAutoreleased<CountingMovie>();
        scene->addChild(movie);
        seconds(0.1f);
    }
    MovieSkipPopup* skip() const {
        return dynamic_cast<MovieSkipPopup*>(movie->getChildByName(MovieSkipPopup::kNodeName));
    }
    CountingMovie* movie = nullptr;
};

TEST_F(MovieBaseLayerTest, TheSkipQuestionPausesAndItsAnswersPlayOnOrFinishOnce) {
    movie->openSkipPopup();
    ASSERT_NE(skip(), nullptr);
    EXPECT_TRUE(movie->isPausedMovie());
    seconds(0.5f);
    skip()->onClickedBack(nullptr, 32);
    EXPECT_TRUE(movie->isPausedMovie()); // until the closing has ended
    seconds(0.5f);
    EXPECT_EQ(skip(), nullptr);
    EXPECT_FALSE(movie->isPausedMovie());

    movie->openSkipPopup();
    seconds(0.5f);
    MovieSkipPopup* popup = skip();
    ASSERT_NE(popup, nullptr);
    popup->onClickedOk(nullptr, 32);
    popup->onClickedOk(nullptr, 32);
    EXPECT_TRUE(popup->keyBackClicked()); // answered: nothing more
    seconds(0.5f);
    EXPECT_EQ(movie->finished, 1);
    EXPECT_EQ(skip(), popup); // stays, hidden, until the screen goes
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(movie->isPausedMovie());
}

TEST_F(MovieBaseLayerTest, TheNoticeRunsItsAnswerAfterClosingAndThenLeaves) {
    int ok = 0;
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
    notice = dynamic_cast<MovieAttentionPopup*>(movie->getChildByName(MovieAttentionPopup::kNodeName));
    ASSERT_NE(notice, nullptr);
    seconds(0.5f);
    EXPECT_TRUE(notice->keyBackClicked());
    seconds(0.5f);
    EXPECT_EQ(movie->getChildByName(MovieAttentionPopup::kNodeName), nullptr);
    EXPECT_EQ(ok, 1);
}

TEST_F(MovieBaseLayerTest, APopupTurnsWithTheDevice) {
    movie->openSkipPopup();
    movie->onChangeOrientation(1);
    EXPECT_EQ(skip()->getOrientation(), 1);
    movie->onChangeOrientation(0);
    EXPECT_EQ(skip()->getOrientation(), 0);
}

} // namespace
