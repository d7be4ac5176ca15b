// The base of the login bonus parts: its copy of the day's data, the two flags the screen polls,
// the four text-colour tables with their fallback, and the "excluded/" image paths.
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/parts/logInBonus/LogInBonusHelpers.h"
#include "engine/2d/Sprite.h"

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBrown(68, 34, 0);
const engine::Color3B kGold(204, 170, 0);
const engine::Color3B kRed(221, 68, 51);

TEST(LogInBonusBaseNodeTest, EachTableGivesItsColourAndUnknownValuesTakeTheFirst) {
    struct Case {
        int value;
        engine::Color3B eventDate, day, adventDay, countdown;
    } cases[] = {
        {0, kWhite, kBrown, kWhite, kBrown}, {1, kBrown, kWhite, kBrown, kWhite},
        {2, kGold, kGold, kGold, kGold},     {3, kRed, kRed, kRed, kRed},
        {7, kWhite, kBrown, kWhite, kBrown}, {-1, kWhite, kBrown, kWhite, kBrown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LogInBonusBaseNode::convertColor(static_cast<EventDateTextColorType>(c.value)),
                  c.eventDate);
        EXPECT_EQ(LogInBonusBaseNode::convertColor(static_cast<DayTextColorType>(c.value)), c.day);
        EXPECT_EQ(LogInBonusBaseNode::convertColor(static_cast<AdventDayTextColorType>(c.value)),
                  c.adventDay);
        EXPECT_EQ(LogInBonusBaseNode::convertColor(static_cast<CountdownRewardTextColorType>(c.value)),
                  c.countdown);
    }
}

TEST(LogInBonusBaseNodeTest, ExcludedPathsLoseThePrefixOthersStayUnsafeNamesGiveNothing) {
    struct Case {
        const char* path;
        bool excluded;
        const char* found;
    } cases[] = {
        {"excluded/login bonus/day 1.png", true, "loginbonus/day1.png"},
        {"excluded/", true, ""},
        {"images/login bonus.png", false, "images/login bonus.png"}, // spaces kept without the prefix
        {"excl", false, "excl"},                                     // shorter than the prefix
        {"excluded", false, "excluded"},
        {"Excluded/a b.png", false, "Excluded/a b.png"},
        {"", false, ""},
        // a reply's name that would leave the resources gives no path
        {"excluded//x/y.png", true, ""},
        {"excluded/../y.png", true, ""},
        {"../y.png", false, ""},
        {"/etc/y.png", false, ""},
        {"images\\y.png", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogInBonusBaseNode::isExcludedImage(c.path), c.excluded) << c.path;
        EXPECT_EQ(LogInBonusBaseNode::findWithoutExcludedPath(c.path), c.found) << c.path;
    }
}

// A part as a derived bonus uses the base: it only reads the flags and the data.
class StillPart : public LogInBonusBaseNode {
public:
    static StillPart* create() { return engine::createAutoreleased<StillPart>(); }
    void finish() { _finished = true; }
    void waitForTouch(bool waiting) { _nextReady = waiting; }
    int frontEventId() const { return loginbonus::currentEvent(_logInBonusInfo).eventLoginBonusId; }
    const LogInBonusInfo& info() const { return _logInBonusInfo; }
};

TEST(LogInBonusBaseNodeTest, TheNodeKeepsItsOwnCopyAndItsFlagsStartClear) {
    StillPart* part = StillPart::create();
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->isFinished());
    EXPECT_FALSE(part->isNext());
    EXPECT_EQ(part->frontEventId(), 0) << "no event: an empty entry";
    // The base's hooks do nothing: a part that never sets a flag keeps the screen waiting.
    part->doNext();
    part->setDate(3);
    part->setSkipCallback([] {});
    part->setEndAnimationCallback([] {});
    EXPECT_FALSE(part->isFinished());
    EXPECT_FALSE(part->isNext());

    LogInBonusInfo info;
    info.beginner.isExist = true;
    info.beginner.totalLoginCount = 4;
    info.normal.seriesLoginCount = 6;
    EventLoginBonusData first;
    first.eventLoginBonusId = 11;
    EventLoginBonusData second;
    second.eventLoginBonusId = 12;
    info.events = {first, second};
    part->setLogInBonusInfo(info);
    info.events.clear(); // the screen's copy may go; the node's stays
    info.beginner.totalLoginCount = 0;
    EXPECT_EQ(part->info().events.size(), 2u);
    EXPECT_EQ(part->frontEventId(), 11);
    EXPECT_EQ(part->info().beginner.totalLoginCount, 4);
    EXPECT_EQ(part->info().normal.seriesLoginCount, 6);

    part->waitForTouch(true);
    part->finish();
    EXPECT_TRUE(part->isNext());
    EXPECT_TRUE(part->isFinished());
}

TEST(LogInBonusBaseNodeTest, EveryNamedLayoutMemberIsReachedByItsName) {
    StillPart* part = StillPart::create();
    engine::Sprite* picture = engine::Sprite::create();
    EXPECT_TRUE(part->onAssignCCBMemberVariable(part, "img_day", picture));
    EXPECT_EQ(part->getObject("img_day"), picture);
    part->setNodeVisible("img_day", false);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(part->getObject("img_other"), nullptr);
}

} // namespace
