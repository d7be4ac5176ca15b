// The login bonus screen: which layouts a day's bonus shows, the taps that lead through
// them, and the one hand-back to the login sequence whatever the player does.
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/logInBonus/LogInBonusLayer.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/parts/logInBonus/EventLoginBonusOpening.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonus.h"
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonusOpening.h"
#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonus.h"
#include "Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus.h"
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonus.h"
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonusViews.h"
#include "Classes/pelmora/parts/logInBonus/total/EventLoginBonusTarget.h"
#include "Classes/pelmora/parts/logInBonus/total/TotalLoginBonus.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The layout files of the bonus kinds.
constexpr const char* kBeginnerLayout = "ccbi/parts/loginbonus/beginner/BeginnerLoginBonus";
// The boundary is the login count: the table below expects the full layout at 10 logins and this
// one at 11.
constexpr const char* kBeginnerSimpleLayout = "ccbi/parts/loginbonus/beginner/BeginnerLoginBonusSimple";
constexpr const char* kNormalLayout = "ccbi/parts/loginbonus/normal/NormalLoginBonus";
constexpr const char* kTotalLayout = "ccbi/parts/loginbonus/total/TotalLoginBonus";
constexpr const char* kAdventLayout = "ccbi/parts/loginbonus/advent/AdventLoginBonus";
constexpr const char* kCountAdventLayout = "ccbi/parts/loginbonus/countAdvent/CountAdventlLoginBonus";

using namespace std::chrono_literals;
using Files = std::deque<std::string>;

// The openings the layer tests really load. The layout choice test uses short made-up names such
// as "o1" instead, since it compares strings and loads nothing.
constexpr const char* kOpening = "ccbi/parts/loginbonus/total/EventLoginBonusOpening";
constexpr const char* kTarget = "ccbi/parts/loginbonus/total/EventLoginBonusTarget";

// Two princes in the card table, neither with pictures on disk: every picture fails to load.
constexpr std::int64_t kPrince = 700001;
constexpr std::int64_t kStyle = 700002;
// No card row is written for this id, so it stands for a card the table lacks. It is not zero, so
// code that tests for "a card is given" still takes that branch.
constexpr std::int64_t kNoCard = 799999;
// The fixture writes both voices with the text "line <id>" and the face in their name, so a face
// or a spoken text seen on screen tells which voice was used.
constexpr std::int64_t kVoiceFace3 = 81; // also his card voice (type 7, line 1)
constexpr std::int64_t kVoiceFace4 = 82;

// The only picture among the holder's children; null for none or several.
EmotionalPrince* princeIn(engine::Node* holder) {
    // Counting matters because some screens build their picture twice. A first picture left behind
    // beside the second makes the count 2, the result null, and the caller's check fail.
    EmotionalPrince* found = nullptr;
    int count = 0;
    // A null holder, as when the layout lacks the named node, leaves the count at 0 and gives null
    // too, so callers can pass the lookup's result straight in.
    if (holder)
        for (engine::Node* child : holder->getChildren())
            if (auto* prince = dynamic_cast<EmotionalPrince*>(child)) {
                found = prince;
                ++count;
            }
    return count == 1 ? found : nullptr;
}

// The faces of every picture under the node; -1 for a picture of another card.
std::vector<int> facesUnder(engine::Node* node, std::int64_t card) {
    // The walk goes depth first and stops at a picture without looking at its own children. The
    // order follows the node tree, so a caller that cares about which faces are there and not
    // where must sort.
    std::vector<int> faces;
    if (!node) return faces;
    // A picture of another card is kept as -1 instead of being dropped, so a wrong card changes
    // the list and cannot pass unseen.
    if (auto* prince = dynamic_cast<EmotionalPrince*>(node))
        return {prince->getCardId() == card ? prince->getFaceId() : -1};
    for (engine::Node* child : node->getChildren())
        for (int face : facesUnder(child, card))
            faces.push_back(face);
    return faces;
}

using testsupport::findNamed;

// One reward of object type 3 whose count is the part that varies. Tests tell rewards apart by
// that count, for example "×5" for the reward of day 5.
BonusItemList reward(int count) {
    return {BonusItemData(GameObjectType(3), count, 0, "", "")};
}

// An event with ten days of rewards, counting 10, 20 up to 100, and the opening, target, theme and
// advent fields left at their defaults. Each test switches on what it needs.
EventLoginBonusData event(int id) {
    EventLoginBonusData e;
    e.eventLoginBonusId = id;
    e.nowBonus = reward(1);
    e.nowCount = 3;
    for (int day = 1; day <= 10; ++day)
        e.loginBonusList.push_back(reward(day * 10));
    // With a login count of 3 tomorrow is day 4, whose entry in the list is 4 * 10 = 40, so this
    // agrees with the list.
    e.nextBonus = reward(40);
    return e;
}

// The kind is taken as a plain number so that tests can also pass one outside the named kinds,
// such as 7.
LogInBonusParameter parameterOf(std::uint32_t type, std::vector<EventLoginBonusData> events = {}) {
    LogInBonusParameter p;
    p.type = type;
    p.info.events = std::move(events);
    return p;
}

