// The world map's page view counts a touch as a drag only past 10 points from where it
// began, keeps that until the next accepted touch, and reports every move.
#include <vector>

#include "Classes/pelmora/parts/main/worldmap/WorldMapPagingDisplay.h"
#include "engine/events/Touch.h"
#include "tests/support/EngineFixture.h"

namespace {

class WorldMapPagingDisplayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = WorldMapPagingDisplay::create();
        ASSERT_NE(view, nullptr);
        view->setContentSize(engine::Size(200, 200));
        view->setPosition(engine::Vec2(0, 0));
        scene->addChild(view);
        touch = new engine::Touch();
    }
    void TearDown() override {
        touch->release();
        EngineFixture::TearDown();
    }
    engine::Touch* at(float x, float y) {
        touch->setTouchInfo(0, engine::Vec2(x, y));
        return touch;
    }

    WorldMapPagingDisplay* view = nullptr;
    engine::Touch* touch = nullptr;
};

TEST_F(WorldMapPagingDisplayTest, OnlyAMovePastTenPointsIsADragAndItHoldsUntilTheNextTouch) {
    int moves = 0;
    view->setCallbackHandleMove([&](engine::Touch* t) {
        EXPECT_EQ(t, touch);
        ++moves;
    });
    ASSERT_TRUE(view->onTouchBegan(at(100, 100), nullptr));
    view->onTouchMoved(at(106, 108), nullptr); // exactly 10 points away
    EXPECT_FALSE(view->isMoved());
    view->onTouchMoved(at(111, 100), nullptr);
    EXPECT_TRUE(view->isMoved());
    view->onTouchMoved(at(100, 100), nullptr); // back where it began: still a drag
    EXPECT_TRUE(view->isMoved());
    view->onTouchEnded(at(100, 100), nullptr);
    EXPECT_TRUE(view->isMoved());
    EXPECT_EQ(moves, 3);

    ASSERT_TRUE(view->onTouchBegan(at(50, 50), nullptr));
    EXPECT_FALSE(view->isMoved());
    view->onTouchMoved(at(57, 57), nullptr);
    EXPECT_FALSE(view->isMoved()); // measured from the new start
    view->onTouchEnded(at(57, 57), nullptr);

    // A touch the page view refuses leaves the last start and the flag alone.
    view->onTouchBegan(at(100, 100), nullptr);
    view->onTouchMoved(at(120, 100), nullptr);
    view->onTouchEnded(at(120, 100), nullptr);
    ASSERT_TRUE(view->isMoved());
    EXPECT_FALSE(view->onTouchBegan(at(500, 500), nullptr));
    EXPECT_TRUE(view->isMoved());
}

} // namespace
