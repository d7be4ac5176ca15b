// The battle's questions about its board: which piece stands where, the walks, neighbours
// and fixed shapes skills aim at, the random draws, the blast ranges of bombs and hideout
// pieces, new bomb cells, designation-area texts, and the touch-end effects of bombs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using XY = std::pair<int, int>;
using XYs = std::vector<XY>;

// Line targets as the skill data gives them (0-2, or out of range).
QuestBattle::SkillVerticalTarget columnTarget(int target) {
    // The cast lets a case pass numbers the enum does not name, such as 3 or -1, which the shape
    // queries answer with an empty list.
    return static_cast<QuestBattle::SkillVerticalTarget>(target);
}
QuestBattle::SkillHorizonTarget rowTarget(int target) {
    return static_cast<QuestBattle::SkillHorizonTarget>(target);
}

// Turns float cells into integer pairs in the order given, so results can be compared with plain
// literals. Each coordinate must already be whole: the casts cut off fractions, so 3.5 would pass
// for 3 if the two floor checks did not report it first.
XYs xys(const std::vector<engine::Vec2>& cells) {
    XYs out;
    for (const engine::Vec2& c : cells) {
        EXPECT_EQ(c.x, std::floor(c.x));
        EXPECT_EQ(c.y, std::floor(c.y));
        out.emplace_back(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    return out;
}

// Keeps the order of the list, because several queries promise an order as well as a set of cells.
XYs xys(const std::vector<PeaceView*>& pieces) {
    XYs out;
    for (const PeaceView* p : pieces)
        out.emplace_back(p->column, p->row);
    return out;
}

// Drops order and repeats. Comparing the set's size with the list's size is how the tests below
// notice a cell listed twice.
std::set<XY> asSet(const XYs& cells) {
    return {cells.begin(), cells.end()};
}

engine::Vec2 v(int x, int y) {
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// The six neighbours of a cell, the cell itself not among them.
std::set<XY> around(XY c) {
    // Cells of one column lie two rows apart, and the columns beside it are shifted by one row, so
    // (3, 5) touches (3, 3), (3, 7) and rows 4 and 6 of columns 2 and 4. Nothing is clipped: for
    // (0, 0) the set also holds cells such as (0, -2). That does no harm where it is only asked
    // whether it contains a cell.
    return {{c.first, c.second - 2},     {c.first, c.second + 2},     {c.first - 1, c.second - 1},
            {c.first - 1, c.second + 1}, {c.first + 1, c.second - 1}, {c.first + 1, c.second + 1}};
}

// Both diagonals through a cell, to the board's edges (7 x 11).
std::set<XY> diagonals(XY c) {
    std::set<XY> out;
    // Ten steps are enough, since no two of the 11 rows are further apart. From (3, 5) each of the
    // four arms leaves the board after three steps, which gives 12 cells; the cell itself is left
    // out because i starts at 1.
    for (int i = 1; i <= 10; ++i) {
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                const int x = c.first + sx * i, y = c.second + sy * i;
                if (x >= 0 && x < 7 && y >= 0 && y < 11) out.insert({x, y});
            }
        }
    }
    return out;
}

} // namespace

// Gives each test a battle wired to its own config and to a board hanging in the scene, filled
// with 39 normal pieces of colour 0. Tests reshape that board with fill, make and onlyNormalAt,
// then compare the battle's answers with cells written out by hand or worked out by the free
// helpers above. Pieces are changed in place, so a test that loops over cases has to undo or
// overwrite what the last case left behind.
class QuestBattleBoardQueriesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The file utilities are one shared instance, so the paths are kept here for TearDown to
        // put back; otherwise they would leak into the next test.
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        // Without the environment variable the resources are looked for below the current working
        // directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        config = std::make_shared<ConfigQuestBattle>();
        // Has to run before the board is created, which takes its layout from puzzleLib.
        config->setupPuzzleLib();
        // Types 0 to 4 get the same share, 5 x 2000 = 10000 in total.
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        battle.reset(QuestBattle::create());
        battle->setConfig(config);
        board = PeaceBoardLayer::createWithConfig(config->puzzleLib.get()->getBoard());
        container = engine::Node::create();
        board->addChild(container);
        // The board and its container are handed to the battle once they hang in the scene.
        scene->addChild(board);
        testsupport::TestAccess::setPieceBoard(*battle, board, container);
        // The board's frame, at the screen's origin: without it the board takes no touch.
        battle->onAssignCCBMemberVariable(battle.get(), "_peaceBoard", engine::Node::create());
        // Starts each test from a full board of one colour; tests that need a pattern call fill
        // again.
        fill([](int, int) { return 0; });
    }
    void TearDown() override {
        // The battle is let go before the base fixture takes the engine down, the reverse of the
        // order in SetUp.
        battle.reset();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        EngineFixture::TearDown();
    }

    // A full board of normal pieces, the colour of each cell from `colour`.
    template <class F> void fill(F colour) {
        // Each cell becomes two characters, its colour digit and a 0 for the normal kind, in the
        // board's column order. The colour has to be a single digit, since a longer number would
        // shift the cells after it. A failed count ends fill only; the calling test runs on.
        std::string text;
        for (const PeaceBoardLayer::Cell& c : board->columnWalk())
            text += std::to_string(colour(c.x, c.y)) + "0";
        battle->loadPuzzlePeaceFromData(text, {}, {});
        // Columns 0, 2, 4 and 6 hold six cells and columns 1, 3 and 5 hold five: 4 x 6 + 3 x 5 =
        // 39.
        ASSERT_EQ(battle->getPeaceViewList().size(), 39u);
    }
    // Turns the piece on a cell into another kind (the board's own set-up changes the
    // picture too; the queries read the kind only).
    PeaceView* make(int x, int y, int kind, bool enhanced = false) {
        // Sets kind and enhancement together, so a later call with the default argument also takes
        // the enhancement off again. The erasing flag is left alone and must be reset by the
        // caller. On a cell without a piece the result is null after a reported failure, so
        // chaining on it needs a cell that is known to be filled.
        PeaceView* p = at(x, y);
        EXPECT_NE(p, nullptr) << x << "," << y;
        if (!p) return nullptr;
        p->kind = kind;
        p->setEnhancedBomb(enhanced);
        return p;
    }
    // Every piece becomes a ring but those listed, which stay normal.
    void onlyNormalAt(const std::set<XY>& keep) {
        // Listed pieces keep whatever kind they have; none is turned back to normal. Repeated
        // calls can therefore only narrow the set of normal pieces, and a final call with an empty
        // set leaves none.
        for (PeaceView* p : battle->getPeaceViewList())
            if (!keep.count({p->column, p->row})) p->kind = PIECE_KIND_RING;
    }
    // Null when no piece stands on the cell, which some tests use to sort real neighbours from
    // positions that are no cells.
    PeaceView* at(int x, int y) { return battle->getPeaceFromCell(x, y); }

    // Shared with the battle, so tests can read the counters the battle raises and change settings
    // after set-up.
    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<QuestBattle> battle;
    // A plain pointer: the board hangs in the scene, and the container in the board.
    PeaceBoardLayer* board = nullptr;
    engine::Node* container = nullptr;
    std::vector<std::string> oldPaths;
};

// ---- single pieces ----

