/*
 * Pins down the quest board rules with GoogleTest, from cell walks and chain tracing to groups,
 * saved text, falling pieces and random draws. The fixture gives a test its own board, and put()
 * records a piece both as a child of that board and in the list handed to the rules, so a test
 * changes the situation by editing that list or the pieces in it. Small boards with worked answers
 * come first. The search namespace then answers the board questions again by plain scans, and the
 * last test compares the two on random boards, down to member order and generator state. A
 * deliberate change of such a rule therefore has to be made in search as well.
 */
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Classes/pelmora/battle/PeaceView.h"
#include "tests/support/EngineFixture.h"

using namespace questboard;

namespace {
// The standard board: 7 columns, 11 row indexes, 39 cells.
PeaceBoardLayer* standardBoard() {
    PeaceBoardLayer* board = PeaceBoardLayer::create();
    board->column = 7;
    board->row = 11;
    board->oddColumnStartIndex = 1;
    board->evenColumnStartIndex = 0;
    board->evenColumnRowUnit = 1;
    board->oddRowColumnUnit = 2;
    board->evenRowColumnUnit = 2;
    return board;
}
} // namespace

// Holds the state of one test. GoogleTest builds a new object for each TEST_F, so board, pieces
// and nextId start afresh and a test may change the board's units or a piece's kind without
// touching the next test.
class QuestBattleBoardRulesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The base set-up has to run first, because scene is inherited and the board is hung under
        // it.
        board = standardBoard();
        scene->addChild(board);
    }

    // Does not check the cell: two pieces may share one and a piece may lie off the board, which
    // the duplicate and random-board tests rely on. The new piece goes to the end of the list, so
    // pieces.back() is the latest one until the list is reordered.
    PeaceView* put(int x, int y, int colour, int kind = PIECE_KIND_NORMAL) {
        PeaceView* piece = PeaceView::create();
        piece->column = x;
        piece->row = y;
        piece->colorType = colour;
        piece->kind = kind;
        piece->setID(nextId++);
        board->addChild(piece);
        pieces.push_back(piece);
        return piece;
    }
    // Every cell of the board in a colour pattern without any group of three:
    // colour (x + 2 * (y / 2)) % 5 never repeats along a neighbour line of three.
    void fillWithoutGroups() {
        // Colour is (2x + y) % 5. Two rows down adds 2, and a diagonal step to the right adds 3
        // downwards or 1 upwards, none of them a multiple of 5, so no two neighbours share a
        // colour. The list follows the column walk: index 0 is (0,0), index 1 is (0,2), index 5 is
        // (0,10) and index 6 is (1,1). Later tests pick pieces by these indexes.
        for (const Cell& c : board->columnWalk())
            put(c.x, c.y, (c.x * 2 + c.y) % 5);
    }

    PeaceBoardLayer* board = nullptr;
    // The list passed to the rules. Its order is that of the put() calls, not of the cells, unless
    // a test fills it along a walk.
    Pieces pieces;
    int nextId = 1;
};

TEST_F(QuestBattleBoardRulesTest, BoardWalksVisitTheThirtyNineCells) {
    // Columns 0, 2, 4 and 6 have the six even rows 0 to 10 and columns 1, 3 and 5 the five odd
    // rows 1 to 9: 4 * 6 + 3 * 5 = 39.
    EXPECT_EQ(board->columnWalk().size(), 39u);
    EXPECT_EQ(board->rowWalk().size(), 39u);
    EXPECT_TRUE(board->isCell(3, 5));
    EXPECT_FALSE(board->isCell(3, 4));
    EXPECT_FALSE(board->isCell(7, 1));
    // The start index alone moves the cells: (3,4) was refused just above and is a cell once this
    // value is 1, even though 3 is an odd column.
    board->evenColumnStartIndex = 1;
    EXPECT_TRUE(board->isCell(3, 4));
    // A zero step would never end the walk; it walks by one instead.
    board->evenColumnRowUnit = 0;
    EXPECT_FALSE(board->columnWalk().empty());
}

// The fill walks the rows by the column's row step and each row by its column step.
TEST_F(QuestBattleBoardRulesTest, RowWalkStepsByTheBoardsUnits) {
    // The counts follow from the steps. Row step 2 leaves six even rows of four cells, 24. An
    // odd-row step of 3 leaves columns 1 and 4 in the five odd rows, so 24 + 10 = 34. Row step 3
    // visits rows 0, 3, 6 and 9 with 4 + 3 + 4 + 3 = 14 cells and ends at (5,9). Row step 0 gives
    // the same walk as 1.
    struct Case {
        int rowStep, oddStep, evenStep;
        std::size_t cells;
        int lastX, lastY;
    } cases[] = {{1, 2, 2, 39, 6, 10},
                 {2, 2, 2, 24, 6, 10},
                 {0, 2, 2, 39, 6, 10},
                 {1, 3, 2, 34, 6, 10},
                 {3, 2, 2, 14, 5, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rowStep << "/" << c.oddStep << "/" << c.evenStep);
        board->evenColumnRowUnit = c.rowStep;
        board->oddRowColumnUnit = c.oddStep;
        board->evenRowColumnUnit = c.evenStep;
        const std::vector<Cell> cells = board->rowWalk();
        // ASSERT stops the test here on a wrong count, so back() is not called on an empty walk.
        ASSERT_EQ(cells.size(), c.cells);
        EXPECT_EQ(cells.back(), (Cell{c.lastX, c.lastY}));
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int step = c.rowStep > 0 ? c.rowStep : 1;
            EXPECT_EQ(cells[i].y % step, 0) << cells[i].x << "," << cells[i].y;
            EXPECT_TRUE(cells[i].y > cells[i - 1].y || cells[i].x > cells[i - 1].x) << "row by row";
        }
    }
}

