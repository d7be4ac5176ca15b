// The prince's alert icon and speech balloon from their layouts in the game's resources:
// placement, the kind's timeline, a tap told from a drag, and the balloon's lines.
#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterMessageBalloon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

using K = HideoutCharacterTapWaitKind;

// Drives real icons and balloons built from their layouts. Touches go through the director's
// dispatcher, so hit areas and listener order count as they do in play.
class AlertIconTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Without the variable the path is taken from the working directory, so the tests must
        // then run from the source root.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    // Sends one event for finger 0 and then runs a frame, so a check after it sees the state one
    // frame later.
    void send(engine::EventTouch::EventCode code, engine::Vec2 at) {
        touch.setTouchInfo(0, at);
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        event.setEventCode(code);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        frames(1);
    }
    static std::string running(PartsBase* part) {
        const char* name = part->getAnimationManager()->getRunningSequenceName();
        // The name is null when no timeline runs, and a std::string must not be built from null.
        return name ? name : "";
    }
    // Shared by each send, so a BEGAN, MOVED and ENDED in a row belong to one touch.
    engine::Touch touch;
};

TEST_F(AlertIconTest, EachKindPlaysItsTimelineOverTheRectangle) {
    const struct {
        K kind;
        const char* timeline;
    } cases[] = {{K::SLEEP, "sleep"}, {K::PRESENT, "present"}, {K::WAKE, "wake"}, {K::DATE, "date"}};
    for (const auto& c : cases) {
        // A new icon for each kind, so a timeline left running by the kind before cannot pass the
        // check.
        auto* icon = HideoutCharacterActionAlertIcon::createFromCcb();
        ASSERT_NE(icon, nullptr);
        icon->setDispData(c.kind, engine::Rect(26, 24, 60, 120));
        EXPECT_EQ(running(icon), c.timeline);
        // The middle of the rectangle: 26 + 60 / 2 = 56. The top edge would be at 24 + 120 = 144.
        EXPECT_FLOAT_EQ(icon->getPositionX(), 56);
        EXPECT_FLOAT_EQ(icon->getPositionY(), 120); // the height, not the top edge
    }
    auto* none = HideoutCharacterActionAlertIcon::createFromCcb();
    // A place that setDispData would not choose for this rectangle, so an unchanged x of 5 shows
    // that NONE moves nothing.
    none->setPosition(5, 5);
    none->setDispData(K::NONE, engine::Rect(26, 24, 60, 120));
    EXPECT_FLOAT_EQ(none->getPositionX(), 5);
    EXPECT_EQ(running(none), "");
}

TEST_F(AlertIconTest, ATapRunsTheCallbackOnceAndADragDoesNot) {
    auto* icon = HideoutCharacterActionAlertIcon::createFromCcb();
    ASSERT_NE(icon, nullptr);
    scene->addChild(icon);
    icon->setDispData(K::PRESENT, engine::Rect(100, 0, 0, 200)); // at (100, 200)
    int pressed = 0;
    icon->_pressedCallback = [&] { ++pressed; };
    // Set only if the tap gets past the icon to the listener below it.
    bool behind = false;
    auto* back = engine::EventListenerTouchOneByOne::create();
    // A one-by-one listener gets the end of a touch only if it claimed the beginning.
    back->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    back->onTouchEnded = [&](engine::Touch*, engine::Event*) { behind = true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(back, 10);
    frames(1);

    send(engine::EventTouch::EventCode::BEGAN, {100, 230});
    // One unit each way is about 1.4, within the 3.2 that 1 % of 320 allows, so it still counts as
    // a tap.
    send(engine::EventTouch::EventCode::ENDED, {101, 231});
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(behind);

    send(engine::EventTouch::EventCode::BEGAN, {100, 230});
    send(engine::EventTouch::EventCode::MOVED, {110, 230}); // beyond 1 % of 320
    // Released where it began: the drag has to be remembered from the move, as start and end alone
    // look like a tap.
    send(engine::EventTouch::EventCode::ENDED, {100, 230});
    EXPECT_EQ(pressed, 1);

    send(engine::EventTouch::EventCode::BEGAN, {200, 400}); // outside the hit area
    send(engine::EventTouch::EventCode::ENDED, {200, 400});
    EXPECT_EQ(pressed, 1);
    // The dispatcher outlives this test, and the listener holds a reference to a local variable.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(back);
}

TEST_F(AlertIconTest, TheBalloonPutsInTheNameAndGrowsForAThirdLine) {
    // The id must match the account row stored below, which supplies the name for the placeholder.
    PlatformUtils::set64AccoutId("7");
    TAccount account;
    account.accountId = 7;
    account.characterName = "Mia";
    TAccountDao::updateEntity(account);
    auto* balloon = HideoutCharacterMessageBalloon::createFromCcb(false);
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->isVisible());
    balloon->setDispData("Hello ${USER_NAME}", engine::Rect(0, 0, 0, 0));
    EXPECT_TRUE(balloon->isVisible());
    auto* label = dynamic_cast<engine::Label*>(balloon->getObject("_message"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello Mia");
    // One line of text still plays the two-line timeline; the three lines below switch to the
    // other.
    EXPECT_EQ(running(balloon), "secondLine");
    EXPECT_FLOAT_EQ(balloon->getPositionX(), 0);
    balloon->setDispData("one\ntwo\nthree", engine::Rect(0, 0, 0, 0));
    EXPECT_EQ(running(balloon), "thirdLine");
    balloon->setDispData("", engine::Rect(0, 0, 0, 0));
    EXPECT_EQ(label->getString(), "");
    // The account id is static state and would otherwise carry over into later tests.
    PlatformUtils::resetForTests();
}

} // namespace
