/*
 * Drives a MemopiStill through its states with hand-made touches, then checks its size, zoom, pan
 * offset and state. The fixture puts a 600 x 400 picture at scale 0.2 and the still into one
 * scene, and a callback records every state reported. A test first hands over the picture with
 * setSprite, then flies it to full screen, and sends touches only after that. Flights run over
 * time, so frames must pass before their end state can be checked.
 */
#include "Classes/pelmora/battle/MemopiStill.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

class MemopiStillTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // RGBA takes four bytes per pixel, so the buffer has to hold 600 x 400 x 4 = 960000 bytes
        // to match the size and format given to initWithData.
        std::vector<unsigned char> pixels(600 * 400 * 4, 200);
        texture = new engine::Texture2D();
        ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(),
                                          engine::Texture2D::PixelFormat::RGBA8888, 600, 400,
                                          engine::Size(600, 400)));
        picture = engine::Sprite::createWithTexture(texture);
        picture->setPosition(engine::Vec2(100, 100));
        picture->setScale(0.2f);
        scene->addChild(picture);
        still = MemopiStill::create();
        scene->addChild(still);
        still->callbackOnStateChanged = [this](MemopiStill::State now, MemopiStill::State) {
            states.push_back(now);
        };
    }
    void TearDown() override {
        for (engine::Touch* t : touches)
            t->release();
        // Gives up the reference taken by new in SetUp. It is held this long because a test may
        // make further sprites from the texture.
        texture->release();
        EngineFixture::TearDown();
    }
    // The new touch is released in TearDown, so a test must not release it itself and can move it
    // with setTouchInfo until the test ends.
    engine::Touch* touch(int id, float x, float y) {
        auto* t = new engine::Touch();
        t->setTouchInfo(id, engine::Vec2(x, y));
        touches.push_back(t);
        return t;
    }
    engine::Texture2D* texture = nullptr;
    engine::Sprite* picture = nullptr;
    MemopiStill* still = nullptr;
    std::vector<MemopiStill::State> states;
    std::vector<engine::Touch*> touches;
};

TEST_F(MemopiStillTest, FliesToFullScreenTurnedAndFittedThenZoomsAndTapsBack) {
    // (300, 200) is the centre of the 600 x 400 picture in its own space, so the control node's
    // origin is compared with that centre in world coordinates.
    ASSERT_TRUE(still->setSprite(picture));
    // The copy lies exactly over the source picture.
    EXPECT_NEAR(testsupport::TestAccess::controlNodeOf(*still)->convertToWorldSpace(engine::Vec2::ZERO).x,
                picture->convertToWorldSpace(engine::Vec2(300, 200)).x, 0.5f);
    int arrived = 0;
    still->transitionToFullScreen([&] { ++arrived; });
    frames(10);
    EXPECT_EQ(arrived, 1);
    // kNormal was reported by setSprite, before the flight began; the flight itself adds the other
    // two.
    EXPECT_EQ(states, (std::vector<MemopiStill::State>{MemopiStill::kNormal, MemopiStill::kToFullScreen,
                                                       MemopiStill::kFullScreen}));
    // Wider than high: turned to portrait; 400 / 600 is above the window's ratio, so the
    // short side fills the width.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The turned picture is 400 wide and 600 high, so its height is 1.5 times its width: a window
    // 320 wide would show it at 320 x 480.
    EXPECT_NEAR(testsupport::TestAccess::displayedSizeOf(*still).width, win.width, 0.01f);
    EXPECT_NEAR(testsupport::TestAccess::displayedSizeOf(*still).height, win.width * 1.5f, 0.01f);

    engine::Touch* a = touch(1, 100, 100);
    engine::Touch* b = touch(2, 200, 100);
    EXPECT_TRUE(still->onTouchBegan(a, nullptr));
    EXPECT_TRUE(still->onTouchBegan(b, nullptr));
    b->setTouchInfo(2, engine::Vec2(200, 200)); // 100 apart, then about 141
    still->onTouchMoved(b, nullptr);
    // The distance grows by about 41.4 points, and at 0.005 per point the zoom becomes about
    // 1.207.
    EXPECT_NEAR(testsupport::TestAccess::zoomOf(*still), 1 + (std::sqrt(2.0f) * 100 - 100) * 0.005f, 1e-3);
    // The fingers are now 800 apart, 700 more than at the start; without the cap the zoom would be
    // 1 + 700 x 0.005 = 4.5.
    b->setTouchInfo(2, engine::Vec2(900, 100));
    still->onTouchMoved(b, nullptr);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::zoomOf(*still), 2.0f); // capped
    // Only the first finger is cancelled and the second gets no end call, yet the new touch below
    // must still count as a tap.
    still->onTouchCancelled(a, nullptr);

    // A short tap flies it back.
    engine::Touch* tap = touch(3, 160, 284);
    EXPECT_TRUE(still->onTouchBegan(tap, nullptr));
    still->onTouchEnded(tap, nullptr);
    frames(10);
    EXPECT_EQ(still->getState(), MemopiStill::kNormal);

    // The refused sprite has no parent. The call also drops the picture set earlier, so the state
    // becomes kEmpty rather than staying kNormal.
    EXPECT_FALSE(still->setSprite(engine::Sprite::createWithTexture(texture))); // not on screen
    EXPECT_EQ(still->getState(), MemopiStill::kEmpty);
}

// One finger: a step of more than 10 points is a drag, and its release does not fly the
// picture back; 10 points is still a tap. A picture that fits the window keeps its place.
TEST_F(MemopiStillTest, ADragOfMoreThanTenPointsIsNoTapAndAFittingPictureStaysPut) {
    for (auto [step, back] : {std::pair{10.0f, true}, {11.0f, false}}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(still->setSprite(picture));
        still->transitionToFullScreen([] {});
        frames(10);
        ASSERT_EQ(still->getState(), MemopiStill::kFullScreen);
        ASSERT_FLOAT_EQ(testsupport::TestAccess::zoomOf(*still), 1.0f);
        engine::Touch* finger = touch(1, 160, 284);
        EXPECT_TRUE(still->onTouchBegan(finger, nullptr));
        finger->setTouchInfo(1, engine::Vec2(160 + step, 284));
        still->onTouchMoved(finger, nullptr);
        // At zoom 1 the turned picture fills the width and stays within the height: no room to pan.
        EXPECT_TRUE(testsupport::TestAccess::panOffsetOf(*still).equals(engine::Vec2::ZERO));
        still->onTouchEnded(finger, nullptr);
        frames(10);
        EXPECT_EQ(still->getState(), back ? MemopiStill::kNormal : MemopiStill::kFullScreen);
        // After a drag the picture is still at full screen, so it is flown back here; both passes
        // then end in kNormal.
        if (!back) {
            still->transitionToNormal([] {});
            frames(10);
        }
        ASSERT_EQ(still->getState(), MemopiStill::kNormal);
    }
}
