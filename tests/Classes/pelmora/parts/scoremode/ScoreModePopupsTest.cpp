// What the score-mode popups show: the coins of the recovery offer, the weekly result's tier,
// reward slots and labels (the count and title keys read either way), the play history in
// difficulty order, and the daily mission in its two modes.
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeOrbRecovery.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/TBeginnerLessonDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/data/quest/MScoremodeMissionDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using scoremodetest::kMe;

// Builds one reward entry in the shape the popups read: "o" holds the kind, "i" the id, and the
// count goes under `countKey`. The default key is "c"; a test passes "count" to check that the
// other spelling gives the same label.
engine::ValueMap reward(int kind, long long id, long long count, const char* countKey = "c") {
    engine::ValueMap r;
    r["o"] = kind;
    r["i"] = id;
    r[countKey] = count;
    return r;
}

class ScoreModePopupsTest : public scoremodetest::PartsTest {
protected:
    // Attaches the popup only when its layout loaded, and hands null back otherwise, so a caller
    // asserts the result before using it. Rows and `ConfigScoreMode` values have to be stored
    // before this call, because the tests read the labels straight afterwards without any further
    // call to fill them.
    template <class T> T* open() {
        T* popup = ScoreModePopup::load<T>(T::kClass);
        if (popup) scene->addChild(popup);
        return popup;
    }
    static void item(long long id, int type, const char* name, const char* image, const char* start = "",
                     const char* end = "") {
        // The row goes into the item table under its id. A reward of kind 2 carries only that id
        // and a count, so name and type reach the label through this row.
        MItem m;
        m.itemId = id;
        m.itemType = type;
        m.itemName = name;
        m.itemImageId = image;
        m.validStartDate = start;
        m.validEndDate = end;
        MItemDao::updateEntity(m);
    }
};

// Paid and free coins are shown as one sum: 1200 + 34 = 1234, written "1,234" inside text 02463.
TEST_F(ScoreModePopupsTest, TheRecoveryOfferShowsThePaidAndFreeCoins) {
    TCoin coin;
    coin.accountId = kMe;
    coin.coin = 1200;
    coin.fCoin = 34;
    TCoinDao::updateEntity(coin);
    auto* popup = open<ScoreModeOrbCurePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(*popup, "txt_content"), PelmoraFormat::format(lang("02463"), std::string("1,234")));
}

// Balances at their 32-bit limit: their total is whole; prices near the 64-bit limit stay there.
TEST_F(ScoreModePopupsTest, TheRecoveryOfferAndPriceKeepCoinTotalsAtTheLimit) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    TCoin coin;
    coin.accountId = kMe;
    // Each balance is 2,147,483,647, so the sum is 4,294,967,294. That no longer fits a signed
    // 32-bit integer, so the popup has to add in a wider type before it formats the number.
    coin.coin = std::numeric_limits<int>::max();
    coin.fCoin = std::numeric_limits<int>::max();
    TCoinDao::updateEntity(coin);
    auto* popup = open<ScoreModeOrbCurePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(*popup, "txt_content"),
              PelmoraFormat::format(lang("02463"), std::string("4,294,967,294")));

    // Equality is enough to pay: 4 + 6 = 10 against a cost of 10 is affordable, 4 + 5 = 9 is not.
    // Where the sum would pass the 64-bit maximum, coins() stays at that maximum instead of
    // wrapping to a negative number, so even a cost of `kMax` is met by `kMax` + 1.
    struct Case {
        long long cost, coin, fCoin;
        long long coins;
        bool affordable;
    } cases[] = {{10, 4, 6, 10, true},
                 {10, 4, 5, 9, false},
                 {10, kMax, kMax, kMax, true},
                 {kMax, kMax, 1, kMax, true}};
    for (const Case& c : cases) {
        scoremode::OrbRecoveryPrice price;
        price.cost = c.cost;
        price.coin = c.coin;
        price.fCoin = c.fCoin;
        EXPECT_EQ(price.coins(), c.coins) << c.coin << "+" << c.fCoin;
        EXPECT_EQ(price.affordable(), c.affordable) << c.coin << "+" << c.fCoin;
    }
}

