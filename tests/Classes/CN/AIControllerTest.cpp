/*
 * Checks when automatic play is allowed, how long it thinks and which chain of pieces it picks
 * from a group. Settings, account and quest groups are fed in as rows of the data singletons, so
 * the cases reset those singletons before writing their own rows. Chains are checked against
 * hand-traced groups, and against checksums over pseudo-random boards whose generation must stay
 * exactly as it is. The remaining tests call the search's steps directly and bound its work on a
 * large group.
 */
#include "Classes/CN/AIController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "engine/base/Log.h"
#include "tests/support/TestAccess.h"

using Point = AIController::Point;
using Points = std::vector<Point>;

namespace {
// Pieces in one column are 2 apart in y and neighbouring columns are shifted by 1, so a piece has
// up to six neighbours. (0,2) touches (0,4), (0,0), (1,1) and (1,3), but neither (1,2) nor (2,2).
bool touching(const Point& a, const Point& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return (dx == 0 && (dy == 2 || dy == -2)) || ((dx == 1 || dx == -1) && (dy == 1 || dy == -1));
}

// A traceable chain: consecutive positions touch and none repeats.
template <class Chain> void expectChain(const Chain& chain) {
    // insert returns false in second when the position was already there, which is how a repeat
    // shows.
    std::set<std::pair<float, float>> seen;
    const Point* previous = nullptr;
    for (const Point& p : chain) {
        EXPECT_TRUE(seen.insert({p.x, p.y}).second) << p.x << "," << p.y << " twice";
        if (previous) {
            EXPECT_TRUE(touching(*previous, p))
                << previous->x << "," << previous->y << " to " << p.x << "," << p.y;
        }
        previous = &p;
    }
}

// A block of columns × rows pieces, column by column.
Points block(int columns, int rows) {
    Points out;
    // x % 2 lifts odd columns by 1: column 0 gets y 0, 2, 4 and column 1 gets 1, 3, 5. Both are
    // needed for the columns to touch.
    for (int x = 0; x < columns; ++x)
        for (int r = 0; r < rows; ++r)
            out.emplace_back(static_cast<float>(x), static_cast<float>(2 * r + x % 2));
    return out;
}
} // namespace