TEST_F(QuestBattleBoardRulesTest, NeighboursAreTwoRowsApartOrOneDiagonal) {
    struct Case {
        int x, y;
        bool neighbour;
    };
    // Seen from (3,4) the accepted offsets are (0,2), (1,1), (-1,-1) and (0,-2). One row, two
    // columns, a column with three rows, and the cell itself are refused. (3,4) is no cell of the
    // standard board: the test works on coordinates alone and does not ask the board.
    const Case cases[] = {{3, 6, true},  {4, 5, true},  {2, 3, true},  {3, 2, true},
                          {3, 5, false}, {5, 4, false}, {4, 7, false}, {3, 4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(isNeighbor(3, 4, c.x, c.y), c.neighbour) << c.x << "," << c.y;
}

TEST_F(QuestBattleBoardRulesTest, ChainRuleHeadsAgainstCandidates) {
    struct Case {
        const char* what;
        int headKind, headColour;
        int candKind, candColour;
        int chainColour, startKind;
        bool accepted;
    };
    // In the accepted rainbow rows no two colours agree (head 4, candidate 1 or 2, chain 6), so
    // the kinds must carry them and not the colour test. The ring row has matching head and
    // candidate colours, 1 and 1, and is still refused with chain colour 6.
    const Case cases[] = {
        {"red after red", PIECE_KIND_NORMAL, 0, PIECE_KIND_NORMAL, 0, 0, 0, true},
        {"blue after red", PIECE_KIND_NORMAL, 0, PIECE_KIND_NORMAL, 1, 0, 0, false},
        {"rainbow after red", PIECE_KIND_NORMAL, 0, PIECE_KIND_RAINBOW, 3, 0, 0, true},
        {"red bomb after red", PIECE_KIND_NORMAL, 0, PIECE_KIND_BOMB, 0, 0, 0, true},
        {"blue bomb after red", PIECE_KIND_NORMAL, 0, PIECE_KIND_BOMB, 1, 0, 0, false},
        {"nothing after a bomb", PIECE_KIND_BOMB, 0, PIECE_KIND_NORMAL, 0, 0, 0, false},
        {"no rainbow after a bomb", PIECE_KIND_BOMB, 0, PIECE_KIND_RAINBOW, 0, 0, 0, false},
        {"nothing after recovery", PIECE_KIND_RECOVERY, 0, PIECE_KIND_NORMAL, 0, 0, 0, false},
        {"nothing after hideout", PIECE_KIND_HIDEOUT, 0, PIECE_KIND_RAINBOW, 0, 0, 0, false},
        {"rainbow chain takes blue", PIECE_KIND_RAINBOW, 4, PIECE_KIND_NORMAL, 1, 6, PIECE_KIND_RAINBOW,
         true},
        {"rainbow chain takes rainbow", PIECE_KIND_RAINBOW, 4, PIECE_KIND_RAINBOW, 2, 6, PIECE_KIND_RAINBOW,
         true},
        // A bomb goes to the ordinary test: head colour 4 and chain colour 6 differ.
        {"rainbow chain refuses a bomb", PIECE_KIND_RAINBOW, 4, PIECE_KIND_BOMB, 4, 6, PIECE_KIND_RAINBOW,
         false},
        {"rainbow chain refuses a ring", PIECE_KIND_RAINBOW, 1, PIECE_KIND_RING, 1, 6, PIECE_KIND_RAINBOW,
         false},
    };
    for (const Case& c : cases) {
        // Pieces pile up on the same two cells from case to case. That does no harm, because the
        // chain rule is given the two pieces and not the list.
        PeaceView* head = put(3, 4, c.headColour, c.headKind);
        PeaceView* next = put(3, 6, c.candColour, c.candKind);
        EXPECT_EQ(isAvailableChain(head, next, c.chainColour, c.startKind), c.accepted) << c.what;
        next->row = 5; // not a neighbour any more
        EXPECT_FALSE(isAvailableChain(head, next, c.chainColour, c.startKind)) << c.what;
    }
    PeaceView* head = put(0, 0, 0);
    EXPECT_FALSE(isAvailableChain(head, head, 0, 0));
    EXPECT_FALSE(isAvailableChain(head, nullptr, 0, 0));
    // A bomb both selected and swept along is not taken by the colour test.
    PeaceView* swept = put(0, 2, 0, PIECE_KIND_BOMB);
    // Kind, colour and distance would let this bomb in, as the red bomb row above shows, so the
    // two flags are what refuses it.
    swept->setSelected(true);
    swept->setSubSelected(true);
    EXPECT_FALSE(isAvailableChain(head, swept, 0, 0));
}

TEST_F(QuestBattleBoardRulesTest, HexagonHitTest) {
    const engine::Vec2 centre(100, 200);
    struct Case {
        engine::Vec2 point;
        float factor;
        bool hit;
    };
    // At mid-height the right tip of the plain shape lies between 55 points from the centre, a
    // hit, and 57, a miss. Factor 1.4 widens the shape enough to take the same 57.
    const Case cases[] = {
        {centre, 1.0f, true},
        {engine::Vec2(100 - 29 - 1, 200), 1.0f, true},           // left triangle at mid-height
        {engine::Vec2(100 - 29 - 1, 200 - 49 - 1), 1.0f, false}, // above the top-left corner
        {engine::Vec2(100 + 29 + 26, 200), 1.0f, true},          // right tip
        {engine::Vec2(100 + 29 + 28, 200), 1.0f, false},
        {engine::Vec2(100 + 29 + 28, 200), 1.4f, true}, // the wider shape of an untraced piece
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPeaceShapeContainPos(c.point, centre, 1.0f, c.factor), c.hit)
            << c.point.x << "," << c.point.y;
    }
    // Samples every 15 points, none at the end of the segment.
    EXPECT_EQ(touchSamples(engine::Vec2(0, 0), engine::Vec2(30, 0)).size(), 2u);
    // A segment of 30 is sampled at 0 and 15, since 30 is its end. At length 31 the sample at 30
    // lies before the end and counts too, which makes three. A segment without length gives no
    // sample, so a caller cannot count on at least one.
    EXPECT_EQ(touchSamples(engine::Vec2(0, 0), engine::Vec2(31, 0)).size(), 3u);
    EXPECT_TRUE(touchSamples(engine::Vec2(5, 5), engine::Vec2(5, 5)).empty());
}

TEST_F(QuestBattleBoardRulesTest, BoardTextAndDesignationDigits) {
    // The pieces are put in the opposite of board order. The text still starts with column 0:
    // colour 2 and the bomb's digit 2, then 0 and 0 for the normal piece at (1,1).
    put(1, 1, 0);
    put(0, 2, 2, PIECE_KIND_BOMB);
    EXPECT_EQ(serializePuzzlePeace(pieces), "2200");
    EXPECT_EQ(serializePuzzlePeace({}), "");
    {
        // Each number is its low four bits in decimal, one or two digits.
        Pieces wide;
        // Colour is v and kind is v + 1, colour written first. For 15 that gives 15 and 16, whose
        // low four bits are 15 and 0, hence "150". For 16 it gives 0 and 1, hence "01". For -1 all
        // four low bits are set, which again reads 15, followed by 0.
        for (const int v : {9, 10, 15, 16, 31, -1}) {
            PeaceView* piece = PeaceView::create();
            piece->column = static_cast<int>(wide.size());
            piece->colorType = v;
            piece->kind = v + 1;
            board->addChild(piece); // the board owns it; the case's list does not
            wide.push_back(piece);
        }
        EXPECT_EQ(serializePuzzlePeace(wide), "910"
                                              "1011"
                                              "150"
                                              "01"
                                              "150"
                                              "150");
    }
    EXPECT_TRUE(isDoubleCheck(pieces));
    // isDoubleCheck is true while no cell is taken twice. The twin on (1,1) turns it false, and
    // marking the twin as erasing turns it true again, so erasing pieces do not count as
    // occupants.
    PeaceView* twin = put(1, 1, 3);
    EXPECT_FALSE(isDoubleCheck(pieces));
    twin->erasing = true;
    EXPECT_TRUE(isDoubleCheck(pieces));

    // The first two values fill 16 digits each and the third seven, 39 in all. A length of 36 cuts
    // the third block to its first four zeros, which loses the 3, while a length of 40 still
    // yields 39 digits.
    const std::string digits = convertEffectApplyParamsToString({1, 2, 3}, 36);
    EXPECT_EQ(digits, std::string(15, '0') + "1" + std::string(15, '0') + "2" + "0000");
    const std::string longer = convertEffectApplyParamsToString({1, 2, 3}, 40);
    EXPECT_EQ(longer.size(), 39u);
    EXPECT_EQ(longer.substr(32), "0000003");
    EXPECT_EQ(convertEffectApplyParamsToString({}, 5), "00000");
    // A value that is no 16-digit block marks none of its cells and moves no other block.
    for (long long bad : {-1LL, 10000000000000000LL}) {
        const std::string kept = convertEffectApplyParamsToString({bad, 2, 3}, 36);
        EXPECT_EQ(kept, std::string(16, '0') + std::string(15, '0') + "2" + "0000") << bad;
    }
}

TEST_F(QuestBattleBoardRulesTest, SavedBoardTextIsReadInBoardOrder) {
    // The pairs are 00, 12, x4 and 25. The unreadable third pair is dropped but still uses up its
    // cell (0,4), so 25 lands on (0,6) and the pieces after a damaged pair keep their places.
    const std::vector<SavedPeace> saved = parsePuzzlePeace(*board, "0012x425", {7, 8});
    // Cells in board order: (0,0), (0,2), (0,4), (0,6); the third pair is no digit.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].cell, (Cell{0, 0}));
    EXPECT_EQ(saved[0].id, 7);
    EXPECT_EQ(saved[1].cell, (Cell{0, 2}));
    EXPECT_EQ(saved[1].colorType, 1);
    EXPECT_EQ(saved[1].kindDigit, 2);
    EXPECT_EQ(saved[2].cell, (Cell{0, 6}));
    EXPECT_EQ(saved[2].kindDigit, 5);
    EXPECT_EQ(saved[2].id, 0); // beyond the id list
    // A text shorter than the board (an odd last character too) reads no further than its end.
    EXPECT_EQ(parsePuzzlePeace(*board, "001", {}).size(), 1u);
    EXPECT_TRUE(parsePuzzlePeace(*board, "", {}).empty());
}

TEST_F(QuestBattleBoardRulesTest, GroupsAndPlayability) {
    // Two red pieces stacked in column 0 and a blue third: a group of two only.
    put(0, 0, 0);
    put(0, 2, 0);
    PeaceView* third = put(0, 4, 1);
    GroupMap groups = getEnableToClearPeaceGroupMap(*board, pieces);
    size_t biggest = 0;
    for (const auto& [id, cells] : groups)
        biggest = std::max(biggest, cells.size());
    EXPECT_EQ(biggest, 2u);
    // The party lists hold attributes, not colours: in these tests attribute 1 stands for colour 0
    // and attribute 3 for colour 2.
    EXPECT_TRUE(getEnableToClearPeaceList(*board, pieces, {1}).empty());
    EXPECT_FALSE(checkAvailablePeace(*board, pieces, {1}, false));

    // Recolouring picks the neighbour to make a third.
    Random random(7);
    // (0,4) is the only piece beside the red pair, so the result does not depend on the seed. The
    // answer gives the cell and the colour it should take; the piece itself is left alone, which
    // is why the test recolours it by hand below.
    const auto chosen = choosePeaceForAvoidShuffle(*board, pieces, random);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].first, (Cell{0, 4}));
    EXPECT_EQ(chosen[0].second, 0);

    third->colorType = 0;
    EXPECT_EQ(getEnableToClearPeaceList(*board, pieces, {1}).size(), 3u);
    EXPECT_TRUE(checkAvailablePeace(*board, pieces, {1}, false));
}