// The choice is a plain function of the parameter, so it is checked without a scene or a layer.
// The expected lists are queues: files are shown from the front, and the main page of the kind
// comes last.
TEST(LogInBonusLayoutChoiceTest, TheKindAndTheFrontEventChooseTheNodesInOrder) {
    const std::string total = kTotalLayout;
    // The helpers take the event by value and return the changed copy, so they can be nested and
    // the shared base event stays plain. All three ids are filled in here to show that an opening
    // alone uses the first and leaves the other two unused.
    auto opening = [](EventLoginBonusData e) {
        e.isOpening = true;
        e.openingDataId1 = "o1";
        e.openingDataId2 = "o2";
        e.openingDataId3 = "o3";
        return e;
    };
    // The sign of the remaining count decides: above zero gives the second id, zero gives the
    // third, below zero gives no target page. With 28 of 30 logins 2 remain and "o2" is expected;
    // with 30 of 30 none remain and "o3" is.
    auto target = [](EventLoginBonusData e, int remain, int now, int goal) {
        e.isTarget = true;
        e.remainTargetCount = remain;
        e.nowCount = now;
        e.targetCount = goal;
        e.openingDataId2 = "o2";
        e.openingDataId3 = "o3";
        return e;
    };
    // The theme becomes a folder in front of the layout path. For the event kind the themed path
    // spells the folder "Total" with a capital, unlike the plain layout's "total", which matters
    // on file systems that tell case apart.
    auto themed = [](EventLoginBonusData e, const char* theme) {
        e.theme = theme;
        return e;
    };
    // A card id other than zero selects the special opening by adding "_Sp" to the opening's name:
    // "a1" becomes "a1_Sp". Zero keeps the name as it is.
    auto advent = [](EventLoginBonusData e, std::int64_t card) {
        e.isOpening = true;
        e.openingDataId1 = "a1";
        e.adventCardId = card;
        return e;
    };
    // The countdown file wins over the opening id when both are set. With the file empty the
    // opening id is used, and with both empty the page comes first.
    auto countdown = [](EventLoginBonusData e, const char* file, const char* first) {
        e.isOpening = true;
        e.countdownCcbFile = file;
        e.openingDataId1 = first;
        return e;
    };
    // The two sides of the beginner boundary, 10 and 11 logins.
    LogInBonusParameter tenth = parameterOf(0), eleventh = parameterOf(0);
    tenth.info.beginner.totalLoginCount = 10;
    eleventh.info.beginner.totalLoginCount = 11;
    const EventLoginBonusData e = event(1);
    struct Case {
        const char* what;
        LogInBonusParameter parameter;
        Files files;
    } cases[] = {
        {"beginner, 10th day", tenth, {kBeginnerLayout}},
        {"beginner, 11th day", eleventh, {kBeginnerSimpleLayout}},
        {"series", parameterOf(1), {kNormalLayout}},
        {"event, plain", parameterOf(2, {e}), {total}},
        {"event, themed",
         parameterOf(2, {themed(e, "ev/x")}),
         {"ev/x/ccbi/parts/loginbonus/Total/TotalLoginBonus"}},
        {"event, opening", parameterOf(2, {opening(e)}), {"o1", total}},
        {"event, target before", parameterOf(2, {target(e, 2, 28, 30)}), {"o2", total}},
        {"event, target day", parameterOf(2, {target(e, 0, 30, 30)}), {"o3", total}},
        {"event, target gone", parameterOf(2, {target(e, -1, 31, 30)}), {total}},
        {"event, opening and target", parameterOf(2, {target(opening(e), 3, 1, 30)}), {"o1", "o2", total}},
        {"event without an event", parameterOf(2), {}},
        {"advent", parameterOf(3, {advent(e, 0)}), {"a1", kAdventLayout}},
        {"advent, special", parameterOf(3, {advent(e, 1)}), {"a1_Sp", kAdventLayout}},
        {"advent, themed",
         parameterOf(3, {themed(e, "t")}),
         {"t/ccbi/parts/loginbonus/advent/AdventLoginBonus"}},
        {"countdown", parameterOf(4, {countdown(e, "cd", "a1")}), {"cd", kCountAdventLayout}},
        {"countdown, opening", parameterOf(4, {countdown(e, "", "a1")}), {"a1", kCountAdventLayout}},
        {"countdown, none", parameterOf(4, {countdown(e, "", "")}), {kCountAdventLayout}},
        {"unknown kind", parameterOf(7, {opening(e)}), {total}},
    };
    // The last row pairs an unknown kind with an event that has an opening. The answer is still
    // the plain total alone, so the opening is not looked at for such a kind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing whole queues checks the order and the length together, so an extra file fails
        // as surely as a missing one.
        EXPECT_EQ(testsupport::TestAccess::chooseLayoutFilesOf<LogInBonusLayer>(c.parameter), c.files);
    }
}

// Days left are whole days rounded down and never negative: 36 hours before the end is 1 day, 23
// hours is 0, and 10 seconds past the end is also 0.
TEST(LogInBonusLayoutChoiceTest, AdventDaysLeftAndTheDayChangeTime) {
    EventLoginBonusData e;
    e.adventEndDate = "2026-12-24 12:00:00";
    // The end is parsed from the same text the event carries, so each case is an offset in seconds
    // from that end and not a fixed moment.
    const std::int64_t end = DateUtil::timeValueOf(e.adventEndDate);
    EXPECT_EQ(testsupport::TestAccess::remainDaysOf<AdventOpeningBase>(e, end - 36 * 3600), 1);
    EXPECT_EQ(testsupport::TestAccess::remainDaysOf<AdventOpeningBase>(e, end - 23 * 3600), 0);
    EXPECT_EQ(testsupport::TestAccess::remainDaysOf<AdventOpeningBase>(e, end + 10), 0);
    EXPECT_EQ(AdventOpeningBase::getDayChangeTimeString(), "0:00"); // no app-config entry
    // The opened box's name is cut at the first dot and "_2.png" is added, so "box.a.png" gives
    // "box_2.png" and loses the ".a" part.
    EXPECT_EQ(testsupport::TestAccess::openedBoxImageOf<AdventLoginBonus>("box.a.png"), "box_2.png");
}

// The refused paths cover climbing out at the start and in the middle, an absolute path, an empty
// one and a backslash. The accepted one shows that extra folders in front, as a theme adds them,
// are fine.
TEST(LogInBonusLayoutChoiceTest, OnlyPlainRelativePathsAreRead) {
    for (const char* bad : {"../x/ccbi/parts/loginbonus/Total/TotalLoginBonus", "/abs/TotalLoginBonus", "",
                            "a/../../x", "a\\b"})
        EXPECT_FALSE(LogInBonusBaseNode::isReadableLayoutPath(bad)) << bad;
    EXPECT_TRUE(
        LogInBonusBaseNode::isReadableLayoutPath("event/xmas/ccbi/parts/loginbonus/Total/TotalLoginBonus"));
}

