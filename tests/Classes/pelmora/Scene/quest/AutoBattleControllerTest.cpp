// The automatic player's board analysis on the standard 7 × 11 board: cell steps, colour
// groups, the target group and its path, rainbow chains and the flick line; and the
// fast-mode decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MPremiumMissionPassCampaignDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/TestAccess.h"

namespace {

constexpr int kRows = 11;
int at(int x, int y) {
    return y + x * kRows;
}

class AutoBattleAnalysisTest : public ::testing::Test {
protected:
    // Rainbow pieces at these (column, row) places, held by the test.
    std::vector<PeaceView*> rainbowsAt(std::initializer_list<std::pair<int, int>> places) {
        std::vector<PeaceView*> out;
        for (const auto& [x, y] : places) {
            engine::RefPtr<PeaceView> piece(PeaceView::create());
            piece->column = x;
            piece->row = y;
            piece->kind = PIECE_KIND_RAINBOW;
            out.push_back(piece.get());
            held.push_back(piece);
        }
        return out;
    }
    AutoBattleController ai{7, kRows};
    std::vector<engine::RefPtr<PeaceView>> held;
};

TEST_F(AutoBattleAnalysisTest, Steps) {
    using D = AutoBattleController::PieceDirection;
    const struct {
        int from;
        D direction;
        int to;
    } cases[] = {
        {at(0, 4), AutoBattleController::DIRECTION_UP_LEFT, -1},
        {at(0, 4), AutoBattleController::DIRECTION_DOWN_LEFT, -1},
        {at(2, 0), AutoBattleController::DIRECTION_DOWN_LEFT, at(1, 1)},
        {at(2, 0), AutoBattleController::DIRECTION_UP, -1},
        {at(6, 10), AutoBattleController::DIRECTION_DOWN_RIGHT, -1},
        {at(3, 5), AutoBattleController::DIRECTION_UP, at(3, 3)},
        {at(3, 5), AutoBattleController::DIRECTION_DOWN, at(3, 7)},
        {at(3, 9), AutoBattleController::DIRECTION_DOWN, -1},
        {at(3, 5), AutoBattleController::DIRECTION_UP_RIGHT, at(4, 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ai.shiftIndex(c.from, c.direction), c.to) << c.from << " " << c.direction;
    EXPECT_EQ(at(2, 0), 22);
    EXPECT_EQ(ai.getPiecePoint(22), std::make_pair(2, 0));
    EXPECT_EQ(ai.getNeighborIndexList(at(0, 0)), (std::vector<int>{at(1, 1), at(0, 2)})); // direction order
    EXPECT_TRUE(ai.isNeighbor(at(1, 1), at(0, 0)));
    EXPECT_FLOAT_EQ(ai.getPieceDistance(at(0, 0), at(2, 4)), 6.0f);
    EXPECT_THROW(AutoBattleController::convertPrinceAttributeToPieceColor(6), std::runtime_error);
    EXPECT_THROW(AutoBattleController::convertPrinceAttributeToPieceColor(0), std::runtime_error);
    EXPECT_EQ(AutoBattleController::convertPrinceAttributeToPieceColor(5), 4);
}

TEST_F(AutoBattleAnalysisTest, GroupsAndTheTargetGroup) {
    const auto groups = ai.getPieceGroup({{at(0, 0), 0}, {at(1, 1), 0}, {at(0, 2), 1}});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].colorType, 0);
    EXPECT_EQ(groups[0].members, (std::vector<int>{0, 12}));
    EXPECT_EQ(groups[1].colorType, 1);
    EXPECT_EQ(groups[1].members, (std::vector<int>{2}));
    // A pair is never the target; scored all the same, its colours enter the attack table.
    EXPECT_EQ(ai.selectTargetGroupIndex(groups), -1);
    EXPECT_EQ(testsupport::TestAccess::partyAttackOf(ai), (std::map<int, int>{{0, 0}, {1, 0}}));
    // The same through the board's own search: a lone piece of colour 7 is learned too.
    std::vector<engine::RefPtr<PeaceView>> held;
    std::vector<PeaceView*> board;
    for (const auto& [x, y, colour] : {std::tuple{0, 0, 2}, {1, 1, 2}, {2, 0, 2}, {4, 4, 7}}) {
        engine::RefPtr<PeaceView> piece(PeaceView::create());
        piece->column = x, piece->row = y, piece->colorType = colour;
        board.push_back(piece.get());
        held.push_back(piece);
    }
    EXPECT_EQ(testsupport::TestAccess::boardTargetGroupOf(ai, board).size(), 3u);
    EXPECT_EQ(testsupport::TestAccess::partyAttackOf(ai).count(7), 1u);

    ai.loadPartyColorAndAttack(std::map<int, int>{{0, 120}});
    EXPECT_EQ(ai.calculateSortScore(0, 3), 1000000120 + 3000000);
    EXPECT_EQ(ai.calculateSortScore(1, 10), 10000000);
    std::map<int, int> cells;
    for (int y : {0, 2, 4})
        cells[at(6, y)] = 0; // red group of 3
    for (int y : {0, 2, 4, 6, 8, 10})
        cells[at(2, y)] = 1; // blue column of 6
    for (int y : {1, 3, 5, 7})
        cells[at(3, y)] = 1; // joins the blue column
    const auto big = ai.getPieceGroup(cells);
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(big[0].members.size(), 10u);
    // The red group the party can attack with outranks the larger blue one.
    EXPECT_EQ(ai.selectTargetGroupIndex(big), 1);
}

TEST_F(AutoBattleAnalysisTest, ScoresReadTheLastLoadedPartyAndLearnOtherColours) {
    using Table = std::map<int, int>;
    // Before any load a scored colour is learned with no attack.
    EXPECT_EQ(ai.calculateSortScore(2, 3), 3000000);
    EXPECT_EQ(testsupport::TestAccess::partyAttackOf(ai), (Table{{2, 0}}));

    ai.loadPartyColorAndAttack(Table{{0, 5}, {6, 7}});
    EXPECT_EQ(ai.calculateSortScore(0, 4), 1000000000 + 4000000 + 5);
    EXPECT_EQ(ai.calculateSortScore(6, 3), 1000000000 + 3000000 + 7);
    EXPECT_EQ(ai.calculateSortScore(5, 3), 3000000);
    EXPECT_EQ(testsupport::TestAccess::partyAttackOf(ai),
              (Table{{0, 5}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 7}}));