// The tier depends on the passing amount alone, so no scene is needed here. Each lower bound
// belongs to its own tier: 499999 has no image, 500000 already has the first one and 999999 still
// has it, while 1000000 moves on to the second. From 3000000 on the last image applies.
TEST(ScoreModeHighScorePopupRules, TheTierOfTheWeeklyMission) {
    struct Case {
        long long passing;
        const char* image;
    } cases[] = {{499999, nullptr},
                 {500000, "images/effect/efe_00270.png"},
                 {999999, "images/effect/efe_00270.png"},
                 {1000000, "images/effect/efe_00271.png"},
                 {2000000, "images/effect/efe_00272.png"},
                 {2999999, "images/effect/efe_00272.png"},
                 {3000000, "images/effect/efe_00273.png"}};
    for (const Case& c : cases) {
        // Null is the answer for an amount below the first tier. It is turned into "none" before
        // the comparison, since a std::string must not be built from a null pointer.
        const char* got = testsupport::TestAccess::tierImageOf<ScoreModeHighScorePopup>(c.passing);
        EXPECT_EQ(got ? std::string(got) : "none", c.image ? std::string(c.image) : "none") << c.passing;
    }
}

// rewardText is called without opening a popup, so only the item table has to be ready. The kind
// picks the wording; for kind 2 the item's type then picks the suffix, 02454 for type 22 and 02453
// for the type 3 item. A kind without wording gives an empty label, not a bare count.
TEST_F(ScoreModePopupsTest, WeeklyRewardLabelsByKind) {
    item(501, 22, "Ticket", "ite_501.png");
    item(502, 3, "Gem", "ite_502.png");
    const std::string ticket = "Ticket" + std::string("7") + lang("02454");
    struct Case {
        const char* what;
        engine::ValueMap reward;
        std::string label;
    } cases[] = {
        {"points with separators", reward(8, 0, 1500000), "1,500,000pt"},
        {"an item of type 22", reward(2, 501, 7), ticket},
        {"an item of another type", reward(2, 502, 2), "Gem2" + lang("02453")},
        {"an item counted under \"count\"", reward(2, 501, 7, "count"), ticket},
        {"coins", reward(3, 0, 5), PelmoraFormat::format(lang("02452"), 5)},
        {"gold", reward(5, 0, 9), PelmoraFormat::format(lang("02455"), 9)},
        {"title points", reward(9, 0, 4), PelmoraFormat::format(lang("02451"), 4)},
        {"an unknown kind", reward(4, 0, 4), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreModeHighScorePopup::rewardText(c.reward), c.label) << c.what;
}

// One reward takes the middle place, two stand centred around it, and three or more fill the three
// places as laid out. Rewards past the third have no slot, so five look like three.
TEST_F(ScoreModePopupsTest, WeeklyRewardSlotsByTheirNumber) {
    MScoremodeMission mission;
    mission.scoremodeMissionId = 7;
    // One below the first tier's 500000, which is why `node_score_img` is expected to be hidden in
    // each case below.
    mission.passingAmount = 499999;
    MScoremodeMissionDao::updateEntity(mission);
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->weeklyMissionId = 7;
    state->weeklyProgressAmount = 1234567;
    struct Case {
        int n;
        bool second, third;
    } cases[] = {{1, false, false}, {2, true, false}, {5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // `ConfigScoreMode` is a shared instance, so the rewards of the case before would
        // otherwise still be in the list and the number of slots would be wrong.
        state->weeklyRewardList.clear();
        for (int k = 0; k < c.n; ++k)
            state->weeklyRewardList.push_back(engine::Value(reward(9, 0, k + 1)));
        // A separate copy of the layout supplies the original positions. The popup under test
        // cannot give them, since it may have moved its slots by the time open() returns.
        auto* layout = dynamic_cast<ScoreModeHighScorePopup*>(
            PartsBase::loadUI("ccbi/parts/scoremode/ScoreModeHighScorePopup"));
        ASSERT_NE(layout, nullptr);
        const float x1 = layout->getNodePositionX("node_item1"), x2 = layout->getNodePositionX("node_item2"),
                    x3 = layout->getNodePositionX("node_item3");
        auto* popup = open<ScoreModeHighScorePopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(*popup, "txt_num"), "1,234,567");
        EXPECT_FALSE(shown(*popup, "node_score_img"));
        EXPECT_EQ(shown(*popup, "node_item2"), c.second);
        EXPECT_EQ(shown(*popup, "node_item3"), c.third);
        // With slots laid out at 0, 100 and 200, for example, a single reward moves slot 1 to 100,
        // two rewards move it to 50, and five leave it at 0.
        const float expected = c.n == 1 ? x2 : c.n == 2 ? (x1 + x2) / 2 : x1;
        EXPECT_FLOAT_EQ(popup->getNodePositionX("node_item1"), expected);
        // The second slot moves by the same rule: in the example above it goes to 150, so the pair
        // at 50 and 150 is centred on 100.
        if (c.n == 2) {
            EXPECT_FLOAT_EQ(popup->getNodePositionX("node_item2"), (x2 + x3) / 2);
        }
        // The first entry was built with k = 0 and so has a count of 1, which shows that slot 1
        // takes the head of the list.
        EXPECT_EQ(text(*popup, "txt_item1"), PelmoraFormat::format(lang("02451"), 1));
        popup->removeFromParent();
    }
}

// Stages are sorted by falling difficulty and, where that is equal, by rising id. The ids 1 to 4
// with difficulties 0, 2, 1, 2 therefore fill the rows as 2, 4, 3, 1.
TEST_F(ScoreModePopupsTest, ThePlayHistoryListsStagesHardestFirstWithTheOwnRow) {
    MTitle title;
    title.titleId = 3;
    title.titleName = "Rookie";
    MTitleDao::updateEntity(title);
    for (auto [id, difficulty] : {std::pair{1, 0}, {2, 2}, {3, 1}, {4, 2}}) {
        MScoremode stage;
        stage.scoremodeId = id;
        stage.difficulty = difficulty;
        MScoremodeDao::updateEntity(stage);
    }
    // One object is stored twice: the second time only score type and value differ, so both
    // records share account, stage and term. Type 0 is read as the score and type 2 as the number
    // of plays.
    TScoremodeRecode best;
    best.accountId = kMe;
    best.scoremodeId = 4;
    best.scoreType = ScoreType{0};
    best.termType = TermType{0};
    best.scoreParam = 2500000;
    TScoremodeRecodeDao::updateEntity(best);
    best.scoreType = ScoreType{2};
    best.scoreParam = 12;
    TScoremodeRecodeDao::updateEntity(best);
    // The own row names its title "title" here: read as well as "titleId".
    engine::ValueMap other, mine;
    // The other player's row is placed first in the ranking list, so the popup has to find its own
    // row by account id; taking the first row would show "Bea".
    other["accountId"] = 100002LL;
    other["nickName"] = "Bea";
    mine["accountId"] = kMe;
    mine["nickName"] = "Alto";
    mine["title"] = 3;
    ConfigScoreMode::getInstance()->friendRankingList = {engine::Value(other), engine::Value(mine)};
    auto* popup = open<ScoreModePlayHistoryPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(*popup, "txt_name"), "Alto");
    EXPECT_EQ(text(*popup, "txt_title"), "Rookie");
    // Stages 2 and 4 (difficulty 2) in id order, then 3, then 1.
    EXPECT_EQ(text(*popup, "txt_score1"), "0");
    // Row 2 is stage 4, the one stage with records. If stages of equal difficulty were not kept in
    // id order, these numbers would turn up in row 1.
    EXPECT_EQ(text(*popup, "txt_score2"), "2,500,000");
    EXPECT_EQ(text(*popup, "txt_play2"), "12");
    // Stage 3 has no record, and a missing record is shown as "0".
    EXPECT_EQ(text(*popup, "txt_score3"), "0");
}

