/*
 * Checks how a nine-slice sprite ties its cap rectangle, its four insets and its preferred size
 * together: changing the rectangle changes the insets, and changing an inset changes the
 * rectangle. The results are then looked for in the scene dump.
 */
#include "engine/2d/Scale9Sprite.h"

#include <gtest/gtest.h>

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class Scale9SpriteTest : public WidgetFixture {};

TEST_F(Scale9SpriteTest, NineSliceInsetsAndPreferredSize) {
    widgets_test::writePng(path("frame.png"), 30, 30, [](int, int) {
        return widgets_test::Rgba{1, 1, 1, 255};
    });
    Scale9Sprite* s = Scale9Sprite::create(path("frame.png"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(s->getCapInsets(), Rect(10, 10, 10, 10)); // no insets: the middle third
    s->setCapInsets(Rect(4, 6, 20, 12));
    // Left and top are the rectangle's origin; the others are what remains of the 30 x 30 picture:
    // 30 - 4 - 20 is 6 and 30 - 6 - 12 is 12.
    EXPECT_EQ(s->getInsetLeft(), 4);
    EXPECT_EQ(s->getInsetTop(), 6);
    EXPECT_EQ(s->getInsetRight(), 6);
    EXPECT_EQ(s->getInsetBottom(), 12);
    s->setPreferredSize(Size(110, 48));
    EXPECT_EQ(s->getContentSize(), Size(110, 48));
    EXPECT_TRUE(s->getCenterScale().equals(Vec2(5, 2.5f))); // (110 - 10) / 20, (48 - 18) / 12
    s->setInsetBottom(2);
    // The other three insets hold, so the centre grows to 30 - 6 - 2, which is 22.
    EXPECT_EQ(s->getCapInsets(), Rect(4, 6, 20, 22));
    s->setBlendFunc(BlendFunc{GL_SRC_ALPHA, GL_ONE});
    EXPECT_EQ(s->getSprite()->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(Scale9Sprite::create(path("missing.png")), nullptr);
    scene->addChild(s);
    std::string dump = dumpSceneText(scene);
    EXPECT_NE(
        dump.find("Scale9Sprite pos=(0,0) size=(110x48) image=" + path("frame.png") + " capInsets=4,6,20,22"),
        std::string::npos)
        << dump;
}