    // A new party replaces the old one's attack.
    ai.loadPartyColorAndAttack(Table{{1, 9}});
    EXPECT_EQ(ai.calculateSortScore(0, 4), 4000000);
    EXPECT_EQ(ai.calculateSortScore(1, 3), 1000000000 + 3000000 + 9);
    EXPECT_EQ(testsupport::TestAccess::partyAttackOf(ai), (Table{{0, 0}, {1, 9}, {2, 0}, {3, 0}, {4, 0}}));
}

// Groups written plainly: a flood from each cell not yet grouped, in cell order, its members
// sorted.
std::vector<AutoBattleController::PieceGroup> plainGroups(const AutoBattleController& ai,
                                                          const std::map<int, int>& cells) {
    std::vector<AutoBattleController::PieceGroup> groups;
    std::set<int> grouped;
    for (const auto& [start, color] : cells) {
        if (grouped.count(start)) continue;
        std::vector<int> members;
        std::vector<int> open = {start};
        grouped.insert(start);
        while (!open.empty()) {
            const int cell = open.back();
            open.pop_back();
            members.push_back(cell);
            for (int n : ai.getNeighborIndexList(cell)) {
                auto it = cells.find(n);
                if (it == cells.end() || it->second != color || grouped.count(n)) continue;
                grouped.insert(n);
                open.push_back(n);
            }
        }
        std::sort(members.begin(), members.end());
        groups.push_back({color, members});
    }
    return groups;
}

TEST_F(AutoBattleAnalysisTest, GroupsMatchThePlainFlood) {
    // The standard table, the largest the cell sets hold and one past it, a single column,
    // columns of one cell, and colour counts past what the sets keep apart (the joins then
    // group the cells).
    const struct {
        int columns, rows, minColours, maxColours;
    } tables[] = {{7, kRows, 1, 5},  {7, kRows, 9, 12}, {8, 16, 1, 6},
                  {12, kRows, 1, 5}, {1, 9, 1, 3},      {9, 1, 1, 2}};
    std::mt19937 rng(20261230u);
    for (const auto& t : tables) {
        AutoBattleController board(t.columns, t.rows);
        for (int round = 0; round < 200; ++round) {
            SCOPED_TRACE(testing::Message() << t.columns << "x" << t.rows << " round " << round);
            // Few colours make long winding groups, many make pairs and singles; some cells empty.
            const int colours =
                t.minColours +
                static_cast<int>(rng() % static_cast<unsigned>(t.maxColours - t.minColours + 1));
            const int empty = static_cast<int>(rng() % 4);
            std::map<int, int> cells;
            for (int cell = 0; cell < t.columns * t.rows; ++cell)
                if (static_cast<int>(rng() % 10) >= empty)
                    cells[cell] = static_cast<int>(rng() % static_cast<unsigned>(colours));
            const auto groups = board.getPieceGroup(cells);
            const auto plain = plainGroups(board, cells);
            ASSERT_EQ(groups.size(), plain.size());
            for (std::size_t i = 0; i < groups.size(); ++i) {
                EXPECT_EQ(groups[i].colorType, plain[i].colorType) << i;
                EXPECT_EQ(groups[i].members, plain[i].members) << i;
            }
        }
    }
    // Any int is a colour, the lowest too (the tables' mark for an empty cell).
    const std::map<int, int> cells = {
        {at(0, 0), INT_MIN}, {at(1, 1), INT_MIN}, {at(0, 2), 1}, {at(1, 3), INT_MIN}};
    const auto mixed = ai.getPieceGroup(cells);
    const auto plain = plainGroups(ai, cells);
    ASSERT_EQ(mixed.size(), 2u);
    ASSERT_EQ(plain.size(), 2u);
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        EXPECT_EQ(mixed[i].colorType, plain[i].colorType) << i;
        EXPECT_EQ(mixed[i].members, plain[i].members) << i;
    }
}