// Every party colour competes: a later member's larger group wins, equal sizes go to the
// earlier member.
TEST_F(QuestBattleBoardRulesTest, TheOfferedGroupIsTheLargestOverThePartysColours) {
    for (int y : {0, 2, 4})
        put(0, y, 0); // red, the first member's colour
    for (int y : {0, 2, 4, 6})
        put(2, y, 2); // the second member's colour
    EXPECT_EQ(getEnableToClearPeaceList(*board, pieces, {1, 3}).size(), 4u);
    pieces.back()->colorType = 4; // now three of each
    // The column 0 group is scanned first, so board order would offer it. Column 2 wins the tie
    // because attribute 3 now leads the party list.
    const std::vector<Cell> offered = getEnableToClearPeaceList(*board, pieces, {3, 1});
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered.front().x, 2);
}

TEST_F(QuestBattleBoardRulesTest, GroupsJoinThroughTheNeighboursScannedBeforeThem) {
    // Two red pieces apart in column 0 are joined by the red pair in column 1: (1,1) meets
    // (0,0) up-left, (1,3) meets (1,1) above and (0,4) down-left. Ids run in scan order and a
    // group merged into a later one stays as an empty id; the later group's cells come first.
    put(0, 0, 0);
    put(0, 2, 1);
    put(0, 4, 0);
    put(1, 1, 0);
    put(1, 3, 0);
    // Scanning (1,1) as id 4 takes over group 1, giving (1,1), (0,0). Scanning (1,3) as id 5 first
    // looks up and takes all of group 4, then looks down-left and adds (0,4) from group 3. The
    // blue (0,2) keeps id 2 for itself.
    const GroupMap expected = {
        {1, {}}, {2, {{0, 2}}}, {3, {}}, {4, {}}, {5, {{1, 3}, {1, 1}, {0, 0}, {0, 4}}}};
    EXPECT_EQ(getEnableToClearPeaceGroupMap(*board, pieces), expected);
    EXPECT_EQ(getEnableToClearPeaceList(*board, pieces, {1}), expected.at(5));
}