TEST_F(QuestBattleBoardQueriesTest, APositionNamesAPieceOnlyWhenBothAreWholeNumbers) {
    // Whether a position names a piece is decided by exact values. The float just above 4 is about
    // 4.00000048, which is what 4.0000005f becomes, and even that must miss. Negative zero
    // compares equal to zero and so still finds (0, 0).
    struct Case {
        float x, y;
        bool found;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    const Case cases[] = {
        {4.f, 4.f, true},
        {3.5f, 4.f, false}, // between (3, 4), which is no cell, and (4, 4)
        {4.f, 4.5f, false},
        {4.0000005f, 4.f, false}, // not rounded to the nearest cell
        {3.9999995f, 4.f, false},
        {-0.f, 0.f, true},
        {-1.f, 0.f, false},
        {7.f, 0.f, false},
        {3.f, 4.f, false}, // no piece stands on a cell of the wrong parity
        {nan, 4.f, false},
        {4.f, std::numeric_limits<float>::infinity(), false},
        {1e10f, 4.f, false},
        {-1e10f, -1e10f, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const PeaceView* p = battle->getPeaceFromMatrix(engine::Vec2(c.x, c.y));
        EXPECT_EQ(p != nullptr, c.found) << c.x << "," << c.y;
        if (p) {
            // The casts stay inside this branch because turning NaN or 1e10f into an int is
            // undefined.
            EXPECT_EQ(p, at(static_cast<int>(c.x), static_cast<int>(c.y)));
        }
        // Every piece here is a normal one: a position that names none aims at none.
        EXPECT_EQ(battle->isTargetablePeace(engine::Vec2(c.x, c.y), true), c.found) << c.x << "," << c.y;
    }
}

TEST_F(QuestBattleBoardQueriesTest, TargetableByKindAndRecoveryFlag) {
    // The two flags are the expected answers without and with recovery pieces allowed. Recovery is
    // the one kind whose answer depends on the flag. The bare kind 6 is targetable like a normal
    // piece, so the rule turns certain kinds away rather than admit the normal kind alone.
    struct Case {
        int kind;
        bool plain, withRecovery;
    };
    const Case cases[] = {
        {PIECE_KIND_NORMAL, true, true},
        {PIECE_KIND_RING, false, false},
        {PIECE_KIND_BOMB, false, false},
        {PIECE_KIND_RECOVERY, false, true},
        {PIECE_KIND_RAINBOW, false, false},
        {PIECE_KIND_HIDEOUT, false, false},
        {6, true, true},
    };
    for (const Case& c : cases) {
        make(2, 4, c.kind);
        EXPECT_EQ(battle->isTargetablePeace(v(2, 4), false), c.plain) << "kind " << c.kind;
        EXPECT_EQ(battle->isTargetablePeace(v(2, 4), true), c.withRecovery) << "kind " << c.kind;
        // Erasing outweighs kind and flag. It is cleared again below because make does not touch
        // it, and the next case reuses the same piece.
        at(2, 4)->erasing = true;
        EXPECT_FALSE(battle->isTargetablePeace(v(2, 4), true)) << "erasing kind " << c.kind;
        at(2, 4)->erasing = false;
    }
}

TEST_F(QuestBattleBoardQueriesTest, ErasingPiecesAreCountedButLeftOutOfEveryPositionList) {
    // Three pieces are erasing in the end: a bomb on (0, 0), a recovery piece on (6, 10) and a
    // normal piece on (0, 2). A live bomb and a live recovery piece stand beside them, so each
    // count can tell whether it includes the erasing ones.
    make(0, 0, PIECE_KIND_BOMB)->erasing = true;
    make(6, 10, PIECE_KIND_RECOVERY)->erasing = true;
    make(1, 1, PIECE_KIND_RECOVERY);
    PeaceView* fading = at(0, 2);
    fading->erasing = true;
    make(3, 5, PIECE_KIND_BOMB);

    // Counts and lists by kind look at the kind alone, so each pair of one live and one erasing
    // piece counts as 2, and 39 - 2 - 2 leaves 35 normal pieces. Looking up a cell by position
    // finds an erasing piece as well.
    EXPECT_EQ(battle->getBombPeaceNum(), 2);
    EXPECT_EQ(battle->getRecoveryPeaceNum(), 2);
    EXPECT_EQ(battle->getPeaceListWithKind(PIECE_KIND_BOMB).size(), 2u);
    EXPECT_EQ(battle->getPeaceListWithKind(PIECE_KIND_NORMAL).size(), 35u); // (0, 2) among them
    EXPECT_EQ(battle->getPeaceFromMatrix(v(0, 2)), fading);
    EXPECT_EQ(battle->getPeaceFromMatrix(v(0, 0))->kind, PIECE_KIND_BOMB);

    const std::set<XY> gone = {{0, 0}, {6, 10}, {0, 2}};
    // Reports any of the three erasing cells that turns up in a list, naming the query that gave
    // it.
    const auto noneGone = [&](const char* what, const XYs& cells) {
        for (const XY& c : cells)
            EXPECT_FALSE(gone.count(c)) << what << " lists " << c.first << "," << c.second;
    };
    const XYs all = xys(battle->getPeaceListAll());
    // 39 pieces less the three erasing ones.
    EXPECT_EQ(all.size(), 36u);
    EXPECT_EQ(battle->getPieceCountAll(), 36);
    noneGone("all", all);
    // The extra parentheses around a braced list keep its commas from splitting the macro's
    // arguments; the same is done throughout.
    EXPECT_EQ(xys(battle->getRecoveryPeaceListAll()), (XYs{{1, 1}}));
    const XYs normal = xys(battle->getNormalPeaceListAll());
    // The 35 pieces of normal kind less the erasing one on (0, 2). The colour list gives the same
    // 34, since all pieces here have colour 0 and the special ones are left out.
    EXPECT_EQ(normal.size(), 34u);
    noneGone("normal", normal);
    EXPECT_EQ(battle->getPeaceListWithColorType(0).size(), 34u);
    noneGone("colour", xys(battle->getPeaceListWithColorType(0)));
    noneGone("random", xys(battle->getRandomPeaceList()));
    // Asking for 39 when fewer qualify brings back all that do, so a wrongly included cell cannot
    // hide behind a lucky draw.
    noneGone("random draw", xys(battle->getRandomPeaceList(39, 39)));
    noneGone("colour draw", xys(battle->getPeaceListWithColorType(0, 39, 39, true)));
    noneGone("without colour", xys(battle->getPeaceListWithoutColorType(3, 39, 39)));
    noneGone("cross", xys(battle->getCrossPeaceList(6, true)));
    noneGone("vertical", xys(battle->getVerticalPeaceList(columnTarget(0), 6, true)));
    // (0, 0) and (0, 2) also touch (1, 1) but are erasing. What remains keeps the neighbour order:
    // own column, then the left column, then the right one.
    EXPECT_EQ(xys(battle->getNeighborPeaceList(v(1, 1), [](const PeaceView*) { return true; })),
              (XYs{{1, 3}, {2, 0}, {2, 2}}));
    // Of the neighbours of (0, 4), the erasing (0, 2) is missing here and from the blast range
    // below, which lists the same three cells in its own order, lower cells first.
    EXPECT_EQ(xys(battle->getNeighborSameColorPeaceList(v(0, 4))), (XYs{{0, 6}, {1, 3}, {1, 5}}));
    // An erasing piece is no part of a blast range either.
    EXPECT_EQ(xys(battle->getBombRangePeaceListByMatrix(v(0, 4), false)), (XYs{{0, 6}, {1, 5}, {1, 3}}));
}

TEST_F(QuestBattleBoardQueriesTest, SavedIdsAreInBoardOrderAndEnhancedBombsListed) {
    std::string text;
    std::vector<int> ids;
    for (const PeaceBoardLayer::Cell& c : board->columnWalk()) {
        text += "00";
        // Rows stay below 11, so x * 11 + y is unique and an id tells its cell: (0, 0) has 100 and
        // (6, 10) has 176.
        ids.push_back(100 + c.x * 11 + c.y);
    }
    battle->loadPuzzlePeaceFromData(text, ids, {});
    // Placement order is not board order: the first and last placed pieces swap cells.
    const std::vector<PeaceView*> placed = battle->getPeaceViewList();
    // Only the coordinates change places. The piece with id 100 now stands on (6, 10), so an id
    // list in board order has to open with 176 and close with 100, while one in placement order
    // would be unchanged.
    std::swap(placed.front()->column, placed.back()->column);
    std::swap(placed.front()->row, placed.back()->row);
    std::vector<int> expected = ids;
    std::swap(expected.front(), expected.back());
    EXPECT_EQ(battle->getPuzzlePeaceIdList(), expected);

    make(4, 6, PIECE_KIND_BOMB, true);
    make(1, 9, PIECE_KIND_BOMB, true);
    make(2, 2, PIECE_KIND_BOMB, false);
    const std::vector<int> enhanced = battle->getPuzzlePeaceEnhancedBombList();
    // Compared as a set because the order is not fixed here; the size check below catches repeats.
    // The ids are 150 for (4, 6) and 120 for (1, 9), and the plain bomb on (2, 2) must be missing.
    EXPECT_EQ(std::set<int>(enhanced.begin(), enhanced.end()),
              (std::set<int>{100 + 4 * 11 + 6, 100 + 11 + 9}));
    EXPECT_EQ(enhanced.size(), 2u);
}

// ---- walks and neighbours ----

TEST_F(QuestBattleBoardQueriesTest, BoardWalkFollowsTheParityRule) {
    // Start index 0 puts even columns on even rows and gives 4 x 6 + 3 x 5 = 39 cells. Index 1
    // swaps the two patterns, 4 x 5 + 3 x 6 = 38. Index 2 makes every one of the 7 x 11 = 77
    // positions a cell.
    struct Case {
        int evenColumnStartIndex;
        size_t count;
        XYs first;
        XY last;
    };
    const Case cases[] = {
        {0, 39, {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}, {1, 1}, {1, 3}}, {6, 10}},
        {1, 38, {{0, 1}, {0, 3}, {0, 5}, {0, 7}, {0, 9}, {1, 0}}, {6, 9}},
        {2, 77, {{0, 0}, {0, 1}, {0, 2}}, {6, 10}},
    };
    for (const Case& c : cases) {
        board->evenColumnStartIndex = c.evenColumnStartIndex;
        // The predicate accepts everything, so the result is the bare walk: column by column, rows
        // rising.
        const XYs walk = xys(battle->getPeaceListOnBoard([](const engine::Vec2&) { return true; }));
        ASSERT_EQ(walk.size(), c.count) << "start index " << c.evenColumnStartIndex;
        EXPECT_EQ(XYs(walk.begin(), walk.begin() + static_cast<long>(c.first.size())), c.first);
        EXPECT_EQ(walk.back(), c.last);
        EXPECT_EQ(asSet(walk).size(), walk.size());
    }
    // The pieces were placed for start index 0, so it has to be back before any query that looks
    // pieces up.
    board->evenColumnStartIndex = 0;
    // Targetable cells in walk order, whatever order the pieces were placed in.
    make(0, 2, PIECE_KIND_BOMB);
    make(1, 1, PIECE_KIND_RAINBOW);
    const XYs random = xys(battle->getRandomPeaceList());
    // 39 less the bomb and the rainbow piece. The gaps they leave at (0, 2) and (1, 1) show in the
    // first six cells below.
    ASSERT_EQ(random.size(), 37u);
    EXPECT_EQ(XYs(random.begin(), random.begin() + 6),
              (XYs{{0, 0}, {0, 4}, {0, 6}, {0, 8}, {0, 10}, {1, 3}}));
}

TEST_F(QuestBattleBoardQueriesTest, NeighboursComeInTheirFixedOrder) {
    // Three touching cells, (3, 5), (2, 6) and (4, 4), get colour 1 and the rest colour 0, so the
    // same-colour query has exactly two neighbours to find around (3, 5).
    fill([](int x, int y) { return (x == 3 && y == 5) || (x == 2 && y == 6) || (x == 4 && y == 4) ? 1 : 0; });
    const auto any = [](const PeaceView*) { return true; };
    struct Case {
        XY cell;
        XYs all;
    };
    const Case cases[] = {
        {{0, 0}, {{0, 2}, {1, 1}}},
        {{3, 5}, {{3, 3}, {3, 7}, {2, 4}, {2, 6}, {4, 4}, {4, 6}}},
        {{6, 10}, {{6, 8}, {5, 9}}},
        {{3, 4}, {{3, 2}, {3, 6}, {2, 3}, {2, 5}, {4, 3}, {4, 5}}}, // no cell, no piece: none of these exist
    };
    for (const Case& c : cases) {
        const engine::Vec2 cell = v(c.cell.first, c.cell.second);
        XYs expected;
        // Keeps the candidates that hold a piece, in the listed order. For (3, 4) none do, because
        // its neighbours have the wrong parity too, so the expected list is empty.
        for (const XY& n : c.all)
            if (at(n.first, n.second)) expected.push_back(n);
        EXPECT_EQ(xys(battle->getNeighborPeaceList(cell, any)), expected)
            << c.cell.first << "," << c.cell.second;
        // With only normal pieces on the board the overload without a predicate has to agree; the
        // kinds are mixed further down to tell the two apart.
        EXPECT_EQ(xys(battle->getNeighborPeaceList(cell)), expected);
    }
    EXPECT_TRUE(battle->getNeighborPeaceList(v(3, 4), any).empty());
    EXPECT_EQ(xys(battle->getNeighborSameColorPeaceList(v(3, 5))), (XYs{{2, 6}, {4, 4}}));
    EXPECT_TRUE(battle->getNeighborSameColorPeaceList(v(3, 4)).empty());
    // The plain neighbour list wants normal pieces; the predicate one sees every live kind.
    make(3, 3, PIECE_KIND_BOMB);
    make(4, 6, PIECE_KIND_RECOVERY);
    // The bomb on (3, 3) and the recovery piece on (4, 6) drop out and the other four keep their
    // order, while the predicate list still has six.
    EXPECT_EQ(xys(battle->getNeighborPeaceList(v(3, 5))), (XYs{{3, 7}, {2, 4}, {2, 6}, {4, 4}}));
    EXPECT_EQ(battle->getNeighborPeaceList(v(3, 5), any).size(), 6u);
}

// ---- fixed shapes ----

TEST_F(QuestBattleBoardQueriesTest, FixedShapesOnAFullBoard) {
    using Query = std::function<QuestBattle::Cells(bool)>;
    // Each query is a callable that takes the any-kind flag, so one row serves for both settings.
    // Only the total and the opening cells are written out, which fixes the starting point and
    // order without listing up to 27 cells.
    struct Case {
        const char* name;
        Query query;
        size_t count;
        XYs first;
    };
    QuestBattle& b = *battle;
    // Widths outside the range are limited, not refused: vertical right 9 gives the same 22 cells
    // as 6, vertical left 0 still gives the six of the edge column, and cross -3 gives the six of
    // cross 1. The centre grows by one ring of six per step, 7, 13, 19, and stops there. An
    // unknown target, by contrast, gives an empty list.
    const Case cases[] = {
        {"vertical centre 1",
         [&](bool a) { return b.getVerticalPeaceList(columnTarget(1), 1, a); },
         5,
         {{3, 1}, {3, 3}, {3, 5}, {3, 7}, {3, 9}}},
        {"vertical centre 6",
         [&](bool a) { return b.getVerticalPeaceList(columnTarget(1), 6, a); },
         22,
         {{3, 1}}},
        {"vertical left 0",
         [&](bool a) { return b.getVerticalPeaceList(columnTarget(0), 0, a); },
         6,
         {{0, 0}, {0, 2}}},
        {"vertical left 2",
         [&](bool a) { return b.getVerticalPeaceList(columnTarget(0), 2, a); },
         9,
         {{0, 0}}},
        {"vertical left 6",
         [&](bool a) { return b.getVerticalPeaceList(columnTarget(0), 6, a); },
         22,
         {{0, 0}}},
        {"vertical right 6",
         [&](bool a) { return b.getVerticalPeaceList(columnTarget(2), 6, a); },
         22,
         {{6, 0}}},
        {"vertical right 9",
         [&](bool a) { return b.getVerticalPeaceList(columnTarget(2), 9, a); },
         22,
         {{6, 0}}},
        {"vertical target 3", [&](bool a) { return b.getVerticalPeaceList(columnTarget(3), 4, a); }, 0, {}},
        {"vertical target -1", [&](bool a) { return b.getVerticalPeaceList(columnTarget(-1), 4, a); }, 0, {}},
        {"horizon top 1",
         [&](bool a) { return b.getHorizonPeaceList(rowTarget(0), 1, a); },
         5,
         {{1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}}},
        {"horizon top 6", [&](bool a) { return b.getHorizonPeaceList(rowTarget(0), 6, a); }, 21, {{1, 1}}},
        {"horizon middle 3",
         [&](bool a) { return b.getHorizonPeaceList(rowTarget(1), 3, a); },
         10,
         {{1, 5}, {2, 6}}},
        {"horizon middle 6", [&](bool a) { return b.getHorizonPeaceList(rowTarget(1), 6, a); }, 21, {{1, 5}}},
        {"horizon bottom 6",
         [&](bool a) { return b.getHorizonPeaceList(rowTarget(2), 6, a); },
         21,
         {{1, 9}, {2, 10}}},
        {"horizon target 3", [&](bool a) { return b.getHorizonPeaceList(rowTarget(3), 1, a); }, 0, {}},
        {"cross 1",
         [&](bool a) { return b.getCrossPeaceList(1, a); },
         6,
         {{3, 3}, {3, 5}, {3, 7}, {3, 9}, {2, 6}, {4, 6}}},
        {"cross -3", [&](bool a) { return b.getCrossPeaceList(-3, a); }, 6, {{3, 3}}},
        {"cross 6", [&](bool a) { return b.getCrossPeaceList(6, a); }, 27, {{3, 3}}},
        {"centre 1", [&](bool a) { return b.getCenterPeaceList(1, a); }, 7, {{3, 5}, {3, 3}, {3, 7}}},
        {"centre 2", [&](bool a) { return b.getCenterPeaceList(2, a); }, 13, {{3, 5}, {3, 3}, {3, 7}}},
        {"centre 3", [&](bool a) { return b.getCenterPeaceList(3, a); }, 19, {{3, 5}}},
        {"centre 4", [&](bool a) { return b.getCenterPeaceList(4, a); }, 19, {{3, 5}}},
    };
    for (const Case& c : cases) {
        // All pieces are normal, so the flag must make no difference here; the next test mixes the
        // kinds.
        for (bool anyKind : {false, true}) {
            // On a full board of normal pieces every listed cell exists and none repeats.
            const XYs got = xys(c.query(anyKind));
            EXPECT_EQ(got.size(), c.count) << c.name;
            EXPECT_EQ(asSet(got).size(), got.size()) << c.name;
            // Must stop the test when it fails, because the iterator below would otherwise run
            // past the end of a list that is too short.
            ASSERT_GE(got.size(), c.first.size()) << c.name;
            EXPECT_EQ(XYs(got.begin(), got.begin() + static_cast<long>(c.first.size())), c.first) << c.name;
        }
    }
    // The bands nest: a wider shape starts with the narrower one.
    for (int w = 1; w < 6; ++w) {
        const XYs narrow = xys(b.getHorizonPeaceList(rowTarget(1), w, true));
        const XYs wide = xys(b.getHorizonPeaceList(rowTarget(1), w + 1, true));
        EXPECT_EQ(XYs(wide.begin(), wide.begin() + static_cast<long>(narrow.size())), narrow) << w;
    }
}

TEST_F(QuestBattleBoardQueriesTest, ShapesKeepSpecialPiecesOnlyWhenAskedForAnyKind) {
    // The three changed pieces all touch the centre (3, 5), so a radius of 2 covers them: 13 cells
    // less the erasing one is 12, and less the bomb and the recovery piece is 10.
    make(3, 3, PIECE_KIND_BOMB);
    make(3, 7, PIECE_KIND_RECOVERY);
    at(2, 4)->erasing = true;
    const XYs any = xys(battle->getCenterPeaceList(2, true));
    const XYs targetable = xys(battle->getCenterPeaceList(2, false));
    EXPECT_EQ(any.size(), 12u); // the erasing piece drops out of both
    EXPECT_EQ(XYs(any.begin(), any.begin() + 3), (XYs{{3, 5}, {3, 3}, {3, 7}}));
    EXPECT_EQ(targetable.size(), 10u);
    // After the centre come (3, 3), (3, 7), (2, 4) and (2, 6) in the full order. The first three
    // are filtered out, so (2, 6) moves up to second place.
    EXPECT_EQ(XYs(targetable.begin(), targetable.begin() + 2), (XYs{{3, 5}, {2, 6}}));
    // Column 3 has five cells, and two of them now hold special pieces.
    EXPECT_EQ(battle->getVerticalPeaceList(columnTarget(1), 1, false).size(), 3u);
    EXPECT_EQ(battle->getVerticalPeaceList(columnTarget(1), 1, true).size(), 5u);
}

TEST_F(QuestBattleBoardQueriesTest, CentreFollowsTheBoardSize) {
    // Only the stored size changes, the pieces stay where they are. The centre moves to half the
    // size rounded down, from (3, 5) for 7 x 11 to (2, 4) for 5 x 9, and the ring around it keeps
    // its order.
    board->column = 5;
    board->row = 9;
    EXPECT_EQ(xys(battle->getCenterPeaceList(1, true)),
              (XYs{{2, 4}, {2, 2}, {2, 6}, {1, 3}, {1, 5}, {3, 3}, {3, 5}}));
}

// ---- random draws ----

TEST_F(QuestBattleBoardQueriesTest, ShuffleDrawsStayInsideTheListAndItsBounds) {
    const QuestBattle::Cells four = {v(0, 0), v(1, 1), v(2, 2), v(3, 3)};
    const std::set<XY> fourSet = asSet(xys(four));
    std::set<XYs> orders;
    std::set<XY> firsts;
    // Fixed seeds make each run repeatable while still trying 60 different draws.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        QuestBattle::s_random.seed(seed);
        // A list shorter than the least wanted comes back whole, shuffled.
        const XYs all = xys(battle->getShufflePeaceList(four, 6, 8));
        // Stops the test if the list is short, since its first cell is read below.
        ASSERT_EQ(all.size(), 4u);
        EXPECT_EQ(asSet(all), fourSet);
        orders.insert(all);
        firsts.insert(all.front());

        // The first two numbers are the bounds asked for, the last two the sizes accepted.
        // Negative bounds count as zero, and when the minimum exceeds the maximum, as in 3 to 1,
        // the maximum still holds.
        struct Case {
            int min, max;
            size_t least, most;
        };
        for (const Case& c :
             {Case{2, 2, 2, 2}, Case{1, 3, 1, 3}, Case{0, 0, 0, 0}, Case{-3, -1, 0, 0}, Case{3, 1, 0, 1}}) {
            const XYs got = xys(battle->getShufflePeaceList(four, c.min, c.max));
            EXPECT_GE(got.size(), c.least) << c.min << ".." << c.max;
            EXPECT_LE(got.size(), c.most) << c.min << ".." << c.max;
            EXPECT_EQ(asSet(got).size(), got.size());
            for (const XY& g : got)
                EXPECT_TRUE(fourSet.count(g));
        }
        EXPECT_TRUE(battle->getShufflePeaceList({}, 1, 3).empty());
        // With a single number the call asks for exactly that many, limited to what the list has:
        // 9 out of four gives four, and -1 gives none.
        EXPECT_EQ(battle->getShufflePeaceList(four, 9).size(), 4u);
        EXPECT_TRUE(battle->getShufflePeaceList(four, -1).empty());
    }
    // Four cells can be ordered in 24 ways. More than five different orders, with each cell in
    // front at least once, show that the list really is shuffled.
    EXPECT_GT(orders.size(), 5u);
    EXPECT_EQ(firsts, fourSet);
}

