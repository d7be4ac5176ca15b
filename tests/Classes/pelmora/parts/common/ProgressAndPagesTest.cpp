/*
 * Checks three small parts: a loading bar that crops its image to the progress, a centred row of
 * page dots, and a temporary lift of global z-orders that is undone when its object is destroyed.
 * Both the bar's polling and the end of the lift need frames to be stepped before their effect can
 * be seen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/parts/common/LoadingProgressBar.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "Classes/pelmora/parts/common/PageGuidePoint.h"
#include "Classes/pelmora/parts/common/TemporaryGlobalZOrder.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class ProgressAndPagesTest : public PartsFixture {};

TEST_F(ProgressAndPagesTest, ProgressBarCutsItsImageAndPollsItsFunction) {
    // Registered before the layout is loaded, because the layout names its class and the cast
    // below needs that class to be built.
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("LoadingProgressBar",
                                                                 LoadingProgressBarLoader::loader());
    auto* bar = dynamic_cast<LoadingProgressBar*>(PartsBase::loadUI(LoadingProgressBar::kLayout));
    ASSERT_NE(bar, nullptr);
    auto* image = dynamic_cast<engine::Sprite*>(bar->getObject("_imgLoadingBar"));
    ASSERT_NE(image, nullptr);
    scene->addChild(bar);
    EXPECT_EQ(bar->getText("_txtPercent"), "0%");
    EXPECT_EQ(image->getTextureRect().size.width, 0.f);
    // Progress above 1 is held at 1, so the crop stops at the full 8 by 4 image.
    bar->setProgress(1.5f);
    EXPECT_EQ(bar->getText("_txtPercent"), "100%");
    EXPECT_EQ(image->getTextureRect().size, engine::Size(8, 4));
    // The percentage is cut, not rounded: 99.9 reads 99%, so a bar that is not full does not claim
    // 100%.
    bar->setProgress(0.999f);
    EXPECT_EQ(bar->getText("_txtPercent"), "99%");
    float progress = 0.25f;
    bar->setProgressFunction([&] { return progress; });
    frames(1);
    EXPECT_EQ(bar->getText("_txtPercent"), "25%");
    // A quarter of the image's width of 8.
    EXPECT_EQ(image->getTextureRect().size.width, 2.f);
    // Without a function the bar keeps its last value; if it still polled, two frames would bring
    // it to 50%.
    bar->setProgressFunction(nullptr);
    progress = 0.5f;
    frames(2);
    EXPECT_EQ(bar->getText("_txtPercent"), "25%");
}

TEST_F(ProgressAndPagesTest, PageDotsAreCentredAndOneIsLit) {
    PageController* pages = PageController::create();
    pages->setConfig({4, 10});
    ASSERT_EQ(pages->getChildrenCount(), 4u);
    // Four dots 10 apart span 30, so they run from -15 to 15 about the centre, and each dot's tag
    // is its index.
    const float xs[] = {-15, -5, 5, 15};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pages->getChildByTag(i)->getPositionX(), xs[i]);
    auto lit = [pages](int i) {
        return dynamic_cast<PageGuidePoint*>(pages->getChildByTag(i))->getOnSprite()->isVisible();
    };
    EXPECT_FALSE(lit(0));
    pages->setCurrentPage(2);
    EXPECT_TRUE(lit(2));
    pages->setCurrentPage(9); // no such dot: the old one only goes out
    EXPECT_FALSE(lit(2));
    pages->setConfig({0, 10});
    EXPECT_EQ(pages->getChildrenCount(), 0u);
}

TEST_F(ProgressAndPagesTest, GlobalZOrdersComeBackWhenTheLiftEnds) {
    auto* parent = engine::Node::create();
    engine::RefPtr<engine::Node> keep(parent); // the lift lets go of the nodes with itself
    auto* a = engine::Node::create();
    auto* b = engine::Node::create();
    parent->addChild(a);
    parent->addChild(b);
    parent->setGlobalZOrder(1);
    a->setGlobalZOrder(2);
    TemporaryGlobalZOrder* lift = TemporaryGlobalZOrder::create(parent, 15);
    ASSERT_NE(lift, nullptr);
    // Holds the lift across the checks; its destruction, which puts the orders back, needs both
    // this reference and the pool's to be gone.
    lift->retain();
    EXPECT_EQ(lift->size(), 3u);
    for (engine::Node* n : {parent, a, b})
        EXPECT_EQ(n->getGlobalZOrder(), 15.f);
    lift->release();
    frames(1); // the autorelease pool lets go of it too
    // Each node gets its own earlier value back, including b, which was never set and returns to
    // 0.
    EXPECT_EQ(parent->getGlobalZOrder(), 1.f);
    EXPECT_EQ(a->getGlobalZOrder(), 2.f);
    EXPECT_EQ(b->getGlobalZOrder(), 0.f);
}