// Every test starts with a fresh controller and removes its data rows afterwards, so no setting,
// account or quest group carries over into the next test.
class AIControllerTest : public ::testing::Test {
protected:
    void SetUp() override { AIController::destroyInstance(); }
    void TearDown() override {
        AIController::destroyInstance();
        MAppConfigDao::destroyInstance();
        TAccountDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
    }
    // A setting counts as absent until this is called, which the tests treat differently from a
    // setting with a value.
    static void setting(const std::string& name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    static void account(std::int64_t registerStatus, int level) {
        TAccount row;
        row.accountId = 42;
        row.registerStatus = registerStatus;
        row.lv = level;
        TAccountDao::updateEntity(row);
    }
    static void questGroup(std::int64_t id, int type) {
        MQuestGroup row;
        row.questGroupId = id;
        row.questGroupType = type;
        MQuestGroupDao::updateEntity(row);
    }
    // Asks for the instance on each use instead of keeping a reference, because a test may destroy
    // the controller halfway through.
    AIController& ai() { return *AIController::getInstance(); }
};

// Each row changes one or two conditions around a state that is otherwise allowed. Level 10 passes
// a required level of 10 but not 11. With ultimate set, cn_ai_score_enable alone does not help;
// cn_ai_score_ultimate_enable decides. A raid needs its own setting even when puzzle missions are
// allowed. In the list "1,,2" the empty item reads as 0 and so admits a group of type 0, which
// "1,2" does not.
TEST_F(AIControllerTest, CanAIChecksSettingsAccountBattleKindAndQuestGroupType) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> settings;
        std::optional<std::pair<int, int>> account; // register status, level
        long questGroupId;
        bool scoreMode, ultimate, puzzleMission, raid;
        bool expected;
    } cases[] = {
        {"switched off", {}, {{1, 10}}, 1, false, false, false, false, false},
        {"no account", {{"cn_ai_enable", "1"}}, {}, 1, false, false, false, false, false},
        {"unregistered", {{"cn_ai_enable", "1"}}, {{0, 10}}, 1, false, false, false, false, false},
        {"type 0 passes an absent list",
         {{"cn_ai_enable", "1"}},
         {{1, 10}},
         1,
         false,
         false,
         false,
         false,
         true},
        {"other types do not", {{"cn_ai_enable", "1"}}, {{1, 10}}, 2, false, false, false, false, false},
        {"a missing group is type 0",
         {{"cn_ai_enable", "1"}},
         {{1, 10}},
         99,
         false,
         false,
         false,
         false,
         true},
        {"level below",
         {{"cn_ai_enable", "1"}, {"cn_ai_player_level", "11"}},
         {{1, 10}},
         1,
         false,
         false,
         false,
         false,
         false},
        {"level at",
         {{"cn_ai_enable", "1"}, {"cn_ai_player_level", "10"}},
         {{1, 10}},
         1,
         false,
         false,
         false,
         false,
         true},
        {"listed with a blank",
         {{"cn_ai_enable", "true"}, {"cn_ai_battle_type", "1, 2"}},
         {{1, 10}},
         2,
         false,
         false,
         false,
         false,
         true},
        {"list without 0",
         {{"cn_ai_enable", "1"}, {"cn_ai_battle_type", "1,2"}},
         {{1, 10}},
         1,
         false,
         false,
         false,
         false,
         false},
        {"empty item is 0",
         {{"cn_ai_enable", "1"}, {"cn_ai_battle_type", "1,,2"}},
         {{1, 10}},
         1,
         false,
         false,
         false,
         false,
         true},
        {"score mode not allowed", {{"cn_ai_enable", "1"}}, {{1, 10}}, 1, true, false, false, false, false},
        {"score mode allowed",
         {{"cn_ai_enable", "1"}, {"cn_ai_score_enable", "1"}},
         {{1, 10}},
         1,
         true,
         false,
         false,
         false,
         true},
        {"ultimate alone decides",
         {{"cn_ai_enable", "1"}, {"cn_ai_score_ultimate_enable", "1"}},
         {{1, 10}},
         1,
         true,
         true,
         false,
         false,
         true},
        {"ultimate not allowed",
         {{"cn_ai_enable", "1"}, {"cn_ai_score_enable", "1"}},
         {{1, 10}},
         1,
         true,
         true,
         false,
         false,
         false},
        {"puzzle mission", {{"cn_ai_enable", "1"}}, {{1, 10}}, 1, false, false, true, false, false},
        {"puzzle mission allowed",
         {{"cn_ai_enable", "1"}, {"cn_ai_puzzlemission_enable", "1"}},
         {{1, 10}},
         1,
         false,
         false,
         true,
         false,
         true},
        {"raid",
         {{"cn_ai_enable", "1"}, {"cn_ai_puzzlemission_enable", "1"}},
         {{1, 10}},
         1,
         false,
         false,
         true,
         true,
         false},
        {"raid allowed",
         {{"cn_ai_enable", "1"}, {"cn_ai_raid_enable", "1"}},
         {{1, 10}},
         1,
         false,
         false,
         false,
         true,
         true},
        {"switched off by text",
         {{"cn_ai_enable", "false"}},
         {{1, 10}},
         1,
         false,
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        // The rows of the previous case must go first, or a setting it switched on would still
        // count here. The controller itself stays, so its answer has to follow the rows present at
        // the call.
        MAppConfigDao::destroyInstance();
        TAccountDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        // Group 1 has type 0 and group 2 has type 2. Group 99 is deliberately not written, for the
        // case of a missing group.
        questGroup(1, 0);
        questGroup(2, 2);
        for (const auto& [name, value] : c.settings)
            setting(name, value);
        // Without an account in the case the table stays empty, which must refuse automatic play.
        if (c.account) account(c.account->first, c.account->second);
        EXPECT_EQ(ai().canAI(0, c.questGroupId, c.scoreMode, c.ultimate, c.puzzleMission, c.raid), c.expected)
            << c.name;
    }
}

// The result is the smaller of count and setting: 4 cuts 7 to 4, while 9 leaves 7. Only -1 means
// no limit; 0 and -3 are taken as they stand and come back as 0 and -3.
TEST_F(AIControllerTest, MaxPeaceCapsTheChainOnlyWhenSet) {
    struct Case {
        const char* setting; // null: absent
        long count, expected;
    } cases[] = {{nullptr, 7, 7}, {"-1", 7, 7}, {"4", 7, 4}, {"9", 7, 7}, {"0", 7, 0}, {"-3", 7, -3}};
    for (const Case& c : cases) {
        MAppConfigDao::destroyInstance();
        if (c.setting) setting("cn_ai_max_peace", c.setting);
        EXPECT_EQ(ai().getMaxPeace(c.count), c.expected) << (c.setting ? c.setting : "absent");
    }
}