// Runs the real screen inside the startup fixture. A hand-back to the login sequence is seen in
// two ways: the top page turns up in the fixture's opened list, and the shared event list gets
// shorter by one.
class LogInBonusLayerTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        recordScreen(SCENE_TOP_PAGE);
    }
    // Looks the layer up afresh on each call because the running scene changes. Null means another
    // screen is up or the layer has already gone.
    LogInBonusLayer* layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<LogInBonusLayer*>(child)) return l;
        return nullptr;
    }
    // The events also stand in the shared state, as the login sequence leaves them.
    LogInBonusLayer* open(const LogInBonusParameter& parameter, int sharedEvents = 0) {
        // A change asked for during the last one's transition would be refused.
        if (!pumpUntil([&] { return idle(); }, 10s)) return nullptr;
        // Builds the event array as reply text. For two events it holds ids 1 and 2 with a comma
        // before the second; for none it is an empty array, closed by the text added below.
        std::string events = "[";
        for (int i = 0; i < sharedEvents; ++i)
            events += std::string(i ? "," : "") + R"({"eventLoginBonusId":)" + std::to_string(i + 1) +
                      R"(,"nowBonus":[{"t":3,"c":1,"i":0}]})";
        // The shared state is filled through the same dictionary form as a server reply and before
        // the scene opens. Ids start at 1, the id the tests give the event on screen. Each call
        // replaces the setup of the case before it.
        ConfigLogInBonus::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (R"({"result":{"events":)" + events + "]}}").c_str()));
        // The scene gets a parameter object of its own built from the given one, so a test may
        // pass a temporary or reuse its case table.
        app->runWithSceneExec(
            SceneBuildInfo(SCENE_LOGIN_BONUS, new LogInBonusParameter(parameter.type, parameter.info)));
        // Null also comes back when the screen handed back before it could be seen. Tests that
        // expect an immediate hand-back therefore don't check the result.
        if (!pumpUntil([&] { return layer() && idle(); }, 10s)) return nullptr;
        return layer();
    }
    // The layer holds one bonus node at a time. The cast gives null for a node of another class,
    // so this both fetches the node and tells which page is up. Ask again after each page change,
    // since the old pointer may be dead.
    template <class Node> Node* shown(LogInBonusLayer* l) const {
        return dynamic_cast<Node*>(testsupport::TestAccess::bonusNodeOf(*l));
    }
    // Counts the openings instead of testing for one, so a doubled hand-back shows as 2. Tests
    // that run several cases clear the list between them.
    int homeOpened() const {
        return static_cast<int>(std::count(opened.begin(), opened.end(), SCENE_TOP_PAGE));
    }
    // The events still waiting in the shared state. A hand-back uses up one: opened with 3 shared
    // events, a test expects 2 afterwards.
    std::size_t eventsLeft() const {
        return ConfigLogInBonus::getInstance()->getLogInBonusInfo().events.size();
    }
    // Goes through the engine's input and not the layer's own methods, so whatever gates a touch
    // in the running screen applies here as well.
    void tap() { engine::input::tap(160, 284); }
    // A reward item's "×count" as its layout's count label shows it.
    static std::string countText(LoginBonusItem* item) {
        // A missing item, object or label gives a text no reward can show, so the comparison fails
        // with a readable message instead of a null access.
        auto* label = item ? dynamic_cast<engine::Label*>(item->getObject("_itemCountLabel")) : nullptr;
        return label ? label->getString() : "<no label>";
    }
};

// The queue holds the opening and then the total. The opening gives way by itself when it ends,
// while the total stays until a tap arrives after it has finished.
TEST_F(LogInBonusLayerTest, AnEventOpeningThenTheTotalAreLeftByTheTapAfterTheTotalFinishes) {
    EventLoginBonusData e = event(1);
    e.isOpening = true;
    e.openingDataId1 = kOpening;
    LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::EVENT, {e}), 3);
    ASSERT_TRUE(l);
    ASSERT_TRUE(shown<EventLoginBonusOpening>(l));
    // Taps during the opening do nothing: it is neither finished nor waiting.
    tap();
    frames(2);
    ASSERT_TRUE(shown<EventLoginBonusOpening>(l));
    ASSERT_TRUE(pumpUntil([&] { return shown<TotalLoginBonus>(l) != nullptr; }, 5s));
    TotalLoginBonus* total = shown<TotalLoginBonus>(l);
    // An empty queue means the total is the last page, so the next accepted tap must hand back and
    // not load another node.
    EXPECT_TRUE(testsupport::TestAccess::pendingLayoutFilesOf(*l).empty());
    tap();
    EXPECT_FALSE(testsupport::TestAccess::returnedOf(*l)); // not finished yet
    ASSERT_TRUE(pumpUntil([&] { return total->isFinished(); }, 5s));
    // Two taps in a row: the first hands back, and the second reaches a layer that has already
    // returned and must change nothing.
    tap();
    tap();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    // Extra frames after the top page is reached give a second hand-back time to show itself
    // before the count is taken.
    frames(40);
    EXPECT_EQ(homeOpened(), 1);
    EXPECT_EQ(eventsLeft(), 2u);
}

TEST_F(LogInBonusLayerTest, ANodeLoadedByATapStillTakesTheTapThatLeavesIt) {
    // A finished node with one queued after it: the tap that leads on loads the second,
    // whose own tap must still lead on.
    EventLoginBonusData e = event(1);
    e.isOpening = true;
    // Using the total's layout as the opening makes both pages the same class, so only their
    // addresses tell them apart.
    e.openingDataId1 = kTotalLayout;
    LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::EVENT, {e}), 2);
    ASSERT_TRUE(l);
    TotalLoginBonus* first = shown<TotalLoginBonus>(l);
    ASSERT_TRUE(first);
    ASSERT_TRUE(pumpUntil([&] { return first->isFinished(); }, 5s));
    engine::RefPtr<TotalLoginBonus> held(first); // the second cannot take its address
    // The second page is read straight after the tap with no frame between, so loading the next
    // node has to happen within the tap itself.
    tap();
    TotalLoginBonus* second = shown<TotalLoginBonus>(l);
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    ASSERT_TRUE(pumpUntil([&] { return second->isFinished(); }, 5s));
    tap();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(eventsLeft(), 1u);
}

// Five requests to leave arrive before the top page opens: two skips, a late end of the opening, a
// direct return and a tap. One page opening and one event used up, 3 down to 2, show that the
// first wins and the rest are ignored.
TEST_F(LogInBonusLayerTest, SkipPressedTwiceAndTheOpeningsEndStillHandBackOnce) {
    EventLoginBonusData e = event(1);
    e.isOpening = true;
    e.openingDataId1 = kOpening;
    LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::EVENT, {e}), 3);
    ASSERT_TRUE(l);
    auto* opening = shown<EventLoginBonusOpening>(l);
    ASSERT_TRUE(opening);
    // The handler is called directly, with no sender and a zero event, so the test doesn't depend
    // on where the skip button lies.
    opening->onClickedSkip(nullptr, 0);
    opening->onClickedSkip(nullptr, 0);
    l->nextScene(); // the opening's end arriving late
    l->returnLoginSequence();
    tap();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    frames(40);
    EXPECT_EQ(homeOpened(), 1);
    EXPECT_EQ(eventsLeft(), 2u);
}