TEST_F(QuestBattleBoardQueriesTest, RandomTargetListsDrawFromTheirCandidates) {
    // Colour follows the column, so colour 1 lies in columns 1 and 6. The pieces changed next
    // include two from column 1, a recovery piece and an erasing one, which makes the recovery
    // flag matter for colour 1.
    fill([](int x, int) { return x % 5; });
    make(0, 0, PIECE_KIND_BOMB);
    make(1, 1, PIECE_KIND_RECOVERY);
    make(2, 2, PIECE_KIND_RING);
    at(1, 3)->erasing = true;
    // Works out the expected cells piece by piece from colour and isTargetablePeace, so the draws
    // are compared with a separate way of reaching the answer.
    const auto colourCells = [&](int colour, bool withRecovery) {
        std::set<XY> out;
        for (const PeaceView* p : battle->getPeaceViewList())
            if (p->colorType == colour && battle->isTargetablePeace(v(p->column, p->row), withRecovery))
                out.insert({p->column, p->row});
        return out;
    };
    std::set<XY> targetable;
    for (const XY& c : xys(battle->getRandomPeaceList()))
        targetable.insert(c);
    // 39 less the bomb, the recovery piece, the ring and the erasing piece.
    ASSERT_EQ(targetable.size(), 35u);

    for (uint32_t seed = 1; seed <= 20; ++seed) {
        QuestBattle::s_random.seed(seed);
        const XYs some = xys(battle->getRandomPeaceList(3, 5));
        EXPECT_GE(some.size(), 3u);
        EXPECT_LE(some.size(), 5u);
        for (const XY& c : some)
            EXPECT_TRUE(targetable.count(c));
        EXPECT_EQ(asSet(some).size(), some.size());
    }
    // The minimum of 50 is more than the 35 candidates, so the draw has to return the whole pool.
    // That turns a random query into one with a fixed answer.
    EXPECT_EQ(asSet(xys(battle->getRandomPeaceList(50, 60))), targetable);
    EXPECT_EQ(asSet(xys(battle->getPeaceListWithColorType(1, 50, 50, false))), colourCells(1, false));
    EXPECT_EQ(asSet(xys(battle->getPeaceListWithColorType(1, 50, 50, true))), colourCells(1, true));
    // (1, 1) holds the recovery piece of colour 1 and is in the list only when recovery pieces are
    // allowed. Naming the cell guards against both sides of the comparison above being wrong in
    // the same way.
    EXPECT_TRUE(asSet(xys(battle->getPeaceListWithColorType(1, 50, 50, true))).count({1, 1}));
    EXPECT_FALSE(asSet(xys(battle->getPeaceListWithColorType(1, 50, 50, false))).count({1, 1}));

    std::set<XY> notRed = targetable;
    for (const XY& c : colourCells(0, false))
        notRed.erase(c);
    EXPECT_EQ(asSet(xys(battle->getPeaceListWithoutColorType(0, 50, 50))), notRed);

    // (2, 2) holds the ring, which was no candidate in the first place, so excluding it changes
    // nothing; the other two reduce 35 to 33.
    const QuestBattle::Cells excluded = {v(0, 2), v(6, 10), v(2, 2)};
    std::set<XY> rest = targetable;
    rest.erase({0, 2});
    rest.erase({6, 10});
    EXPECT_EQ(asSet(xys(battle->getRandomPeaceListWithoutTargetPeaceList(excluded, 50, 50))), rest);
}

