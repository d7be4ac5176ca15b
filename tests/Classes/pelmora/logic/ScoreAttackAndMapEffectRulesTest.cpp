// The score of score-attack plays, the badge progress of groups and area groups, and the
// order of map detail effects.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/QuestMapDetailLogic.h"
#include "Classes/pelmora/logic/ScoreAttackLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/LanguageLines.h"

namespace {

constexpr std::int64_t kAccount = 100001;

// Runs the rules against rows put straight into the DAO singletons. Those outlive a test, so
// TearDown drops the tables filled here before the base fixture takes down its own state.
class ScoreAttackRulesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Status rows below carry this account id, so it has to be the current one for the logic
        // to find them as the player's.
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
    }
    void TearDown() override {
        MQuestGroupDao::destroyInstance();
        MAreaDao::destroyInstance();
        MQuestGroupBadgeDao::destroyInstance();
        TQuestGroupBadgeStatusDao::destroyInstance();
        TAreaGroupStatusDao::destroyInstance();
        MDetailMapEffectDao::destroyInstance();
        CoreTest::TearDown();
    }
    // Adds a badge to a group and, unless status is negative, the player's status row for it. The
    // default of -1 therefore gives a badge the player has no row for, which differs from a row
    // with status 0.
    static void badge(int id, std::int64_t groupId, int status = -1) {
        MQuestGroupBadge b;
        b.questGroupBadgeId = id;
        b.questGroupId = groupId;
        MQuestGroupBadgeDao::updateEntity(b);
        if (status < 0) return;
        TQuestGroupBadgeStatus s;
        s.accountId = kAccount;
        s.questGroupBadgeId = id;
        s.status = status;
        TQuestGroupBadgeStatusDao::updateEntity(s);
    }
};

// Damage up to the hit points counts in full and the excess at a tenth, rounded down: 250 against
// 100 gives 100 + 150 / 10 = 115, while 109 gives 100 + 9 / 10 = 100.
TEST_F(ScoreAttackRulesTest, HitAndPlayScores) {
    struct Hit {
        int damage;
        int hp;
        int score;
    } hits[] = {{250, 100, 115}, {100, 100, 100}, {50, 100, 50}, {109, 100, 100}};
    for (const Hit& h : hits)
        EXPECT_EQ(ScoreAttackLogic::calcScore(h.damage, h.hp), h.score) << h.damage << "/" << h.hp;
    // Zero turns must still give a finite total, and a zero sum stays zero whatever the other
    // values are.
    struct Play {
        std::int64_t sum;
        int stages;
        int turns;
        int maxDamage;
        std::int64_t total;
    } plays[] = {
        {1000, 3, 3, 100, 2000}, {1000, 3, 6, 10000, 1227}, {1000, 3, 0, 1, 28000}, {0, 3, 3, 100, 0}};
    for (const Play& p : plays)
        EXPECT_EQ(ScoreAttackLogic::calcTotalScore(p.sum, p.stages, p.turns, p.maxDamage), p.total)
            << p.sum << "/" << p.stages << "/" << p.turns << "/" << p.maxDamage;

    MQuestGroup g;
    g.questGroupId = 5;
    g.compType = 6;
    MQuestGroupDao::updateEntity(g);
    // The argument is a group id, not a comp type: group 5 has the type, while no group with id 6
    // exists, so that lookup is false.
    EXPECT_TRUE(ScoreAttackLogic::isScoreAttackMode(5));
    EXPECT_FALSE(ScoreAttackLogic::isScoreAttackMode(6));
}

TEST_F(ScoreAttackRulesTest, BadgeProgressIsCappedPerGroupButNotPerAreaGroup) {
    // Ids 1 to 4 get the statuses 2, 1, 2 and 0, and id 5 gets none. Both 1 and 2 count as won.
    for (int id = 1; id <= 5; ++id)
        badge(id, 10, id <= 4 ? (id == 4 ? 0 : id % 2 + 1) : -1); // three won, one open, one without status
    // Starting from -1 shows that the call writes both outputs.
    int won = -1, total = -1;
    ScoreAttackLogic::getBadgeProgress(won, total, 10);
    EXPECT_EQ(won, 3);
    EXPECT_EQ(total, 3);
    // Five badges exist but the group's total stops at 3, so three wins clear it even with badges
    // 4 and 5 still open.
    EXPECT_TRUE(ScoreAttackLogic::isAllCleared(10));
    ScoreAttackLogic::getBadgeProgress(won, total, 11);
    EXPECT_EQ(total, 0);
    // A group without badges has 0 of 0, which does not count as cleared.
    EXPECT_FALSE(ScoreAttackLogic::isAllCleared(11));

    badge(6, 20);
    // The area group's total is reached through its areas and their quest groups: area 100 holds
    // group 10 with five badges, area 101 holds group 20 with one, so the uncapped total is 5 + 1
    // = 6.
    for (auto [areaId, groupId] : {std::pair<std::int64_t, std::int64_t>{100, 10}, {101, 20}}) {
        MArea a;
        a.areaId = areaId;
        a.areaGroupId = 7;
        MAreaDao::updateEntity(a);
        MQuestGroup g;
        g.questGroupId = groupId;
        g.areaId = areaId;
        MQuestGroupDao::updateEntity(g);
    }
    TAreaGroupStatus status;
    status.accountId = kAccount;
    status.areaGroupId = 7;
    // Deliberately differs from the three badges won above, so the check can tell this stored
    // count from one recounted out of the badge rows.
    status.ownBadgeCount = 2;
    TAreaGroupStatusDao::updateEntity(status);
    int owned = -1;
    ScoreAttackLogic::getAreaBadgeProgress(owned, total, 7);
    EXPECT_EQ(owned, 2) << "the server's count";
    EXPECT_EQ(total, 6);
}