TEST_F(AutoBattleAnalysisTest, PathThroughAGroup) {
    // A simple line is walked end to end on the first try.
    const std::vector<int> line = {at(0, 0), at(1, 1), at(2, 2), at(3, 3), at(4, 4)};
    const auto path = ai.startFindPath(ai.createNeighborIndexMap(line));
    ASSERT_EQ(path.size(), line.size());
    EXPECT_TRUE(path.front() == line.front() || path.front() == line.back());
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_TRUE(ai.isNeighbor(path[i - 1], path[i]));

    // A star: no simple path takes every arm, the longest takes two.
    const std::vector<int> star = {at(3, 5), at(3, 3), at(3, 7), at(2, 4), at(4, 6), at(2, 6)};
    const auto best = ai.startFindPath(ai.createNeighborIndexMap(star));
    EXPECT_GE(best.size(), 3u);
    for (std::size_t i = 1; i < best.size(); ++i)
        EXPECT_TRUE(ai.isNeighbor(best[i - 1], best[i]));
    EXPECT_TRUE(ai.startFindPath({}).empty());
}

// The path search written plainly, each step on a copy of the path: the walk must answer the
// same paths and count the same dead ends, which decide where the search gives up.
constexpr int kDeadEndLimit = 30;

std::vector<int> plainFindPath(const std::map<int, std::vector<int>>& map, std::vector<int> path,
                               AutoBattleController::FindPathLimiter& limiter) {
    if (limiter.count >= kDeadEndLimit) return path;
    std::vector<int> longest;
    bool remembered = false;
    for (int n : map.at(path.back())) {
        if (std::find(path.begin(), path.end(), n) != path.end()) continue;
        std::vector<int> next = path;
        next.push_back(n);
        if (next.size() == map.size()) return next;
        std::vector<int> sub = plainFindPath(map, next, limiter);
        if (sub.size() == map.size()) return sub;
        if (sub.size() > longest.size()) {
            longest = sub;
            remembered = true;
        }
        if (limiter.count >= kDeadEndLimit) break;
    }
    if (remembered) return longest;
    const int length = static_cast<int>(path.size());
    if (length > limiter.longest) {
        limiter.longest = length;
        limiter.count = 1;
    } else if (length == limiter.longest) {
        ++limiter.count;
    }
    return path;
}

// startFindPath written plainly on plainFindPath.
std::vector<int> plainStartFindPath(const std::map<int, std::vector<int>>& map) {
    std::vector<int> order;
    for (const auto& [m, list] : map)
        order.push_back(m);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return map.at(a).size() < map.at(b).size(); });
    AutoBattleController::FindPathLimiter limiter;
    std::vector<int> best;
    for (int m : order) {
        std::vector<int> path = plainFindPath(map, {m}, limiter);
        if (path.size() == map.size()) return path;
        if (path.size() > best.size()) best = path;
        if (limiter.count >= kDeadEndLimit) break;
    }
    return best;
}

