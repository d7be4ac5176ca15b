// The coin reward list: where the next marks go, how far it opens scrolled and how its rows
// shift; and the request it sends for the event it was opened with.
#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/EventCoinRewardLayerParameter.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using Reward = EventCoinRewardLayer::EventReward;

// One row per character: 'g' is a reward already received, and another character is one still to
// get. The next-reward flag is left for the code under test to set.
std::vector<Reward> rows(const std::string& marks) {
    std::vector<Reward> out;
    for (char m : marks) {
        Reward r;
        r.rewardGetFlg = m == 'g';
        out.push_back(r);
    }
    return out;
}

std::string marks(const std::vector<Reward>& list) {
    std::string out;
    for (const Reward& r : list)
        out += r.nextRewardFlg ? 'N' : '.';
    return out;
}

TEST(EventCoinRewardLayerRules, NextMarksScrollAndShift) {
    struct Case {
        const char *once, *super;
        std::vector<bool> superNext;
        float scroll, shift;
        const char *onceMarks, *superMarks;
    };
    // The opening scroll follows the number of received once rows: 55, 143 and 231 for 1, 2 and 3
    // of them, which is 88 x n - 33. With none that would be -33, so the scroll is 0 and the rows
    // shift by -13 instead. The superNext values count only when each once row has been received:
    // "gg" turns {true, false, true} into "N.N", while the other cases ignore their true values.
    const Case cases[] = {
        {"---", "--", {true, true}, 0, -13, "N..", ".."}, // nothing received: rows shifted
        {"g--", "-", {true}, 55, 0, ".N.", "."},
        {"ggg-", "-", {true}, 231, 0, "...N", "."},
        {"gg", "---", {true, false, true}, 143, 0, "..", "N.N"}, // every once row received
    };
    for (const Case& c : cases) {
        std::vector<Reward> once = rows(c.once), super = rows(c.super);
        // Marks both lists in place and returns only the scroll and the shift, which is why the
        // marks are read from the same vectors afterwards.
        const EventCoinRewardLayer::Opening o =
            EventCoinRewardLayer::markNextRewards(once, super, c.superNext);
        EXPECT_FLOAT_EQ(o.scroll, c.scroll) << c.once;
        EXPECT_FLOAT_EQ(o.rowShift, c.shift) << c.once;
        EXPECT_EQ(marks(once), c.onceMarks) << c.once;
        EXPECT_EQ(marks(super), c.superMarks) << c.once;
    }
}

class EventCoinRewardLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The class keeps state that outlives a screen, so it is reset here or one test's visit would
    // affect the next. The reset comes after the screen has left and before the base fixture goes.
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        EventCoinRewardLayer::resetForTests();
        ScreenRequestTest::TearDown();
    }
    EventCoinRewardLayer* screen = nullptr;
};

