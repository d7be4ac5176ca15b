// Camera moves over a still: where each move type leaves the picture, when its callback
// runs, how a forced stop ends it, the cross-fade's copy; and which still a story awards.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/data/story/MStillCameraWork.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/MStoryStill.h"
#include "Classes/pelmora/data/story/MStoryStillDao.h"
#include "Classes/pelmora/logic/StoryStillLogic.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Action.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"

namespace {

// A still 200 x 100; a framing of ratios (x, y) at scale s puts the picture's point at x %
// and y % on the parent's origin: ((100 - 2x) s, (50 - y) s).
MStillCameraWork work(int type, int sx, int sy, int ex, int ey, int startScale, int endScale, int ms) {
    // Ratios and scales are percentages and the time is in milliseconds. An end framing of (25, 0)
    // at 200 puts the still at ((100 - 50) * 2, (50 - 0) * 2) = (100, 100) with scale 2.
    MStillCameraWork w;
    w.unitId = 1;
    w.seqNo = 1;
    w.cameraWorkType = type;
    w.startXRatio = sx;
    w.startYRatio = sy;
    w.endXRatio = ex;
    w.endYRatio = ey;
    w.startScale = startScale;
    w.endScale = endScale;
    w.workTime = ms;
    return w;
}

class StoryStillLogicTest : public EngineFixture {
protected:
    // The base set-up has to run first, because the parent is added to its scene. The picture is
    // 200 x 100 with four bytes a pixel, the size that the expected positions are worked out from.
    // The still gets a parent of its own, where the cross-fade's copy can be looked up by tag.
    void SetUp() override {
        EngineFixture::SetUp();
        std::vector<unsigned char> rgba(200 * 100 * 4, 200);
        engine::Image image;
        image.initWithRawData(rgba.data(), 200, 100);
        parent = engine::Node::create();
        scene->addChild(parent);
        still =
            engine::Sprite::createWithTexture(engine::TextureCache::getInstance()->addImage(&image, "still"));
        parent->addChild(still);
    }
    // The assertion leaves only this helper when it fails, not the test that called it. The
    // counter is not reset here, so a test that plays several moves clears it itself.
    void play(const MStillCameraWork& w) {
        engine::FiniteTimeAction* a = StoryStillLogic::findCameraWorkAction(w, still, [this] { ++called; });
        ASSERT_NE(a, nullptr);
        still->runAction(a);
    }
    // Frames in one second. Adding 0.5 before the cast rounds to the nearest whole number, so a
    // quotient just under 60 does not become 59.
    int fps() const {
        return static_cast<int>(1.0 / engine::Director::getInstance()->getAnimationInterval() + 0.5);
    }
    void expectAt(float x, float y, float scale, const char* what) const {
        EXPECT_NEAR(still->getPositionX(), x, 0.01f) << what;
        EXPECT_NEAR(still->getPositionY(), y, 0.01f) << what;
        EXPECT_NEAR(still->getScale(), scale, 0.001f) << what;
    }

    engine::Node* parent = nullptr;
    engine::Sprite* still = nullptr;
    // Finish callbacks since the last reset; a move that runs to its end adds exactly one.
    int called = 0;
};

TEST_F(StoryStillLogicTest, EachMoveTypeEndsOnItsFramingAndCallsBackOnce) {
    struct Case {
        const char* what;
        MStillCameraWork row;
        float x, y, scale;
    };
    // Types 3 and 4 ignore the end ratios: (25, 25) at 200 gives (50 * 2, 25 * 2) = (100, 50),
    // whatever the 90s say. With a start scale of 0 the position still uses the end scale, 50 *
    // 1.5 = 75, while the picture stays at 0.5.
    const Case cases[] = {
        {"type 0: the whole picture, whatever the row", work(0, 10, 10, 90, 90, 300, 300, 500), 0.f, 0.f,
         1.f},
        {"type 1: the start framing at once", work(1, 25, 25, 0, 0, 200, 50, 500), 100.f, 50.f, 2.f},
        {"type 2: to the end framing", work(2, 50, 50, 25, 0, 100, 200, 500), 100.f, 100.f, 2.f},
        {"type 2 without a start scale keeps its scale", work(2, 50, 50, 25, 0, 0, 150, 500), 75.f, 75.f,
         0.5f},
        {"type 3: a zoom about the start point", work(3, 25, 25, 90, 90, 100, 200, 500), 100.f, 50.f, 2.f},
        {"type 4 as type 3", work(4, 25, 25, 90, 90, 100, 200, 500), 100.f, 50.f, 2.f},
        {"type 5: eased in", work(5, 50, 50, 25, 0, 100, 200, 500), 100.f, 100.f, 2.f},
        {"type 6: eased out", work(6, 50, 50, 25, 0, 100, 200, 500), 100.f, 100.f, 2.f},
        {"type 7: faded to the end framing", work(7, 50, 50, 25, 0, 100, 200, 500), 100.f, 100.f, 2.f},
        {"an unknown type leaves the still", work(9, 25, 25, 25, 25, 200, 200, 500), 3.f, 4.f, 0.5f},
    };
    // Each case starts from a place and scale that none of the framings gives, so a still left
    // untouched can be told from one that was moved.
    for (const Case& c : cases) {
        still->stopAllActions();
        still->setPosition(engine::Vec2(3.f, 4.f));
        still->setScale(0.5f);
        still->setOpacity(255);
        called = 0;
        play(c.row);
        frames(fps()); // past the half-second move
        expectAt(c.x, c.y, c.scale, c.what);
        EXPECT_EQ(called, 1) << c.what;
        // After the fade the still must be fully opaque again and the copy, tagged 100, gone from
        // the parent.
        EXPECT_EQ(still->getOpacity(), 255) << c.what;
        EXPECT_EQ(parent->getChildByTag(100), nullptr) << c.what;
    }
}

TEST_F(StoryStillLogicTest, AMoveTakesItsWholeTimeAndRunsOnAfterTheReturnedAction) {
    play(work(2, 50, 50, 25, 0, 100, 200, 2000));
    frames(fps());
    // The running count is taken from the still itself, so it also covers actions started beside
    // the returned one.
    EXPECT_GT(still->getNumberOfRunningActions(), 0) << "halfway the still is still moving";
    EXPECT_EQ(called, 0);
    // The height runs from 0 to 100, so anything below 100 shows that the end has not been
    // reached.
    EXPECT_LT(still->getPositionY(), 100.f);
    // Two extra frames absorb rounding in the frame times.
    frames(fps() + 2);
    expectAt(100.f, 100.f, 2.f, "after two seconds");
    EXPECT_EQ(called, 1);
}

TEST_F(StoryStillLogicTest, ACrossFadeLeavesACopyThatTheNextMoveRemoves) {
    play(work(7, 50, 50, 25, 0, 100, 200, 2000));
    frames(2);
    engine::Node* copy = parent->getChildByTag(100);
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->getPositionX(), 0.f, 0.01f) << "the copy holds the start framing";
    EXPECT_LT(still->getOpacity(), 255);
    // Nearly two seconds of the fade remain, so the copy's absence two frames later is due to the
    // new move and not to the fade ending.
    play(work(1, 25, 25, 0, 0, 200, 200, 0));
    frames(2);
    EXPECT_EQ(parent->getChildByTag(100), nullptr);
}