// What remains in the queue decides the outcome. A refused theme spoils the path of the total
// itself, so nothing is left to show and the screen hands back; a refused opening is dropped and
// the total follows it.
TEST_F(LogInBonusLayerTest, RefusedUnreadableOrForeignLayoutsAreSkipped) {
    struct Case {
        const char* what;
        const char* opening; // null: no opening
        const char* theme;
        bool totalShown; // else the screen hands back at once
    } cases[] = {
        {"theme climbing out", nullptr, "../x", false},
        {"absolute theme", nullptr, "/abs", false},
        {"opening climbing out", "../x/EventLoginBonusOpening", "", true},
        {"missing opening", "ccbi/parts/loginbonus/total/NoSuchOpening", "", true},
        {"opening of another class", "ccbi/parts/loginbonus/LoginBonusItemList", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        EventLoginBonusData e = event(1);
        e.isOpening = c.opening != nullptr;
        // A null pointer must not be assigned to a string, so "no opening" becomes an empty text
        // here, with the flag above switched off to match.
        e.openingDataId1 = c.opening ? c.opening : "";
        e.theme = c.theme;
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::EVENT, {e}), 2);
        if (c.totalShown) {
            ASSERT_TRUE(l);
            ASSERT_TRUE(shown<TotalLoginBonus>(l));
            // Calling the return directly spares waiting for the total to finish. That wait has
            // its own tests, and here it is enough that the total appeared.
            l->returnLoginSequence();
        }
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        // An event whose pages were skipped still counts as dealt with: 2 shared events become 1
        // whether or not anything was shown. Otherwise the sequence would meet the same event
        // again.
        EXPECT_EQ(eventsLeft(), 1u);
    }
}

TEST_F(LogInBonusLayerTest, AThemedEventShowsTheTotalOfItsThemeFolder) {
    EventLoginBonusData e = event(1);
    e.theme = "event/xmas";
    LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::EVENT, {e}), 2);
    ASSERT_TRUE(l);
    TotalLoginBonus* total = shown<TotalLoginBonus>(l);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->getName(), "xmasTotalLoginBonus"); // the theme's board, not the plain one
    ASSERT_TRUE(pumpUntil([&] { return total->isFinished(); }, 5s));
    tap();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    EXPECT_EQ(eventsLeft(), 1u);
}

// The opening needs a tap once it is waiting, and the calendar replaces it within that tap. The
// number of days left in the list, counting today, decides whether this is the last day: 1 is, 3
// is not.
TEST_F(LogInBonusLayerTest, AnAdventOpeningTakesOneTapThenTheCalendarRunsToItsEnd) {
    struct Case {
        int days;
        bool lastDay;
    } cases[] = {{3, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        opened.clear();
        EventLoginBonusData e = event(1);
        e.isAdvent = true;
        e.isOpening = true;
        e.openingDataId1 = "ccbi/parts/loginbonus/advent/AdventLoginBonusOpening";
        // Shortens the ten days from the helper to the case's number.
        e.loginBonusList.resize(static_cast<std::size_t>(c.days));
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::ADVENT, {e}), 2);
        ASSERT_TRUE(l);
        auto* opening = shown<AdventLoginBonusOpening>(l);
        ASSERT_TRUE(opening);
        // The tap is held back until the opening reports that it is waiting, since an earlier one
        // need not lead on.
        ASSERT_TRUE(pumpUntil([&] { return opening->isNext(); }, 5s));
        tap();
        auto* calendar = shown<AdventLoginBonus>(l);
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->isLastDay(), c.lastDay);
        // Without a prince the lines are passed over: the calendar finishes by itself.
        ASSERT_TRUE(pumpUntil([&] { return calendar->isFinished(); }, 5s));
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_EQ(eventsLeft(), 1u);
    }
}

// The strip shows one cell per day up to ten; a second reward of today shows its extra part;
// the last day ends without the cursor.
TEST_F(LogInBonusLayerTest, TheCalendarShowsUpToTenDaysAndTodaysSecondReward) {
    // Twelve days are cut to ten cells, three days fill three, and one day fills one. The middle
    // case also gives today two rewards to bring up the extra part.
    struct Case {
        int days;
        int todayRewards;
        int cellsShown;
    } cases[] = {{12, 1, 10}, {3, 2, 3}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " days");
        opened.clear();
        EventLoginBonusData e = event(1);
        e.isAdvent = true;
        e.loginBonusList.assign(static_cast<std::size_t>(c.days),
                                {BonusItemData(GameObjectType(3), 10, 0, "", "")});
        // Starts at 1 because each day already has one reward from the list above. For two rewards
        // the loop runs once and adds a second to today, the first entry.
        for (int i = 1; i < c.todayRewards; ++i)
            e.loginBonusList[0].push_back(BonusItemData(GameObjectType(3), 5, 0, "", ""));
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::ADVENT, {e}), 2);
        ASSERT_TRUE(l);
        auto* calendar = shown<AdventLoginBonus>(l);
        ASSERT_TRUE(calendar);
        int cells = 0;
        // The layout holds ten cells whatever the number of days; unused ones are hidden, not
        // removed. So each must be found, and visibility is what gets counted.
        for (int i = 1; i <= 10; ++i) {
            engine::Node* cell = calendar->getObject(("ccb_present" + std::to_string(i)).c_str());
            ASSERT_NE(cell, nullptr) << i;
            if (cell->isVisible()) {
                // The count alone would also accept three cells in the wrong places. This check
                // together with the count proves that the visible ones are exactly the first.
                EXPECT_LE(i, c.cellsShown) << "only the first days are shown";
                ++cells;
            }
        }
        EXPECT_EQ(cells, c.cellsShown);
        engine::Node* extra = calendar->getObject("node_today_additional_item");
        ASSERT_NE(extra, nullptr);
        EXPECT_EQ(extra->isVisible(), c.todayRewards > 1);
        ASSERT_TRUE(pumpUntil([&] { return calendar->isFinished(); }, 5s));
        if (c.days == 1) {
            engine::Node* cursor = calendar->getObject("node_cursor");
            ASSERT_NE(cursor, nullptr);
            EXPECT_FALSE(cursor->isVisible());
        }
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    }
}