TEST_F(EventCoinRewardLayerTest, AsksForTheEventItWasOpenedWithAndListsItsRows) {
    // The reply is in place before the layer enters the scene, since entering is what leads to the
    // request. Its one once row is received and its super row carries the next mark.
    server->setReply(
        EventCoinRewardLayer::kApiPath,
        R"({"status":0,"result":{"coinEventRewardDto":{"coinEventStatusDto":{"gachaRemainCount":0,)"
        R"("firstCoinCountDto":{"count":12,"itemId":"1"}},"rewardList":[)"
        R"({"rewardList":[{"objectType":2,"objectId":"1","rewardCount":1}],"rewardText":"a","rewardGetFlg":1}],)"
        R"("superRewardList":[{"rewardList":[{"objectType":2,"objectId":"1","rewardCount":2}],)"
        R"("rewardText":"s","nextRewardFlg":1}]}}})");
    auto* layer = dynamic_cast<EventCoinRewardLayer*>(PartsBase::loadUI(EventCoinRewardLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    EventCoinRewardLayerParameter parameter;
    parameter.planEventId = 4001;
    // Set before addChild, so that the request already carries this event: planEventId 4001 must
    // appear in the body as the string "4001".
    layer->setSceneParameter(&parameter);
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    screen = layer;
    ASSERT_TRUE(pumpUntil([&] { return !testsupport::TestAccess::superRewardsOf(*layer).empty(); }, 10s));
    EXPECT_EQ(lastBody(), R"({"eventId":"4001","planEventType":4,"rewardType":3})");
    ASSERT_EQ(testsupport::TestAccess::onceRewardsOf(*layer).size(), 1u);
    EXPECT_TRUE(testsupport::TestAccess::onceRewardsOf(*layer)[0].rewardGetFlg);
    EXPECT_TRUE(testsupport::TestAccess::superRewardsOf(*layer)[0].nextRewardFlg); // every once row received
    EXPECT_EQ(layer->getText("txt_event_coin_count"), "12");
}

// A prince's details, then a list that cannot be made (a layer without its list area): the
// return is over all the same, and the next visit opens where a fresh one does.
TEST_F(EventCoinRewardLayerTest, AListThatCannotBeMadeEndsTheReturnFromTheDetails) {
    // The reward rows below name card 7001, so the card has to be in the DAO for a row to show a
    // prince's face that can be tapped.
    MCard prince;
    prince.cardId = 7001;
    MCardDao::updateEntity(prince);
    std::string rewards;
    // Twelve rows with the first three received put the next mark on the fourth. By the rule above
    // the list opens scrolled by 231, a position that can be told from another one.
    for (int i = 0; i < 12; ++i)
        rewards += std::string(i ? "," : "") +
                   R"({"rewardList":[{"objectType":1,"objectId":"7001","rewardCount":1}],"rewardText":"t",)" +
                   R"("rewardGetFlg":)" + (i < 3 ? "1" : "0") + "}";
    server->setReply(EventCoinRewardLayer::kApiPath,
                     R"({"status":0,"result":{"coinEventRewardDto":{"coinEventStatusDto":{},"rewardList":[)" +
                         rewards + R"(],"superRewardList":[]}}})");
    // Replaces the current screen with a new one for the same event, as a player coming back would
    // see it. It returns false when the layout does not load or no table appears within ten
    // seconds, so callers assert on it before they read the offset.
    auto visit = [&] {
        if (screen) screen->removeFromParent();
        frames(2);
        auto* layer = dynamic_cast<EventCoinRewardLayer*>(PartsBase::loadUI(EventCoinRewardLayer::kLayout));
        if (!layer) return false;
        EventCoinRewardLayerParameter parameter;
        parameter.planEventId = 4001;
        layer->setSceneParameter(&parameter);
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        screen = layer;
        return pumpUntil([&] { return layer->getTableView() != nullptr; }, 10s);
    };
    ASSERT_TRUE(visit());
    // The offset of a first visit is the reference for the last check. Half of it is then set as a
    // position that a wrongly kept return would bring back.
    const float fresh = screen->getTableView()->getContentOffset().y;
    // Scrolled elsewhere, then a prince's details.
    screen->getTableView()->setContentOffset(engine::Vec2(0, fresh / 2));
    PrinceFace* face = nullptr;
    // The limit of 20 goes past the twelve rewards, leaving room for cells that are not reward
    // rows. Null or empty cells are skipped before front() is called, which is undefined on an
    // empty container.
    for (ssize_t i = 0; i < 20 && !face; ++i) {
        engine::TableViewCell* cell = screen->tableCellAtIndex(screen->getTableView(), i);
        if (!cell || cell->getChildren().empty()) continue;
        if (auto* row = dynamic_cast<PartsBase*>(cell->getChildren().front()))
            face = dynamic_cast<PrinceFace*>(row->getObject("ccb_prince"));
    }
    ASSERT_NE(face, nullptr) << "a prince's row on screen";
    ASSERT_TRUE(face->getCallbackInfo());
    // Calls the face's callback directly, as a tap would, so that the screen leaves for the
    // details with its scrolled position.
    face->getCallbackInfo()(face);
    // Made with create() instead of from the layout, so it has no list area and createTableView
    // must leave the table null. The attempt still has to end the pending return; otherwise the
    // visit below would open at half the fresh offset.
    engine::RefPtr<EventCoinRewardLayer> bare(EventCoinRewardLayer::create());
    bare->createTableView();
    EXPECT_EQ(bare->getTableView(), nullptr);
    ASSERT_TRUE(visit());
    EXPECT_FLOAT_EQ(screen->getTableView()->getContentOffset().y, fresh);
    // Drops the DAO's instance along with card 7001, so that later tests do not find it.
    MCardDao::destroyInstance();
}

// A story reward's row: its text takes the long-name size like an object's name, and the entry
// text goes to "txt_content" also on a super row.
TEST_F(EventCoinRewardLayerTest, AStoryRowsTitleTakesTheLongNameSizeAndTheEntryText) {
    // The title and the subtitle are joined as they are, so the space before "and more" comes from
    // the subtitle itself. The 22 characters together are long enough for the smaller font size of
    // 12.
    MStory story;
    story.storyId = 77;
    story.storyTitle = "A story title";
    story.storySubtitle = " and more";
    MStoryDao::updateEntity(story);
    server->setReply(
        EventCoinRewardLayer::kApiPath,
        R"({"status":0,"result":{"coinEventRewardDto":{"coinEventStatusDto":{"gachaRemainCount":0,)"
        R"("firstCoinCountDto":{"count":12,"itemId":"1"}},"rewardList":[],)"
        R"("superRewardList":[{"rewardList":[{"objectType":14,"objectId":"77","rewardCount":1}],)"
        R"("rewardText":"s"}]}}})");
    auto* layer = dynamic_cast<EventCoinRewardLayer*>(PartsBase::loadUI(EventCoinRewardLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    screen = layer;
    ASSERT_TRUE(pumpUntil([&] { return !testsupport::TestAccess::superRewardsOf(*layer).empty(); }, 10s));
    // The wait above ends as soon as the rewards are stored; these frames leave time for the table
    // to be built from them.
    frames(5);
    engine::TableView* table = nullptr;
    for (engine::Node* child : layer->getObject("node_scroll")->getChildren())
        if (auto* t = dynamic_cast<engine::TableView*>(child)) table = t;
    ASSERT_NE(table, nullptr);
    // With no once rows the separator takes index 0, which puts the only super row at index 1.
    engine::TableViewCell* cell = layer->tableCellAtIndex(table, 1); // the separator, then the super row
    ASSERT_NE(cell, nullptr);
    PartsBase* row = nullptr;
    for (engine::Node* child : cell->getChildren())
        if (auto* part = dynamic_cast<PartsBase*>(child)) row = part;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getText("txt_content1"), "A story title and more");
    EXPECT_EQ(row->getText("txt_content"), "s");
    auto* name = dynamic_cast<engine::Label*>(row->getObject("txt_content1"));
    ASSERT_NE(name, nullptr);
    EXPECT_FLOAT_EQ(name->getSystemFontSize(), 12);
}

TEST_F(EventCoinRewardLayerTest, ARefusedListBuildsNoRowsAndShowsTheError) {
    server->setReply(EventCoinRewardLayer::kApiPath, R"({"status":61})");
    auto* layer = dynamic_cast<EventCoinRewardLayer*>(PartsBase::loadUI(EventCoinRewardLayer::kLayout));
    ASSERT_NE(layer, nullptr);
    EventCoinRewardLayerParameter parameter;
    parameter.planEventId = 4001;
    layer->setSceneParameter(&parameter);
    engine::Director::getInstance()->getRunningScene()->addChild(layer);
    screen = layer;
    // A refusal fills no list, so there is no data to wait for. The test waits for the request to
    // reach the server, then for the reply to be handled, and then gives the popup 30 frames to
    // open.
    ASSERT_TRUE(pumpUntil([&] { return !server->apiPaths().empty(); }, 10s));
    waitIdle();
    frames(30);
    PelmoraPopupBase* error = layer->getCurrentPopup();
    EXPECT_TRUE(error && error->isOpen()) << "the refusal is shown";
    EXPECT_TRUE(testsupport::TestAccess::onceRewardsOf(*layer).empty());
    const LoadingLayerModule* loading = layer->getLoadingLayerModule();
    EXPECT_FALSE(testsupport::TestAccess::coverUpOf(loading)) << "the cover is gone";
}

} // namespace