// ---- blast ranges ----

TEST_F(QuestBattleBoardQueriesTest, BombAndHideoutRangesOnAFullBoard) {
    // The order is part of what is expected: the lower half first, then the upper. An enhanced
    // bomb goes down both diagonals a step at a time, left before right, and then up, so from (3,
    // 5) it lists (2, 6), (4, 6), (1, 7), (5, 7) before it turns upwards.
    struct Case {
        const char* name;
        int kind;
        bool enhanced;
        XY cell;
        XYs range;
    };
    const Case cases[] = {
        {"bomb", PIECE_KIND_BOMB, false, {3, 5}, {{3, 7}, {2, 6}, {4, 6}, {3, 3}, {2, 4}, {4, 4}}},
        {"bomb at a corner", PIECE_KIND_BOMB, false, {0, 0}, {{0, 2}, {1, 1}}},
        {"bomb at the bottom", PIECE_KIND_BOMB, false, {4, 10}, {{4, 8}, {3, 9}, {5, 9}}},
        {"enhanced bomb",
         PIECE_KIND_BOMB,
         true,
         {3, 5},
         {{2, 6}, {4, 6}, {1, 7}, {5, 7}, {0, 8}, {6, 8}, {2, 4}, {4, 4}, {1, 3}, {5, 3}, {0, 2}, {6, 2}}},
        {"enhanced bomb at a corner",
         PIECE_KIND_BOMB,
         true,
         {0, 0},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        {"enhanced bomb at the top",
         PIECE_KIND_BOMB,
         true,
         {6, 0},
         {{5, 1}, {4, 2}, {3, 3}, {2, 4}, {1, 5}, {0, 6}}},
    };
    for (const Case& c : cases) {
        PeaceView* bomb = make(c.cell.first, c.cell.second, c.kind, c.enhanced);
        // The range can be asked for by piece or by cell and enhancement, and both ways have to
        // agree.
        EXPECT_EQ(xys(battle->getBombRangePeaceList(bomb)), c.range) << c.name;
        EXPECT_EQ(xys(battle->getBombRangePeaceListByMatrix(v(c.cell.first, c.cell.second), c.enhanced)),
                  c.range)
            << c.name;
        // The enhanced range is both diagonals to the edge and nothing of the own column.
        if (c.enhanced) {
            // Checks the table itself against the computed diagonals, so that a slip in the
            // written cells does not go unnoticed.
            EXPECT_EQ(asSet(c.range), diagonals(c.cell)) << c.name;
        }
        // Puts the cell back, because a bomb left behind would be missing from the ranges of later
        // cases.
        make(c.cell.first, c.cell.second, PIECE_KIND_NORMAL);
    }

    // A hideout piece reaches the two diagonals and its own column.
    make(3, 5, PIECE_KIND_HIDEOUT);
    const XYs hideout = xys(battle->getHideoutPieceRangePieceListByMatrix(v(3, 5)));
    // Twelve diagonal cells and the other four of column 3. The column part goes outwards from the
    // piece, below before above at each distance.
    ASSERT_EQ(hideout.size(), 16u);
    EXPECT_EQ(
        XYs(hideout.begin(), hideout.begin() + 12),
        (XYs{
            {2, 6}, {4, 6}, {1, 7}, {5, 7}, {0, 8}, {6, 8}, {2, 4}, {4, 4}, {1, 3}, {5, 3}, {0, 2}, {6, 2}}));
    EXPECT_EQ(XYs(hideout.begin() + 12, hideout.end()), (XYs{{3, 7}, {3, 3}, {3, 9}, {3, 1}}));
    // The query goes by the cell alone: a normal piece stands on (0, 0), yet the range comes back.
    // It has six cells on the one diagonal inside the board and five in column 0.
    const XYs corner = xys(battle->getHideoutPieceRangePieceListByMatrix(v(0, 0)));
    EXPECT_EQ(corner,
              (XYs{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}}));
    EXPECT_TRUE(battle->getHideoutPieceRangePieceListByMatrix(engine::Vec2(0.5f, 0.f)).empty());

    // No bomb, no range.
    EXPECT_TRUE(battle->getBombRangePeaceList(nullptr).empty());
    // A normal piece is no bomb, so it gives the same empty answer as a null pointer.
    EXPECT_TRUE(battle->getBombRangePeaceList(at(2, 2)).empty());
}

