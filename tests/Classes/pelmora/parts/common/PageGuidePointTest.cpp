#include "Classes/pelmora/parts/common/PageGuidePoint.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class PageGuidePointTest : public PartsFixture {};

TEST_F(PageGuidePointTest, StartsUnlit) {
    PageGuidePoint* point = PageGuidePoint::create();
    EXPECT_FALSE(point->getOnSprite()->isVisible());
    EXPECT_TRUE(point->getOffSprite()->isVisible());
    point->setState(true);
    EXPECT_TRUE(point->getOnSprite()->isVisible());
    EXPECT_FALSE(point->getOffSprite()->isVisible());
}
