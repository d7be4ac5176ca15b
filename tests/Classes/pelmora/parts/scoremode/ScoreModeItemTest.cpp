// A ranking row: the score band marker of a list, the place, the score or its dash, the own
// row's score button against everybody else's heart, and the presses it hands on.
#include "Classes/pelmora/parts/scoremode/ScoreModeItem.h"

#include <string>
#include <vector>

#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

using scoremodetest::kMe;

// Builds ranking data as value maps, hands it to a row, and checks the labels, nodes and callbacks
// that result. The band rule is tested on plain lists without a layout, while the other tests load
// a real row onto the scene and fill it first. Which side of a row is shown depends on whether its
// accountId is the player's own. The maps made here carry only a highScore, which is enough for
// the band rule.
engine::ValueVector scores(const std::vector<long long>& values) {
    engine::ValueVector rows;
    for (long long v : values) {
        engine::ValueMap row;
        row["highScore"] = v;
        rows.push_back(engine::Value(row));
    }
    return rows;
}

// A row is flagged when its own score reaches a border and the next one falls below it, in a list
// sorted from the highest score down. In the second list 2,100,000 gets nothing, because 2,000,000
// still belongs to the same band; that row is the last one in it and gets the 2M marker. 1,500,000
// is followed by 900,000 and gets the 1M marker.
TEST(ScoreModeItemRules, TheBandMarkerFlagsTheLastRowOfABand) {
    using D = ScoreModeItem::DispType;
    struct Case {
        std::vector<long long> list;
        std::vector<D> markers;
    } cases[] = {
        {{3200000, 2900000, 2500000},
         {ScoreModeItem::SCORE_BORDER_3M, ScoreModeItem::SCORE_BORDER_NONE,
          ScoreModeItem::SCORE_BORDER_NONE}},
        {{2100000, 2000000, 1500000, 900000, 10},
         {ScoreModeItem::SCORE_BORDER_NONE, ScoreModeItem::SCORE_BORDER_2M, ScoreModeItem::SCORE_BORDER_1M,
          ScoreModeItem::SCORE_BORDER_NONE, ScoreModeItem::SCORE_BORDER_NONE}},
        // The last two rows never get one.
        {{3000000, 100}, {ScoreModeItem::SCORE_BORDER_NONE, ScoreModeItem::SCORE_BORDER_NONE}},
        {{}, {}},
    };
    // The empty list has no markers, so the inner loop doesn't run and borderOf isn't called for
    // it.
    for (const auto& c : cases) {
        const engine::ValueVector rows = scores(c.list);
        for (std::size_t r = 0; r < c.markers.size(); ++r)
            EXPECT_EQ(ScoreModeItem::borderOf(rows, r), c.markers[r])
                << "row " << r << " of " << c.list.size();
    }
}

class ScoreModeItemTest : public scoremodetest::PartsTest {
protected:
    // Loads a row onto the scene and fills it. The result is null when the layout gives no such
    // part, so callers must assert on it before use.
    ScoreModeItem* fill(const engine::ValueMap& row,
                        ScoreModeItem::DispType border = ScoreModeItem::SCORE_BORDER_NONE) {
        auto* item = load<ScoreModeItem>(ScoreModeItem::kLayout);
        if (item) item->setDispData(row, border);
        return item;
    }
};