// The setting is a start and an end, and the list steps by 0.1 with the end left out: "0.5,1"
// gives 0.5, 0.6, 0.7, 0.8 and 0.9. A single number, or an end below the start as in "2,1", gives
// just the start. The list stops at 100 entries, so "0,20" ends at 9.9 instead of running up to
// 20.
TEST_F(AIControllerTest, ThinkingTimesAreBuiltOnceFromTheRange) {
    struct Case {
        const char* setting; // null: absent
        size_t count;
        float first, last;
    } cases[] = {
        {nullptr, 1, 0.1f, 0.1f},
        {"", 1, 0.0f, 0.0f},
        {"abc", 1, 0.0f, 0.0f},
        {"0.3", 1, 0.3f, 0.3f},
        {"0.5,1", 5, 0.5f, 0.9f},
        {"0.1,1", 9, 0.1f, 0.9f},
        {"2,1", 1, 2.0f, 2.0f},
        // Times that are not finite read as 0, so the thinking still ends.
        {"nan", 1, 0.0f, 0.0f},
        {"inf", 1, 0.0f, 0.0f},
        {"0.5,1e999", 1, 0.5f, 0.5f},
        {"0,20", 100, 0.0f, 9.9f}, // the last: the list built here is kept below
    };
    for (const Case& c : cases) {
        // The list is built once per controller, so without a new one each case would see the list
        // of the first.
        AIController::destroyInstance();
        MAppConfigDao::destroyInstance();
        if (c.setting) setting("cn_ai_thinking_time", c.setting);
        ai().generateThinkingTime();
        // The reference is into the controller, which lives until the next case destroys it, so it
        // stays usable for the draws below.
        const std::vector<float>& list = testsupport::TestAccess::thinkingTimesOf(ai());
        const char* name = c.setting ? c.setting : "absent";
        ASSERT_EQ(list.size(), c.count) << name;
        EXPECT_NEAR(list.front(), c.first, 1e-4) << name;
        // The last entry gets a wider tolerance than the first, leaving room for rounding along
        // the steps.
        EXPECT_NEAR(list.back(), c.last, 1e-3) << name;
        // Generating again must only draw another time, not add to the list. Exact comparison
        // works because the chosen time has to be one of the entries; the check holds whichever
        // entry is drawn.
        for (int draw = 0; draw < 20; ++draw) {
            ai().generateThinkingTime();
            EXPECT_NE(std::find(list.begin(), list.end(), ai().getThinkingTime()), list.end()) << name;
        }
    }
    setting("cn_ai_thinking_time", "5"); // not seen until the process restarts
    ai().generateThinkingTime();
    // Had the list been rebuilt from "5", it would hold one entry instead of 100.
    EXPECT_EQ(testsupport::TestAccess::thinkingTimesOf(ai()).size(), 100u);
}

