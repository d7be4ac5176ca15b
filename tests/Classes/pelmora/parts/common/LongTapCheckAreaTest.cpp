/*
 * Counts long-tap callbacks from an area under a holder node while simulated time is stepped. A
 * touch inside starts a half second wait that lifting the finger does not cancel; a touch outside,
 * or a shift of the area during the wait, gives no callback.
 */
#include "Classes/pelmora/parts/common/LongTapCheckArea.h"

#include <gtest/gtest.h>

#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class LongTapCheckAreaTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        holder = engine::Node::create();
        scene->addChild(holder);
        area = LongTapCheckArea::create();
        area->setContentSize(engine::Size(100, 100));
        area->setPosition(engine::Vec2(50, 50));
        area->setCallbackOnLongTapped([this] { ++longTaps; });
        holder->addChild(area);
        frames(1);
    }
    engine::Node* holder = nullptr;
    LongTapCheckArea* area = nullptr;
    int longTaps = 0;
};

TEST_F(LongTapCheckAreaTest, FiresHalfASecondAfterATouchInsideEvenWhenLifted) {
    engine::input::touchBegan(1, 100, 100);
    engine::input::touchEnded(1, 100, 100);
    seconds(0.4f);
    EXPECT_EQ(longTaps, 0);
    // The total is now 0.6 seconds, past the half second; the further second below shows that one
    // touch fires once.
    seconds(0.2f);
    EXPECT_EQ(longTaps, 1);
    seconds(1.f);
    EXPECT_EQ(longTaps, 1);
}

TEST_F(LongTapCheckAreaTest, OutsideOrMovedAreasDoNotFire) {
    engine::input::tap(10, 10);
    seconds(0.7f);
    EXPECT_EQ(longTaps, 0);
    engine::input::touchBegan(1, 100, 100);
    seconds(0.2f);
    // Only the parent moves, so the area's own position stays the same and the shift shows in its
    // place on screen alone.
    holder->setPositionY(30); // scrolled under the finger
    seconds(0.5f);
    engine::input::touchEnded(1, 100, 100);
    EXPECT_EQ(longTaps, 0);
}