TEST_F(AutoBattleAnalysisTest, PathSearchMatchesThePlainSearch) {
    std::mt19937 rng(20261229u);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Dense blobs, thin snakes and scattered cells, as large as the groups a board has.
        const int keep = 2 + static_cast<int>(rng() % 9);
        std::vector<int> members;
        for (int cell = 0; cell < 7 * kRows; ++cell)
            if (static_cast<int>(rng() % 10) < keep) members.push_back(cell);
        const std::size_t size = 3 + rng() % 14;
        if (members.size() > size) {
            const std::size_t from = rng() % (members.size() - size + 1);
            members = std::vector<int>(members.begin() + static_cast<long>(from),
                                       members.begin() + static_cast<long>(from + size));
        }
        if (members.empty()) continue;
        const auto map = ai.createNeighborIndexMap(members);
        AutoBattleController::FindPathLimiter mine, plain;
        const int start = members[rng() % members.size()];
        ASSERT_EQ(ai.findPath(map, {start}, mine), plainFindPath(map, {start}, plain));
        EXPECT_EQ(mine.count, plain.count);
        EXPECT_EQ(mine.longest, plain.longest);
        // The whole search, which gives up after a number of dead ends.
        const std::vector<int> best = plainStartFindPath(map);
        EXPECT_EQ(ai.startFindPath(map), best);
        // The chain search without the maps, on buffers kept from the rounds before; a list
        // out of order is the same group.
        EXPECT_EQ(testsupport::TestAccess::chainPathOf(ai, members), best);
        std::vector<int> reversed(members.rbegin(), members.rend());
        EXPECT_EQ(testsupport::TestAccess::chainPathOf(ai, reversed), best);
    }
    EXPECT_TRUE(testsupport::TestAccess::chainPathOf(ai, {}).empty());
    // Cells off the board are walked as the maps walk them.
    const std::vector<int> outside = {at(0, 0), at(1, 1), 7 * kRows + 3};
    EXPECT_EQ(testsupport::TestAccess::chainPathOf(ai, outside),
              ai.startFindPath(ai.createNeighborIndexMap(outside)));
}

TEST_F(AutoBattleAnalysisTest, ChainOfEveryGroupOfSeededBoardsMatchesThePlainSearch) {
    // Every group of full boards, singles and pairs included, in two to four colours: fewer
    // colours make groups of twenty and more, where the search most often gives up.
    std::mt19937 rng(20261231u);
    for (int board = 0; board < 120; ++board) {
        SCOPED_TRACE(board);
        const unsigned colours = 2 + static_cast<unsigned>(board % 3);
        std::map<int, int> cells;
        for (int x = 0; x < 7; ++x)
            for (int y = x % 2; y < kRows; y += 2)
                cells[at(x, y)] = static_cast<int>(rng() % colours);
        for (const auto& group : ai.getPieceGroup(cells))
            ASSERT_EQ(testsupport::TestAccess::chainPathOf(ai, group.members),
                      plainStartFindPath(ai.createNeighborIndexMap(group.members)))
                << group.members.size() << " members";
    }
    // Past 64 members (every cell of the table) the search takes the maps; at 39 (every cell
    // of the standard board) it does not.
    std::vector<int> all(7 * kRows), standard;
    for (int cell = 0; cell < 7 * kRows; ++cell) {
        all[static_cast<std::size_t>(cell)] = cell;
        if ((cell / kRows + cell % kRows) % 2 == 0) standard.push_back(cell);
    }
    for (const auto& members : {all, standard})
        EXPECT_EQ(testsupport::TestAccess::chainPathOf(ai, members),
                  plainStartFindPath(ai.createNeighborIndexMap(members)))
            << members.size();
    EXPECT_EQ(testsupport::TestAccess::chainPathOf(ai, {at(3, 5)}), (std::vector<int>{at(3, 5)}));
}

