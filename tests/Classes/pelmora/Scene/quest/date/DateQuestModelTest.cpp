// The date puzzle's rules on a small board: which cells a geometry makes, what a tap clears,
// how a column refills, the rainbow grant, the golden and fever clocks, and the faces.
#include "Classes/pelmora/Scene/quest/date/DateQuestModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "engine/base/Clock.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Model = DateQuestModel;

// One start is derived from the other, so the cells alternate like a chessboard. With start 0 they
// lie where column and row have the same parity, such as (0,0), (1,1) and (0,2). With start 1 the
// pattern shifts by one, so row 0 begins at (1,0) and has no cell at (0,0).
engine::ValueMap boardMap(int evenColumnStart, int rowUnit = 1, int columnUnit = 2) {
    engine::ValueMap board;
    board["column"] = 5;
    board["row"] = 9;
    board["oddRowColumnUnit"] = columnUnit;
    board["evenRowColumnUnit"] = columnUnit;
    board["evenColumnStartIndex"] = evenColumnStart;
    board["oddColumnStartIndex"] = 1 - evenColumnStart;
    board["evenColumnRowUnit"] = rowUnit;
    engine::ValueMap map;
    map["peaceBoard"] = engine::Value(board);
    return map;
}

class DateQuestModelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The clock is stepped before the model is created, so no time the model reads comes from
        // the wall clock. From here on time moves by the amounts a test passes to advance().
        engine::clock::useSteppedTime(1000000);
        model = Model::create();
        useBoard(0);
    }
    // Undoes SetUp in reverse. The listeners hold this fixture's pointer, so they must leave the
    // shared dispatcher before the fixture dies, and the wall clock comes back before the next
    // test.
    void TearDown() override {
        for (auto* l : listeners)
            engine::Director::getInstance()->getEventDispatcher()->removeEventListener(l);
        model.reset();
        engine::clock::useWallTime();
        EngineFixture::TearDown();
    }
    void useBoard(int evenColumnStart, int rowUnit = 1, int columnUnit = 2) {
        // Ids restart at 100 for each board, so the 23 cells of start 0 take 100 to 122 and a
        // piece added by a refill is known by an id of 123 or more.
        model->nextPieceId = 100;
        // The geometry has to be in place before the list is built, since setupPieceInfoList lays
        // the pieces out on the cells it describes.
        testsupport::TestAccess::setupPuzzleFromMapOf(*model, boardMap(evenColumnStart, rowUnit, columnUnit));
        model->setupPieceInfoList();
    }
    // Records the events of the name, with their int or double payload.
    void record(const std::string& name, bool isDouble = false) {
        // The flag must match the type the event really posts, because the payload arrives as an
        // untyped pointer and is cast on trust. An event without a payload is recorded with 0, so
        // it still counts.
        listeners.push_back(engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [this, name, isDouble](engine::EventCustom* e) {
                double value = 0;
                if (e->getUserData())
                    value = isDouble ? *static_cast<double*>(e->getUserData())
                                     : *static_cast<int*>(e->getUserData());
                events.push_back({name, value});
            }));
    }
    // Finds a piece by position. The cell must be on the current board, as the search result is
    // dereferenced without a check. The answer changes after a refill, so tests that follow one
    // piece keep its id.
    Model::PieceInfo& at(int column, int row) {
        return *std::find_if(model->pieceInfoList.begin(), model->pieceInfoList.end(),
                             [&](const Model::PieceInfo& p) { return p.column == column && p.row == row; });
    }
    int count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](auto& e) { return e.first == name; }));
    }

    std::shared_ptr<Model> model;
    std::vector<engine::EventListenerCustom*> listeners;
    // Kept in order of arrival across the recorded names, so a test can also check which event
    // came last.
    std::vector<std::pair<std::string, double>> events;
};

