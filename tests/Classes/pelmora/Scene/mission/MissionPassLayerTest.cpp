// The mission pass: its rows from the two tracks (frames, progress line, the next level),
// the season's end, a single receive that marks only what the server says it gave, and a
// receive all that takes every receivable reward.
#include "Classes/pelmora/Scene/mission/MissionPassLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "Classes/pelmora/Scene/mission/MissionPassRows.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/mission/MissionPassCell.h"
#include "Classes/pelmora/parts/mission/MissionPassItem.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Builds one track as a JSON array from (reward id, status) pairs, in the order given. For {{1,
// 2}, {2, 1}} the result holds id 1 with status 2, then id 2 with status 1. An empty list gives
// "[]", which is still a valid track.
std::string track(const std::vector<std::pair<int, int>>& rewards) {
    std::string out = "[";
    // The comma goes before each entry but the first, so the array never ends in a stray comma
    // that would break the JSON.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        out += (i ? "," : "") + std::string(R"({"missionPassRewardId":)") + std::to_string(rewards[i].first) +
               R"(,"missionPassRewardStatus":)" + std::to_string(rewards[i].second) + "}";
    return out + "]";
}

// Wraps two finished tracks in a reply of the pass's top request. Both strings are pasted in as
// they are, so each must already be a JSON array. The group id 1 has to match the rows that
// reward() stores, and a later test finds the total by its text "250", so that number must stay
// the first "250" in the string.
std::string topReply(const std::string& normal, const std::string& premium, int passType = 0) {
    return R"({"status":0,"result":{"missionPassRewardGroupId":1,"totalMissionPoint":250,"missionPassRewardType":)" +
           std::to_string(passType) + R"(,"missionPassRewardDto":{"normalRewardList":)" + normal +
           R"(,"premiumRewardList":)" + premium + "}}}";
}

// Stores one master row for a reward. Type 0 is used for the normal track and type 1 for the
// premium track. The points set here decide the row order, since the reply carries ids and
// statuses but no points per reward.
void reward(std::int64_t id, int type, int points) {
    MMissionPassReward row;
    row.missionPassRewardGroupId = 1;
    row.missionPassRewardId = id;
    row.missionPassRewardType = type;
    row.needPoint = points;
    row.gameObjectType = 2;
    row.objectId = 1;
    row.objectCount = 1;
    MMissionPassRewardDao::updateEntity(row);
}

TEST(MissionPassLayerRules, RowsFromTheTwoTracks) {
    // The reward table is shared by the whole program, so it is emptied before the test fills it
    // and again at the end. Rows left behind would reach the next test.
    MMissionPassRewardDao::destroyInstance();
    // Normal ids 1 to 3 and premium ids 11 to 13 pair up at 100, 200 and 300 points.
    for (int i = 1; i <= 3; ++i) {
        reward(i, 0, i * 100);
        reward(10 + i, 1, i * 100);
    }
    auto pass = engine::RefPtr<ConfigMissionPass>(ConfigMissionPass::create());
    // Out of order in the reply: the rows go by points.
    pass->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        topReply(track({{3, 0}, {1, 2}, {2, 1}}), track({{13, 0}, {11, 1}, {12, 0}})).c_str()));
    // Filled by buildRows. Sorted by points, the normal statuses read 2, 1, 0, so the last
    // receivable row is at index 1, the one with reward id 2.
    int lastReceivable = 0;
    const auto rows = missionpassrows::buildRows(*pass, lastReceivable);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].normalRewardId, 1);
    EXPECT_EQ(rows[2].normalRewardId, 3);
    EXPECT_EQ(lastReceivable, 1);
    // The first, middle and last of three rows take frames 0, 1 and 2. A list of a single row
    // takes frame 0, as checked further down.
    EXPECT_EQ((std::vector<int>{rows[0].framePosition, rows[1].framePosition, rows[2].framePosition}),
              (std::vector<int>{0, 1, 2}));
    // The first row has line state 0 whatever its status. After it, status 1 on id 2 gives 2 for
    // reached, and status 0 on id 3 gives 1 for not reached.
    EXPECT_EQ((std::vector<int>{rows[0].passLineState, rows[1].passLineState, rows[2].passLineState}),
              (std::vector<int>{0, 2, 1}));
    // The total of 250 points lies between the rows at 200 and 300, and the row at 300 is also the
    // first with status 0, so index 2 alone is marked as next.
    EXPECT_EQ((std::vector<bool>{rows[0].isNext, rows[1].isNext, rows[2].isNext}),
              (std::vector<bool>{false, false, true}));

    // One normal reward against two premium ones cannot be paired row by row, so no rows come back
    // at all instead of a partly filled list. The same pass object is set up again, so this also
    // shows that the three earlier rewards do not linger.
    pass->setup(CCJSONConverter::getInstance()->dictionaryFrom(
        topReply(track({{1, 1}}), track({{11, 1}, {12, 0}})).c_str()));
    EXPECT_TRUE(missionpassrows::buildRows(*pass, lastReceivable).empty());
    pass->setup(
        CCJSONConverter::getInstance()->dictionaryFrom(topReply(track({{1, 1}}), track({{11, 1}})).c_str()));
    const auto one = missionpassrows::buildRows(*pass, lastReceivable);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].framePosition, 0);
    EXPECT_EQ(one[0].passLineState, 0);
    MMissionPassRewardDao::destroyInstance();
}