TEST_F(AutoBattleAnalysisTest, GroupsWithEndsEndTheirSearchAtTheLongestPossiblePath) {
    // Ends that no path can pass through (a member with one link and the line of two-link
    // members behind it, or any part that one member joins to the rest): the search may stop
    // at the first path as long as the ends allow, and must answer what the whole search
    // answers.
    const struct {
        const char* shape;
        std::vector<int> members;
        std::size_t longest;
    } cases[] = {
        {"three tails of two on one member",
         {at(3, 1), at(3, 3), at(3, 5), at(4, 6), at(5, 7), at(2, 6), at(1, 7)},
         5},
        {"a triangle with a tail on each corner",
         {at(3, 1), at(3, 3), at(3, 5), at(4, 6), at(5, 5), at(6, 4), at(3, 7), at(2, 8), at(1, 9)},
         7},
        {"tails of one, two and three",
         {at(3, 3), at(3, 5), at(4, 6), at(5, 7), at(2, 6), at(1, 7), at(0, 8)},
         6},
        {"two tails on one member of a ring",
         {at(1, 7), at(2, 0), at(2, 2), at(2, 4), at(2, 8), at(2, 10), at(3, 1), at(3, 5), at(3, 7)},
         8},
        {"two tails and a triangle, each hanging from a member of its own",
         {at(1, 3), at(1, 5), at(2, 4), at(2, 6), at(3, 3), at(4, 0), at(4, 2), at(4, 4), at(4, 6)},
         8},
        {"a line: no tails to leave out", {at(0, 0), at(1, 1), at(2, 2), at(3, 3), at(4, 4)}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        std::vector<int> members = c.members;
        std::sort(members.begin(), members.end());
        const std::vector<int> path = testsupport::TestAccess::chainPathOf(ai, members);
        EXPECT_EQ(path, plainStartFindPath(ai.createNeighborIndexMap(members)));
        EXPECT_EQ(path.size(), c.longest);
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_TRUE(ai.isNeighbor(path[i - 1], path[i])) << i;
    }
}

TEST_F(AutoBattleAnalysisTest, SearchesWithNoEndsToLeaveOutStopWhenNoPathCanBeLonger) {
    // Groups of the bench's boards that no path passes through whole, with no end to say so:
    // the search may stop once no start left can lead a longer path, and must answer what
    // the whole search answers.
    const struct {
        std::vector<int> members;
        std::size_t longest;
    } cases[] = {
        {{at(0, 8), at(1, 7), at(2, 4), at(2, 8), at(2, 10), at(3, 5), at(3, 7), at(4, 4), at(4, 8),
          at(5, 9)},
         6},
        {{at(0, 2), at(0, 6), at(1, 1), at(1, 3), at(1, 5), at(1, 9), at(2, 6), at(2, 8), at(3, 5), at(4, 6)},
         7},
        {{at(2, 2), at(3, 3), at(4, 4), at(5, 1), at(5, 3), at(5, 5), at(5, 7), at(6, 0), at(6, 2), at(6, 8)},
         8},
        {{at(2, 0), at(2, 6), at(3, 1), at(3, 3), at(3, 7), at(4, 0), at(4, 2), at(4, 6), at(5, 3), at(5, 5)},
         9},
        {{at(1, 3), at(2, 4), at(3, 3), at(4, 0), at(4, 2), at(5, 1), at(5, 3), at(6, 0)}, 7},
        {{at(1, 1), at(1, 7), at(2, 0), at(2, 2), at(2, 4), at(2, 6), at(2, 8), at(2, 10), at(3, 7)}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.members.size() << " members");
        const std::vector<int> path = testsupport::TestAccess::chainPathOf(ai, c.members);
        EXPECT_EQ(path, plainStartFindPath(ai.createNeighborIndexMap(c.members)));
        EXPECT_EQ(path.size(), c.longest);
    }
}

TEST_F(AutoBattleAnalysisTest, BoardListsGroupAsTheMapOfTheirLiveNormalPieces) {
    // The battle's list in any order, with empty entries, erasing pieces, pieces of other
    // kinds, a second piece on a cell (the later one counts, as in the map), colour types
    // beyond the first eight, and now and then a piece off the table. The target group is
    // the map's too: first with every colour's score tied but for size, then with a party
    // whose strongest colour's score wraps below the others.
    std::mt19937 rng(20261230u);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        if (round == 100) ai.loadPartyColorAndAttack({{0, 1200}, {1, INT_MAX}, {2, 1200}, {4, 800}});
        std::vector<engine::RefPtr<PeaceView>> held;
        std::vector<PeaceView*> board;
        auto place = [&](int x, int y, int colour) {
            engine::RefPtr<PeaceView> piece(PeaceView::create());
            piece->column = x;
            piece->row = y;
            piece->colorType = colour;
            piece->kind = rng() % 12 == 0 ? PIECE_KIND_BOMB : PIECE_KIND_NORMAL;
            piece->erasing = rng() % 15 == 0;
            board.push_back(piece.get());
            held.push_back(piece);
        };
        const int colours = 2 + round % 4;
        for (int x = 0; x < 7; ++x)
            for (int y = x % 2; y < kRows; y += 2) {
                place(x, y, static_cast<int>(rng() % static_cast<unsigned>(colours)));
                // Half the boards have no cell held twice.
                if (round % 2 == 0 && rng() % 20 == 0)
                    place(x, y, static_cast<int>(rng() % static_cast<unsigned>(colours)));
            }
        if (round % 5 == 1) place(3, 5, 9);
        if (round % 5 == 2) board.push_back(nullptr);
        if (round % 10 == 3) place(7, 1, 0);
        std::shuffle(board.begin(), board.end(), rng);
        std::map<int, int> cells;
        for (const PeaceView* p : board)
            if (p && !p->isErasing() && p->kind == PIECE_KIND_NORMAL)
                cells[p->row + p->column * kRows] = p->colorType;
        const auto groups = testsupport::TestAccess::boardPieceGroupOf(ai, board);
        const auto expected = ai.getPieceGroup(cells);
        ASSERT_EQ(groups.size(), expected.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].colorType, expected[i].colorType) << i;
            EXPECT_EQ(groups[i].members, expected[i].members) << i;
        }
        const int target = ai.selectTargetGroupIndex(expected);
        const std::vector<int>& kept = testsupport::TestAccess::boardTargetGroupOf(ai, board);
        EXPECT_EQ(kept, target < 0 ? std::vector<int>{} : expected[static_cast<std::size_t>(target)].members);
        // The kept list walks the bits it was found as, the same path as a copy of it.
        EXPECT_EQ(testsupport::TestAccess::chainPathOf(ai, kept),
                  testsupport::TestAccess::chainPathOf(ai, std::vector<int>(kept)));
    }
    EXPECT_TRUE(testsupport::TestAccess::boardPieceGroupOf(ai, {}).empty());
    EXPECT_TRUE(testsupport::TestAccess::boardTargetGroupOf(ai, {}).empty());
}

