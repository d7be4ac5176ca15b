/*
 * Checks a progress bar that shows its value twice, as a percentage text and as the width of its
 * image's texture rectangle. The loader is registered before the layout is loaded, since the
 * layout creates the bar through it. Progress is either pushed with setProgress or polled each
 * frame from a function.
 */
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class LoadingProgressBarTest : public PartsFixture {};

TEST_F(LoadingProgressBarTest, ProgressBarCutsItsImageAndPollsItsFunction) {
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("LoadingProgressBar",
                                                                 LoadingProgressBarLoader::loader());
    auto* bar = dynamic_cast<LoadingProgressBar*>(PartsBase::loadUI(LoadingProgressBar::kLayout));
    ASSERT_NE(bar, nullptr);
    auto* image = dynamic_cast<engine::Sprite*>(bar->getObject("_imgLoadingBar"));
    ASSERT_NE(image, nullptr);
    scene->addChild(bar);
    EXPECT_EQ(bar->getText("_txtPercent"), "0%");
    EXPECT_EQ(image->getTextureRect().size.width, 0.f);
    // Values above 1 are capped: 1.5 gives 100% and the full 8 wide image, not 12.
    bar->setProgress(1.5f);
    EXPECT_EQ(bar->getText("_txtPercent"), "100%");
    EXPECT_EQ(image->getTextureRect().size, engine::Size(8, 4));
    // The percentage is cut, not rounded, so 99.9 reads 99% and 100% is kept for a finished load.
    bar->setProgress(0.999f);
    EXPECT_EQ(bar->getText("_txtPercent"), "99%");
    float progress = 0.25f;
    // The function reads the local variable by reference; one frame is enough to poll it, and 0.25
    // of 8 gives a width of 2.
    bar->setProgressFunction([&] { return progress; });
    frames(1);
    EXPECT_EQ(bar->getText("_txtPercent"), "25%");
    EXPECT_EQ(image->getTextureRect().size.width, 2.f);
    // A null function ends the polling, so the later change to 0.5 must not reach the bar.
    bar->setProgressFunction(nullptr);
    progress = 0.5f;
    frames(2);
    EXPECT_EQ(bar->getText("_txtPercent"), "25%");
}

// A bar image without a size yet (its picture not loaded) is measured again on each progress
// until it has one; from then on the first size holds.
TEST_F(LoadingProgressBarTest, ABarWithoutASizeIsMeasuredAgainUntilItHasOne) {
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("LoadingProgressBar",
                                                                 LoadingProgressBarLoader::loader());
    auto* bar = dynamic_cast<LoadingProgressBar*>(PartsBase::loadUI(LoadingProgressBar::kLayout));
    ASSERT_NE(bar, nullptr);
    auto* image = dynamic_cast<engine::Sprite*>(bar->getObject("_imgLoadingBar"));
    ASSERT_NE(image, nullptr);
    // Emptied before the first setProgress, so that there is no size to remember yet.
    image->setTextureRect(engine::Rect(0, 0, 0, 0));
    scene->addChild(bar);
    bar->setProgress(0.5f);
    EXPECT_EQ(image->getTextureRect().size, engine::Size(0, 0));
    image->setTextureRect(engine::Rect(0, 0, 20, 6)); // the picture arrived
    bar->setProgress(0.5f);
    EXPECT_EQ(image->getTextureRect().size, engine::Size(10, 6));
    // The rectangle is now only 10 wide. A quarter of the remembered 20 gives 5, whereas measuring
    // again would give 2.5.
    bar->setProgress(0.25f);
    EXPECT_EQ(image->getTextureRect().size, engine::Size(5, 6)) << "measured once it had a size";
}
