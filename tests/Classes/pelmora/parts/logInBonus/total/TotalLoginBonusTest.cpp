// The total login bonus from the app's layout once "in_timeline" has completed: which days
// end at once, the cursors at the end of the list, a completed block turning to the next
// row, today's additional reward and the quote.
#include "Classes/pelmora/parts/logInBonus/total/TotalLoginBonus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Event data built by tenDays goes to shown, which loads the part, hands it the data and runs
// frames until the first timeline is over. The tests then read which timeline runs, whether the
// part is finished, and which cursors and nodes are visible. The event's nowCount counts days from
// 1 and may run past the ten listed rewards, while step cursors are indexed from 0. One card is
// stored for each test, because the quote depends on the event's card being found.
constexpr std::int64_t kCard = 4101;

// Makes a list with a single item; the count is what tells one day's reward from another's.
BonusItemList reward(int count) {
    return {BonusItemData(GameObjectType(3), count, 0, "", "")};
}

// Day n of the list carries a count of n * 10, so day 3 has 30, and the next bonus of 40 equals
// day 4's. The list has ten entries whatever nowCount is, so 12 stands for the second day after a
// full block. Without next, nextBonus stays an empty list, which is how the part is told that
// nothing follows.
EventLoginBonusData tenDays(int nowCount, bool next) {
    EventLoginBonusData e;
    e.eventLoginBonusId = 1;
    e.nowCount = nowCount;
    e.nowBonus = reward(1);
    for (int day = 1; day <= 10; ++day)
        e.loginBonusList.push_back(reward(day * 10));
    if (next) e.nextBonus = reward(40);
    return e;
}

class TotalLoginBonusTest : public AppLayoutPartsFixture {
protected:
    // The base is set up first and torn down last, so the card is stored and dropped while the
    // fixture is in place. Destroying the DAO instance keeps the card from reaching other tests.
    void SetUp() override {
        AppLayoutPartsFixture::SetUp();
        MCard card;
        card.cardId = kCard;
        MCardDao::updateEntity(card);
    }
    void TearDown() override {
        MCardDao::destroyInstance();
        AppLayoutPartsFixture::TearDown();
    }
    // The part just after "in_timeline" has completed; null when it does not load.
    TotalLoginBonus* shown(const EventLoginBonusData& e) {
        auto* total =
            dynamic_cast<TotalLoginBonus*>(PartsBase::loadUI("ccbi/parts/loginbonus/total/TotalLoginBonus"));
        if (!total) return nullptr;
        LogInBonusInfo info;
        info.events = {e};
        total->setLogInBonusInfo(info);
        scene->addChild(total);
        // Enough frames to pass the end of the first timeline but not of the one that follows it,
        // so a test can still see the second one running.
        frames(36); // "in_timeline" lasts a second, "out_timeline" another
        return total;
    }
    // A member that is missing counts as not visible, the same as one that is hidden.
    static bool visible(TotalLoginBonus* t, const char* member) {
        engine::Node* n = t->getObject(member);
        return n && n->isVisible();
    }
};

TEST_F(TotalLoginBonusTest, WithoutANextBonusItEndsAtOnceAndAtTheListsEndOnlyTheCursorStays) {
    struct Case {
        const char* what;
        int nowCount;
        bool next, finished, stepCursorsShown;
    } cases[] = {
        {"no next bonus, day 3", 3, false, true, false},
        {"no next bonus, last day", 10, false, true, false},
        {"a next bonus, day 3", 3, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TotalLoginBonus* t = shown(tenDays(c.nowCount, c.next));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->isFinished(), c.finished);
        if (c.next || c.nowCount == 10) { // a day 3 without a next bonus touches no cursor
            // Day 3 with a next bonus shows step cursor 2, its index from 0, and no other. A step
            // cursor that does not exist counts as hidden.
            for (int k = 0; k < TotalLoginBonus::kSteps; ++k)
                EXPECT_EQ(testsupport::TestAccess::stepCursorOf(*t, k) &&
                              testsupport::TestAccess::stepCursorOf(*t, k)->isVisible(),
                          c.stepCursorsShown && k == 2)
                    << k;
        }
        if (c.nowCount == 10) {
            ASSERT_NE(t->getCursor(), nullptr);
            EXPECT_TRUE(t->getCursor()->isVisible()) << "the cursor stays on the last day";
        }
        t->removeFromParent();
    }
}