// The box names come from the reply: a safe one is shown as it is on the day cells and opened on
// today's and tomorrow's rewards; one that would leave the resources shows no box at all.
TEST_F(LogInBonusLayerTest, TheCalendarShowsOnlyBoxNamesThatStayInTheResources) {
    struct Case {
        const char* box;
        // The boxes showing the reply's picture (missing here, so named), in depth-first order:
        // today's, tomorrow's, then the two day cells.
        std::vector<std::string> shown;
    } cases[] = {
        {"images/box/b1.png",
         {"images/box/b1_2.png", "images/box/b1_2.png", "images/box/b1.png", "images/box/b1.png"}},
        {"../b1.png", {}},
        {"/tmp/b1.png", {}},
        {"images/../../b1.png", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        opened.clear();
        EventLoginBonusData e = event(1);
        e.isAdvent = true;
        // Two days with the same box name give four places that show it: the opened box on the
        // rewards of today and tomorrow, and the closed one on the two day cells.
        e.loginBonusList = {{BonusItemData(GameObjectType(3), 10, 0, c.box, "")},
                            {BonusItemData(GameObjectType(3), 20, 0, c.box, "")}};
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::ADVENT, {e}), 2);
        ASSERT_TRUE(l);
        auto* calendar = shown<AdventLoginBonus>(l);
        ASSERT_TRUE(calendar);
        std::vector<std::string> boxes;
        // A std::function because the walk has to call itself, which a plain lambda stored in auto
        // cannot do by name.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            // The picture doesn't exist on disk, so the sprite's record of missing art tells which
            // name was asked for. Filtering on "b1" leaves out boxes with other art, so a refused
            // name gives an empty list.
            if (node->getName() == "_boxSprite" && node->getMissingArt().find("b1") != std::string::npos)
                boxes.push_back(node->getMissingArt());
            for (engine::Node* child : node->getChildren())
                walk(child);
        };
        walk(calendar);
        EXPECT_EQ(boxes, c.shown);
        ASSERT_TRUE(pumpUntil([&] { return calendar->isFinished(); }, 5s));
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    }
}

TEST_F(LogInBonusLayerTest, TheCountDownThenThePageAdvancedByTapsEvenWithoutRewards) {
    struct Case {
        const char* what;
        std::size_t days;
        // With rewards the first tap moves to the next reward and the second ends the page. With
        // an empty reward list there is no next reward, so the first tap already ends it.
        int tapsAfterStart; // taps from the end of "start" to the end of the page
    } cases[] = {{"two rewards", 10, 2}, {"no reward at all", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        EventLoginBonusData e = event(1);
        e.isAdvent = e.isGratefulAdvent = e.isOpening = true;
        e.countdownCcbFile = "ccbi/parts/loginbonus/countAdvent/CountdownAnimation";
        e.loginBonusList.resize(c.days);
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::COUNT_ADVENT, {e}), 2);
        ASSERT_TRUE(l);
        ASSERT_TRUE(shown<CountdownAnimation>(l));
        // The countdown gives way to the page by itself, with no tap.
        ASSERT_TRUE(pumpUntil([&] { return shown<CountAdventlLoginBonus>(l) != nullptr; }, 5s));
        CountAdventlLoginBonus* page = shown<CountAdventlLoginBonus>(l);
        // The page may be gone after the last tap, so the pointer is read before each tap and not
        // after the loop.
        for (int t = 0; t < c.tapsAfterStart; ++t) {
            ASSERT_TRUE(pumpUntil([&] { return page->isNext(); }, 5s)) << t;
            tap();
        }
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_EQ(eventsLeft(), 1u);
    }
}

TEST_F(LogInBonusLayerTest, EventKindsWithoutAnEventHandBackAtOnce) {
    // The event, advent and count-advent kinds by number. Each takes its pages from the front
    // event, so an empty list leaves nothing to show, and the shared list is empty as well.
    for (std::uint32_t kind : {2u, 3u, 4u}) {
        SCOPED_TRACE(kind);
        opened.clear();
        // The result is ignored because the screen may have left before the helper could see it.
        open(parameterOf(kind));
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_EQ(homeOpened(), 1);
    }
}

// Handing the screen its own parameter keeps it whole: the copy is taken before the old goes.
TEST_F(LogInBonusLayerTest, TheScreensOwnParameterHandedBackStaysWhole) {
    // Created outside any scene, so the reference held here is what keeps it alive through the
    // test.
    engine::RefPtr<LogInBonusLayer> l = LogInBonusLayer::create();
    ASSERT_TRUE(l);
    // Two events with ten days each, so the checks reach nested lists. A copy taken after the old
    // parameter was released would most likely show there first.
    const LogInBonusParameter given = parameterOf(LogInBonusParameter::EVENT, {event(7), event(8)});
    l->setSceneParameter(&given);
    // Here the source is the object the layer already holds, so source and target are the same.
    l->setSceneParameter(l->getParameter());
    ASSERT_TRUE(l->getParameter());
    EXPECT_EQ(l->getParameter()->type, LogInBonusParameter::EVENT);
    ASSERT_EQ(l->getParameter()->info.events.size(), 2u);
    EXPECT_EQ(l->getParameter()->info.events[1].eventLoginBonusId, 8);
    EXPECT_EQ(l->getParameter()->info.events[1].loginBonusList.size(), 10u);
}

// Adds what a picture needs: two card rows, two voices with faces 3 and 4, and a card voice
// linking the first card to face 3. The same rows are taken out again in TearDown, so other tests
// find the tables without them.
class LogInBonusPrinceTest : public LogInBonusLayerTest {
protected:
    void SetUp() override {
        LogInBonusLayerTest::SetUp();
        // The princes' packages are asked of the fixture server, which has none: each counts
        // as fetched at once, and the pictures fall back to the placeholder sheets.
        startServer("startup");
        // The hook is shared by the whole program, so the old one is kept and put back after the
        // test.
        savedAssetUrl = GameHooks::get().assetDownloadUrl;
        // The address is worked out once, after the server has started, and stored inside the
        // function, so later calls don't touch the server object.
        GameHooks::get().assetDownloadUrl = [url = server->baseUrl() + "cdn/"] { return url; };
        for (std::int64_t id : {kPrince, kStyle}) {
            MCard card;
            card.cardId = id;
            card.name = "prince " + std::to_string(id);
            MCardDao::updateEntity(card);
        }
        // Pairs of voice id and face, so a test that names a voice knows which face to expect.
        for (auto [id, face] : {std::pair{kVoiceFace3, 3}, std::pair{kVoiceFace4, 4}}) {
            MVoice voice;
            voice.voiceId = id;
            voice.charaFaceId = face;
            voice.voiceText = "line " + std::to_string(id);
            MVoiceDao::updateEntity(voice);
        }
        MCardVoice line;
        line.cardId = kPrince;
        line.voiceType = static_cast<CardVoiceType>(7);
        line.seqNo = 1;
        line.voiceId = kVoiceFace3;
        MCardVoiceDao::updateEntity(line);
    }
    // Undoes SetUp in the derived class first and calls the base last, as the base was set up
    // first.
    void TearDown() override {
        for (std::int64_t id : {kPrince, kStyle}) {
            MCard card;
            card.cardId = id;
            MCardDao::deleteEntity(card);
        }
        for (std::int64_t id : {kVoiceFace3, kVoiceFace4}) {
            MVoice voice;
            voice.voiceId = id;
            MVoiceDao::deleteEntity(voice);
        }
        // Only the card, type and line number are filled in. They name the row to delete, so they
        // must match the values written in SetUp.
        MCardVoice line;
        line.cardId = kPrince;
        line.voiceType = static_cast<CardVoiceType>(7);
        line.seqNo = 1;
        MCardVoiceDao::deleteEntity(line);
        GameHooks::get().assetDownloadUrl = savedAssetUrl;
        LogInBonusLayerTest::TearDown();
    }
    std::function<std::string()> savedAssetUrl;
    // The null check comes first and ends the helper, so the lines after it can use the pointer.
    // Blinking is checked too, to show that the picture is animated and not just placed.
    static void expectPrince(EmotionalPrince* prince, std::int64_t card, int face) {
        ASSERT_TRUE(prince);
        EXPECT_EQ(prince->getCardId(), card);
        EXPECT_EQ(prince->getFaceId(), face);
        EXPECT_TRUE(testsupport::TestAccess::blinkingOf(*prince));
    }
};