// Compares whole chains including their order, since that is the order in which pieces are traced.
// A group in which no chain is found comes back unchanged, as in "nothing touches". A cap of 4
// keeps four pieces of the line, but a cap of 1 still gives two.
TEST_F(AIControllerTest, GreedyWalkAndFallbackCases) {
    const Points line{{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}};
    // A star: (1,2) in the middle, three ends that do not touch each other.
    const Points star{{1, 4}, {1, 2}, {0, 1}, {2, 1}};
    // From (0,4) the walk prefers the piece straight below, (0,2), to the diagonal (1,3). From
    // (0,2) it then takes (1,3) before (1,1), so the upper diagonal goes first.
    const Points diamond{{0, 4}, {0, 2}, {1, 1}, {1, 3}}; // (1,3) touches (0,4), (0,2) and (1,1)
    struct Case {
        const char* name;
        const char* maxPeace;
        Points group;
        Points expected;
    } cases[] = {
        {"empty", nullptr, {}, {}},
        {"one piece", nullptr, {{3, 3}}, {{3, 3}}},
        {"two touching", nullptr, {{1, 1}, {1, 3}}, {{1, 1}, {1, 3}}},
        {"nothing touches", nullptr, {{0, 0}, {2, 0}, {4, 4}}, {{0, 0}, {2, 0}, {4, 4}}},
        {"capped line", "4", line, {{0, 0}, {0, 2}, {0, 4}, {0, 6}}},
        {"cap of 2", "2", line, {{0, 0}, {0, 2}}},
        {"cap of 1", "1", line, {{0, 0}, {0, 2}}},
        {"whole line", nullptr, line, line},
        // The first walk dead-ends at (0,1), drops it, and ends on (2,1) instead; every
        // walk is three long, so the earliest start wins.
        {"dead end", nullptr, star, {{1, 4}, {1, 2}, {2, 1}}},
        {"neighbour order", nullptr, diamond, {{0, 4}, {0, 2}, {1, 3}, {1, 1}}},
        // Negative columns never match as neighbours: (-1,1) is left out of every walk.
        {"off the board", "3", {{0, 2}, {-1, 1}, {0, 0}, {1, 1}}, {{0, 2}, {0, 0}, {1, 1}}},
        // Along the standard board's left and top edges, and its far corner.
        {"edges",
         nullptr,
         {{0, 4}, {0, 2}, {0, 0}, {1, 1}, {2, 0}, {3, 1}},
         {{0, 4}, {0, 2}, {0, 0}, {1, 1}, {2, 0}, {3, 1}}},
        {"far corner", nullptr, {{6, 10}, {5, 9}, {6, 8}, {4, 10}}, {{6, 10}, {6, 8}, {5, 9}, {4, 10}}},
        // The first four starts use every piece in walks of four (one piece given up); the
        // last walks through all five and is taken.
        // Positions the battle never hands in: one twice, which no walk can take twice.
        {"a position twice", nullptr, {{0, 0}, {0, 2}, {0, 0}}, {{0, 0}, {0, 2}, {0, 0}}},
        // (1,2) and (1,0.5) share the keys of (1,2.5) and (1,0) without being them: each
        // walk ends there instead of stepping onto them forever.
        {"a fraction", nullptr, {{1, 0}, {1, 2.5f}}, {{1, 0}, {1, 2.5f}}},
        {"a later start takes all",
         nullptr,
         {{2, 2}, {2, 4}, {3, 3}, {3, 5}, {1, 5}},
         {{1, 5}, {2, 4}, {2, 2}, {3, 3}, {3, 5}}},
    };
    for (const Case& c : cases) {
        // Removes the previous case's limit, so that a null maxPeace really means no limit.
        MAppConfigDao::destroyInstance();
        if (c.maxPeace) setting("cn_ai_max_peace", c.maxPeace);
        EXPECT_EQ(ai().getEnableToClearPeaceListForAI(c.group), c.expected) << c.name;
    }
}