// A controller made for the board analysis alone has no battle: playing a turn does nothing.
TEST_F(AutoBattleAnalysisTest, WithoutABattleATurnPlaysNothing) {
    EXPECT_FLOAT_EQ(ai.updatePuzzle(), -1.0f);
    ai.finalizePuzzle();
}

TEST_F(AutoBattleAnalysisTest, RainbowChains) {
    // Touching rainbows join at once.
    EXPECT_EQ(ai.getAllClearPair(rainbowsAt({{1, 1}, {1, 3}}), {}), (std::vector<int>{at(1, 1), at(1, 3)}));
    EXPECT_EQ(ai.selectAllClearPiece({}, at(1, 1), at(1, 3)), (std::vector<int>{at(1, 1), at(1, 3)}));

    // Two rainbows bordering one red line are joined through it.
    std::map<int, int> cells = {{at(2, 2), 0}, {at(3, 3), 0}, {at(4, 4), 0}};
    const auto groups = ai.getPieceGroup(cells);
    const std::vector<int> rainbows = {at(1, 1), at(5, 5)};
    ASSERT_EQ(ai.getAllClearPair(rainbowsAt({{1, 1}, {5, 5}}), groups), rainbows);
    EXPECT_EQ(ai.selectAllClearPiece(groups, at(1, 1), at(5, 5)),
              (std::vector<int>{at(1, 1), at(2, 2), at(3, 3), at(4, 4), at(5, 5)}));

    // One rainbow between a red group of 4 and a blue pair: blue princes pick blue.
    std::map<int, int> two = {{at(2, 2), 0}, {at(2, 0), 0}, {at(3, 1), 0},
                              {at(4, 0), 0}, {at(0, 2), 1}, {at(0, 4), 1}};
    const auto g2 = ai.getPieceGroup(two);
    ai.loadPartyColorAndAttack(std::map<int, int>{{1, 50}});
    const std::vector<int> singles = ai.getSingleClearRainbowPiece(rainbowsAt({{1, 1}}), g2);
    ASSERT_EQ(singles, std::vector<int>{at(1, 1)});
    EXPECT_EQ(ai.selectSingleClearPiece(g2, singles), (std::vector<int>{at(1, 1), at(0, 2)}));
}

TEST_F(AutoBattleAnalysisTest, FlickLine) {
    EXPECT_EQ(testsupport::TestAccess::flickLineOf(ai, {}),
              (std::pair<std::vector<int>, SkillFlickState>{{}, SKILL_FLICK_NONE}));
    // A red column: the column family finds it, in walking order or reversed.
    std::map<int, int> cells;
    for (int y : {0, 2, 4, 6})
        cells[at(2, y)] = 0;
    ai.loadPartyColorAndAttack(std::map<int, int>{{0, 10}});
    const auto [line, state] = testsupport::TestAccess::flickLineOf(ai, ai.getPieceGroup(cells));
    ASSERT_EQ(line.size(), 4u);
    if (state == 1)
        EXPECT_EQ(line, (std::vector<int>{at(2, 0), at(2, 2), at(2, 4), at(2, 6)}));
    else
        EXPECT_EQ(state, 5);

    // A colour total at the int limit: the line's score stays at the limit and still wins.
    ai.loadPartyColorAndAttack(std::map<int, int>{{0, INT_MAX}});
    const auto [strong, strongState] = testsupport::TestAccess::flickLineOf(ai, ai.getPieceGroup(cells));
    EXPECT_EQ(strong.size(), 4u);
    EXPECT_TRUE(strongState == 1 || strongState == 5) << strongState;
}