// A badge's condition text by its type, the count with thousands separators; any other type
// or a missing badge leaves both texts empty.
TEST_F(ScoreAttackRulesTest, ABadgesConditionTextFollowsItsType) {
    writeFile(testsupport::kLanguageFile, "01723=Clear it\n01724=Score over\n");
    // Drops a parser that may already exist, so the texts are looked up in the file just written.
    CCINIParserManager::destroyInstance();
    for (auto [id, type, count] : {std::tuple{1, 1, 0LL}, {2, 2, 1500000LL}, {3, 7, 5LL}}) {
        MQuestGroupBadge b;
        b.questGroupBadgeId = id;
        b.clearConditionType = type;
        b.clearNeedCount = count;
        MQuestGroupBadgeDao::updateEntity(b);
    }
    const struct {
        int badgeId;
        const char* text;
        const char* count;
    } cases[] = {{1, "Clear it", ""}, {2, "Score over", "1,500,000"}, {3, "", ""}, {99, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badgeId);
        // Filled beforehand so that an output left untouched would show up as "old" instead of
        // empty.
        std::string text = "old", count = "old";
        ScoreAttackLogic::getConditionalText(text, count, c.badgeId);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(count, c.count);
    }
    // Keeps these two texts from reaching later tests through the singleton.
    CCINIParserManager::destroyInstance();
}

// An area's groups by their root sequence, equal ones in key order; the high score is the
// player's group row's, 0 without one.
TEST_F(ScoreAttackRulesTest, AnAreasGroupsComeBySequenceAndTheHighScoreFromThePlayersRow) {
    // Inserted out of order on purpose. Group 3 has sequence 1 and comes first, 5 and 7 share
    // sequence 2 and fall back to their ids, and 9 has the lowest sequence but belongs to area 2.
    for (auto [id, area, seq] : {std::tuple{7LL, 1LL, 2}, {3LL, 1LL, 1}, {5LL, 1LL, 2}, {9LL, 2LL, 0}}) {
        MQuestGroup g;
        g.questGroupId = id;
        g.areaId = area;
        g.questRootSeqNo = seq;
        MQuestGroupDao::updateEntity(g);
    }
    std::vector<std::int64_t> ids;
    for (const MQuestGroup& g : MQuestGroupCustomDao::selectByAreaId(1))
        ids.push_back(g.questGroupId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 5, 7}));
    EXPECT_TRUE(MQuestGroupCustomDao::selectByAreaId(4).empty());

    TQuestGroupStatus row;
    row.accountId = kAccount;
    row.questGroupId = 7;
    row.score = 4200;
    TQuestGroupStatusDao::updateEntity(row);
    EXPECT_EQ(ScoreAttackLogic::getHighScore(7), 4200);
    EXPECT_EQ(ScoreAttackLogic::getHighScore(5), 0);
    // The fixture's own TearDown does not list this table, so the test drops it here.
    TQuestGroupStatusDao::destroyInstance();
}

TEST_F(ScoreAttackRulesTest, MapEffectsComeByPriorityAndMatchTheirTimingAndQuest) {
    struct Effect {
        int id;
        int priority;
        int timing;
        std::int64_t quest;
    } effects[] = {{10, 1, 0, 0}, {11, 5, 0, 77}, {12, 5, 0, 0}, {13, 9, 7, 77}};
    for (const Effect& e : effects) {
        MDetailMapEffect row;
        row.detailMapEffectId = e.id;
        row.priority = e.priority;
        row.effectTiming = e.timing;
        row.triggerQuestId = e.quest;
        MDetailMapEffectDao::updateEntity(row);
    }
    auto ids = [](const std::vector<MDetailMapEffect>& rows) {
        std::vector<int> out;
        for (const MDetailMapEffect& r : rows)
            out.push_back(r.detailMapEffectId);
        return out;
    };
    EXPECT_EQ(ids(QuestMapDetailLogic::getQuestMapDetailEffectByEffectTiming(0)),
              (std::vector<int>{11, 12, 10}));
    // The quest id has to match exactly: row 12 with quest 0 is no wildcard, and row 13 names
    // quest 77 but fails on its timing.
    EXPECT_EQ(ids(QuestMapDetailLogic::getQuestMapDetailEffectByEffectTimingAndQuestId(0, 77)),
              (std::vector<int>{11}));
    EXPECT_TRUE(QuestMapDetailLogic::getQuestMapDetailEffectByEffectTiming(3).empty());
}

} // namespace
