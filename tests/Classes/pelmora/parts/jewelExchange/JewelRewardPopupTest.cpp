// The jewel bonus popup of quest results from its layouts: the arrow's offset by the digits
// of the largest count got, the bonus counted up in at most eight steps and clamped, the rows
// in display order with the player's own counts, and the OK that jumps to the end and answers
// once.
#include "Classes/pelmora/parts/jewelExchange/JewelRewardPopup.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Builds one reward entry under the keys the finish reply uses. seq sets the place in the list,
// independent of the order in which entries are passed.
ValueMap buff(long long itemId, int base, int boosted, int seq) {
    return {{"itemId", Value(itemId)},
            {"baseCount", Value(base)},
            {"buffCount", Value(boosted)},
            {"seq", Value(seq)}};
}

class JewelRewardPopupTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        ConfigQuest::destroyInstance();
        TUserItemDao::destroyInstance();
        PartsTest::TearDown();
    }
    // The finish reply's first stage carries the jewels and the party's bonus.
    static void finish(ValueVector buffs, int bonus) {
        // The popup's input is nested: a stage holds the jewels and the bonus, the stage list
        // holds that one stage, and the result holds the list. Tests call this before open(),
        // since the popup takes its rows from ConfigQuest.
        ValueMap stage{{"itemBuffDtoList", Value(std::move(buffs))}, {"skillBonus", Value(bonus)}};
        ValueMap result{{"stageList", Value(ValueVector{Value(stage)})}};
        ConfigQuest::getInstance()->setupBattleFinish(
            ValueMap{{"status", Value(0)}, {"result", Value(result)}});
    }
    // Gives null when the popup cannot be created, so each caller asserts on the result first. The
    // popup joins the scene before open() so that frames() can drive its count-up.
    JewelRewardPopup* open(bool bonus) {
        JewelRewardPopup* popup = JewelRewardPopup::createPopup(bonus);
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        return popup;
    }
    static std::string bonusText(JewelRewardPopup* popup, int item) {
        auto* part = dynamic_cast<PartsBase*>(popup->getObject(("_item" + std::to_string(item)).c_str()));
        auto* label = part ? dynamic_cast<engine::Label*>(part->getObject("_bonus")) : nullptr;
        return label ? label->getString() : "<none>";
    }
    static std::string unit() { return lang("02125"); }
};

TEST_F(JewelRewardPopupTest, TheArrowMovesOnByTheDigitsOfTheLargestCountGotUpToFive) {
    auto offset = [](const std::vector<JewelRewardRow>& rows) {
        return testsupport::TestAccess::arrowOffsetOf<JewelRewardPopup>(rows);
    };
    struct Case {
        int base;
        // Each digit after the first adds 7, and digits past the fifth add nothing: 10 gives 7,
        // 12345 gives 4 * 7 = 28, and 1234567 stays at 28.
        float offset;
    } cases[] = {{0, 0}, {9, 0}, {10, 7}, {12345, 28}, {1234567, 28}};
    for (const Case& c : cases) {
        JewelRewardRow row;
        row.baseCount = c.base;
        EXPECT_FLOAT_EQ(offset({row}), c.offset) << c.base;
    }
    // With no rows there is no largest count, and the arrow stays where it is.
    EXPECT_FLOAT_EQ(offset({}), 0);
}

TEST_F(JewelRewardPopupTest, EachRowRisesByItsOwnStepAndStopsAtItsBoostedCount) {
    JewelRewardRow small{1, 10, 13, 0, 0}, large{2, 10, 30, 0, 0};
    std::vector<int> seenSmall, seenLarge;
    for (int s = 0; s <= 8; ++s) {
        seenSmall.push_back(testsupport::TestAccess::countAtOf<JewelRewardPopup>(small, s, 8));
        seenLarge.push_back(testsupport::TestAccess::countAtOf<JewelRewardPopup>(large, s, 8));
    }
    // The step is the rise divided by the number of steps, taken up to a whole number. The small
    // row rises 3 over 8 steps, so by 1 each time. The large one rises 20, so 2.5 becomes 3, and
    // the seventh step would reach 31 but is held at 30.
    EXPECT_EQ(seenSmall, (std::vector<int>{10, 11, 12, 13, 13, 13, 13, 13, 13}));
    EXPECT_EQ(seenLarge, (std::vector<int>{10, 13, 16, 19, 22, 25, 28, 30, 30}));
    EXPECT_EQ(testsupport::TestAccess::countAtOf<JewelRewardPopup>(JewelRewardRow{1, 10, 5, 0, 0}, 0, 8), 5)
        << "the smaller at step 0";
    EXPECT_EQ(testsupport::TestAccess::countAtOf<JewelRewardPopup>(small, 3, 0), 10) << "no steps: no rise";
}