TEST_F(QuestBattleBoardQueriesTest, RangesHitOnlyLiveNormalPieces) {
    // Each of the bomb's six neighbours is ruled out for a different reason, five by their kind
    // and the sixth because it is erasing, so any one wrongly let through leaves the range not
    // empty.
    make(3, 5, PIECE_KIND_BOMB);
    struct Around {
        XY cell;
        int kind;
        bool erasing;
    };
    const Around around5[] = {
        {{3, 7}, PIECE_KIND_RAINBOW, false}, {{2, 6}, PIECE_KIND_RECOVERY, false},
        {{4, 6}, PIECE_KIND_BOMB, false},    {{3, 3}, PIECE_KIND_HIDEOUT, false},
        {{2, 4}, PIECE_KIND_RING, false},    {{4, 4}, PIECE_KIND_NORMAL, true},
    };
    for (const Around& a : around5)
        make(a.cell.first, a.cell.second, a.kind)->erasing = a.erasing;
    EXPECT_TRUE(battle->getBombRangePeaceList(at(3, 5)).empty());
    // The neighbouring bomb's own range leaves out the first bomb.
    EXPECT_EQ(xys(battle->getBombRangePeaceList(at(4, 6))), (XYs{{4, 8}, {5, 7}, {5, 5}}));
    const XYs hideout = xys(battle->getHideoutPieceRangePieceListByMatrix(v(3, 5)));
    // Of the 16 cells reached on a full board, the six changed ones drop out. Cells behind them,
    // such as (1, 7) behind the recovery piece on (2, 6), are still hit: a piece that cannot be
    // hit does not stop the line.
    EXPECT_EQ(hideout.size(), 10u);
    for (const XY& c : hideout)
        EXPECT_NE(c, (XY{3, 7}));
}

// ---- new bomb cells ----

TEST_F(QuestBattleBoardQueriesTest, NewBombsNeverLandInABlastRange) {
    make(3, 5, PIECE_KIND_BOMB);
    // The old bomb is a plain one, so it blocks its own cell and its six neighbours even when the
    // new bombs are to be enhanced.
    std::set<XY> blockedByOld = around({3, 5});
    blockedByOld.insert({3, 5});
    for (bool enhanced : {false, true}) {
        std::set<XY> seen;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            QuestBattle::s_random.seed(seed);
            const XYs cells = xys(battle->getPeacePointsByNotOverlapTheBombRange(2, enhanced));
            ASSERT_EQ(cells.size(), 2u);
            for (const XY& c : cells) {
                EXPECT_FALSE(blockedByOld.count(c)) << c.first << "," << c.second;
                EXPECT_EQ(at(c.first, c.second)->kind, PIECE_KIND_NORMAL);
                seen.insert(c);
            }
            // The range the first new bomb blocks depends on its own type. Being a neighbour and
            // sharing a diagonal both work in either direction, so testing the second cell against
            // the first is enough.
            const std::set<XY> first = enhanced ? diagonals(cells[0]) : around(cells[0]);
            EXPECT_NE(cells[0], cells[1]);
            EXPECT_FALSE(first.count(cells[1]))
                << (enhanced ? "enhanced " : "") << cells[0].first << "," << cells[0].second << " then "
                << cells[1].first << "," << cells[1].second;
        }
        // The old bomb leaves 39 - 7 = 32 cells open for the first draw, and over 150 seeds more
        // than 20 different ones have to appear.
        EXPECT_GT(seen.size(), 20u); // drawn, not taken in order
    }
    // A count of zero or less asks for nothing and gives an empty list.
    EXPECT_TRUE(battle->getPeacePointsByNotOverlapTheBombRange(0, false).empty());
    EXPECT_TRUE(battle->getPeacePointsByNotOverlapTheBombRange(-2, false).empty());
}