TEST_F(DateQuestModelTest, BoardCellsFollowTheGeometryAndStepsOfZeroStillEnd) {
    struct Case {
        int evenStart, rowUnit, columnUnit, cells;
    };
    // 5 columns, 9 rows: even rows hold 3 cells (start 0) or 2 (start 1), odd rows the other.
    for (const Case c : {Case{0, 1, 2, 23}, Case{1, 1, 2, 22}, Case{0, 0, 0, 23}, Case{1, -1, 0, 22}}) {
        SCOPED_TRACE(testing::Message()
                     << "start " << c.evenStart << " steps " << c.rowUnit << "/" << c.columnUnit);
        useBoard(c.evenStart, c.rowUnit, c.columnUnit);
        // These two stop the test on a mismatch, so front() and back() below are not read from an
        // empty list.
        ASSERT_EQ(model->fullPieceCount, c.cells);
        ASSERT_EQ(static_cast<int>(model->pieceInfoList.size()), c.cells);
        EXPECT_EQ(model->pieceInfoList.front().pieceId, 100);
        EXPECT_EQ(model->pieceInfoList.back().pieceId, 100 + c.cells - 1);
        for (const auto& p : model->pieceInfoList) {
            EXPECT_TRUE(testsupport::TestAccess::cellExistsOf(*model, p.column, p.row))
                << p.column << "," << p.row;
            EXPECT_EQ(p.kind, PIECE_KIND_DATE_NORMAL);
        }
    }
}

TEST_F(DateQuestModelTest, WithoutABoardNothingIsBuiltAndRefillDoesNothing) {
    // SetUp has already built 23 pieces, so the empty list also shows that a rebuild without a
    // board drops the earlier ones.
    testsupport::TestAccess::setupPuzzleFromMapOf(*model, engine::ValueMap{});
    model->setupPieceInfoList();
    EXPECT_TRUE(model->pieceInfoList.empty());
    model->doLogicForfillTheGapPieceInfo();
    EXPECT_EQ(model->fallCount, 0);
}

TEST_F(DateQuestModelTest, TwoClearedInAColumnDropThePiecesAboveAndRefillTheTop) {
    model->state = Model::DateQuestState::Playing;
    // Column 0 has pieces at rows 0, 2, 4, 6 and 8. Ids are taken now because the rows of the
    // upper two are about to change.
    const int top = at(0, 0).pieceId, second = at(0, 2).pieceId, bottom = at(0, 8).pieceId;
    model->doLogicAfterPieceTapped(at(0, 4).pieceId);
    model->doLogicForErasePieceInfos();
    // A tap counts only in Playing, so the state is set again rather than relying on what the
    // first tap and erase left.
    model->state = Model::DateQuestState::Playing;
    model->doLogicAfterPieceTapped(at(0, 6).pieceId);
    model->doLogicForErasePieceInfos();
    EXPECT_EQ(model->datePoint, 2);

    model->doLogicForfillTheGapPieceInfo();
    // With rows 4 and 6 gone, the pieces above each drop two cells, 0 to 4 and 2 to 6. The one at
    // row 8 has nothing missing below it and stays.
    EXPECT_EQ(model->getPieceInfoByPieceId(top).row, 4);
    EXPECT_EQ(model->getPieceInfoByPieceId(second).row, 6);
    EXPECT_EQ(model->getPieceInfoByPieceId(bottom).row, 8);
    EXPECT_EQ(model->fallCount, 4); // two moved, two new
    EXPECT_EQ(static_cast<int>(model->pieceInfoList.size()), model->fullPieceCount);
    EXPECT_GE(at(0, 0).pieceId, 123);
    EXPECT_GE(at(0, 2).pieceId, 123);

    // A full board refills nothing.
    model->doLogicForfillTheGapPieceInfo();
    EXPECT_EQ(model->fallCount, 4);
}

TEST_F(DateQuestModelTest, RainbowAtTheEdgeClearsOnlyExistingNeighboursAndRefillsInOddColumns) {
    // Start 1 is needed for a rainbow piece in the top row of an odd column: (1,0) is not a cell
    // on the default board.
    useBoard(1); // odd columns hold the even rows
    model->state = Model::DateQuestState::Playing;
    at(1, 0).kind = PIECE_KIND_DATE_RAINBOW;
    model->doLogicAfterPieceTapped(at(1, 0).pieceId);
    // Below (1,2), and the upper-side neighbours (0,1), (2,1); nothing above row 0.
    EXPECT_EQ(model->erasablePieceIds.size(), 4u);
    // One point for each cleared piece, the rainbow piece itself included. Away from the edge the
    // same tap is worth 7.
    EXPECT_EQ(model->datePoint, 4);
    model->doLogicForErasePieceInfos();
    model->doLogicForfillTheGapPieceInfo();
    EXPECT_EQ(static_cast<int>(model->pieceInfoList.size()), model->fullPieceCount);
    for (const auto& p : model->pieceInfoList)
        EXPECT_TRUE(testsupport::TestAccess::cellExistsOf(*model, p.column, p.row));
}