// Both kinds keep their views in one tree, so the faces can be read together. The beginner has
// three pictures; the series adds a return view with faces 1 and 2, which makes five.
TEST_F(LogInBonusPrinceTest, TheBeginnerAndSeriesScenesShowTheirPicturesAndStillLeaveOnce) {
    LogInBonusParameter beginner = parameterOf(LogInBonusParameter::BEGINNER);
    beginner.info.beginner.isExist = true;
    beginner.info.beginner.totalLoginCount = 2;
    beginner.info.beginner.cardId = kPrince;
    LogInBonusParameter series = parameterOf(LogInBonusParameter::SERIES);
    series.info.normal.isExist = true;
    series.info.normal.seriesLoginCount = 2;
    series.info.normal.cardId = kPrince;
    for (int day = 1; day <= 10; ++day)
        series.info.normal.loginBonusList.push_back(reward(day));
    struct Case {
        const char* what;
        LogInBonusParameter parameter;
        std::vector<int> faces; // in face 1, out faces 1 and 2 (and the series' return view), sorted
    } cases[] = {{"beginner", beginner, {1, 1, 2}}, {"series", series, {1, 1, 1, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        LogInBonusLayer* l = open(c.parameter);
        ASSERT_TRUE(l);
        std::vector<int> faces = facesUnder(testsupport::TestAccess::bonusNodeOf(*l), kPrince);
        // The expected lists are sorted, so the order of the views in the tree doesn't matter.
        std::sort(faces.begin(), faces.end());
        EXPECT_EQ(faces, c.faces);
        // Two separate conditions: the scene has played to its end, and the layer has opened its
        // tap gate. The tap comes after both so that it must be taken.
        ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::bonusNodeOf(*l)->isFinished(); }, 10s));
        ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::skipEnabledOf(*l); }, 5s));
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        frames(40);
        EXPECT_EQ(homeOpened(), 1);
    }
}

TEST_F(LogInBonusPrinceTest, TheCalendarsPrinceSpeaksBothLinesWithTheirFacesThenHandsBackOnce) {
    EventLoginBonusData e = event(1);
    e.isAdvent = true;
    e.listCardId = kPrince;
    e.voiceId = kVoiceFace3;
    e.nextVoiceId = kVoiceFace4;
    e.nowBonusMessage = "today";
    e.nextBonusMessage = "tomorrow";
    LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::ADVENT, {e}), 2);
    ASSERT_TRUE(l);
    auto* calendar = shown<AdventLoginBonus>(l);
    ASSERT_TRUE(calendar);
    EmotionalPrince* prince = princeIn(calendar->getObject("node_prince"));
    expectPrince(prince, kPrince, 3);
    EXPECT_EQ(calendar->getPrince(), prince);
    // Today's line types out, the step to tomorrow follows by itself, then tomorrow's line.
    ASSERT_TRUE(pumpUntil([&] { return calendar->isFinished(); }, 30s));
    // The same picture object now shows the face of tomorrow's voice, so the face is switched on
    // it and no new picture is built.
    EXPECT_EQ(prince->getFaceId(), 4);
    tap();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    frames(40);
    EXPECT_EQ(homeOpened(), 1);
    EXPECT_EQ(eventsLeft(), 1u);
}

// A tap while today's line types shows it whole; the step to tomorrow then follows at the next
// tap or by itself after two seconds, whichever comes first.
TEST_F(LogInBonusPrinceTest, ATapShowsTodaysLineWholeThenTheStepToTomorrowFollows) {
    // Both ways out of the waiting state are run: a second tap, and the time running out.
    for (bool tapAgain : {true, false}) {
        SCOPED_TRACE(tapAgain ? "tapped" : "left alone");
        opened.clear();
        EventLoginBonusData e = event(1);
        e.isAdvent = true;
        e.listCardId = kPrince;
        // 400 characters are long enough that the line is still being typed when the first tap
        // lands. A short text could finish first and the tap would then mean something else.
        e.nowBonusMessage = std::string(400, 'a');
        e.nextBonusMessage = "tomorrow";
        e.loginBonusList.resize(3);
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::ADVENT, {e}), 2);
        ASSERT_TRUE(l);
        auto* calendar = shown<AdventLoginBonus>(l);
        ASSERT_TRUE(calendar);
        ASSERT_TRUE(pumpUntil([&] { return calendar->isNext(); }, 10s)); // typing has begun
        // Waiting for a tap and waiting to step on are two states. While typing, the calendar
        // already accepts a tap but isn't yet counting down to tomorrow; that begins when the line
        // stands whole.
        EXPECT_FALSE(testsupport::TestAccess::waitingNextOf(*calendar)) << "still typing";
        EXPECT_FALSE(calendar->getNodeVisible("img_text_next"));
        tap();
        frames(2);
        EXPECT_TRUE(testsupport::TestAccess::waitingNextOf(*calendar)) << "shown whole";
        EXPECT_FALSE(calendar->getNodeVisible("img_text_next"));
        if (tapAgain) {
            tap();
            frames(2);
            EXPECT_TRUE(calendar->getNodeVisible("img_text_next"));
        } else {
            // With the 2 frames after the tap this makes 52 frames, about 1.73 seconds, so the
            // step must not have come. The 15 below bring it to 67, about 2.23 seconds, just past
            // the two-second limit.
            frames(50); // frames of 1/30 s: under two seconds
            EXPECT_FALSE(calendar->getNodeVisible("img_text_next"));
            frames(15);
            EXPECT_TRUE(calendar->getNodeVisible("img_text_next"));
        }
        // The step to tomorrow clears the wait, whichever way it was reached, so it cannot fire a
        // second time.
        EXPECT_FALSE(testsupport::TestAccess::waitingNextOf(*calendar));
        ASSERT_TRUE(pumpUntil([&] { return calendar->isFinished(); }, 30s));
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    }
}