TEST_F(QuestBattleBoardRulesTest, BombHeadingAGroupEmptiesTheOfferedGroup) {
    put(1, 1, 2);
    put(1, 3, 2);
    put(1, 5, 2);
    EXPECT_EQ(getEnableToClearPeaceList(*board, pieces, {3}).size(), 3u);
    // A lone bomb heads its own group: nothing is offered, the board stays playable.
    PeaceView* bomb = put(4, 0, 1, PIECE_KIND_BOMB);
    EXPECT_TRUE(getEnableToClearPeaceList(*board, pieces, {3}).empty());
    EXPECT_TRUE(checkAvailablePeace(*board, pieces, {3}, true));
    // A bomb scanned before a normal neighbour of its colour is merged in behind it.
    bomb->column = 0;
    bomb->row = 4;
    bomb->colorType = 2;
    // The bomb at (0,4) opens the first group. (1,3) then takes it in together with (1,1), and
    // (1,5) takes that group in turn, so a normal piece heads all four and the group can be
    // offered again.
    EXPECT_EQ(getEnableToClearPeaceList(*board, pieces, {3}).size(), 4u);
}

TEST_F(QuestBattleBoardRulesTest, RainbowGroupsArePlayableOutsideGroupSelect) {
    put(0, 0, 1);
    put(0, 2, 1);
    put(0, 4, 3, PIECE_KIND_RAINBOW);
    EXPECT_EQ(getEnableToClearRainbowPeaceGroupList(*board, pieces).size(), 1u);
    EXPECT_TRUE(checkAvailablePeace(*board, pieces, {}, false));
    EXPECT_FALSE(checkAvailablePeace(*board, pieces, {}, true));
    // Two rainbow pieces alone are reported once, not once per colour.
    pieces.clear();
    // Emptying the list is enough to start over: the rules go by the pieces passed in, while the
    // earlier views remain children of the board.
    put(2, 0, 0, PIECE_KIND_RAINBOW);
    put(2, 2, 0, PIECE_KIND_RAINBOW);
    EXPECT_EQ(getEnableToClearRainbowPeaceGroupList(*board, pieces).size(), 1u);
}

TEST_F(QuestBattleBoardRulesTest, RainbowPatternMovesMissedMarks) {
    fillWithoutGroups();
    pieces[1]->kind = PIECE_KIND_BOMB; // cell (0, 2)
    Random random(3);
    // The digits belong to the cells in walk order: 2 to (0,0) and 1 to (0,2). The bomb on (0,2)
    // cannot take its mark, so the mark moves to a normal piece drawn at random. The checks name
    // no cell for it, so they do not depend on what the seed yields.
    const auto marks = getRainbowPeaceList(*board, pieces, "21", random);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], (std::pair<int, Cell>{2, Cell{0, 0}}));
    EXPECT_EQ(marks[1].first, 1);
    EXPECT_NE(marks[1].second, (Cell{0, 2}));
    const PeaceView* moved = pieceAt(pieces, marks[1].second.x, marks[1].second.y);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->kind, PIECE_KIND_NORMAL);
}