TEST_F(AutoBattleAnalysisTest, GroupsMatchAPlainSearchOnRandomBoards) {
    // The groups as a search finds them: from the lowest cell not yet grouped, every
    // same-coloured cell reachable by neighbour steps, members ascending. Off the board's
    // table the steps are one-way, so a later group may take cells of an earlier one.
    auto search = [&](const std::map<int, int>& cells) {
        std::vector<AutoBattleController::PieceGroup> groups;
        std::set<int> grouped;
        for (const auto& [cell, color] : cells) {
            if (grouped.count(cell)) continue;
            std::set<int> members = {cell};
            std::vector<int> open = {cell};
            while (!open.empty()) {
                const int c = open.back();
                open.pop_back();
                for (int n : ai.getNeighborIndexList(c)) {
                    auto it = cells.find(n);
                    if (it == cells.end() || it->second != color || !members.insert(n).second) continue;
                    open.push_back(n);
                }
            }
            grouped.insert(members.begin(), members.end());
            groups.push_back({color, std::vector<int>(members.begin(), members.end())});
        }
        return groups;
    };
    std::mt19937 rng(1228u);
    for (int round = 0; round < 300; ++round) {
        std::map<int, int> cells;
        const int colours = 2 + round % 4;
        for (int x = 0; x < 7; ++x)
            for (int y = x % 2; y < kRows; y += 2)
                if (rng() % 8 != 0) cells[at(x, y)] = static_cast<int>(rng() % colours);
        // A cell beyond the board's table.
        if (round % 10 == 0) cells[at(7, 1)] = 0;
        SCOPED_TRACE(round);
        const auto groups = ai.getPieceGroup(cells);
        const auto expected = search(cells);
        ASSERT_EQ(groups.size(), expected.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].colorType, expected[i].colorType);
            EXPECT_EQ(groups[i].members, expected[i].members);
        }
    }
}

// --- whether automatic play may run at double speed ---

std::int64_t s_now = 0;
constexpr std::int64_t kAccount = 100001;

struct Campaign {
    int id;
    int type;
    const char* start;
    const char* end;
};

class AutoBattleFastModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeSyncLogic::getInstance()->resetForTesting();
        TimeSyncLogic::setDeviceClockForTesting([] { return s_now * 1000; });
        at("2026-03-10 12:00:00");
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("100001");
    }
    void TearDown() override { TimeSyncLogic::setDeviceClockForTesting(nullptr); }
    static void at(const char* date) { s_now = DateUtil::timeValueOf(date); }
    static void setting(const char* name, const std::string& value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    static void campaigns(const std::vector<Campaign>& rows) {
        MPremiumMissionPassCampaignDao::destroyInstance();
        for (const Campaign& c : rows) {
            MPremiumMissionPassCampaign r;
            r.campaignId = c.id;
            r.campaignType = c.type;
            r.startDate = c.start;
            r.endDate = c.end;
            MPremiumMissionPassCampaignDao::updateEntity(r);
        }
    }
    static void startedPlaying(const char* date) {
        TAccount account;
        account.accountId = kAccount;
        account.startGameDate = date;
        TAccountDao::updateEntity(account);
    }
};

TEST_F(AutoBattleFastModeTest, PassOrTheFirstRunningCampaignDecides) {
    const char* open = "2026-03-01 00:00:00";
    const char* close = "2026-03-31 23:59:59";
    const struct {
        const char* what;
        int pass;
        std::vector<Campaign> rows;
        const char* beginnerHours;
        const char* started;
        bool fast;
    } cases[] = {
        {"an active pass", 1, {}, "0", "2026-03-10 00:00:00", true},
        {"no campaign", 0, {}, "0", "2026-03-10 00:00:00", false},
        {"a pass of another type", 2, {}, "0", "2026-03-10 00:00:00", false},
        {"type 0 running", 0, {{1, 0, open, close}}, "0", "2026-03-10 00:00:00", true},
        {"campaign 1 admits nobody and decides",
         0,
         {{1, 2, open, close}, {2, 0, open, close}},
         "0",
         "2026-03-10 00:00:00",
         false},
        {"an ended campaign is skipped",
         0,
         {{1, 2, open, "2026-03-10 11:59:59"}, {2, 0, open, close}},
         "0",
         "2026-03-10 00:00:00",
         true},
        {"a coming campaign is skipped",
         0,
         {{1, 0, "2026-03-10 12:00:01", close}},
         "0",
         "2026-03-10 00:00:00",
         false},
        {"the end second still runs",
         0,
         {{1, 0, open, "2026-03-10 12:00:00"}},
         "0",
         "2026-03-10 00:00:00",
         true},
        {"the start second runs",
         0,
         {{1, 0, "2026-03-10 12:00:00", close}},
         "0",
         "2026-03-10 00:00:00",
         true},
        {"type 1 without a beginner term", 0, {{1, 1, open, close}}, "0", "2026-01-01 00:00:00", true},
        {"type 1, started 71 h back", 0, {{1, 1, open, close}}, "72", "2026-03-07 13:00:00", true},
        {"type 1, started 80 h back", 0, {{1, 1, open, close}}, "72", "2026-03-07 04:00:00", false},
    };
    for (const auto& c : cases) {
        ConfigMypage::getInstance()->setMissionPassStatus(c.pass);
        campaigns(c.rows);
        setting("beginner_term_hour", c.beginnerHours);
        startedPlaying(c.started);
        AutoBattleController controller(7, 11);
        EXPECT_EQ(testsupport::TestAccess::fastModeAllowedOf(controller), c.fast) << c.what;
    }
}