TEST_F(QuestBattleBoardQueriesTest, NewBombsFallBackToTargetableCellsWhenEveryPieceIsBlocked) {
    // Only the old bomb's six neighbours and (0, 0) are normal.
    std::set<XY> normal = around({3, 5});
    normal.insert({0, 0});
    onlyNormalAt(normal);
    make(3, 5, PIECE_KIND_BOMB);
    const std::set<XY> ring = around({3, 5});
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        QuestBattle::s_random.seed(seed);
        const XYs cells = xys(battle->getPeacePointsByNotOverlapTheBombRange(3, false));
        ASSERT_EQ(cells.size(), 3u);
        // Three cells are wanted and only (0, 0) is clear of the old bomb. The other two have to
        // come from its neighbours, which are targetable but blocked.
        EXPECT_EQ(cells[0], (XY{0, 0})); // the only free piece comes first
        EXPECT_TRUE(ring.count(cells[1]));
        EXPECT_TRUE(ring.count(cells[2]));
        EXPECT_NE(cells[1], cells[2]);

        // Cells already used are taken neither as free cells nor as fall-back ones.
        const QuestBattle::Cells used = {v(0, 0), v(3, 3), v(3, 7), v(2, 4), v(2, 6)};
        const XYs unused = xys(battle->getUnusedPeacePointsByNotOverlapTheBombRange(3, false, used));
        // Five of the seven normal cells are used, so two come back though three were asked for.
        // They touch each other, which shows that blast ranges no longer count among the fall-back
        // cells.
        EXPECT_EQ(asSet(unused), (std::set<XY>{{4, 4}, {4, 6}}));
        EXPECT_EQ(unused.size(), 2u);
    }
    // Nothing targetable at all: no cells.
    onlyNormalAt({});
    // The bomb has been turned into a ring as well by now, so neither the free cells nor the
    // fall-back ones offer a candidate.
    EXPECT_TRUE(battle->getPeacePointsByNotOverlapTheBombRange(2, true).empty());
}

TEST_F(QuestBattleBoardQueriesTest, UnusedNewBombCellsAvoidTheUsedOnes) {
    QuestBattle::Cells used;
    std::set<XY> usedSet;
    // Marks columns 0 and 6, twelve cells, as used and keeps the same cells as a set for looking
    // them up.
    for (int y = 0; y <= 10; y += 2) {
        used.push_back(v(0, y));
        used.push_back(v(6, y));
        usedSet.insert({0, y});
        usedSet.insert({6, y});
    }
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        QuestBattle::s_random.seed(seed);
        const XYs cells = xys(battle->getUnusedPeacePointsByNotOverlapTheBombRange(3, false, used));
        // The fall-back is never needed here. 27 cells are left, and each new bomb takes at most
        // its own and six neighbours, so at least 13 remain for the third. That is why the
        // distances between all three can be checked.
        ASSERT_EQ(cells.size(), 3u);
        for (const XY& c : cells)
            EXPECT_FALSE(usedSet.count(c)) << c.first << "," << c.second;
        EXPECT_FALSE(around(cells[0]).count(cells[1]));
        EXPECT_FALSE(around(cells[0]).count(cells[2]));
        EXPECT_FALSE(around(cells[1]).count(cells[2]));
    }
}

// ---- designation areas ----

TEST_F(QuestBattleBoardQueriesTest, EraseAreaTextsSelectCellsInBoardOrder) {
    // 38 zeros and a single 1 make a text of 39 characters, one per cell.
    const std::string zeros(38, '0');
    // The kind and erasing state are given to the piece on (0, 0), whose cell is marked in the
    // first five cases.
    struct Case {
        const char* name;
        std::string area;
        int kindAt00;
        bool erasingAt00;
        bool anyCell;
        XYs cells;
    };
    // The n-th character belongs to the n-th cell in column order, so the seventh is (1, 1), after
    // the six cells of column 0. A short text leaves the other cells unmarked, and characters past
    // the 39th are ignored. Only the digit 1 marks: in 2130 that is the second character, hence
    // (0, 2).
    const Case cases[] = {
        {"first cell", "1" + zeros, PIECE_KIND_NORMAL, false, false, {{0, 0}}},
        {"first cell of any kind", "1" + zeros, PIECE_KIND_BOMB, false, true, {{0, 0}}},
        {"bomb is no target", "1" + zeros, PIECE_KIND_BOMB, false, false, {}},
        {"recovery is no target", "1" + zeros, PIECE_KIND_RECOVERY, false, false, {}},
        {"erasing piece is no target", "1" + zeros, PIECE_KIND_NORMAL, true, false, {}},
        {"second cell", "01", PIECE_KIND_NORMAL, false, false, {{0, 2}}},
        {"seventh cell opens column 1", "0000001", PIECE_KIND_NORMAL, false, false, {{1, 1}}},
        {"last cell", zeros + "1", PIECE_KIND_NORMAL, false, false, {{6, 10}}},
        {"beyond the board", zeros + "11111", PIECE_KIND_NORMAL, false, true, {{6, 10}}},
        {"other digits", "2130", PIECE_KIND_NORMAL, false, true, {{0, 2}}},
        {"empty", "", PIECE_KIND_NORMAL, false, true, {}},
    };
    for (const Case& c : cases) {
        // Sets both kind and erasing each time, so nothing carries over from the case before.
        make(0, 0, c.kindAt00)->erasing = c.erasingAt00;
        EXPECT_EQ(xys(battle->getDesignationAreaErasePeaceList(c.area, c.anyCell)), c.cells) << c.name;
    }
    make(0, 0, PIECE_KIND_NORMAL)->erasing = false;
    EXPECT_EQ(battle->getDesignationAreaErasePeaceList(std::string(39, '1'), false).size(), 39u);
    // anyCell lists a marked cell even when its piece is gone.
    battle->removePeace(at(3, 5));
    // Columns 0 to 2 hold 6 + 5 + 6 = 17 cells, and (3, 1) and (3, 3) are the 18th and 19th.
    const std::string centre = std::string(19, '0') + "1"; // the 20th cell is (3, 5)
    EXPECT_EQ(xys(battle->getDesignationAreaErasePeaceList(centre, true)), (XYs{{3, 5}}));
    EXPECT_TRUE(battle->getDesignationAreaErasePeaceList(centre, false).empty());
}

TEST_F(QuestBattleBoardQueriesTest, ColourAreasUseTheColoursAttribute) {
    // Digit d marks the cells of attribute d; the first six cells carry digits 0 to 5.
    const std::string area = "012345" + std::string(33, '6');
    struct Case {
        int colour;
        XYs cells;
    };
    // Colour c looks for digit c + 1: colour 0 finds the 1 in second place, on (0, 2). The digit 0
    // on (0, 0) belongs to no colour. Numbers outside the colours, -1 included, give an empty
    // list.
    const Case cases[] = {
        {0, {{0, 2}}},  {1, {{0, 4}}}, {2, {{0, 6}}}, {3, {{0, 8}}},
        {4, {{0, 10}}}, {5, {}}, // the sixth colour has no area, though its digit 6 fills the text
        {6, {}},        {-1, {}},      {7, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xys(battle->getDesignationAreaPeaceListWithColorType(area, c.colour, true)), c.cells)
            << "colour " << c.colour;
    }
    // Even a text full of sixes gives the colour numbered 5 nothing.
    EXPECT_EQ(battle->getDesignationAreaPeaceListWithColorType(std::string(39, '6'), 5, true).size(), 0u);
    // Colour 1 has its only mark on (0, 4). Once a rainbow piece stands there the list is empty,
    // unless any kind is allowed.
    make(0, 4, PIECE_KIND_RAINBOW);
    EXPECT_TRUE(battle->getDesignationAreaPeaceListWithColorType(area, 1, false).empty());
    // The general form takes a test on the digit itself, not on a colour: 4 and 5 are the fifth
    // and sixth characters, hence (0, 8) and (0, 10).
    EXPECT_EQ(xys(battle->getPeaceDataListToPoint(
                  area, [](int d) { return d >= 4 && d <= 5; }, false)),
              (XYs{{0, 8}, {0, 10}}));
}

// ---- touch-end effects ----

