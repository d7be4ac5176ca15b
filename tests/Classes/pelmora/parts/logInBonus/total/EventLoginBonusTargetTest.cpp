// The target bonus from the app's layout: the taps that lead from "start" through the message
// to the end, on the target day and on another day, with and without a message, and the skip
// button pressed twice.
#include "Classes/pelmora/parts/logInBonus/total/EventLoginBonusTarget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

constexpr const char* kLayout = "ccbi/parts/loginbonus/total/EventLoginBonusTarget";

class EventLoginBonusTargetTest : public AppLayoutPartsFixture {
protected:
    EventLoginBonusTarget* show(int nowCount, const std::string& message) {
        auto* target = dynamic_cast<EventLoginBonusTarget*>(PartsBase::loadUI(kLayout));
        if (!target) return nullptr;
        LogInBonusInfo info;
        EventLoginBonusData e;
        e.eventLoginBonusId = 1;
        e.isTarget = true;
        e.nowCount = nowCount;
        e.targetCount = 30;
        e.message = message;
        info.events = {e};
        target->setLogInBonusInfo(info);
        target->setEndAnimationCallback([this] { ++ends; });
        target->setSkipCallback([this] { ++skips; });
        scene->addChild(target);
        return target;
    }
    bool until(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i)
            frames(1);
        return done();
    }
    int ends = 0;
    int skips = 0;
};

TEST_F(EventLoginBonusTargetTest, TapsLeadThroughTheMessageToOneEnd) {
    struct Case {
        const char* what;
        int nowCount;
        const char* message;
        bool endFirst; // the first tap plays "end", which leads on by itself
        int tapsToEnd; // after the first tap (and "end"), the taps until the end callback
    } cases[] = {
        {"target day with a message", 30, "Well done!", false, 2},
        {"other day with a message", 12, "Well done!", true, 2},
        {"target day without a message", 30, "", false, 0},
        {"other day without a message", 12, "", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends = 0;
        EventLoginBonusTarget* target = show(c.nowCount, c.message);
        ASSERT_NE(target, nullptr);
        target->doNext(); // before "start" completes: nothing
        EXPECT_EQ(target->getMessageLabel(), nullptr);
        ASSERT_TRUE(until([&] { return target->isReady(); }));
        target->doNext();
        if (c.endFirst) {
            EXPECT_FALSE(target->isReady()) << "\"end\" plays";
            target->doNext(); // while "end" plays: nothing
            ASSERT_TRUE(until([&] { return target->isReady(); }));
        }
        const bool message = *c.message != '\0';
        EXPECT_EQ(target->getMessageLabel() != nullptr, message) << "the message starts with the first tap";
        EXPECT_EQ(ends, message ? 0 : 1);
        for (int t = 0; t < c.tapsToEnd; ++t) {
            EXPECT_EQ(ends, 0) << "tap " << t;
            target->doNext(); // the first shows the whole message, the second leads on
            frames(2);        // laid out by its first draw, then shown whole
        }
        EXPECT_EQ(ends, 1);
        target->removeFromParent();
    }
}

TEST_F(EventLoginBonusTargetTest, TheSkipButtonPressedTwiceSkipsOnce) {
    EventLoginBonusTarget* target = show(30, "m");
    ASSERT_NE(target, nullptr);
    target->onClickedSkip(nullptr, PartsBase::kTouchUpInside);
    target->onClickedSkip(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(ends, 0);
}

} // namespace