TEST_F(QuestBattleBoardRulesTest, JudgementLengthsBombsAndRainbows) {
    fillWithoutGroups();
    auto chainOf = [&](std::vector<int> indexes) {
        Pieces chain;
        for (int i : indexes)
            chain.push_back(pieces[static_cast<size_t>(i)]);
        return chain;
    };
    struct Case {
        const char* what;
        std::vector<int> chain;
        int headKind; // given to the last piece
        bool accepted;
    };
    const Case cases[] = {
        {"single normal", {0}, PIECE_KIND_NORMAL, false},
        {"two normals", {0, 1}, PIECE_KIND_NORMAL, false},
        {"three normals", {0, 1, 2}, PIECE_KIND_NORMAL, true},
        {"single bomb", {5}, PIECE_KIND_BOMB, true},
        {"single recovery", {5}, PIECE_KIND_RECOVERY, true},
        {"single hideout", {5}, PIECE_KIND_HIDEOUT, true},
    };
    for (const Case& c : cases) {
        Pieces chain = chainOf(c.chain);
        const int kept = chain.back()->kind;
        chain.back()->kind = c.headKind;
        ChainInput input;
        input.chain = chain;
        input.chainColorType = chain.front()->colorType;
        EXPECT_EQ(judgeChain(pieces, input).accepted, c.accepted) << c.what;
        // The chain holds pointers to the shared pieces, so the kind has to be put back or the
        // next case would start from a changed board.
        chain.back()->kind = kept;
    }
    // A flick line counts whatever its length.
    ChainInput flick;
    flick.chain = chainOf({0});
    flick.flickActive = true;
    flick.flickState = 3;
    EXPECT_TRUE(judgeChain(pieces, flick).accepted);
    EXPECT_FALSE(pieces[0]->isSwitchBombMode());
}

TEST_F(QuestBattleBoardRulesTest, TwelvePiecesMakeTwoBombs) {
    fillWithoutGroups();
    Pieces chain(pieces.begin(), pieces.begin() + 12);
    ChainInput input;
    input.chain = chain;
    input.chainColorType = 0;
    const ChainJudgement judged = judgeChain(pieces, input);
    ASSERT_TRUE(judged.accepted);
    EXPECT_EQ(judged.eraseSet.size(), 12u);
    EXPECT_EQ(judged.tracedLength, 12);
    int bombs = 0;
    for (size_t i = 0; i < chain.size(); ++i) {
        // Every sixth piece of the traced order becomes a bomb, here indexes 5 and 11. judgeChain
        // marks the pieces themselves, so the mark outlives the call.
        EXPECT_EQ(chain[i]->isSwitchBombMode(), i == 5 || i == 11) << i;
        bombs += chain[i]->isSwitchBombMode() ? 1 : 0;
    }
    EXPECT_EQ(bombs, 2);
    // The erase set follows the objects' order, whatever the tracing order.
    Pieces reversed(chain.rbegin(), chain.rend());
    input.chain = reversed;
    const ChainJudgement again = judgeChain(pieces, input);
    for (size_t i = 1; i < again.eraseSet.size(); ++i) {
        // std::less gives a total order on pointers even between separate objects, which a plain
        // comparison does not promise. Being strict, the check also shows that no piece is listed
        // twice.
        EXPECT_TRUE(std::less<const PeaceView*>()(again.eraseSet[i - 1], again.eraseSet[i]));
    }
}

TEST_F(QuestBattleBoardRulesTest, RainbowsWidenToTheColourOrTheBoard) {
    fillWithoutGroups();
    int blue = 0;
    int normal = 0;
    for (const PeaceView* p : pieces) {
        blue += p->colorType == 1 ? 1 : 0;
        ++normal;
    }
    PeaceView* rainbow = pieces[0];
    const int rainbowColour = rainbow->colorType;
    rainbow->kind = PIECE_KIND_RAINBOW;
    PeaceView* blueOne = nullptr;
    for (PeaceView* p : pieces) {
        if (p->colorType == 1 && p->kind == PIECE_KIND_NORMAL) blueOne = p;
    }
    ASSERT_NE(blueOne, nullptr);
    // With the present pattern the rainbow sits on (0,0) with colour 0 and this does nothing. It
    // keeps the count right should the pattern give that cell colour 1, since the rainbow is
    // counted apart from the blue pieces.
    if (rainbowColour == 1) --blue;

    ChainInput one;
    one.chain = {rainbow, blueOne};
    one.chainColorType = 1;
    const ChainJudgement widened = judgeChain(pieces, one);
    ASSERT_TRUE(widened.accepted);
    // The pattern has seven blue pieces, one per column, so the erase set holds eight with the
    // rainbow. The count for colour 1 is six: the traced blue piece is left out and only those
    // added by the widening are counted.
    EXPECT_EQ(widened.eraseSet.size(), static_cast<size_t>(blue + 1));
    EXPECT_EQ(widened.rainbowErasePeaceCount[1], blue - 1);
    EXPECT_FALSE(blueOne->isSwitchBombMode()); // a rainbow chain makes no bombs
    // The chain from here on: the rainbow, then every blue piece of the board.
    ASSERT_EQ(widened.expandedChain.size(), static_cast<size_t>(blue + 1));
    EXPECT_EQ(widened.expandedChain.front(), rainbow);

    PeaceView* second = pieces[1];
    second->kind = PIECE_KIND_RAINBOW;
    ChainInput two;
    two.chain = {rainbow, second};
    two.chainColorType = 6;
    // Two rainbows take the whole board, 39 pieces, themselves included.
    EXPECT_EQ(judgeChain(pieces, two).eraseSet.size(), static_cast<size_t>(normal));
}

