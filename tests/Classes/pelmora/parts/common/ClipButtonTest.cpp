/*
 * Checks which scrolling container a ClipButton reports when containers are nested. The nearest
 * ancestor wins, and the getter for the other kind gives null even though such a container sits
 * further up.
 */
#include "Classes/pelmora/parts/common/ClipButton.h"

#include <gtest/gtest.h>

#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class ClipButtonTest : public PartsFixture {};

TEST_F(ClipButtonTest, ClipButtonFindsTheNearestContainer) {
    auto* scroll = engine::ScrollView::create(engine::Size(100, 100));
    auto* page = ImprovedPageView::create();
    scroll->addChild(page);
    ClipButton* inPage = ClipButton::create();
    page->addChild(inPage);
    scene->addChild(scroll);
    EXPECT_EQ(inPage->getPageView(), page);
    EXPECT_EQ(inPage->getScrollView(), nullptr);
    // The nesting is turned round here, so the result must follow from distance and not from a
    // preference for one class.
    auto* outer = ImprovedPageView::create();
    auto* inner = engine::ScrollView::create(engine::Size(100, 100));
    outer->addChild(inner);
    ClipButton* inScroll = ClipButton::create();
    inner->addChild(inScroll);
    scene->addChild(outer);
    EXPECT_EQ(inScroll->getScrollView(), inner);
    EXPECT_EQ(inScroll->getPageView(), nullptr);
}