// The end is the first day of the following month at 00:00, plus the boundary in minutes, less one
// minute. For December 2027 and 240 this is 2028-01-01 04:00 less a minute, so 03:59. With a
// boundary of 0 the result falls back into the starting month.
TEST(MissionPassLayerRules, TheSeasonEndsAtTheNextMonthsBoundaryLessAMinute) {
    EXPECT_EQ(missionpassrows::seasonEndText(2027, 12, 0), "2027-12-31 23:59");
    EXPECT_EQ(missionpassrows::seasonEndText(2027, 12, 240), "2028-01-01 03:59");
    EXPECT_EQ(missionpassrows::seasonEndText(2027, 1, 60), "2027-02-01 00:59");
    // The app-config value is kept at the 32-bit limit: the minute less must not overflow.
    EXPECT_FALSE(missionpassrows::seasonEndText(2027, 1, std::numeric_limits<int>::min()).empty());
}

// The progress line: reached only for a received or receivable normal reward; a status the
// screen does not know draws the line not reached.
TEST(MissionPassLayerRules, TheLineIsReachedOnlyForAReachedNormalReward) {
    MMissionPassRewardDao::destroyInstance();
    // Pairs the status of the second normal reward with the line state expected for it. Statuses 1
    // and 2 count as reached and give 2. Status 0 and the unknown 3 and -1 give 1.
    struct Case {
        int status;
        int line;
    } cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 1}, {-1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Two rows are needed because the first row's line state is 0 for any status; only the
        // second can show the difference. Its premium partner stays at status 0 throughout, so a
        // reached line can come only from the normal reward.
        for (int i = 1; i <= 2; ++i) {
            reward(i, 0, i * 100);
            reward(10 + i, 1, i * 100);
        }
        auto pass = engine::RefPtr<ConfigMissionPass>(ConfigMissionPass::create());
        pass->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            topReply(track({{1, 2}, {2, c.status}}), track({{11, 0}, {12, 0}})).c_str()));
        int lastReceivable = 0;
        const auto rows = missionpassrows::buildRows(*pass, lastReceivable);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].passLineState, c.line);
    }
    MMissionPassRewardDao::destroyInstance();
}