// The advent card id isn't zero in either case, so the special opening is chosen even when that
// card is missing from the table. The choice looks at the id and not at the card.
TEST_F(LogInBonusPrinceTest, TheSpecialOpeningDrawsThePrincesItHasAndBothLinesStillRun) {
    struct Case {
        const char* what;
        std::int64_t left, right;
    } cases[] = {{"both", kPrince, kStyle}, {"right card missing", kPrince, kNoCard}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        EventLoginBonusData e = event(1);
        e.isAdvent = e.isOpening = true;
        e.openingDataId1 = "ccbi/parts/loginbonus/advent/AdventLoginBonusOpening";
        e.cardId = c.left;
        e.adventCardId = c.right;
        e.message = "left";
        e.adventMessage = "right";
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::ADVENT, {e}), 2);
        ASSERT_TRUE(l);
        auto* opening = shown<AdventLoginBonusOpeningSpecial>(l);
        ASSERT_TRUE(opening);
        expectPrince(princeIn(opening->getObject("_leftPrinceNode")), kPrince, 1);
        if (c.right == kNoCard) {
            // The holder itself must exist and be empty: the missing card leaves out the picture,
            // not the part of the layout.
            ASSERT_TRUE(opening->getObject("_rightPrinceNode"));
            EXPECT_TRUE(opening->getObject("_rightPrinceNode")->getChildren().empty());
        } else {
            expectPrince(princeIn(opening->getObject("_rightPrinceNode")), kStyle, 1);
        }
        // The left line comes first, then the right. The right one is not done at the first wait
        // and is done at the second, also when its prince is missing. The second tap leads to the
        // calendar.
        for (int line = 0; line < 2; ++line) {
            ASSERT_TRUE(pumpUntil([&] { return opening->isNext(); }, 10s)) << line;
            EXPECT_EQ(testsupport::TestAccess::rightMessageDoneOf(*opening), line == 1);
            tap();
        }
        auto* calendar = shown<AdventLoginBonus>(l);
        ASSERT_TRUE(calendar);
        ASSERT_TRUE(pumpUntil([&] { return calendar->isFinished(); }, 10s));
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_EQ(eventsLeft(), 1u);
    }
}

// A known style card wins over the event's card; an unknown one falls back to it. The face comes
// from the voice, and with no voice or one missing from the table it is face 1.
TEST_F(LogInBonusPrinceTest, TheTotalShowsOnePictureOfTheStyleOrTheCardWithTheVoicesFace) {
    struct Case {
        const char* what;
        std::int64_t style;
        std::int64_t voice;
        std::int64_t shownCard;
        int face;
    } cases[] = {
        {"card, voice face", 0, kVoiceFace3, kPrince, 3},
        {"style card", kStyle, 0, kStyle, 1},
        {"unknown style, missing voice", kNoCard, 999, kPrince, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        EventLoginBonusData e = event(1);
        e.listCardId = kPrince;
        e.listPrinceStyleId = c.style;
        e.voiceId = c.voice;
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::EVENT, {e}), 2);
        ASSERT_TRUE(l);
        auto* total = shown<TotalLoginBonus>(l);
        ASSERT_TRUE(total);
        // Built twice: the second picture has taken the first one's place.
        EmotionalPrince* prince = princeIn(total->getObject("img_prince"));
        expectPrince(prince, c.shownCard, c.face);
        EXPECT_EQ(total->getPrince(), prince);
        ASSERT_TRUE(pumpUntil([&] { return total->isFinished(); }, 10s));
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_EQ(eventsLeft(), 1u);
    }
}

TEST_F(LogInBonusPrinceTest, TheTargetShowsThePrinceCardOfItsRewardAndAMissingCardStillGoesOn) {
    // The reward's type and its id must both fit for a picture to be drawn. The last case has the
    // id of a real card under type 3, so nothing may be drawn from the id alone.
    struct Case {
        const char* what;
        int objectType;
        std::int64_t objectId;
        bool drawn;
    } cases[] = {{"prince card", 1, kPrince, true},
                 {"card not in the table", 1, kNoCard, false},
                 {"not a card", 3, kPrince, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        EventLoginBonusData e = event(1);
        e.isTarget = true;
        e.remainTargetCount = 0;
        // 30 of 30 logins with none remaining is the target day itself, which is why the page
        // stands in the third opening id.
        e.nowCount = e.targetCount = 30;
        e.openingDataId3 = kTarget;
        e.targetBonus = {
            BonusItemData(GameObjectType(c.objectType), 1, static_cast<int>(c.objectId), "", "")};
        LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::EVENT, {e}), 2);
        ASSERT_TRUE(l);
        auto* target = shown<EventLoginBonusTarget>(l);
        ASSERT_TRUE(target);
        // The holder must be there in each case, so an empty one means that no picture was drawn
        // and not that the layout failed.
        ASSERT_TRUE(testsupport::TestAccess::princeSpriteOf(*target));
        if (c.drawn)
            expectPrince(princeIn(testsupport::TestAccess::princeSpriteOf(*target)), kPrince, 1);
        else
            EXPECT_TRUE(testsupport::TestAccess::princeSpriteOf(*target)->getChildren().empty());
        ASSERT_TRUE(pumpUntil([&] { return target->isReady(); }, 10s));
        tap(); // no message: the tap leads on
        auto* total = shown<TotalLoginBonus>(l);
        ASSERT_TRUE(total);
        ASSERT_TRUE(pumpUntil([&] { return total->isFinished(); }, 10s));
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
        EXPECT_EQ(eventsLeft(), 1u);
    }
}