TEST_F(QuestBattleBoardRulesTest, FallAndNewCellsOfARefill) {
    fillWithoutGroups();
    // Column 2 holds rows 0..10 even; its three lowest (6, 8, 10) are erased.
    std::vector<PeaceView*> above;
    for (PeaceView* p : pieces) {
        if (p->column != 2) continue;
        if (p->row >= 6) {
            p->erasing = true;
        } else {
            above.push_back(p);
        }
    }
    const FallPlan plan = planFall(*board, pieces);
    EXPECT_EQ(plan.gaps.at(2), 3);
    EXPECT_EQ(plan.gaps.at(0), 0);
    ASSERT_EQ(plan.moves.size(), 3u);
    for (const FallMove& move : plan.moves) {
        EXPECT_EQ(move.piece->column, 2);
        // Three gaps below, each two rows high, make a drop of 6: the piece on row 4 lands on 10.
        // The comparison uses the piece's present row, so planFall must only plan and leave the
        // rows unchanged.
        EXPECT_EQ(move.toY, move.piece->row + 6);
    }
    const auto cells = newPeaceCells(*board, plan.gaps);
    // New cells fill the top of a column and are listed from the lowest up, as many as the column
    // has gaps.
    EXPECT_EQ(cells.at(2), (std::vector<Cell>{{2, 4}, {2, 2}, {2, 0}}));
    EXPECT_TRUE(cells.at(1).empty());
    // Odd columns start on odd rows.
    EXPECT_EQ(newPeaceCells(*board, {{1, 2}}).at(1), (std::vector<Cell>{{1, 3}, {1, 1}}));

    // The flat list is the map's cells, columns right to left (the refill draws in that
    // order); columns off the board have none.
    const std::map<int, int> gapSets[] = {plan.gaps, {{1, 2}}, {{0, 1}, {3, 2}, {6, 1}, {9, 4}, {-1, 2}}, {}};
    for (const auto& gaps : gapSets) {
        std::vector<Cell> flat;
        const auto byColumn = newPeaceCells(*board, gaps);
        // The map runs by ascending column, so it is walked backwards. For the third set this
        // gives (6,0), (3,3), (3,1), (0,0).
        for (auto it = byColumn.rbegin(); it != byColumn.rend(); ++it)
            flat.insert(flat.end(), it->second.begin(), it->second.end());
        std::vector<Cell> listed{{5, 5}}; // appended to, not replaced
        appendNewPeaceCells(*board, gaps, listed);
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed.front(), (Cell{5, 5}));
        EXPECT_EQ(std::vector<Cell>(listed.begin() + 1, listed.end()), flat);
    }
}

TEST(RandomTest, MatchesTheStandardTwisterAndDrawsInRange) {
    Random random(5489u);
    std::mt19937 reference(5489u);
    // The twister keeps 624 words of state, so 2000 draws pass through several refills of it and
    // not just the first block.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(random.next(), reference()) << i;
    Random a(11);
    Random b(11);
    for (int i = 0; i < 200; ++i) {
        const int v = a.draw(3, 9);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 9);
        EXPECT_EQ(v, b.draw(3, 9));
    }
    EXPECT_EQ(a.draw(4, 4), 4);
    // A range whose end lies below its start yields the start rather than failing.
    EXPECT_EQ(a.draw(5, 2), 5);
    // The full range draws without overflow.
    a.draw(0, 2147483647);
}