// The start year is master text and the boundary an app setting: years the calendar cannot
// read give no end, and the boundary's extremes cannot wrap.
TEST(MissionPassLayerRules, ASeasonOutsideTheCalendarHasNoEnd) {
    // The largest int as a year would overflow if one were added for the month after December.
    // Year 9999 with month 12 is still shown: its following month starts in year 10000, but the
    // minute taken off brings the end back to 9999-12-31 23:59. The extreme boundaries move the
    // date by roughly 4083 years either way and must still give a text.
    const struct {
        int year, month, boundary;
        bool shown;
    } cases[] = {
        {2147483647, 12, 0, false},
        {10000, 1, 0, false},
        {1969, 12, 0, false},
        {2027, 13, 0, false},
        {2027, 0, 0, false},
        {9999, 12, 0, true},
        {2027, 6, std::numeric_limits<int>::min(), true},
        {2027, 6, std::numeric_limits<int>::max(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " " << c.boundary);
        // Checks just whether there is a text, not its wording, since the extreme boundaries are
        // there to prove that a date is still formed.
        EXPECT_EQ(!missionpassrows::seasonEndText(c.year, c.month, c.boundary).empty(), c.shown);
    }
}

// Runs the real pass screen in a scene against the fixture server. A test sets its replies first,
// then calls open(), then presses items and reads the statuses back from the drawn cells. A test
// that removes the screen itself must set the layer pointer to null, as TearDown removes whatever
// is still set.
class MissionPassLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        // The stored flag gets a fixed value before each test, so a run does not depend on what an
        // earlier one left in the user defaults.
        engine::UserDefault::getInstance()->setBoolForKey("pelmora:show_mission_pass_help_popup", false);
        for (int i = 1; i <= 2; ++i) {
            reward(i, 0, i * 100);
            reward(10 + i, 1, i * 100);
        }
        // The default state is two rows whose normal rewards can be received, with the premium
        // ones not reached and no premium pass. Tests that need another state replace this reply
        // before open().
        server->setReply("mission/pass/top", topReply(track({{1, 1}, {2, 1}}), track({{11, 0}, {12, 0}})));
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        // One frame runs after the removal and before the reward table goes, so the screen's
        // leaving is worked through while its data still exists.
        engine::Director::getInstance()->mainLoop();
        MMissionPassRewardDao::destroyInstance();
        ScreenRequestTest::TearDown();
    }
    // Loads the screen, adds it to the running scene and waits until the top reply has given it
    // rows. A layout that yields another type returns null. Running out the 5 seconds is not
    // reported here; it shows up later as a wrong list of statuses.
    MissionPassLayer* open() {
        layer = dynamic_cast<MissionPassLayer*>(PartsBase::loadUI(MissionPassLayer::kLayout));
        if (!layer) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        frames(2);
        pumpUntil([&] { return layer->numberOfCellsInTableView(nullptr) > 0; }, 5s);
        frames(15);
        return layer;
    }
    MissionPassItem* normalItem(ssize_t row) { return rewardItem(row, "normal_reward"); }
    // Walks from the table to the row's cell, to the pass cell kept under kCellTag, and then to
    // the named reward inside it. Each step can fail, for example when the table has no cell for
    // that row, and then the result is null, so callers check it before use.
    MissionPassItem* rewardItem(ssize_t row, const char* member) {
        auto* table = dynamic_cast<PelmoraTableView*>(NodeUtilityFind(layer, "missionPassList"));
        if (!table) return nullptr;
        engine::TableViewCell* cell = table->cellAtIndex(row);
        auto* passCell =
            cell ? dynamic_cast<MissionPassCell*>(cell->getChildByTag(MissionPassLayer::kCellTag)) : nullptr;
        return passCell ? dynamic_cast<MissionPassItem*>(passCell->getObject(member)) : nullptr;
    }
    // Searches depth first, a node before its children, and returns the first match. With two
    // nodes of the same name, the one met earlier wins.
    static engine::Node* NodeUtilityFind(engine::Node* node, const std::string& name) {
        if (!node) return nullptr;
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = NodeUtilityFind(child, name)) return found;
        return nullptr;
    }
    // Sends the touch as the reward's own button would, then waits for requests to finish and for
    // a few frames to draw the result. A null item fails the test but returns from this helper
    // alone, so the caller's next lines still run.
    void press(MissionPassItem* item) {
        ASSERT_NE(item, nullptr);
        item->btnEvent(item->getObject("btn_reward"), PartsBase::kTouchUpInside);
        waitIdle();
        frames(5);
    }
    // The statuses the rows show on a track.
    std::vector<int> statuses(const char* member = "normal_reward") {
        std::vector<int> out;
        for (ssize_t i = 0; i < layer->numberOfCellsInTableView(nullptr); ++i) {
            MissionPassItem* item = rewardItem(i, member);
            // A missing item is written as -100, a value the tests never expect. The list keeps
            // one entry per row, and a comparison fails with a readable difference instead of a
            // null access.
            out.push_back(item ? item->getStatus() : -100);
        }
        return out;
    }
    std::vector<int> normalStatuses() { return statuses(); }
    // Two separate states of the screen: connecting is set while a receive is on its way, busy
    // blocks the buttons. The tests check them apart because a press that sends nothing must not
    // leave busy set.
    bool connecting() const { return testsupport::TestAccess::connectingOf(*layer); }
    bool busy() const { return testsupport::TestAccess::busyOf(*layer); }

    MissionPassLayer* layer = nullptr; // the running scene holds it
};