TEST_F(StoryStillLogicTest, AForcedStopLandsOnTheEndFramingOfTheRow) {
    struct Case {
        const char* what;
        MStillCameraWork row;
        float x, y, scale;
    };
    // Type 3 is where a stop differs from a natural end: it takes the end ratios (50, 50), giving
    // (0, 0), where playing it out would stay on the start point.
    const Case cases[] = {
        {"type 1 stops where it is", work(1, 25, 25, 0, 0, 200, 200, 0), 3.f, 4.f, 0.5f},
        {"type 2 jumps to its end", work(2, 50, 50, 25, 0, 100, 200, 5000), 100.f, 100.f, 2.f},
        {"type 3 lands on its end ratios", work(3, 25, 25, 50, 50, 100, 200, 5000), 0.f, 0.f, 2.f},
        {"type 7 drops its copy", work(7, 50, 50, 25, 0, 100, 200, 5000), 100.f, 100.f, 2.f},
    };
    for (const Case& c : cases) {
        still->stopAllActions();
        still->setPosition(engine::Vec2(3.f, 4.f));
        still->setScale(0.5f);
        called = 0;
        // Type 1 is not played, since that would put the still on its framing at once. Skipping it
        // shows that the stop itself moves nothing.
        if (c.row.cameraWorkType != 1) {
            play(c.row);
            frames(3);
        }
        StoryStillLogic::forceStopCameraWorkAction(c.row, still);
        EXPECT_EQ(still->getNumberOfRunningActions(), 0) << c.what;
        expectAt(c.x, c.y, c.scale, c.what);
        EXPECT_EQ(parent->getChildByTag(100), nullptr) << c.what;
        // A callback still queued after the stop would show up in these frames.
        frames(5);
        EXPECT_EQ(called, 0) << c.what << ": a stopped move does not call back";
    }
}

TEST_F(StoryStillLogicTest, AStoryAwardsItsFirstStillOnlyWhenThatIsAnEventStill) {
    auto still = [](int id, int flag) {
        MStill s;
        s.stillId = id;
        s.eventEffectFlg = flag;
        MStillDao::updateEntity(s);
    };
    auto ofStory = [](std::int64_t storyId, int stillId) {
        MStoryStill s;
        s.storyId = storyId;
        s.stillId = stillId;
        MStoryStillDao::updateEntity(s);
    };
    still(10, 0);
    still(20, 1);
    ofStory(7001, 10);
    ofStory(7001, 20);
    ofStory(7002, 20);
    ofStory(7003, 30); // no such still
    // -1 means no award. Story 7001 gets it because its first still, 10, has flag 0, even though
    // its second, 20, would qualify; 7003 has a link but no still row, and 7004 has no link.
    EXPECT_EQ(StoryStillLogic::getEscortStillId(7001), -1) << "only the first still counts";
    EXPECT_EQ(StoryStillLogic::getEscortStillId(7002), 20);
    EXPECT_EQ(StoryStillLogic::getEscortStillId(7003), -1);
    EXPECT_EQ(StoryStillLogic::getEscortStillId(7004), -1);
}

} // namespace