// The answer holds for the whole battle, and only with it does mode 2 double the speed.
TEST_F(AutoBattleFastModeTest, DecisionIsKeptAndGatesTheDoubleSpeed) {
    MQuest quest;
    quest.questId = 501;
    quest.isAutoBattleFlg = 1;
    MQuestDao::updateEntity(quest);
    ConfigQuest::getInstance()->questId = 501;
    ConfigMypage::getInstance()->getRestrictFunctionList().push_back(engine::Value(engine::ValueMap{
        {"functionType", engine::Value(FUNCTION_TYPE_AUTO_BATTLE)}, {"playStatus", engine::Value(2)}}));
    PelmoraOptionManager::getInstance()->setAutoStatus(AutoBattleController::AUTO_MODE_DOUBLE, true);
    campaigns({{1, 0, "2026-03-01 00:00:00", "2026-03-10 12:00:00"}});

    AutoBattleController running(7, 11);
    EXPECT_FLOAT_EQ(running.getAutoSpeed(), 2.0f);
    at("2026-03-10 12:00:01"); // the campaign ends during the battle
    EXPECT_FLOAT_EQ(running.getAutoSpeed(), 2.0f);

    AutoBattleController next(7, 11);
    EXPECT_FLOAT_EQ(next.getAutoSpeed(), 1.0f);
    EXPECT_EQ(next.getAutoMode(), AutoBattleController::AUTO_MODE_DOUBLE);
}

// A quest that refuses automatic play keeps it off whatever the stored mode, and greys both
// buttons; an allowed one shows the stored mode, the fast mark only in mode 2, and the button
// cycles off, normal, double.
TEST_F(AutoBattleFastModeTest, TheQuestsFlagGatesTheModeAndTheButtons) {
    ConfigQuest::getInstance()->questId = 502;
    ConfigMypage::getInstance()->getRestrictFunctionList().push_back(engine::Value(engine::ValueMap{
        {"functionType", engine::Value(FUNCTION_TYPE_AUTO_BATTLE)}, {"playStatus", engine::Value(2)}}));
    const struct {
        int flag;
        int stored;
        int mode;
        bool buttonsOn, fastMark;
    } cases[] = {
        {0, AutoBattleController::AUTO_MODE_DOUBLE, AutoBattleController::AUTO_MODE_OFF, false, false},
        {1, AutoBattleController::AUTO_MODE_DOUBLE, AutoBattleController::AUTO_MODE_DOUBLE, true, true},
        {1, AutoBattleController::AUTO_MODE_NORMAL, AutoBattleController::AUTO_MODE_NORMAL, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag * 10 + c.stored);
        MQuest quest;
        quest.questId = 502;
        quest.isAutoBattleFlg = c.flag;
        MQuestDao::updateEntity(quest);
        PelmoraOptionManager::getInstance()->setAutoStatus(c.stored, true);
        engine::RefPtr<engine::ControlButton> autoButton(engine::ControlButton::create());
        engine::RefPtr<engine::ControlButton> skillButton(engine::ControlButton::create());
        engine::RefPtr<engine::Sprite> fast(engine::Sprite::create());
        AutoBattleController controller(nullptr, nullptr, autoButton.get(), skillButton.get(), fast.get(),
                                        nullptr);
        controller.setupAutoUi();
        EXPECT_EQ(controller.getAutoMode(), c.mode);
        EXPECT_EQ(autoButton->isEnabled(), c.buttonsOn);
        EXPECT_EQ(skillButton->isEnabled(), c.buttonsOn);
        EXPECT_EQ(fast->isVisible(), c.fastMark);
        if (!c.flag) {
            controller.update(); // nothing to play, nothing stored
            EXPECT_EQ(PelmoraOptionManager::getInstance()->getAutoStatus(), static_cast<unsigned>(c.stored));
            continue;
        }
        std::vector<int> modes;
        for (int i = 0; i < 3; ++i) {
            controller.toggleAutoMode();
            modes.push_back(controller.getAutoMode());
            EXPECT_EQ(fast->isVisible(), modes.back() == AutoBattleController::AUTO_MODE_DOUBLE);
        }
        const std::vector<int> fromDouble{0, 1, 2}, fromNormal{2, 0, 1};
        EXPECT_EQ(modes, c.stored == AutoBattleController::AUTO_MODE_DOUBLE ? fromDouble : fromNormal);
    }
}

} // namespace