TEST_F(DateQuestModelTest, RainbowGrantCountsGoldenPiecesAcrossTaps) {
    record(Model::kEventSwitchToRainbowPiece);
    model->setting.rainbowNeedGoldPiece = 3;
    // Two golden pieces are already counted, so the tap's six bring the total to 8. With one grant
    // per 3 that is 8 / 3 = 2 grants, the remainder staying in the running total, which is not
    // reduced.
    model->goldenErasedCount = 2;
    model->state = Model::DateQuestState::Playing;
    at(2, 4).kind = PIECE_KIND_DATE_RAINBOW;
    // The six neighbours of (2,4): two rows up and down in its own column, and one row up and down
    // in the columns beside it.
    for (auto cell : {std::pair{2, 6}, {1, 5}, {3, 5}, {2, 2}, {1, 3}, {3, 3}})
        at(cell.first, cell.second).kind = PIECE_KIND_DATE_GOLDEN;
    model->doLogicAfterPieceTapped(at(2, 4).pieceId);
    EXPECT_EQ(model->goldenErasedCount, 8);
    EXPECT_EQ(model->datePoint, 7);
    EXPECT_EQ(model->rainbowGrantedCount, 2);
    // Two grants arrive as a single event whose payload is their number.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, 2);
    // Posted during the tap, while the cleared pieces are still listed.
    EXPECT_EQ(static_cast<int>(model->pieceInfoList.size()), model->fullPieceCount);

    // No grant without a need, and none for a tap off the board.
    model->setting.rainbowNeedGoldPiece = 0;
    model->state = Model::DateQuestState::Playing;
    model->doLogicAfterPieceTapped(at(0, 0).pieceId);
    model->state = Model::DateQuestState::Playing;
    model->doLogicAfterPieceTapped(9999);
    // The normal piece adds one point to the 7; the unknown id 9999 adds none.
    EXPECT_EQ(model->datePoint, 8);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(DateQuestModelTest, TapsOutsidePlayingChangeNothing) {
    // A tap taken in play leaves its choice; a refused one after it chooses nothing.
    model->state = Model::DateQuestState::Playing;
    model->doLogicAfterPieceTapped(at(0, 0).pieceId);
    ASSERT_FALSE(model->erasablePieceIds.empty());
    // Zeroed after the accepted tap, so that any point gained in the loop shows up as a change
    // from 0.
    model->datePoint = 0;
    for (auto state : {Model::DateQuestState::Idle, Model::DateQuestState::Ready,
                       Model::DateQuestState::TimeUp, Model::DateQuestState::ResultShown,
                       Model::DateQuestState::EndingShown, Model::DateQuestState::Menu}) {
        model->state = state;
        // Set again for each state, so a refused tap that switched touch off would be noticed.
        model->touchEnabled = true;
        model->doLogicAfterPieceTapped(at(0, 0).pieceId);
        EXPECT_EQ(model->datePoint, 0);
        EXPECT_TRUE(model->touchEnabled);
        EXPECT_TRUE(model->erasablePieceIds.empty());
        EXPECT_EQ(model->lastErasedCount, 0);
    }
}

TEST_F(DateQuestModelTest, ConversionsSkipClearedPiecesAndNeverLowerAKind) {
    // Marks one piece as already chosen for clearing while it is still in the list.
    model->erasablePieceIds = {at(0, 0).pieceId};
    const auto golden = model->doLogicForChangeFromNormalPiece(PIECE_KIND_DATE_GOLDEN, 100);
    // Asking for 100 converts as many as there are, 22 of the 23, and returns their ids. The
    // marked piece is passed over and stays normal.
    EXPECT_EQ(static_cast<int>(golden.size()), model->fullPieceCount - 1);
    EXPECT_EQ(at(0, 0).kind, PIECE_KIND_DATE_NORMAL);
    // The one normal piece left is the marked one, so there is nothing to convert, and asking for
    // the normal kind converts nothing either.
    EXPECT_TRUE(model->doLogicForChangeFromNormalPiece(PIECE_KIND_DATE_GOLDEN, 1).empty());
    EXPECT_TRUE(model->doLogicForChangeFromNormalPiece(PIECE_KIND_DATE_NORMAL, 5).empty());
    // No unmarked normal piece is left, so these two come from the golden ones: a conversion may
    // raise golden to rainbow as well.
    const auto rainbow = model->doLogicForChangeFromNormalPiece(PIECE_KIND_DATE_RAINBOW, 2);
    ASSERT_EQ(rainbow.size(), 2u);
    for (int id : rainbow)
        EXPECT_EQ(model->getPieceInfoByPieceId(id).kind, PIECE_KIND_DATE_RAINBOW);
    // Nothing turns a rainbow piece back to golden.
    model->doLogicForFeverNeededPieceCleared();
    for (int id : rainbow)
        EXPECT_EQ(model->getPieceInfoByPieceId(id).kind, PIECE_KIND_DATE_RAINBOW);
    EXPECT_FALSE(model->touchEnabled);
}

TEST_F(DateQuestModelTest, GoldenTicksAfterTheIntervalAndRestartAfterThePause) {
    record(Model::kEventSwitchToGoldenPiece);
    struct Case {
        int seconds;
        double wait;
        int golden;
    };
    // The interval must have run out before a tick: 1.95 of 2 seconds gives none and 2.05 gives
    // one. An interval of 0 still needs some time to pass, so no wait gives no tick.
    for (const Case c : {Case{0, 0.0, 0}, Case{0, 0.1, 1}, Case{2, 1.95, 0}, Case{2, 2.05, 1}}) {
        events.clear();
        model->setting.goldAppearSeconds = c.seconds;
        model->doLogicAfterTurnStarted();
        engine::clock::advance(c.wait);
        // The argument is 0 throughout, so the model has to take the elapsed time from the stepped
        // clock.
        model->timer(0);
        EXPECT_EQ(count(Model::kEventSwitchToGoldenPiece), c.golden) << c.seconds << " after " << c.wait;
    }
    // The menu stops the ticks; closing it starts the interval again.
    events.clear();
    model->setting.goldAppearSeconds = 2;
    model->doLogicAfterTurnStarted();
    engine::clock::advance(1.5);
    model->doLogicForMenuClicked();
    engine::clock::advance(5);
    model->timer(0);
    model->doLogicForMenuClosed();
    // 1.5 seconds ran before the menu and 1.5 after it. Had the interval resumed, 3.0 would exceed
    // 2 and tick here; because it restarts, the tick comes only with the next 0.6, at 2.1.
    engine::clock::advance(1.5);
    model->timer(0);
    EXPECT_EQ(count(Model::kEventSwitchToGoldenPiece), 0);
    engine::clock::advance(0.6);
    model->timer(0);
    EXPECT_EQ(count(Model::kEventSwitchToGoldenPiece), 1);
}

TEST_F(DateQuestModelTest, FeverCountsDownFromTheFullTimeAndIgnoresPausesAndSuspends) {
    record(Model::kEventUpdateRemainTime, true);
    record(Model::kEventTimeUp);
    model->setting.limitTime = 15;
    model->doLogicAfterTurnStarted();
    engine::clock::advance(20); // the normal phase has no limit
    model->doLogicForFeverNeededPieceCleared();
    // The countdown is checked after both steps, the cleared piece and then the fade-out. The
    // first timer call after them reports the full 15 seconds, untouched by the 20 that went
    // before.
    model->doLogicForPrinceFadedOut();
    model->timer(0);
    ASSERT_FALSE(events.empty());
    EXPECT_NEAR(events.back().second, 15.0, 1e-6);
    engine::clock::advance(5);
    model->timer(0);
    EXPECT_NEAR(events.back().second, 15.0, 1e-6); // a jump of the clock costs no time
    // Small frames do count: 50 steps of 0.1 take 5 seconds off the 15. The tolerance in the
    // checks allows for the rounding of the repeated 0.1.
    for (int i = 0; i < 50; ++i) {
        engine::clock::advance(0.1);
        model->timer(0);
    }
    EXPECT_NEAR(events.back().second, 10.0, 1e-6);
    model->doLogicForMenuClicked();
    engine::clock::advance(30);
    model->timer(0);
    model->doLogicForMenuClosed();
    // The first frame after the menu sees the 30 second gap and must not charge it, so 10 seconds
    // remain.
    model->timer(0);
    EXPECT_NEAR(events.back().second, 10.0, 1e-6);
    EXPECT_EQ(count(Model::kEventTimeUp), 0);
    // About 100 steps use up the remaining 10 seconds. The cap of 150 ends the loop even if time
    // up never comes.
    for (int i = 0; i < 150 && model->state == Model::DateQuestState::Playing; ++i) {
        engine::clock::advance(0.1);
        model->timer(0);
    }
    EXPECT_EQ(model->state, Model::DateQuestState::TimeUp);
    EXPECT_EQ(count(Model::kEventTimeUp), 1);
    // Time up is the last event, and the one just before it is the remaining time that reached
    // zero.
    EXPECT_LE(events[events.size() - 2].second, 0.0);
}

TEST_F(DateQuestModelTest, FacesFollowTheHighestReachedThreshold) {
    // The entries are out of order on purpose: the result must not depend on their place in the
    // text. The ending face is that of the 10000 entry, though it stands third.
    testsupport::TestAccess::setupFaceDetailTextOf(*model, "30:2,0:1,10000:9,80:3");
    EXPECT_EQ(model->setting.endingFaceId, 9);
    // The highest threshold not above the points decides: 29 is still under 30 and keeps face 1,
    // while 45 lies between 30 and 80 and gives face 2.
    for (auto [point, face] : {std::pair{0, 1}, {29, 1}, {45, 2}, {200, 3}, {10000, 9}}) {
        model->datePoint = point;
        EXPECT_EQ(model->getFaceIdByDatePoint(), face) << point;
    }
    auto other = Model::create();
    // There is no entry for 0 here, so 2 points reach no threshold and the answer is 0.
    testsupport::TestAccess::setupFaceDetailTextOf(*other, "5:4");
    other->datePoint = 2;
    EXPECT_EQ(other->getFaceIdByDatePoint(), 0); // the view keeps its face
}

// A repeated threshold stands in the list again and keeps its last face; a threshold past
// 32 bits is held at the int range instead of wrapping (4294967296 would read as 0 and show
// its face from the first point, -4294967297 as -1).
TEST_F(DateQuestModelTest, FaceThresholdsRepeatAndHoldAtTheIntRange) {
    testsupport::TestAccess::setupFaceDetailTextOf(*model, "30:2,30:5,4294967296:7,-4294967297:8");
    // The list is held from highest to lowest, with both 30s kept, while the map has one entry for
    // 30 with the later face, 5.
    EXPECT_EQ(model->setting.faceThresholds,
              (std::vector<int>{std::numeric_limits<int>::max(), 30, 30, std::numeric_limits<int>::min()}));
    EXPECT_EQ(model->setting.faceIdByThreshold.at(30), 5);
    // The lowest threshold sits at the int minimum, so face 8 shows from 0 points. Face 7 needs
    // the int maximum itself; 1 << 30 is still below it and keeps face 5.
    for (auto [point, face] :
         {std::pair{0, 8}, {29, 8}, {30, 5}, {1 << 30, 5}, {std::numeric_limits<int>::max(), 7}}) {
        model->datePoint = point;
        EXPECT_EQ(model->getFaceIdByDatePoint(), face) << point;
    }
}

// A kind the library lacks has no entry, not the normal piece's: such a piece gets no view.
TEST_F(DateQuestModelTest, AMissingPieceKindHasNoLibraryEntry) {
    engine::ValueMap six;
    six["kind"] = 6;
    engine::ValueMap map = boardMap(0);
    // The piece library is read from the same map as the board, under its own key, and here lists
    // kind 6 alone.
    map["peacelist"] = engine::Value(engine::ValueVector{engine::Value(six)});
    testsupport::TestAccess::setupPuzzleFromMapOf(*model, map);
    ASSERT_NE(model->getPeaceLibWithKind(6), nullptr);
    EXPECT_EQ(model->getPeaceLibWithKind(7), nullptr);
    EXPECT_EQ(model->getPeaceLibWithKind(8), nullptr);
}

} // namespace