// A missing highScore and a score of 0 are different things: the first hides the label, the second
// shows "0". A missing ranking reads as 0 and is printed as such, while third place leaves the
// text empty. A hidden score becomes "--" only if the row has no titleId; with one, the real
// number 10 appears.
TEST_F(ScoreModeItemTest, PlaceAndScore) {
    struct Case {
        const char* what;
        engine::ValueMap row;
        std::string rank;
        bool scoreShown;
        std::string score;
    } cases[] = {
        {"a medal has no number",
         {{"ranking", engine::Value(3)}, {"highScore", engine::Value(1234567LL)}},
         "",
         true,
         "1,234,567"},
        {"fourth place", {{"ranking", engine::Value(4)}, {"highScore", engine::Value(0LL)}}, "4", true, "0"},
        {"a score past 32 bits", // shown whole, also where long is 32 bits
         {{"ranking", engine::Value(6)}, {"highScore", engine::Value(3000000000LL)}},
         "6",
         true,
         "3,000,000,000"},
        {"no place", {}, "0", false, ""},
        {"hidden score without a title",
         {{"ranking", engine::Value(5)},
          {"highScore", engine::Value(10LL)},
          {"isHideScore", engine::Value(true)}},
         "5",
         true,
         "--"},
        {"hidden score with a title",
         {{"ranking", engine::Value(5)},
          {"highScore", engine::Value(10LL)},
          {"isHideScore", engine::Value(true)},
          {"titleId", engine::Value(1)}},
         "5",
         true,
         "10"},
        {"no score key: hidden whatever isHideScore says",
         {{"isHideScore", engine::Value(true)}},
         "0",
         false,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreModeItem* item = fill(c.row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(text(*item, "txt_rank"), c.rank);
        EXPECT_EQ(shown(*item, "txt_num"), c.scoreShown);
        // The text is compared only for a visible label, since what a hidden one holds doesn't
        // matter to the player.
        if (c.scoreShown) {
            EXPECT_EQ(text(*item, "txt_num"), c.score);
        }
        // The row is taken off the scene before the next case, so rows don't pile up there.
        item->removeFromParent();
    }
}

// Two rows are filled, one for account 100002 and one for the player. The heart and the score
// button exclude each other, and the background and the dearness label follow the same split. The
// score marker doesn't: it is visible on the first row because of the 1M border passed in, and
// hidden on the second because fill defaults to none.
TEST_F(ScoreModeItemTest, TheOwnRowHasTheScoreButtonOthersTheHeart) {
    engine::ValueMap other{{"accountId", engine::Value(100002LL)},
                           {"orbSendableStatus", engine::Value(2)},
                           {"dearnessLevel", engine::Value(1)}};
    ScoreModeItem* row = fill(other, ScoreModeItem::SCORE_BORDER_1M);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(*row, "node_heart"));
    EXPECT_FALSE(shown(*row, "node_score"));
    EXPECT_FALSE(shown(*row, "ccb_bg"));
    EXPECT_TRUE(shown(*row, "img_score"));
    EXPECT_EQ(row->getOrbSendableStatus(), ORB_INVALID_RECEIVED);
    EXPECT_TRUE(shown(*row, "_dearnessLevelLabel"));
    EXPECT_EQ(text(*row, "_dearnessLevelLabel"), "1");
    // The heart state can be changed on a filled row without running setDispData again.
    row->updateHeartData(ORB_ALREADY_SENT);
    EXPECT_EQ(row->getOrbSendableStatus(), ORB_ALREADY_SENT);

    engine::ValueMap mine{{"accountId", engine::Value(kMe)}, {"orbSendableStatus", engine::Value(0)}};
    ScoreModeItem* own = fill(mine);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(shown(*own, "node_heart"));
    EXPECT_TRUE(shown(*own, "node_score"));
    EXPECT_TRUE(shown(*own, "ccb_bg"));
    EXPECT_FALSE(shown(*own, "img_score"));
    EXPECT_FALSE(shown(*own, "_dearnessLevelLabel"));
    // The own row keeps the state it had.
    EXPECT_EQ(own->getOrbSendableStatus(), ORB_ALREADY_SENT);
}

// Expects exactly "heart score " after four presses. A release outside the button counts like one
// inside, event code 1 adds nothing, and once the row is marked as moving page a valid press is
// dropped too.
TEST_F(ScoreModeItemTest, PressesReachTheirCallbackUnlessTheRowIsLeaving) {
    ScoreModeItem* row = fill({{"accountId", engine::Value(100002LL)}});
    ASSERT_NE(row, nullptr);
    std::string got;
    row->setCallbackOnHeart([&got](ScoreModeItem*) { got += "heart "; });
    row->setCallbackOnScore([&got](ScoreModeItem*) { got += "score "; });
    row->btnEvent(row->getObject("btn_heart"), PartsBase::kTouchUpInside);
    // The press is routed by the button object and not by what is visible: this row belongs to
    // another account, whose score node is hidden, and the score callback still runs.
    row->btnEvent(row->getObject("btn_score"), PartsBase::kTouchUpOutside);
    row->btnEvent(row->getObject("btn_heart"), 1);
    row->setIsMovePage(true);
    row->btnEvent(row->getObject("btn_heart"), PartsBase::kTouchUpInside);
    EXPECT_EQ(got, "heart score ");
}

} // namespace
