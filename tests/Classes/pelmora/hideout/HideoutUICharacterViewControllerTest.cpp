// The dressed prince figure from the headless skeleton stand-ins in the game's resources:
// the hair base an outfit's accessory swaps, no figure without files, and a tap reaction.
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "engine/actions/ActionInterval.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"

namespace {

// Seeds one season and one outfit, then drives figures through the real event dispatcher. The
// single touch object is shared by all events of a test, so BEGAN, MOVED and ENDED belong to the
// same touch.
class HideoutUICharacterViewControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Without the environment variable the path is "./resources/", so the tests then have to
        // run from the source root.
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        MHideoutSeason season;
        season.hideoutSeasonId = 1;
        // A default season running from 2000 to 2099 is in force on any date between. Its folder
        // name is the "default" part of the atlas path checked in the hair test.
        season.defaultFlg = 1;
        season.folderName = "default";
        season.startDate = "2000-01-01 00:00:00";
        season.endDate = "2099-12-31 23:59:59";
        MHideoutSeasonDao::updateEntity(season);
        MHideoutClothes outfit;
        outfit.hideoutClothesId = 11;
        outfit.atlas = "c001_outfit01";
        MHideoutClothesDao::updateEntity(outfit);
    }
    // Dispatches one touch event at a world position. The dispatch is synchronous, so its effect
    // on the figure can be checked on the next line without running a frame.
    void send(engine::EventTouch::EventCode code, engine::Vec2 at) {
        touch.setTouchInfo(0, at);
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        event.setEventCode(code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    // Describes track 0 as the animation name plus its mode, for example "idle loop" or "tap1
    // once". The result is an empty string when nothing plays on the track.
    static std::string playing(HideoutUICharacterViewController* figure) {
        engine::TrackEntry* entry = figure->getSkeletonAnimation()->getCurrent(0);
        return entry ? entry->getAnimationName() + (entry->getLoop() ? " loop" : " once") : "";
    }
    // Works out the middle of the character in world space. It is computed anew on each call, so
    // it stays right when the figure has been moved.
    engine::Vec2 centre(HideoutUICharacterViewController* figure) const {
        const engine::Rect r = figure->getCharacterRect();
        return figure->convertToWorldSpace(engine::Vec2(r.getMidX(), r.getMidY()));
    }
    engine::Touch touch;
};

// Clothes id 0 builds the figure without an outfit and keeps the plain hair base. Id 11 is the
// outfit from SetUp, whose atlas holds a hair accessory, so the same slot gets the other
// attachment.
TEST_F(HideoutUICharacterViewControllerTest, AnOutfitWithAHairAccessorySwapsTheHairBase) {
    auto* plain = HideoutUICharacterViewController::createSelectedClothes("c001", 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getSkeletonAnimation()->findSlot("hairBase")->attachmentName, "hairBase");
    auto* dressed = HideoutUICharacterViewController::createSelectedClothes("c001", 11);
    ASSERT_NE(dressed, nullptr);
    EXPECT_TRUE(dressed->hasHairAcce("images/hideout/clothes/default/c001_outfit01.atlas"));
    EXPECT_EQ(dressed->getSkeletonAnimation()->findSlot("hairBase")->attachmentName, "hairBase2");
}

TEST_F(HideoutUICharacterViewControllerTest, NoFilesNoFigure) {
    EXPECT_EQ(HideoutUICharacterViewController::createSelectedClothes("c009", 0), nullptr);
    EXPECT_EQ(HideoutUICharacterViewController::create("c009"), nullptr);
    // Here the outfit has a row but its atlas has no file. The character c001 loads in the other
    // tests, so the null result comes from the outfit alone.
    MHideoutClothes missing;
    missing.hideoutClothesId = 12;
    missing.atlas = "nothing";
    MHideoutClothesDao::updateEntity(missing);
    EXPECT_EQ(HideoutUICharacterViewController::createSelectedClothes("c001", 12), nullptr);
}

TEST_F(HideoutUICharacterViewControllerTest, ATapPlaysOneReactionThenIdlesAgain) {
    auto* figure = HideoutUICharacterViewController::createSelectedClothes("c001", 0);
    ASSERT_NE(figure, nullptr);
    figure->setPosition(160, 200);
    scene->addChild(figure);
    // This trigger gives the tap reactions but no "touchEnable", so the tap that follows must
    // leave the idle running.
    figure->playMotionByTriggerNode({{"animation", engine::Value("idle")},
                                     {"loop", engine::Value(true)},
                                     {"tap", engine::Value("tap1,tap2,tap3")}});
    frames(1);
    send(engine::EventTouch::EventCode::BEGAN, centre(figure));
    send(engine::EventTouch::EventCode::ENDED, centre(figure));
    EXPECT_EQ(playing(figure), "idle loop"); // touches are off until a trigger enables them

    // No "tap" entry this time, yet the reaction expected below is still one of the three names
    // from the first trigger.
    figure->playMotionByTriggerNode({{"animation", engine::Value("idle")},
                                     {"loop", engine::Value(true)},
                                     {"touchEnable", engine::Value(true)}});
    send(engine::EventTouch::EventCode::BEGAN, centre(figure));
    send(engine::EventTouch::EventCode::ENDED, centre(figure));
    const std::set<std::string> reactions = {"tap1 once", "tap2 once", "tap3 once"};
    // Which of the three plays is left open, so the check accepts any of them and prints the
    // actual one on failure. The "once" ending also proves that the reaction does not loop.
    EXPECT_TRUE(reactions.count(playing(figure))) << playing(figure);
    // Touches are off while the reaction runs and come back with the idle, so a second tap cannot
    // cut into the first.
    EXPECT_FALSE(figure->isTouchEnabled());
    frames(20); // the 0.5 s reaction ends
    EXPECT_EQ(playing(figure), "idle loop");
    EXPECT_TRUE(figure->isTouchEnabled());

    // A touch that moves 1 % of the window does not tap.
    send(engine::EventTouch::EventCode::BEGAN, centre(figure));
    send(engine::EventTouch::EventCode::MOVED, centre(figure) + engine::Vec2(4, 0));
    // The touch ends on the centre again, so it is the movement in between that cancels the tap,
    // not the distance between start and end.
    send(engine::EventTouch::EventCode::ENDED, centre(figure));
    EXPECT_EQ(playing(figure), "idle loop");
}

// Pausing the motion holds only the actions run on the figure: it still takes a tap, and
// the held actions go on once the tap's reaction has ended.
TEST_F(HideoutUICharacterViewControllerTest, APausedMotionHoldsTheActionsButNotTheTouches) {
    auto* figure = HideoutUICharacterViewController::createSelectedClothes("c001", 0);
    ASSERT_NE(figure, nullptr);
    figure->setPosition(160, 200);
    scene->addChild(figure);
    // A single reaction name makes the result of the tap predictable: "tap1 once".
    figure->playMotionByTriggerNode({{"animation", engine::Value("idle")},
                                     {"loop", engine::Value(true)},
                                     {"tap", engine::Value("tap1")},
                                     {"touchEnable", engine::Value(true)}});
    // The horizontal move serves as a probe: x stays at 160 while the actions are held and grows
    // once they go on.
    figure->runAction(engine::MoveBy::create(1.0f, engine::Vec2(30, 0)));
    figure->pauseMotion();
    frames(10);
    EXPECT_FLOAT_EQ(figure->getPositionX(), 160.0f);
    send(engine::EventTouch::EventCode::BEGAN, centre(figure));
    send(engine::EventTouch::EventCode::ENDED, centre(figure));
    EXPECT_EQ(playing(figure), "tap1 once");
    frames(20); // the reaction ends and the actions go on
    EXPECT_EQ(playing(figure), "idle loop");
    frames(10);
    // Only the direction is checked, because the distance depends on how many frames were left
    // after the reaction ended.
    EXPECT_GT(figure->getPositionX(), 160.0f);
}

// An empty trigger names no animation at all. The figure must not stay without a motion, so after
// a few frames the looping idle plays.
TEST_F(HideoutUICharacterViewControllerTest, AMotionThatIsMissingStillReturnsToIdle) {
    auto* figure = HideoutUICharacterViewController::createSelectedClothes("c001", 0);
    ASSERT_NE(figure, nullptr);
    scene->addChild(figure);
    figure->playMotionByTriggerNode({});
    frames(3);
    EXPECT_EQ(playing(figure), "idle loop");
}

} // namespace