TEST_F(QuestBattleBoardQueriesTest, BombAndHideoutEffectsReplaceTheChainWithTheirRange) {
    // The effect is held as a pointer to a member function, so bombs and hideout pieces run
    // through the same steps. The last two numbers are the counter values expected afterwards;
    // each effect raises its own counter and leaves the other alone.
    struct Case {
        const char* name;
        void (QuestBattle::*effect)(const engine::Vec2&);
        int kind;
        bool enhanced;
        size_t range;
        int bombUses, hideoutErases;
    };
    const Case cases[] = {
        {"bomb", &QuestBattle::doBombPeaceEffect, PIECE_KIND_BOMB, false, 6, 1, 0},
        {"enhanced bomb", &QuestBattle::doBombPeaceEffect, PIECE_KIND_BOMB, true, 12, 1, 0},
        {"hideout piece", &QuestBattle::doHideoutPieceEffect, PIECE_KIND_HIDEOUT, false, 16, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case, because the piece of the previous one has left it. The
        // counters live in the config, which outlasts the cases, so they are set back by hand.
        fill([](int, int) { return 2; });
        config->scoreModeInfo.bombUseCnt = 0;
        config->_hideoutPieceInfo._eraseCount = 0;
        PeaceView* piece = make(3, 5, c.kind, c.enhanced);
        // Taken before the effect runs, so the chain it leaves behind can be compared with it.
        const std::vector<PeaceView*> range = c.kind == PIECE_KIND_BOMB
                                                  ? battle->getBombRangePeaceList(piece)
                                                  : battle->getHideoutPieceRangePieceListByMatrix(v(3, 5));
        ASSERT_EQ(range.size(), c.range);

        // An old chain is dropped for the range.
        battle->selectPiece(at(0, 0));
        battle->selectPiece(at(0, 2));
        (battle.get()->*c.effect)(v(3, 5));
        // The piece itself leads the new chain and its range follows in range order; the two
        // pieces selected before must be gone.
        std::vector<PeaceView*> expected = {piece};
        expected.insert(expected.end(), range.begin(), range.end());
        EXPECT_EQ(battle->getSelectedPeaceList(), expected);
        EXPECT_EQ(config->scoreModeInfo.bombUseCnt, c.bombUses);
        EXPECT_EQ(config->_hideoutPieceInfo._eraseCount, c.hideoutErases);
        // The piece is marked as erasing at once, which is also how a repeated touch on it is
        // recognised and ignored.
        EXPECT_TRUE(piece->erasing);
        for (const PeaceView* hit : range)
            EXPECT_FALSE(hit->erasing); // the chain's judgement erases them
        // A second touch on the piece going off changes nothing.
        (battle.get()->*c.effect)(v(3, 5));
        EXPECT_EQ(battle->getSelectedPeaceList(), expected);
        EXPECT_EQ(config->scoreModeInfo.bombUseCnt, c.bombUses);
        EXPECT_EQ(config->_hideoutPieceInfo._eraseCount, c.hideoutErases);
        // Empties the chain without judging it, so the range survives and one piece leaves the
        // board: 39 - 1 = 38.
        battle->clearSelectedPieces();
        frames(3);
        // The erase ends in the piece leaving the board.
        EXPECT_EQ(battle->getPeaceViewList().size(), 38u);
        EXPECT_EQ(battle->getPeaceFromMatrix(v(3, 5)), nullptr);
    }
}

TEST_F(QuestBattleBoardQueriesTest, EffectsOnCellsWithoutTheirPieceDoNothing) {
    // A real hideout piece and a real bomb stand on the board, so each effect can be aimed at the
    // other's piece and at a point half a cell beside the bomb.
    make(2, 2, PIECE_KIND_HIDEOUT);
    make(4, 4, PIECE_KIND_BOMB);
    struct Case {
        const char* name;
        void (QuestBattle::*effect)(const engine::Vec2&);
        engine::Vec2 cell;
    };
    const Case cases[] = {
        {"bomb on a normal piece", &QuestBattle::doBombPeaceEffect, v(3, 5)},
        {"bomb on a hideout piece", &QuestBattle::doBombPeaceEffect, v(2, 2)},
        {"bomb on no cell", &QuestBattle::doBombPeaceEffect, v(3, 4)},
        {"bomb between cells", &QuestBattle::doBombPeaceEffect, engine::Vec2(4.5f, 4.f)},
        {"bomb off the board", &QuestBattle::doBombPeaceEffect, v(-2, 4)},
        {"hideout on a normal piece", &QuestBattle::doHideoutPieceEffect, v(3, 5)},
        {"hideout on a bomb", &QuestBattle::doHideoutPieceEffect, v(4, 4)},
        {"hideout on no cell", &QuestBattle::doHideoutPieceEffect, v(2, 3)},
    };
    for (const Case& c : cases) {
        // Each case starts from a chain of one piece, which would be lost if the effect went
        // ahead. The counters are not reset in between, so they have to stay at zero through all
        // the cases.
        battle->clearSelectedPieces();
        battle->selectPiece(at(0, 0));
        (battle.get()->*c.effect)(c.cell);
        EXPECT_EQ(battle->getSelectedPeaceList(), (std::vector<PeaceView*>{at(0, 0)})) << c.name;
        EXPECT_EQ(config->scoreModeInfo.bombUseCnt, 0) << c.name;
        EXPECT_EQ(config->_hideoutPieceInfo._eraseCount, 0) << c.name;
        for (const PeaceView* p : battle->getPeaceViewList())
            EXPECT_FALSE(p->erasing) << c.name;
    }
    battle->clearSelectedPieces();
}

TEST_F(QuestBattleBoardQueriesTest, ABombReleasedByTouchErasesItsBlastRange) {
    // Goes through the touch handlers instead of calling the effect directly, so the judgement
    // that follows the release is covered too.
    make(3, 5, PIECE_KIND_BOMB);
    const std::vector<PeaceView*> range = battle->getBombRangePeaceList(at(3, 5));
    ASSERT_EQ(range.size(), 6u);
    // The board is touched in the player's turn.
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    const engine::Vec2 bomb = battle->getPeacePosition(at(3, 5));
    ASSERT_TRUE(battle->touchBeganOnBoard(bomb));
    battle->touchEndedOnBoard(bomb);
    EXPECT_EQ(config->scoreModeInfo.bombUseCnt, 1);
    // When the effect was called alone these pieces were only selected; after a real release they
    // are erasing as well.
    for (const PeaceView* hit : range)
        EXPECT_TRUE(hit->erasing) << hit->column << "," << hit->row;
    // (3, 9) and (1, 5) lie just outside the blast, two steps down the column and two columns to
    // the side.
    EXPECT_FALSE(at(3, 9)->erasing);
    EXPECT_FALSE(at(1, 5)->erasing);
    frames(60);
    // The bomb and its six hits are gone and seven new pieces have filled the gaps.
    EXPECT_EQ(battle->getPeaceViewList().size(), 39u);
    EXPECT_TRUE(battle->isDoubleCheck());
}

TEST_F(QuestBattleBoardQueriesTest, PiecesFallenOntoAnErasingPieceAreStillHit) {
    // Two chains at the foot of column 0: after the first refill the new pieces stand last in
    // the list; the second chain's fall drops them onto cells whose erasing pieces are still
    // there and come first in the list.
    fill([](int x, int) { return x == 0 ? 0 : 1 + x % 4; });
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    // Draws a chain up column 0 from the bottom cell: (0, 10), (0, 8), (0, 6). It works only while
    // these three have the same colour.
    const auto chainFoot = [&] {
        const engine::Vec2 from = battle->getPeacePosition(at(0, 10));
        ASSERT_TRUE(battle->touchBeganOnBoard(from));
        battle->touchMovedOnBoard(battle->getPeacePosition(at(0, 8)));
        battle->touchMovedOnBoard(battle->getPeacePosition(at(0, 6)));
        battle->touchEndedOnBoard(battle->getPeacePosition(at(0, 6)));
    };
    chainFoot();
    // Lets the first erase and refill run to their end; the check below makes sure nothing is
    // still moving when the second chain starts.
    frames(60);
    ASSERT_EQ(battle->getMovingPeaceCount(), 0);
    // The refill may have brought other colours, so the three lowest pieces are made alike again
    // for the second chain.
    for (int y = 6; y <= 10; y += 2)
        at(0, y)->colorType = 0;
    chainFoot();
    ASSERT_EQ(battle->getChainCounter(), 2);

    // Two pieces share (0, 10) at this moment, one erasing and one that has just fallen. The
    // search skips the erasing one, which a plain look-up by position would return.
    PeaceView* fallen = nullptr;
    for (PeaceView* p : battle->getPeaceViewList())
        if (p->column == 0 && p->row == 10 && !p->erasing) fallen = p;
    ASSERT_NE(fallen, nullptr);
    ASSERT_TRUE(battle->getPeaceFromMatrix(v(0, 10))->erasing); // the erasing one is found first
    // Now the live piece has colour 3 and the erasing one colour 0, so the colour lists show which
    // of the two was read.
    fallen->colorType = 3;
    make(1, 9, PIECE_KIND_BOMB);

    // True when a list names the shared cell; the set hides repeats, which are checked on their
    // own further down.
    const auto hits = [&](const XYs& cells) { return asSet(cells).count({0, 10}) == 1; };
    EXPECT_TRUE(battle->isTargetablePeace(v(0, 10), false));
    EXPECT_TRUE(hits(xys(battle->getBombRangePeaceList(at(1, 9)))));
    // (0, 10) is the fourth step down the left diagonal from (4, 6): (3, 7), (2, 8), (1, 9), (0,
    // 10). The bomb on (1, 9) does not end the line.
    EXPECT_TRUE(hits(xys(battle->getHideoutPieceRangePieceListByMatrix(v(4, 6)))));
    EXPECT_TRUE(hits(xys(battle->getHorizonPeaceList(rowTarget(2), 2, true))));
    EXPECT_TRUE(hits(xys(battle->getNeighborPeaceList(v(1, 9)))));
    EXPECT_TRUE(hits(xys(battle->getNeighborPeaceList(v(1, 9), [](const PeaceView*) { return true; }))));
    // Colour lists take the colour of the live piece, once.
    const XYs yellow = xys(battle->getPeaceListWithColorType(3));
    EXPECT_TRUE(hits(yellow));
    // Would find the cell if the colour came from the erasing piece.
    EXPECT_FALSE(hits(xys(battle->getPeaceListWithColorType(0))));
    EXPECT_FALSE(hits(xys(battle->getPeaceListWithColorType(0, 39, 39, false))));
    EXPECT_FALSE(hits(xys(battle->getPeaceListWithoutColorType(3, 39, 39))));
    EXPECT_EQ(asSet(yellow).size(), yellow.size());
    const XYs all = xys(battle->getPeaceListAll());
    EXPECT_EQ(asSet(all).size(), all.size()) << "a cell listed twice";
    // A bomb that fell there goes off.
    fallen->kind = PIECE_KIND_BOMB;
    // The effect gets only a cell, so it has to pick the live bomb and not the erasing piece found
    // first there.
    battle->doBombPeaceEffect(v(0, 10));
    EXPECT_EQ(config->scoreModeInfo.bombUseCnt, 1);
    EXPECT_TRUE(fallen->erasing);
    battle->clearSelectedPieces();
}

// ---- ring piece entry ----

TEST_F(QuestBattleBoardQueriesTest, RingEntryAvoidsASmallClearableGroup) {
    // The four cells touch one another and share colour 0. On this board x + y is even for each
    // cell, so the others all get colour 2.
    const std::set<XY> group{{3, 5}, {3, 3}, {2, 4}, {4, 4}};
    fill([&](int x, int y) { return group.count({x, y}) ? 0 : (x + y) % 2 ? 1 : 2; });
    std::set<XY> normal = group;
    // Two single normal pieces in opposite corners are the only way out. The rest become rings, so
    // a draw may choose from six cells and must avoid the group's four.
    normal.insert({0, 0});
    normal.insert({6, 10});
    onlyNormalAt(normal);
    // The draw is random, so it is repeated to give a wrong choice the chance to show.
    for (int run = 0; run < 20; ++run) {
        const engine::Vec2 cell = battle->getEntryRingTargetMatrix();
        const XY chosen{static_cast<int>(cell.x), static_cast<int>(cell.y)};
        EXPECT_TRUE(chosen == XY(0, 0) || chosen == XY(6, 10)) << chosen.first << "," << chosen.second;
    }
    // With no candidate left the answer is (-1, -1), which is no cell of the board, so a caller
    // has to check for it before using the result.
    onlyNormalAt({});
    EXPECT_EQ(battle->getEntryRingTargetMatrix(), v(-1, -1)); // no normal piece at all
}

TEST_F(QuestBattleBoardQueriesTest, RingEntersOnceAndTheCellBecomesTheRing) {
    // Kept from before the entry, to show that the same piece object becomes the ring instead of
    // being replaced by a new one.
    PeaceView* target = at(3, 5);
    int done = 0;
    battle->appearRingPeace(v(3, 5), [&] { ++done; });
    frames(30);
    // The callback has to run exactly once, after the sequence, and the sequence must no longer
    // count as running.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(battle->isRingSequenceRunning());
    EXPECT_EQ(target->kind, PIECE_KIND_RING);
    EXPECT_TRUE(target->isVisible());
    // No piece on the cell: done at once, nothing else.
    battle->appearRingPeace(v(2, 3), [&] { ++done; });
    // No frames were run in between, so the callback came from within the call itself.
    EXPECT_EQ(done, 2);
}

// ---- piece-status targets ----

// All at once with an attribute: the pieces of that attribute's colour only; the attributes
// past the five colours take the last one.
TEST_F(QuestBattleBoardQueriesTest, StatusTargetsAllAtOnceFollowTheAttributesColour) {
    using S = ConfigPeaceSkillStatus;
    // Colours go by column: 0 in columns 0 and 5, 1 in columns 1 and 6, and 2, 3 and 4 in one
    // column each.
    fill([](int x, int) { return x % 5; });
    // Attributes count from 1 and colours from 0, so attribute 3 means colour 2. From 5 upwards
    // the answer stays at colour 4, as 6 and 9 show.
    const struct {
        int attribute;
        int colour;
    } cases[] = {{1, 0}, {3, 2}, {6, 4}, {9, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        const auto cells = battle->getApplyStatusPieceListByAllAtOnce(S::Strengthening, c.attribute, 39, 39,
                                                                      0, true, 0, 0, {});
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(cells.empty());
        // 39 is more than any one colour has here, so the query must return each piece of that
        // colour, not a sample.
        EXPECT_EQ(cells.size(), battle->getPeaceListWithColorType(c.colour).size());
        for (const engine::Vec2& cell : cells)
            EXPECT_EQ(battle->getPeaceFromMatrix(cell)->colorType, c.colour);
    }
}

TEST_F(QuestBattleBoardQueriesTest, StatusTargetsTakeFreshPiecesBeforeMarkedOnes) {
    using S = ConfigPeaceSkillStatus;
    // Taken once, so that all[i] means the same cell throughout. Statuses are stored by piece id,
    // which is why each piece first gets an id of its own, 100 + i.
    const std::vector<engine::Vec2> all = battle->getNormalPeaceListAll();
    ASSERT_EQ(all.size(), 39u);
    for (std::size_t i = 0; i < all.size(); ++i)
        battle->getPeaceFromMatrix(all[i])->setID(100 + static_cast<int>(i));
    auto idAt = [&](const engine::Vec2& c) { return battle->getPeaceFromMatrix(c)->getID(); };
    // Every piece but the first two carries strengthening; piece 3 carries a heart.
    for (std::size_t i = 2; i < all.size(); ++i)
        config->configPeaceSkillStatus.applySkillStatus(idAt(all[i]), i == 3 ? S::Heart : S::Strengthening,
                                                        10, 0, true, 0, 0);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        QuestBattle::s_random.seed(seed);
        // Two unmarked and the heart piece can take strengthening; two more stack on marked ones.
        const auto cells = battle->getApplyStatusPeaceListByAll(S::Strengthening, 5, 5, 0, true, 0, 0);
        // Three pieces do not yet carry strengthening, all[0], all[1] and all[3], and five are
        // wanted, so two more have to come from those that do.
        ASSERT_EQ(cells.size(), 5u);
        // The fresh ones are taken whole and in board order, ahead of the marked ones.
        EXPECT_EQ(xys({cells[0], cells[1], cells[2]}), xys({all[0], all[1], all[3]}));
        for (std::size_t i = 3; i < cells.size(); ++i)
            EXPECT_EQ(config->configPeaceSkillStatus.getSkillStatus(idAt(cells[i])), S::Strengthening);
        // Fewer wanted than fresh: drawn among the fresh ones only.
        for (const auto& c : battle->getApplyStatusPeaceListByAll(S::Strengthening, 2, 2, 0, true, 0, 0))
            EXPECT_NE(config->configPeaceSkillStatus.getSkillStatus(idAt(c)), S::Strengthening);
        // All at once: never a heart piece or one that already has the status.
        const auto once =
            battle->getApplyStatusPieceListByAllAtOnce(S::Strengthening, 0, 10, 10, 0, true, 0, 0, {});
        // Stricter than the query above: two cells come back though ten were asked for, because
        // neither the heart piece nor a second layer of the same status is accepted.
        EXPECT_EQ(asSet(xys(once)), asSet(xys({all[0], all[1]})));
        // The last argument lists cells to leave out. With both remaining targets in it nothing is
        // left, and the list is not topped up from marked pieces.
        EXPECT_TRUE(battle
                        ->getApplyStatusPieceListByAllAtOnce(S::Strengthening, 0, 10, 10, 0, true, 0, 0,
                                                             {all[0], all[1]})
                        .empty());
    }
}