namespace {
// The board analysis as a plain search over the piece list, the answers the cell tables
// must keep: the same groups, ids, member order and draws.
namespace search {
// The order of the steps is part of the expected answers, because groups are merged in the order
// their neighbours are met. With down-left ahead of up, (1,3) in the joining test would list (0,4)
// before (1,1).
constexpr int kSteps[6][2] = {{0, -2}, {0, 2}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

bool has(const std::vector<Cell>& cells, const Cell& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Scans column by column and gives each normal, bomb or hideout piece a new id from 1 up; other
// kinds get no group and use no id. Only a normal piece looks around and pulls in groups already
// built, so a bomb or hideout joins others only through a normal neighbour of its colour scanned
// after it.
GroupMap groupMap(const PeaceBoardLayer& board, const Pieces& pieces) {
    GroupMap groups;
    int id = 1;
    for (int x = 0; x < board.column; ++x) {
        for (int y = 0; y < board.row; ++y) {
            if (!board.isCell(x, y)) continue;
            const PeaceView* piece = pieceAt(pieces, x, y);
            if (!isLive(piece) || (piece->kind != PIECE_KIND_NORMAL && piece->kind != PIECE_KIND_BOMB &&
                                   piece->kind != PIECE_KIND_HIDEOUT))
                continue;
            groups[id].push_back({x, y});
            if (piece->kind == PIECE_KIND_NORMAL) {
                for (const auto& d : kSteps) {
                    const Cell n{x + d[0], y + d[1]};
                    const PeaceView* other = pieceAt(pieces, n.x, n.y);
                    if (!isLive(other) || other->colorType != piece->colorType) continue;
                    for (auto& [otherId, cells] : groups) {
                        if (!has(cells, n)) continue;
                        // The piece's own group must be left out, or it would be appended to
                        // itself and then cleared. groups[id] already exists at this point, so
                        // nothing is inserted into the map while it is being iterated. The emptied
                        // group keeps its id.
                        if (otherId != id) {
                            std::vector<Cell>& mine = groups[id];
                            mine.insert(mine.end(), cells.begin(), cells.end());
                            cells.clear();
                        }
                        break;
                    }
                }
            }
            ++id;
        }
    }
    return groups;
}

// Colour 6 means any colour here. A group is judged by its first cell, and the strict comparison
// over ascending ids gives a tie to the lowest id.
std::vector<Cell> largest(const GroupMap& groups, const Pieces& pieces, int colour) {
    const std::vector<Cell>* best = nullptr;
    for (const auto& [id, cells] : groups) {
        if (cells.size() < 3) continue;
        const PeaceView* first = pieceAt(pieces, cells[0].x, cells[0].y);
        if (!first || (colour != 6 && first->colorType != colour)) continue;
        if (!best || cells.size() > best->size()) best = &cells;
    }
    return best ? *best : std::vector<Cell>();
}

std::vector<Cell> offered(const PeaceBoardLayer& board, const Pieces& pieces, const std::vector<int>& party) {
    const GroupMap groups = groupMap(board, pieces);
    for (const auto& [id, cells] : groups) {
        if (cells.empty()) continue;
        const PeaceView* first = pieceAt(pieces, cells[0].x, cells[0].y);
        if (first && (first->kind == PIECE_KIND_BOMB || first->kind == PIECE_KIND_HIDEOUT)) return {};
    }
    std::vector<Cell> best;
    for (int attr : party) {
        const int colour = questAttrToPeaceColorType(attr);
        // Passed on to largest(), 6 would switch the colour filter off and let any group on the
        // board pass as this member's. That search is kept for the end, when no party colour has a
        // group of three.
        if (colour == 6) continue;
        std::vector<Cell> candidate = largest(groups, pieces, colour);
        if (candidate.size() > best.size()) best = std::move(candidate);
    }
    return best.empty() ? largest(groups, pieces, 6) : best;
}

bool available(const PeaceBoardLayer& board, const Pieces& pieces, const std::vector<int>& party,
               bool groupSelect, const std::vector<Pieces>& rainbowGroups) {
    if (offered(board, pieces, party).size() >= 3) return true;
    for (const PeaceView* piece : pieces) {
        // Looks at the kind alone, so a bomb or hideout counts here even while erasing or lying
        // off the board.
        if (piece && (piece->kind == PIECE_KIND_HIDEOUT || piece->kind == PIECE_KIND_BOMB)) return true;
    }
    return !groupSelect && !rainbowGroups.empty();
}

// Each group of two or more picks one normal piece beside it to take its colour. If two groups
// pick the same cell, the first one's colour stands. The cut to two entries comes after the loop,
// so groups beyond the second still use up their random draws.
std::vector<std::pair<Cell, int>> avoidShuffle(const PeaceBoardLayer& board, const Pieces& pieces,
                                               Random& random) {
    std::vector<std::pair<Cell, int>> chosen;
    for (const auto& [id, cells] : groupMap(board, pieces)) {
        if (cells.size() < 2) continue;
        const PeaceView* first = pieceAt(pieces, cells[0].x, cells[0].y);
        if (!first) continue;
        std::vector<Cell> candidates;
        for (const Cell& cell : cells) {
            for (const auto& d : kSteps) {
                const Cell n{cell.x + d[0], cell.y + d[1]};
                const PeaceView* other = pieceAt(pieces, n.x, n.y);
                if (!isLive(other) || other->kind != PIECE_KIND_NORMAL) continue;
                if (has(cells, n) || has(candidates, n)) continue;
                candidates.push_back(n);
            }
        }
        if (candidates.empty()) continue;
        // The result is not used, but the call belongs to the sequence of draws that the last test
        // compares.
        random.draw(1, 1);
        random.shuffle(candidates);
        const Cell pick = candidates.front();
        if (std::none_of(chosen.begin(), chosen.end(), [&](const auto& c) { return c.first == pick; }))
            chosen.push_back({pick, first->colorType});
    }
    std::vector<std::pair<Cell, int>> firstTwo;
    for (const auto& entry : chosen) {
        if (firstTwo.size() == 2) break;
        if (pieceAt(pieces, entry.first.x, entry.first.y)) firstTwo.push_back(entry);
    }
    return firstTwo;
}

// Repeats the grouping for each colour k from 0 to 4 over the rainbows and the normal pieces of
// that colour. It goes in list order, not board order, so shuffling the pieces changes the member
// order the rule has to reproduce.
std::vector<Pieces> rainbowGroups(const Pieces& pieces) {
    std::vector<Pieces> result;
    for (int k = 0; k <= 4; ++k) {
        std::vector<std::pair<int, Pieces>> groups;
        auto groupOf = [&](const PeaceView* piece) -> Pieces* {
            for (auto& [id, members] : groups) {
                if (std::find(members.begin(), members.end(), piece) != members.end()) return &members;
            }
            return nullptr;
        };
        int id = 1;
        for (PeaceView* piece : pieces) {
            if (!isLive(piece)) continue;
            const bool rainbow = piece->kind == PIECE_KIND_RAINBOW;
            if (!rainbow && !(piece->kind == PIECE_KIND_NORMAL && piece->colorType == k)) continue;
            groups.push_back({id, {piece}});
            const size_t mine = groups.size() - 1;
            for (const auto& d : kSteps) {
                PeaceView* other = pieceAt(pieces, piece->column + d[0], piece->row + d[1]);
                if (!isLive(other)) continue;
                const bool otherRainbow = other->kind == PIECE_KIND_RAINBOW;
                if (!rainbow && !otherRainbow && other->colorType != piece->colorType) continue;
                // The pointer leads into the groups vector. It stays valid because nothing is
                // pushed until the next piece, and it is null for neighbours that take no part in
                // this round, such as a bomb of the same colour.
                Pieces* found = groupOf(other);
                if (!found || found == &groups[mine].second) continue;
                Pieces moved = std::move(*found);
                found->clear();
                groups[mine].second.insert(groups[mine].second.end(), moved.begin(), moved.end());
            }
            ++id;
        }
        for (const auto& [gid, members] : groups) {
            if (members.size() < 2) continue;
            bool hasRainbow = false;
            bool hasNormal = false;
            for (const PeaceView* p : members) {
                hasRainbow |= p->kind == PIECE_KIND_RAINBOW;
                hasNormal |= p->kind == PIECE_KIND_NORMAL;
            }
            // A group of rainbows alone turns up in all five rounds, so it is reported for k = 0
            // only. In the other rounds a normal piece has to be among the members.
            if (hasRainbow && (k == 0 || hasNormal)) result.push_back(members);
        }
    }
    return result;
}

FallPlan fall(const PeaceBoardLayer& board, const Pieces& pieces) {
    FallPlan plan;
    for (int x = board.column - 1; x >= 0; --x) {
        int gaps = 0;
        for (int y = board.row - 1; y >= 0; --y) {
            if (!board.isCell(x, y)) continue;
            PeaceView* piece = nullptr;
            for (PeaceView* p : pieces) {
                // Erasing pieces are passed over instead of ending the search, so a standing piece
                // listed behind an erasing one still holds the cell. With two standing pieces on
                // one cell, the first in the list gets the move.
                if (p && p->column == x && p->row == y && !p->erasing) {
                    piece = p;
                    break;
                }
            }
            if (!piece) {
                ++gaps;
                continue;
            }
            if (gaps > 0) plan.moves.push_back({piece, y + 2 * gaps});
        }
        plan.gaps[x] = gaps;
    }
    return plan;
}
} // namespace search
} // namespace

TEST_F(QuestBattleBoardRulesTest, CellTablesAnswerAsAPlainSearchOnRandomBoards) {
    // Mixed kinds, erasing pieces, two pieces on one cell (either order), pieces off the
    // board and empty slots: every answer and every draw matches the search.
    const int kinds[] = {PIECE_KIND_NORMAL, PIECE_KIND_NORMAL,  PIECE_KIND_NORMAL,  PIECE_KIND_NORMAL,
                         PIECE_KIND_BOMB,   PIECE_KIND_HIDEOUT, PIECE_KIND_RAINBOW, PIECE_KIND_RECOVERY};
    const std::vector<Cell> walk = board->columnWalk();
    // The fixed seed makes a failing round repeatable with the same standard library. std::shuffle
    // may order the list differently in another one, so round numbers need not match between
    // platforms.
    std::mt19937 rng(20261228u);
    for (int round = 0; round < 400; ++round) {
        pieces.clear();
        const bool plain = round % 4 == 0; // normal pieces only, as most boards are
        const int colours = 3 + round % 3;
        for (const Cell& c : walk) {
            if (rng() % 10 == 0) continue;
            PeaceView* p = put(c.x, c.y, static_cast<int>(rng() % colours),
                               plain ? PIECE_KIND_NORMAL : kinds[rng() % std::size(kinds)]);
            p->erasing = rng() % 12 == 0;
        }
        for (int extra = static_cast<int>(rng() % 4); extra > 0; --extra) {
            const Cell c = walk[rng() % walk.size()];
            PeaceView* p = put(c.x, c.y, static_cast<int>(rng() % colours));
            p->erasing = rng() % 2 == 0;
            if (rng() % 2 == 0) std::swap(pieces.back(), pieces[rng() % pieces.size()]);
        }
        // Columns run from -1 to 7 and rows from 11 to 13, all below the last row 10, so this
        // piece lies off the board.
        if (rng() % 3 == 0) put(static_cast<int>(rng() % 9) - 1, 11 + static_cast<int>(rng() % 3), 0);
        if (rng() % 5 == 0) pieces.insert(pieces.begin() + static_cast<long>(rng() % pieces.size()), nullptr);
        std::shuffle(pieces.begin(), pieces.end(), rng);
        SCOPED_TRACE(round);

        const GroupMap groups = search::groupMap(*board, pieces);
        ASSERT_EQ(getEnableToClearPeaceGroupMap(*board, pieces), groups);
        for (std::size_t minSize : {std::size_t{1}, std::size_t{3}}) {
            std::vector<Cell> flat;
            // Groups emptied by merging keep their id in the map; a minimum size of 1 leaves out
            // just those.
            for (const auto& [id, cells] : groups)
                if (cells.size() >= minSize) flat.insert(flat.end(), cells.begin(), cells.end());
            EXPECT_EQ(getEnableToClearPeaceGroupCells(*board, pieces, minSize), flat) << minSize;
        }
        EXPECT_EQ(getEnableToClearRainbowPeaceGroupList(*board, pieces), search::rainbowGroups(pieces));
        // The empty party has no colour of its own and so goes straight to the largest group of
        // any colour.
        for (const std::vector<int>& party : {std::vector<int>{}, {2, 1}, {5, 7, 3}}) {
            EXPECT_EQ(getEnableToClearPeaceList(*board, pieces, party),
                      search::offered(*board, pieces, party));
            const std::vector<Pieces> rainbow = search::rainbowGroups(pieces);
            for (bool groupSelect : {false, true})
                EXPECT_EQ(checkAvailablePeace(*board, pieces, party, groupSelect),
                          search::available(*board, pieces, party, groupSelect, rainbow));
        }
        Random mine(round);
        Random theirs(round);
        EXPECT_EQ(choosePeaceForAvoidShuffle(*board, pieces, mine),
                  search::avoidShuffle(*board, pieces, theirs));
        // Both generators started from the same seed. An equal next value shows that the rule made
        // as many draws as the search, which matters for whatever is drawn afterwards.
        EXPECT_EQ(mine.next(), theirs.next());

        const FallPlan plan = planFall(*board, pieces);
        const FallPlan expected = search::fall(*board, pieces);
        EXPECT_EQ(plan.gaps, expected.gaps);
        // ASSERT guards the loop below, which indexes both lists by the length of the first.
        ASSERT_EQ(plan.moves.size(), expected.moves.size());
        for (size_t i = 0; i < plan.moves.size(); ++i) {
            EXPECT_EQ(plan.moves[i].piece, expected.moves[i].piece);
            EXPECT_EQ(plan.moves[i].toY, expected.moves[i].toY);
        }
    }
}