TEST_F(ScoreModePopupsTest, TheDailyMissionTodayOrCleared) {
    ConfigScoreMode* state = ConfigScoreMode::getInstance();
    state->missionText = "Score big";
    // The three cases draw on different lists. Today's mission uses this one, a mission cleared by
    // the play uses `missionClearRewardListStart`, and one cleared from the last reply uses a list
    // this test leaves empty, hence "x0".
    state->missionRewardList = {engine::Value(reward(4, 0, 1))};
    state->missionClearRewardListStart = {engine::Value(reward(9, 0, 1500))};
    struct Case {
        bool cleared, fromPlay, lessonOver;
        bool image;
        std::string count, title;
        bool present;
    } cases[] = {
        // Today's mission with a reward of kind 4: no image; the layout's title stays.
        {false, false, false, false, "x1", "", false},
        // Cleared by the play: the carried rewards, the lesson still running shows the present label.
        {true, true, false, true, "x1,500", lang("02450"), true},
        // Cleared from the last reply, whose list is empty.
        {true, false, true, false, "x0", lang("02450"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cleared) + std::to_string(c.fromPlay));
        // Status 2 stands for a lesson that is over and 1 for one still running. The row is
        // rewritten for each case before the popup is loaded. Only the cleared case with a running
        // lesson expects the present label.
        TBeginnerLesson lesson;
        lesson.accountId = kMe;
        lesson.lessonStatus = static_cast<LessonStatus>(c.lessonOver ? 2 : 1);
        TBeginnerLessonDao::updateEntity(lesson);
        auto* popup = ScoreModePopup::load<ScoreModeDairyMissonPopup>(ScoreModeDairyMissonPopup::kClass);
        ASSERT_NE(popup, nullptr);
        // Hidden by hand first, so that a visible label afterwards can only come from the popup's
        // own code and not from the layout.
        popup->setNodeVisible("label_present", false);
        // The mode is set between loading and entering the scene. That is why this test loads the
        // popup itself: open() would add it to the scene before setDispData could run.
        popup->setDispData(c.cleared, c.fromPlay);
        scene->addChild(popup);
        EXPECT_EQ(text(*popup, "txt_missioin"), "Score big");
        EXPECT_EQ(text(*popup, "txt_title"), c.title);
        EXPECT_EQ(shown(*popup, "img_item"), c.image);
        EXPECT_EQ(text(*popup, "txt_num"), c.count);
        EXPECT_EQ(shown(*popup, "label_present"), c.present);
        popup->removeFromParent();
    }
}