// Same-coloured connected groups of a seeded full standard board (7 columns, pieces where
// column + row is even), in group order of their first cell, cells in flood order.
std::vector<Points> seededGroups(std::uint32_t seed, int colours) {
    // An ordered map, so cells are visited by column and then by y. The order of the groups, and
    // with it the recorded checksums, depends on this.
    std::map<std::pair<int, int>, int> colour;
    for (int x = 0; x < 7; ++x) {
        // Even columns hold y 0 to 10, six pieces, and odd ones 1 to 9, five pieces: 4 * 6 + 3 * 5
        // = 39 on a full board.
        for (int y = x % 2; y < 11; y += 2) {
            // Unsigned arithmetic wraps modulo 2^32 by definition, so a seed gives the same board
            // on every platform, which the standard library's distributions do not promise.
            seed = seed * 1664525u + 1013904223u;
            // The colour is taken from the upper bits because the low bits of such a generator
            // repeat after very few steps.
            colour[{x, y}] = static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(colours));
        }
    }
    // The same six neighbours as in touching. Their order settles the order of cells within a
    // group, so changing it changes the checksums.
    const int steps[6][2] = {{0, 2}, {0, -2}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    std::set<std::pair<int, int>> taken;
    std::vector<Points> groups;
    for (const auto& [cell, c] : colour) {
        if (!taken.insert(cell).second) continue;
        Points group;
        // Used as a stack: the neighbour pushed last is visited first.
        std::vector<std::pair<int, int>> open{cell};
        while (!open.empty()) {
            const auto at = open.back();
            open.pop_back();
            group.emplace_back(static_cast<float>(at.first), static_cast<float>(at.second));
            for (const auto& d : steps) {
                const std::pair<int, int> n{at.first + d[0], at.second + d[1]};
                const auto it = colour.find(n);
                // A cell is marked when it is pushed, not when it is popped; otherwise a cell
                // reached from two neighbours would enter the group twice.
                if (it != colour.end() && it->second == c && taken.insert(n).second) open.push_back(n);
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Folds one chain into a running checksum. Cell (2,4) enters as 205 and (0,0) as 1, and the
// multiplication after each xor makes the order of the pieces count.
std::uint64_t mix(std::uint64_t hash, const Points& points) {
    for (const Point& p : points)
        hash = (hash ^ static_cast<std::uint64_t>(p.x * 100 + p.y + 1)) * 1099511628211ull;
    // Closes the chain, so that one chain of two pieces and two chains of one piece give different
    // results. No board cell yields 255, because x * 100 + y + 1 ends in 01 to 11 there.
    return (hash ^ 0xffu) * 1099511628211ull;
}

TEST_F(AIControllerTest, ChainsOfSeededBoardsAreThoseRecorded) {
    // Checksums of every chosen chain, recorded from the list-based search: every group of
    // 100 boards per row, and per board a scattered pick of its cells too (groups that do
    // not hang together, which end in the pair-wise fallback or the warning).
    const struct {
        // The rows start 100 seeds apart, so no seed is used by two of them.
        std::uint32_t firstSeed;
        int colours;
        const char* maxPeace;
        std::uint64_t expected;
    } rows[] = {
        {1, 3, nullptr, 16258936877903529758ull},  {101, 2, nullptr, 13393140838158185303ull},
        {201, 5, nullptr, 3798540407302537456ull}, {301, 3, "5", 7551163809630864433ull},
        {401, 4, "3", 1963608739082047892ull},
    };
    // Untraced, as a battle runs; the warnings of the groups without a chain are left out.
    const engine::LogLevel level = engine::getLogLevel();
    // The level is global to the process, so the old one is kept above and put back at the end.
    engine::setLogLevel(engine::LogLevel::Error);
    for (const auto& row : rows) {
        MAppConfigDao::destroyInstance();
        if (row.maxPeace) setting("cn_ai_max_peace", row.maxPeace);
        // Each row starts afresh, so a mismatch in one row does not spread to the next.
        std::uint64_t hash = 1469598103934665603ull;
        for (std::uint32_t seed = row.firstSeed; seed < row.firstSeed + 100; ++seed) {
            Points scattered;
            for (const Points& group : seededGroups(seed, row.colours)) {
                hash = mix(hash, ai().getEnableToClearPeaceListForAI(group));
                // Takes the first cell of groups of 1, 4, 7 and so on pieces, nine at most. The
                // picks come from different groups, so many of them do not touch.
                if (scattered.size() < 9 && group.size() % 3 == 1) scattered.push_back(group.front());
            }
            hash = mix(hash, ai().getEnableToClearPeaceListForAI(scattered));
        }
        EXPECT_EQ(hash, row.expected) << "seeds from " << row.firstSeed;
    }
    // Traced, the search writes its steps and chooses the same chains.
    MAppConfigDao::destroyInstance();
    // The reset above removed the last row's limit, so both passes over this board run uncapped.
    const std::vector<Points> groups = seededGroups(7, 3);
    std::vector<Points> untraced;
    for (const Points& group : groups)
        untraced.push_back(ai().getEnableToClearPeaceListForAI(group));
    engine::setLogLevel(engine::LogLevel::Debug);
    int lines = 0;
    // The sink holds a reference to the local counter, so it must be removed before the test
    // returns.
    const int sink = engine::addLogSink([&lines](engine::LogLevel, const std::string&) { ++lines; });
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Small groups are skipped only in this pass; untraced holds a chain for every group, so
        // the index still matches.
        if (groups[i].size() >= 3) {
            EXPECT_EQ(ai().getEnableToClearPeaceListForAI(groups[i]), untraced[i]) << i;
        }
    }
    engine::removeLogSink(sink);
    // Reached even after a mismatch, because EXPECT checks do not leave the function.
    engine::setLogLevel(level);
    // Without this, a trace that never ran would pass unnoticed, as the comparison would be
    // between two untraced searches.
    EXPECT_GT(lines, 0);
}

// A successful step moves one position from remaining to the end of path. (0,3) is taken before
// (1,2) although it comes later in the list, so the neighbour order decides and not the list
// order. (-1,2) would touch (0,1) but lies off the board and stays behind.
TEST_F(AIControllerTest, NextPositionTakesTheFirstFreeNeighbourOnTheBoard) {
    AIController::Path path{{0, 1}};
    AIController::Path remaining{{-1, 2}, {1, 2}, {0, 3}, {1, 2}};
    EXPECT_TRUE(ai().getNextPos(path, remaining, 0));
    EXPECT_EQ(path, (AIController::Path{{0, 1}, {0, 3}}));
    EXPECT_TRUE(ai().getNextPos(path, remaining, 0)); // (x+1, y−1) of (0,3)
    EXPECT_EQ(path.back(), Point(1, 2));
    EXPECT_EQ(remaining, (AIController::Path{{-1, 2}, {1, 2}})); // only the first equal one goes
    AIController::Path from{{0, 1}};
    // Both positions touch (0,1), yet their negative column rules them out, so there is no step to
    // take.
    AIController::Path offBoard{{-1, 2}, {-1, 0}};
    EXPECT_FALSE(ai().getNextPos(from, offBoard, 0));
    AIController::Path empty;
    // With no last position to step from the call reports false, even though positions remain.
    EXPECT_FALSE(ai().getNextPos(empty, remaining, 0));
}

TEST_F(AIControllerTest, PosPathEnumeratesSimplePathsAndStopsAtTheMaximumLength) {
    const AIController::Path through{{0, 0}, {0, 2}, {1, 1}, {1, 3}, {0, 4}};
    // A maximum of 0 sets no limit, so all seven simple paths between the two ends are expected.
    const AIController::PathList all = ai().getPosPath({0, 0}, {0, 4}, through, 0);
    const std::set<std::vector<std::pair<float, float>>> expected{
        {{0, 0}, {0, 2}, {0, 4}},
        {{0, 0}, {0, 2}, {1, 3}, {0, 4}},
        {{0, 0}, {0, 2}, {1, 1}, {1, 3}, {0, 4}},
        {{0, 0}, {1, 1}, {0, 2}, {0, 4}},
        {{0, 0}, {1, 1}, {0, 2}, {1, 3}, {0, 4}},
        {{0, 0}, {1, 1}, {1, 3}, {0, 4}},
        {{0, 0}, {1, 1}, {1, 3}, {0, 2}, {0, 4}},
    };
    std::set<std::vector<std::pair<float, float>>> found;
    for (const AIController::Path& p : all) {
        std::vector<std::pair<float, float>> v;
        for (const Point& q : p)
            v.emplace_back(q.x, q.y);
        found.insert(v);
    }
    // The set would hide a path returned twice, so the number of paths is compared as well.
    EXPECT_EQ(all.size(), expected.size());
    EXPECT_EQ(found, expected);

    const AIController::PathList capped = ai().getPosPath({0, 0}, {0, 4}, through, 5);
    ASSERT_FALSE(capped.empty());
    // Five is the length of the longest path here, using every position, and it has to stand first
    // in the list.
    EXPECT_EQ(capped.front().size(), 5u);
    EXPECT_LT(capped.size(), all.size()); // the second start was never tried
}

TEST_F(AIControllerTest, FallbackOnALargeGroupEndsWithinItsBudget) {
    // 30 touching pieces and one apart: every greedy walk backs off to nothing, so the
    // exhaustive pair search runs; unbounded it would enumerate far too many paths.
    Points group = block(5, 6);
    // Nothing reaches this piece, so no walk can use all 31 and the search cannot finish early
    // with a full chain.
    group.emplace_back(20, 20);
    const auto start = std::chrono::steady_clock::now();
    const Points chain = ai().getEnableToClearPeaceListForAI(group);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
    EXPECT_GE(chain.size(), 3u);
    // A chain as long as the group would mean the group was handed back for lack of one.
    EXPECT_LT(chain.size(), group.size());
    expectChain(chain);

    const AIController::Path all(group.begin(), group.end());
    // A path of 31 positions would need the piece set apart, so the maximum length never stops
    // this search and only the budget can.
    const auto paths = ai().getPosPath({0, 0}, {4, 10}, all, 31);
    ASSERT_FALSE(paths.empty());
    EXPECT_LE(paths.size(), static_cast<size_t>(6 * 4000) /* the search's step budget */);
    for (const AIController::Path& p : paths) {
        EXPECT_EQ(p.front(), Point(0, 0));
        EXPECT_EQ(p.back(), Point(4, 10));
    }
    // The first path is also checked for touching steps and repeats; for the others the two ends
    // are enough.
    expectChain(paths.front());
}
