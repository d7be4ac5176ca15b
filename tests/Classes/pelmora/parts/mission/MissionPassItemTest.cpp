// One reward of the mission pass from its layout: the marks by status, the premium lock by
// the player's pass, the pass line state, and which control events press it.
#include "Classes/pelmora/parts/mission/MissionPassItem.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigMissionPass.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/mission/MissionPassFixture.h"

namespace {

// loadUI hands the part back as its base type, so each test casts it to MissionPassItem and stops
// if the cast gives null.
constexpr const char* kLayout = "ccbi/parts/mission/MissionPassItem";

using MissionPassItemTest = MissionPassFixture;

TEST_F(MissionPassItemTest, MarksLockAndLineFollowTheStatusThePassAndTheLineState) {
    using C = ConfigMissionPass;
    reward(1, 0, 2, 3); // normal track
    reward(2, C::kPremium, 2, 3);
    struct Case {
        const char* what;
        std::int64_t rewardId;
        int pass, status, line;
        bool got, available, lock, passMark, passClear;
    };
    // The lock hangs on the reward's track and the player's pass, not on the status: reward 2 with
    // pass 0 is locked both when receivable and when received, and with kPremium it is open. The
    // status marks stay on under the lock. Line state 0 shows neither pass mark, 1 shows img_pass
    // and 2 shows img_pass_clear.
    const Case cases[] = {
        {"received: got mark, nothing to take", 1, 0, C::kStatusReceived, 0, true, false, false, false,
         false},
        {"receivable: the available mark", 1, 0, C::kStatusReceivable, 1, false, true, false, true, false},
        {"not reached", 1, 0, C::kStatusNotReached, 2, false, false, false, false, true},
        {"premium without the pass is locked, even receivable", 2, 0, C::kStatusReceivable, 0, false, true,
         true, false, false},
        {"premium without the pass is locked, received", 2, 0, C::kStatusReceived, 0, true, false, true,
         false, false},
        {"premium with the pass is not locked", 2, C::kPremium, C::kStatusReceivable, 0, false, true, false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* item = dynamic_cast<MissionPassItem*>(PartsBase::loadUI(kLayout));
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        // The values are positional: reward group 1, reward id, the player's pass, the status, the
        // line state. The group and id must match a row written above.
        item->setDispData(MissionPassItemData{1, c.rewardId, c.pass, c.status, c.line});
        EXPECT_EQ(shown(item, "img_get"), c.got);
        EXPECT_EQ(shown(item, "node_reward_avaliable"), c.available);
        EXPECT_EQ(shown(item, "img_lock"), c.lock);
        EXPECT_EQ(shown(item, "img_pass"), c.passMark);
        EXPECT_EQ(shown(item, "img_pass_clear"), c.passClear);
        item->removeFromParent();
    }
}

TEST_F(MissionPassItemTest, OnlyATouchUpOfAButtonPressesIt) {
    auto* item = dynamic_cast<MissionPassItem*>(PartsBase::loadUI(kLayout));
    ASSERT_NE(item, nullptr);
    int pressed = 0;
    // The count lives outside the item, so it adds up over all the events sent below.
    item->setCallbackOnOk([&pressed](MissionPassItem*) { ++pressed; });
    auto* button = engine::ControlButton::create();
    // Six events go to the same button and only the two touch-up ones count, whether the finger
    // lifts inside or outside it, which makes 2 presses.
    for (unsigned int event : {PartsBase::kTouchUpInside, PartsBase::kTouchUpOutside, 1u, 2u, 4u, 16u})
        item->btnEvent(button, event);
    EXPECT_EQ(pressed, 2);
    // Even an event that would press is ignored without a sender, so the count stays at 2.
    item->btnEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(pressed, 2) << "no sender, no press";
}

} // namespace