TEST_F(JewelRewardPopupTest, TheBonusVariantCountsUpInDisplayOrderAndShowsThePlayersCounts) {
    // The entries arrive against their seq order, so 62 has to come first. The rises are 3 and 20,
    // and the larger one is cut to 8 steps.
    finish({Value(buff(61, 10, 13, 2)), Value(buff(62, 10, 30, 1))}, 25);
    // What the player holds when the popup opens, whatever the reply added.
    TUserItem held;
    held.accountId = scoremodetest::kMe;
    held.itemId = 62;
    held.num = 2500;
    TUserItemDao::updateEntity(held);
    JewelRewardPopup* popup = open(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getRows().size(), 2u);
    EXPECT_EQ(popup->getRows()[0].itemId, 62) << "by seq";
    EXPECT_EQ(popup->getRows()[0].ownedNum, 2500);
    EXPECT_EQ(testsupport::TestAccess::countUpStepsOf(*popup), 8) << "the largest rise, at most 8";
    EXPECT_EQ(bonusText(popup, 1), "10" + unit());
    frames(10); // within the 1.1 s wait nothing counts
    EXPECT_EQ(bonusText(popup, 1), "10" + unit());
    // Long enough to pass the wait and all the steps, so both rows rest at their boosted counts.
    frames(120);
    EXPECT_EQ(bonusText(popup, 1), "30" + unit());
    EXPECT_EQ(bonusText(popup, 2), "13" + unit());
}

TEST_F(JewelRewardPopupTest, OkJumpsToTheBoostedCountsAndAnswersOnce) {
    // A rise of 199 cannot be over when OK is pressed, so seeing 200 at the answer proves the
    // jump.
    finish({Value(buff(61, 1, 200, 1))}, 10);
    JewelRewardPopup* popup = open(true);
    ASSERT_NE(popup, nullptr);
    int answers = 0;
    std::string shownAtAnswer;
    popup->setCallbackOnOk([&](JewelRewardPopup* p) {
        ++answers;
        // Read inside the callback to show that the labels are already at their final counts when
        // the answer is given.
        shownAtAnswer = bonusText(p, 1);
    });
    popup->onClickedOk(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_EQ(answers, 0);
    popup->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    // The back key answers like OK, so after the release inside it must not produce a second
    // answer.
    popup->keyBackClicked();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(shownAtAnswer, "200" + unit());
    // A count-up still running would write a lower number over the final one during these frames.
    frames(60);
    EXPECT_EQ(bonusText(popup, 1), "200" + unit()) << "the count-up stays stopped";
}

TEST_F(JewelRewardPopupTest, ThePlainVariantShowsTheCountsWithoutCounting) {
    // The boosted count 9 differs from the base 7, so the text tells which of the two the plain
    // variant uses.
    finish({Value(buff(61, 7, 9, 1))}, 0);
    JewelRewardPopup* popup = open(false);
    ASSERT_NE(popup, nullptr);
    frames(60);
    EXPECT_EQ(bonusText(popup, 1), "7" + unit());
}

TEST_F(JewelRewardPopupTest, EnteringAgainNeitherListsTheRowsTwiceNorCountsUpAgain) {
    finish({Value(buff(61, 1, 200, 1))}, 10);
    JewelRewardPopup* popup = open(true);
    ASSERT_NE(popup, nullptr);
    // The extra reference keeps the popup alive while it has no parent. Without it
    // removeFromParent() could free it before it is added again.
    engine::RefPtr<JewelRewardPopup> kept(popup);
    frames(120);
    ASSERT_EQ(bonusText(popup, 1), "200" + unit());
    popup->removeFromParent();
    scene->addChild(popup);
    // A count-up begun afresh would show a number below 200 by now.
    frames(10);
    EXPECT_EQ(popup->getRows().size(), 1u);
    EXPECT_EQ(bonusText(popup, 1), "200" + unit());
}

} // namespace