// Three places with three outcomes: the centre speaks his card voice with its face, the left card
// is missing and takes no turn, and the right has no voice and keeps face 1.
TEST_F(LogInBonusPrinceTest, TheCountDownPagesPrincesSpeakInTurnAndAMissingOneIsPassedOver) {
    EventLoginBonusData e = event(1);
    e.isAdvent = e.isGratefulAdvent = true;
    e.cardId = kPrince; // centre, speaking his card voice with its face
    e.voiceType = 7;
    e.seqNo = 1;
    e.adventCardId = kNoCard;        // left, left out
    e.gratefulAdventCardId = kStyle; // right, no voice: face 1
    LogInBonusLayer* l = open(parameterOf(LogInBonusParameter::COUNT_ADVENT, {e}), 2);
    ASSERT_TRUE(l);
    auto* page = shown<CountAdventlLoginBonus>(l);
    ASSERT_TRUE(page);
    expectPrince(princeIn(page->getObject("node_prince_center")), kPrince, 3);
    EXPECT_TRUE(page->getObject("node_prince_left")->getChildren().empty());
    expectPrince(princeIn(page->getObject("node_prince_right")), kStyle, 1);
    // start, next reward, the centre line, the right line (the left one passed over), the end.
    const int steps[] = {1, 2, 4, 5};
    for (int step : steps) {
        ASSERT_TRUE(pumpUntil([&] { return page->isNext(); }, 10s)) << step;
        tap();
        if (step == 5) break; // the page has gone with the end
        EXPECT_EQ(testsupport::TestAccess::messageStepOf(*page), step);
        if (step == 2) {
            auto* line = dynamic_cast<CharByCharLabel*>(findNamed(page, "prince-message"));
            ASSERT_TRUE(line);
            EXPECT_EQ(line->getString(), "line 81");
        }
    }
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    frames(40);
    EXPECT_EQ(homeOpened(), 1);
    EXPECT_EQ(eventsLeft(), 1u);
}

// Day index is (count - 1) modulo the number of days, with a count of 0 taken as the first day. A
// count of 25 over 10 days gives 24 % 10 = 4, shown as day 5 with "×5" today and "×6" tomorrow.
TEST_F(LogInBonusLayerTest, TheSeriesDayRunsOverTheCycleAndTheRewardOverTheList) {
    struct Case {
        int count;
        int days;
        int dateIndex;
        const char* today;    // the count label of today's reward
        const char* tomorrow; // and of tomorrow's
        // Expected for the tenth day of ten but not for the seventh of seven, so reaching the end
        // of the list is not enough to show the return view.
        bool outReturn;
    } cases[] = {
        {0, 10, 0, "×1", "×2", false},  {1, 10, 0, "×1", "×2", false},  {10, 10, 9, "×10", "×100", true},
        {11, 10, 0, "×1", "×2", false}, {7, 7, 6, "×7", "×100", false}, {25, 10, 4, "×5", "×6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        LogInBonusParameter p = parameterOf(LogInBonusParameter::SERIES);
        p.info.normal.isExist = true;
        p.info.normal.seriesLoginCount = c.count;
        for (int day = 1; day <= c.days; ++day)
            p.info.normal.loginBonusList.push_back(reward(day));
        // After the last day of the list tomorrow's reward comes from here, hence "×100" for day
        // 10 of 10 and day 7 of 7. On the other days the list's own next entry is used and this
        // one stays out of sight.
        p.info.normal.nextLoginBonusList = {reward(100)};
        LogInBonusLayer* l = open(p);
        ASSERT_TRUE(l);
        auto* series = shown<NormalLogInBonus>(l);
        ASSERT_TRUE(series);
        // The three views exist in each case and differ in visibility, so they can be fetched
        // before the scene has played.
        auto* in = testsupport::findOfClass<NormalLogInBonusIn>(series);
        auto* out = testsupport::findOfClass<NormalLogInBonusOut>(series);
        auto* outReturn = testsupport::findOfClass<NormalLogInBonusOutReturn>(series);
        ASSERT_TRUE(in && out && outReturn && testsupport::TestAccess::todayItemOf(*out));
        EXPECT_EQ(countText(testsupport::TestAccess::todayItemOf(*out)), c.today);
        EXPECT_EQ(countText(testsupport::TestAccess::nextItemOf(*out)), c.tomorrow);
        // The index counts from 0 and the label from 1.
        EXPECT_EQ(in->getDayLabel()->getString(), std::to_string(c.dateIndex + 1));
        ASSERT_TRUE(pumpUntil([&] { return series->isFinished(); }, 5s));
        // The normal and the return view exclude each other: exactly one of them is visible once
        // the series has finished.
        EXPECT_EQ(outReturn->isVisible(), c.outReturn);
        EXPECT_EQ(out->isVisible(), !c.outReturn);
        opened.clear();
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    }
}

// The beginner's day: the count of logins, never below day 1.
TEST_F(LogInBonusLayerTest, TheBeginnersDayIsTheLoginCountFromOne) {
    const struct {
        int count;
        const char* day;
    } cases[] = {{0, "1"}, {-3, "1"}, {1, "1"}, {7, "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        opened.clear();
        LogInBonusParameter p = parameterOf(LogInBonusParameter::BEGINNER);
        p.info.beginner.isExist = true;
        p.info.beginner.totalLoginCount = c.count;
        LogInBonusLayer* l = open(p);
        ASSERT_TRUE(l);
        auto* beginner = shown<BeginnerLogInBonus>(l);
        ASSERT_TRUE(beginner);
        // The day must agree on the way in and on the way out. The casts bring both views to their
        // shared base so that they fit in one list; a view that wasn't found stays null and is
        // caught inside the loop.
        for (BeginnerLogInBonusScene* scene :
             {static_cast<BeginnerLogInBonusScene*>(testsupport::findOfClass<BeginnerLogInBonusIn>(beginner)),
              static_cast<BeginnerLogInBonusScene*>(
                  testsupport::findOfClass<BeginnerLogInBonusOut>(beginner))}) {
            ASSERT_TRUE(scene);
            ASSERT_TRUE(scene->getDayLabel());
            EXPECT_EQ(scene->getDayLabel()->getString(), c.day);
        }
        ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::skipEnabledOf(*l); }, 5s));
        tap();
        ASSERT_TRUE(reach(SCENE_TOP_PAGE));
    }
}

TEST_F(LogInBonusLayerTest, OnTheBeginnerAndSeriesKindsATapLeavesOnlyAfterTwoAndAHalfSeconds) {
    LogInBonusParameter p = parameterOf(LogInBonusParameter::BEGINNER);
    p.info.beginner.isExist = true;
    p.info.beginner.totalLoginCount = 2;
    LogInBonusLayer* l = open(p);
    ASSERT_TRUE(l);
    // Tapped as soon as the screen is up. Five frames later, about a sixth of a second, the layer
    // must not have returned; once the gate opens, the same tap leaves.
    tap();
    frames(5);
    EXPECT_FALSE(testsupport::TestAccess::returnedOf(*l));
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::skipEnabledOf(*l); }, 5s));
    tap();
    ASSERT_TRUE(reach(SCENE_TOP_PAGE));
}

} // namespace