// The new-high-score animation: its buttons are hidden and dead while "ccb_highScore" plays;
// once it has played they show with its notice and act, and "end" removes the popup.
TEST_F(ScoreModePopupsTest, TheHighScoreAnimationHoldsItsButtonsUntilItHasPlayed) {
    // Without the variable the path starts at the current directory, so the test then has to be
    // run from the source root to find its fixture layout.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(
        std::string(src ? src : ".") + "/tests/fixtures/Classes/scoremode/high-score-anim/", true);
    auto* popup = open<ScoreModeHighScoreAnim>();
    ASSERT_NE(popup, nullptr);
    std::string pressed;
    popup->setCallbackOnLeft([&](ScoreModePopup*) { pressed += "left "; });
    popup->setCallbackOnRight([&](ScoreModePopup*) { pressed += "right "; });
    // The board is a part nested in the popup with members of its own, so "txt_notice" is looked
    // up on the board while the two button nodes are looked up on the popup.
    auto* board = dynamic_cast<PartsBase*>(popup->getObject("ccb_highScore"));
    auto* left = dynamic_cast<engine::ControlButton*>(popup->getObject("btn_left"));
    auto* right = dynamic_cast<engine::ControlButton*>(popup->getObject("btn_right"));
    ASSERT_TRUE(board && left && right);
    // Folds the move flag and the visible nodes into one string, so that a single comparison also
    // catches a node that shows too early. While the animation runs it reads "held board", and
    // afterwards "free L R notice board".
    auto state = [&] {
        return std::string(popup->getIsMovePage() ? "held" : "free") +
               (shown(*popup, "node_left") ? " L" : "") + (shown(*popup, "node_right") ? " R" : "") +
               (shown(*board, "txt_notice") ? " notice" : "") + (board->isVisible() ? " board" : "");
    };

    frames(1);
    EXPECT_EQ(state(), "held board") << "the board plays, nothing else shows";
    // A press during the animation is dropped completely: no callback runs and the button stays
    // enabled. If it were turned off here, it could not answer once the animation is over.
    popup->btnEvent(right, PartsBase::kTouchUpInside);
    EXPECT_EQ(pressed, "");
    EXPECT_TRUE(right->isEnabled());
    frames(14); // half of its second
    EXPECT_EQ(state(), "held board");

    // This makes 35 frames in all. Half of the animation's second was reached at 15, so it has
    // surely ended by now.
    frames(20);
    EXPECT_EQ(state(), "free L R notice board");
    // The end of the animation frees the buttons but must not close the popup; that waits for a
    // press.
    EXPECT_EQ(popup->getParent(), scene);
    // Both presses come without a frame between them, so the left one arrives after the right one
    // has begun the close. It still runs its callback, and a few frames later the popup is gone.
    popup->btnEvent(right, PartsBase::kTouchUpInside);
    popup->btnEvent(left, PartsBase::kTouchUpInside);
    EXPECT_EQ(pressed, "right left ");
    frames(6);
    EXPECT_EQ(scene->getChildByName(ScoreModePopup::nameOf(ScoreModeHighScoreAnim::kClass)), nullptr);
}

} // namespace