TEST_F(MissionPassLayerTest, ASingleReceiveMarksOnlyTheIdsTheServerGave) {
    server->setReply("mission/pass/receive", R"({"status":0,"result":{"missionPassRewardIdList":[]}})");
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(normalStatuses(), (std::vector<int>{1, 1}));
    press(normalItem(0));
    // Shows that the request really went out. Without this the unchanged statuses below would also
    // pass if the press had done nothing.
    EXPECT_EQ(server->requests().back().apiPath, "mission/pass/receive");
    EXPECT_EQ(normalStatuses(), (std::vector<int>{1, 1})); // nothing was given
    EXPECT_FALSE(connecting());
}

// A receive all takes every receivable reward, whatever ids its reply lists, premium ones only
// with the premium pass; the last row's final rewards and clear mark follow.
TEST_F(MissionPassLayerTest, AReceiveAllTakesEveryReceivableReward) {
    // The normal rewards end as received in both cases. The premium ones stay at status 1 with
    // pass type 0 and change to 2 with pass type 1.
    struct Case {
        int passType;
        std::vector<int> premium;
        int finalPremium;
    } cases[] = {{0, {1, 1}, 1}, {1, {2, 2}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passType);
        server->setReply("mission/pass/top",
                         topReply(track({{1, 1}, {2, 1}}), track({{11, 1}, {12, 1}}), c.passType));
        // The reply lists id 2 alone, yet the row of id 1 is expected to change as well. This
        // tells a receive all from a single receive, which goes by the listed ids.
        server->setReply("mission/pass/receiveAll",
                         R"({"status":0,"result":{"missionPassRewardIdList":["2"]}})");
        ASSERT_NE(open(), nullptr);
        // These two items belong to the screen itself, not to a list row, so they can go stale
        // even when the list is redrawn. The status of 1 asserted before the press makes the later
        // 2 a real change.
        auto* finalNormal = dynamic_cast<MissionPassItem*>(layer->getObject("final_normal_reward"));
        auto* finalPremium = dynamic_cast<MissionPassItem*>(layer->getObject("final_premium_reward"));
        ASSERT_NE(finalNormal, nullptr);
        ASSERT_NE(finalPremium, nullptr);
        ASSERT_EQ(finalNormal->getStatus(), 1);
        layer->onClickedReceiveAllButton(nullptr, 32);
        // The confirmation needs some frames before it is looked up by name. The request is sent
        // from its next button, not from the first press.
        frames(15);
        auto* confirm = dynamic_cast<CommonDoubleButtonPopup*>(
            layer->getChildByName("pelmora-mission-receive-all-popup"));
        ASSERT_NE(confirm, nullptr);
        confirm->onClickedNextButton(nullptr, 32);
        waitIdle();
        frames(5);
        EXPECT_EQ(normalStatuses(), (std::vector<int>{2, 2}));
        EXPECT_EQ(statuses("premium_reward"), c.premium);
        EXPECT_EQ(finalNormal->getStatus(), 2);
        EXPECT_EQ(finalPremium->getStatus(), c.finalPremium);
        auto* all = dynamic_cast<engine::ControlButton*>(layer->getObject("btnReceiveAll"));
        ASSERT_NE(all, nullptr);
        // With pass type 0 two premium rewards still have status 1 here, yet the button must be
        // off, because they cannot be taken without the pass.
        EXPECT_FALSE(all->isEnabled());
        layer->removeFromParent();
        layer = nullptr;
        engine::Director::getInstance()->mainLoop();
    }
}