TEST_F(TotalLoginBonusTest, ACompletedBlockTurnsToTheNextRowAndLaterDaysMoveTheCursor) {
    // Day 10 of ten with a next bonus: the next block's cursor on its first slot, then
    // "return_timeline", after which the part is finished.
    EventLoginBonusData block = tenDays(10, true);
    // Counts of 101 to 110 keep the next block's rewards apart from the current block's 10 to 100.
    for (int day = 1; day <= 10; ++day)
        block.nextLoginBonusList.push_back(reward(day + 100));
    TotalLoginBonus* t = shown(block);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->getCursor() && testsupport::TestAccess::cursorNextOf(*t) &&
                testsupport::TestAccess::itemListNextOf(*t));
    EXPECT_FALSE(t->getCursor()->isVisible());
    engine::Node* first = testsupport::TestAccess::itemListNextOf(*t)->getObject("item_node_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(testsupport::TestAccess::cursorNextOf(*t)->getPosition(), first->getPosition());
    auto* timelines = t->getAnimationManager();
    ASSERT_TRUE(timelines && timelines->getRunningSequenceName());
    EXPECT_STREQ(timelines->getRunningSequenceName(), "return_timeline");
    // The part must not report its end while the return timeline still plays; the 30 frames that
    // follow carry it past that end.
    EXPECT_FALSE(t->isFinished());
    frames(30);
    EXPECT_TRUE(t->isFinished());
    t->removeFromParent();

    // Day 12: the second slot of the block, its step cursor, and the move ("out_timeline").
    t = shown(tenDays(12, true));
    ASSERT_NE(t, nullptr);
    // Day 12 is the second day after the ten of the block, so its step cursor is the one at index
    // 1.
    for (int k = 0; k < TotalLoginBonus::kSteps; ++k)
        EXPECT_EQ(testsupport::TestAccess::stepCursorOf(*t, k) &&
                      testsupport::TestAccess::stepCursorOf(*t, k)->isVisible(),
                  k == 1)
            << k;
    // The manager is fetched again because the earlier pointer came from the part that has been
    // removed.
    timelines = t->getAnimationManager();
    ASSERT_TRUE(timelines && timelines->getRunningSequenceName());
    EXPECT_STREQ(timelines->getRunningSequenceName(), "out_timeline");
    t->removeFromParent();
}

TEST_F(TotalLoginBonusTest, TodaysAdditionalRewardAndTheQuoteFollowTheData) {
    // Forty letters without a break are expected in lines of at most 16, as 16 + 16 + 8. The
    // second case already holds a line break and must come through unchanged.
    const std::string forty(40, 'a');
    struct Case {
        const char* what;
        int todayRewards;
        std::int64_t card;
        std::string message, quote;
    } cases[] = {
        {"one reward, a long line", 1, kCard, forty,
         std::string(16, 'a') + "\n" + std::string(16, 'a') + "\n" + std::string(8, 'a')},
        {"two rewards, broken already", 2, kCard, "ab\ncd", "ab\ncd"},
        {"no such card", 1, 99999, "hello", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventLoginBonusData e = tenDays(3, true);
        // tenDays gives today one reward; the second one added here is what makes the additional
        // item node appear.
        if (c.todayRewards == 2) e.nowBonus.push_back(BonusItemData(GameObjectType(3), 5, 0, "", ""));
        // Only the card stored in SetUp can be found. With 99999 the quote's node has to be hidden
        // although a message is given.
        e.listCardId = c.card;
        e.nextBonusMessage = c.message;
        TotalLoginBonus* t = shown(e);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(visible(t, "node_today_additional_item"), c.todayRewards == 2);
        engine::Node* quoteText = t->getObject("txt_quote");
        // The quote's node is reached as the parent of its text, so both are checked before its
        // visibility is read.
        ASSERT_TRUE(quoteText && quoteText->getParent());
        EXPECT_EQ(quoteText->getParent()->isVisible(), !c.quote.empty()); // "node_quote"
        if (!c.quote.empty()) {
            EXPECT_EQ(t->getText("txt_quote"), c.quote);
        }
        t->removeFromParent();
    }
}

} // namespace
