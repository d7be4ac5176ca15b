/*
 * Builds a row of page dots from a count and a spacing, and checks where they stand and which one
 * is lit as the current page changes.
 */
#include "Classes/pelmora/parts/common/PageController.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/parts/common/PageGuidePoint.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class PageControllerTest : public PartsFixture {};

TEST_F(PageControllerTest, PageDotsAreCentredAndOneIsLit) {
    PageController* pages = PageController::create();
    // Dot i stands at (i - 1.5) * 10, which puts the row's middle at 0.
    pages->setConfig({4, 10});
    ASSERT_EQ(pages->getChildrenCount(), 4u);
    const float xs[] = {-15, -5, 5, 15};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pages->getChildByTag(i)->getPositionX(), xs[i]);
    auto lit = [pages](int i) {
        return pages->getChildByTag(i)->getChildren().at(0)->isVisible(); // the dot's lit sprite
    };
    EXPECT_FALSE(lit(0));
    pages->setCurrentPage(2);
    EXPECT_TRUE(lit(2));
    pages->setCurrentPage(9); // no such dot: the old one only goes out
    EXPECT_FALSE(lit(2));
    // A new configuration replaces the old dots, so a count of 0 leaves none.
    pages->setConfig({0, 10});
    EXPECT_EQ(pages->getChildrenCount(), 0u);
}