// A second reward pressed while a receive is on its way sends nothing and leaves the other
// buttons working.
TEST_F(MissionPassLayerTest, ASecondPressWhileReceivingLeavesTheButtonsFree) {
    // The delay holds the first receive open long enough for the second press to arrive during it.
    // The assertion on connecting() proves that the two overlap.
    fixture::Fault slow;
    slow.delay = 800ms;
    server->setFault("mission/pass/receive", slow);
    server->setReply("mission/pass/receive", R"({"status":0,"result":{"missionPassRewardIdList":["1"]}})");
    ASSERT_NE(open(), nullptr);
    MissionPassItem* first = normalItem(0);
    MissionPassItem* second = normalItem(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->btnEvent(first->getObject("btn_reward"), PartsBase::kTouchUpInside);
    ASSERT_TRUE(connecting());
    second->btnEvent(second->getObject("btn_reward"), PartsBase::kTouchUpInside);
    // Read before waitIdle(), while the first receive is still running. Checked only afterwards, a
    // busy state that the first reply happened to clear would go unnoticed.
    EXPECT_FALSE(busy()) << "no popup or reply will clear it";
    waitIdle();
    frames(5);
    std::size_t receives = 0;
    for (const auto& request : server->requests())
        receives += request.apiPath == "mission/pass/receive";
    EXPECT_EQ(receives, 1u);
    EXPECT_FALSE(busy());
    EXPECT_EQ(normalStatuses(), (std::vector<int>{2, 1}));
}

// A banner gone from the table since it was drawn runs nothing and leaves the buttons free.
TEST_F(MissionPassLayerTest, ABannerGoneFromTheTableLeavesTheButtonsFree) {
    ASSERT_NE(open(), nullptr);
    // Emptied after the screen has drawn itself, so the click looks up a banner that is no longer
    // there.
    MBannerDao::destroyInstance();
    layer->onClickedBanner(nullptr, PartsBase::kTouchUpInside);
    EXPECT_FALSE(busy());
    MissionPassItem* first = normalItem(0);
    ASSERT_NE(first, nullptr);
    first->btnEvent(first->getObject("btn_reward"), PartsBase::kTouchUpInside);
    EXPECT_TRUE(connecting()) << "a reward may still be received";
}

// The screen shown again with tracks that cannot be paired keeps the rows it drew; the rest
// of the reply is still drawn.
TEST_F(MissionPassLayerTest, TracksThatCannotBePairedKeepTheRowsAsTheyWere) {
    // Each second reply has tracks that give no rows, either because both are empty or because
    // their lengths differ. The first reply of each round is a good one, so there are drawn rows
    // to keep.
    const struct {
        const char* what;
        std::string normal, premium;
    } cases[] = {
        {"both empty", "[]", "[]"},
        {"no normal track", "[]", track({{11, 1}})},
        {"of different lengths", track({{1, 2}}), track({{11, 0}, {12, 0}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply("mission/pass/top", topReply(track({{1, 1}, {2, 1}}), track({{11, 0}, {12, 0}})));
        ASSERT_NE(open(), nullptr);
        ASSERT_EQ(normalStatuses(), (std::vector<int>{1, 1}));
        std::string again = topReply(c.normal, c.premium);
        // The new total marks the second reply. Once the label reads 777pt that reply has been
        // handled, and only then does it mean something that the rows are unchanged.
        again.replace(again.find("250"), 3, "777");
        server->setReply("mission/pass/top", again);
        // Removing the screen drops the scene's hold on it. This reference keeps it alive until it
        // is added again, which makes it ask for the top data a second time.
        engine::RefPtr<MissionPassLayer> keep(layer);
        layer->removeFromParent();
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        auto* total = dynamic_cast<engine::Label*>(layer->getObject("total_mission_point_text"));
        ASSERT_NE(total, nullptr);
        pumpUntil([&] { return total->getString() == "777pt"; }, 5s);
        EXPECT_EQ(total->getString(), "777pt");
        EXPECT_EQ(normalStatuses(), (std::vector<int>{1, 1}));
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// A pressed reward that cannot be received opens a popup and sends nothing: a premium one
// without the pass offers the pass whatever its status; with the pass, or on the normal
// track, one not receivable tells why. The back key closes it and frees the buttons.
TEST_F(MissionPassLayerTest, ARewardThatCannotBeReceivedOpensItsPopupAndSendsNothing) {
    // Each case names the text expected in the popup: 10435 offers the pass, 10431 belongs to a
    // reward not reached, 10432 to one already received. The first two cases differ in status
    // alone, so without the pass the status makes no difference.
    const struct {
        const char* what;
        int passType;
        const char* member;
        int status;
        const char* text;
    } cases[] = {
        {"premium, receivable, no pass", 0, "premium_reward", 1, "10435"},
        {"premium, received, no pass", 0, "premium_reward", 2, "10435"},
        {"premium, not reached, pass", 1, "premium_reward", 0, "10431"},
        {"normal, received", 1, "normal_reward", 2, "10432"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply("mission/pass/top", topReply(track({{1, c.status}, {2, 0}}),
                                                      track({{11, c.status}, {12, 0}}), c.passType));
        ASSERT_NE(open(), nullptr);
        // Counted after open(), so the top request is already included and any growth comes from
        // the press.
        const std::size_t sent = server->requests().size();
        press(rewardItem(0, c.member));
        EXPECT_EQ(server->requests().size(), sent);
        // Held: the closed popup leaves the screen.
        engine::RefPtr<PelmoraPopupBase> popup(layer->getCurrentPopup());
        ASSERT_TRUE(popup);
        const std::vector<std::string> texts = popup->getTexts();
        const std::string expected = CCINIParserManager::getInstance()->getCNLang(c.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
        layer->keyBackClicked(nullptr);
        frames(15);
        EXPECT_FALSE(popup->isOpen());
        EXPECT_FALSE(busy());
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The received popup goes first on the back key, with the OK cue; the next press leaves.
TEST_F(MissionPassLayerTest, TheBackKeyTakesTheReceivedPopupBeforeLeaving) {
    server->setReply("mission/pass/receive", R"({"status":0,"result":{"missionPassRewardIdList":["1"]}})");
    ASSERT_NE(open(), nullptr);
    press(normalItem(0));
    ASSERT_NE(layer->getChildByName(MissionPassLayer::kReceivedPopupName), nullptr);
    EXPECT_EQ(normalStatuses(), (std::vector<int>{2, 1}));
    layer->keyBackClicked(nullptr);
    // Looked up with no frames in between: the received popup is gone as soon as the key is
    // handled, and no scene change has been asked for yet.
    EXPECT_EQ(layer->getChildByName(MissionPassLayer::kReceivedPopupName), nullptr);
    EXPECT_TRUE(manager->types.empty());
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(manager->types, (std::vector<int>{200}));
}

// A single receive reloads the list where the player had scrolled it.
TEST_F(MissionPassLayerTest, AReceiveKeepsTheListWhereItWasScrolled) {
    std::vector<std::pair<int, int>> normal, premium;
    for (int i = 1; i <= 12; ++i) {
        reward(i, 0, i * 100);
        // Premium ids start at 101 here. With 10 + i, as in the smaller tests, normal rewards 11
        // and 12 would share their ids with premium ones.
        reward(100 + i, 1, i * 100);
        normal.push_back({i, 1});
        premium.push_back({100 + i, 0});
    }
    server->setReply("mission/pass/top", topReply(track(normal), track(premium)));
    server->setReply("mission/pass/receive", R"({"status":0,"result":{"missionPassRewardIdList":["3"]}})");
    ASSERT_NE(open(), nullptr);
    auto* table = dynamic_cast<PelmoraTableView*>(NodeUtilityFind(layer, "missionPassList"));
    ASSERT_NE(table, nullptr);
    // The smallest offset shows the top of the list, and adding to it scrolls down. Two row
    // heights more bring row 2 to the top of the view, so it has a cell that can be pressed. The
    // assertion makes sure there are more than three rows of travel, so this offset is within
    // range.
    const float top = table->minContainerOffset().y;
    ASSERT_LT(top, -3 * MissionPassLayer::kRowHeight) << "the list must scroll";
    const float scrolled = top + 2 * MissionPassLayer::kRowHeight;
    table->setContentOffset(engine::Vec2(0, scrolled), false);
    press(normalItem(2));
    EXPECT_EQ(normalStatuses()[2], 2);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, scrolled);
}

TEST_F(MissionPassLayerTest, TheHelpPopupSitsAboveEverySibling) {
    ASSERT_NE(open(), nullptr);
    // The popup may already be open when the screen comes up, so the button is pressed only if it
    // is missing.
    if (!layer->getChildByName("pelmora-mission-help-popup"))
        layer->onClickedHelpButton(nullptr, PartsBase::kTouchUpInside);
    frames(5);
    engine::Node* help = layer->getChildByName("pelmora-mission-help-popup");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLocalZOrder(), InformationPopup::getDefaultZOrder());
    for (engine::Node* child : layer->getChildren()) {
        if (child == help) continue;
        // The order must be strictly lower. A sibling with an equal order could still be drawn
        // over the popup if it were added later.
        EXPECT_LT(child->getLocalZOrder(), help->getLocalZOrder()) << child->getName();
    }
}

} // namespace
