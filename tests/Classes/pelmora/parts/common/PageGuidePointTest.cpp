#include "Classes/pelmora/parts/common/PageGuidePoint.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class PageGuidePointTest : public PartsFixture {};

// The lit sprite is the point's first child, the unlit one its second.
TEST_F(PageGuidePointTest, StartsUnlit) {
    PageGuidePoint* point = PageGuidePoint::create();
    ASSERT_EQ(point->getChildrenCount(), 2u);
    engine::Node* on = point->getChildren().at(0);
    engine::Node* off = point->getChildren().at(1);
    EXPECT_FALSE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
    point->setState(true);
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
}
