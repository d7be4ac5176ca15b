/*
 * Tests a scroll bar loaded from a layout file and tied to a scroll view: the size of its knob,
 * the knob's path as the view's offset changes, and the bar's place beside the view. A bar is
 * either created and then given its view with init, or both at once with createFromFileWithInit.
 * After that the tests set the view's offset and call scrollViewDidScroll themselves.
 */
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/2d/Scale9Sprite.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

class SpriteBuilderScrollBarTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/zelklib/widget/"});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The loader library and the search paths are process-wide, so they are dropped here and
        // do not reach the next test.
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    // A 300 x 400 view with its lower edge at y 50; contentHeight sets how far it can scroll and x
    // where its right edge falls.
    engine::ScrollView* list(float contentHeight, float x = 0) {
        auto* view = engine::ScrollView::create(engine::Size(300, 400));
        view->setDirection(engine::ScrollView::Direction::VERTICAL);
        view->setContentSize(engine::Size(300, contentHeight));
        view->setPosition(engine::Vec2(x, 50));
        scene->addChild(view);
        return view;
    }
};

TEST_F(SpriteBuilderScrollBarTest, KnobFollowsTheOffset) {
    engine::ScrollView* view = list(1600);
    SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getTrack(), nullptr);
    ASSERT_NE(bar->getKnob(), nullptr);
    view->setContentOffset(view->minContainerOffset()); // the top shown
    bar->init(view, 0);
    // The knob takes the share of the track that the view shows of the content: 400 x 400 / 1600 =
    // 100. Its position is its centre, so it runs from 50 to 400 - 50 = 350.
    EXPECT_FLOAT_EQ(bar->getKnobHeight(), 100);
    EXPECT_FLOAT_EQ(bar->getKnobTopY(), 350);
    EXPECT_FLOAT_EQ(bar->getKnobBottomY(), 50);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().y, 350);
    EXPECT_FLOAT_EQ(bar->getTrack()->getPreferredSize().height, 400);
    EXPECT_FLOAT_EQ(bar->getPosition().x, 300 - 2 - 3);
    EXPECT_FLOAT_EQ(bar->getPosition().y, 50);
    view->setContentOffset(engine::Vec2(0, 0)); // the bottom shown
    bar->scrollViewDidScroll(view);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().y, 50);
    // Beyond the end of the content the knob stays at its limit instead of leaving the track.
    view->setContentOffset(engine::Vec2(0, 80)); // bounced past the bottom
    bar->scrollViewDidScroll(view);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().y, 50);
}

TEST_F(SpriteBuilderScrollBarTest, ShortContentFillsTheTrack) {
    engine::ScrollView* view = list(200);
    SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFileWithInit(view);
    ASSERT_NE(bar, nullptr);
    // The same ratio would give 400 x 400 / 200 = 800, so the height is held to the track's 400
    // and the centre lies at 200.
    EXPECT_FLOAT_EQ(bar->getKnobHeight(), 400);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().y, 200);
}

// A margin as high as the content (or the view) leaves nothing to scroll: the knob fills the
// track at finite positions.
TEST_F(SpriteBuilderScrollBarTest, AMarginAsHighAsTheContentFillsTheTrack) {
    for (float content : {400.f, 500.f}) {
        engine::ScrollView* view = list(content);
        SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile();
        ASSERT_NE(bar, nullptr);
        // A division by this zero height would give infinity or NaN, and isfinite rejects both.
        bar->init(view, content); // content height after the margin: 0
        EXPECT_TRUE(std::isfinite(bar->getKnobHeight())) << content;
        EXPECT_TRUE(std::isfinite(bar->getKnob()->getPosition().y)) << content;
        EXPECT_TRUE(std::isfinite(bar->getKnobTopY())) << content;
        view->setContentOffset(engine::Vec2(0, -10));
        bar->scrollViewDidScroll(view);
        EXPECT_TRUE(std::isfinite(bar->getKnob()->getPosition().y)) << content;
    }
}

TEST_F(SpriteBuilderScrollBarTest, StaysInsideTheDesignWidth) {
    engine::ScrollView* view = list(1600, 100); // right edge at 400, beyond 320
    SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFileWithInit(view);
    // The bar is placed from the smaller of the view's right edge and the design width: 320 - 5 =
    // 315, not 395.
    EXPECT_FLOAT_EQ(bar->getPosition().x, 320 - 2 - 3);
}

TEST_F(SpriteBuilderScrollBarTest, ScrollsBeforeInitAreIgnored) {
    engine::ScrollView* view = list(1600);
    SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile();
    // With no view attached yet, the call must leave the knob at the y it had when loaded, 10.
    bar->scrollViewDidScroll(view);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPosition().y, 10);
}
