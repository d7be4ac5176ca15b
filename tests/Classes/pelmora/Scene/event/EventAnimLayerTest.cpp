// The point gain screen from its layout: the combined rate, which point rewards get a popup
// and which the full one, the reward chain started once however often the detail's button is
// pressed, and the event-closed popup resuming the result sequence once.
#include "Classes/pelmora/Scene/event/EventAnimLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The stage layout the screen's entry runs before its list.
struct StageLayout : EventAnimLayer {
    using EventGainLayerBase::layoutStageArea;
};

// Point reward entries: 'r' a reward, 's' a story reward.
engine::ValueVector entries(const std::string& kinds) {
    engine::ValueVector list;
    // Each character makes one entry with a single result inside it, and a letter other than 's'
    // gives type 2, so the type is the one thing that tells the entries apart. An empty string
    // gives an empty list.
    for (char k : kinds) {
        engine::ValueMap object{{"objectType", engine::Value(k == 's' ? 14 : 2)},
                                {"objectId", engine::Value(1)}};
        list.push_back(engine::Value(engine::ValueMap{
            {"pointRewardResultDtoList", engine::Value(engine::ValueVector{engine::Value(object)})}}));
    }
    return list;
}

// Each rate is a percentage with a flag that says whether it applies. 150 and 120 give 1.5 x 1.2 =
// 1.80; 101 and 101 give 1.0201, which must read 1.03, where rounding to the nearest would give
// 1.02. One rate alone stands unchanged, and with neither the text is "--" rather than 1.00. The
// leading bytes are the UTF-8 multiplication sign.
TEST(EventAnimLayerRules, TheCombinedRateRoundsUp) {
    EXPECT_EQ(EventAnimLayer::rateText(true, 150, true, 120), "\xC3\x97 1.80");
    EXPECT_EQ(EventAnimLayer::rateText(true, 101, true, 101), "\xC3\x97 1.03");
    EXPECT_EQ(EventAnimLayer::rateText(true, 150, false, 100), "\xC3\x97 1.50");
    EXPECT_EQ(EventAnimLayer::rateText(false, 100, false, 100), "--");
}

TEST(EventAnimLayerRules, StoryRewardsArePassedOverAndTheLastShownGetsTheNextReward) {
    struct Case {
        const char* kinds;
        std::vector<std::pair<int, bool>> shown; // entry, last
    };
    // In "rss" entry 0 is already the last one shown, because only stories follow it. In "srs" the
    // leading story is skipped, so entry 1 is both the first and the last. A list with nothing to
    // show must end at the first call.
    const Case cases[] = {
        {"r", {{0, true}}},   {"rr", {{0, false}, {1, true}}},
        {"rss", {{0, true}}}, {"srs", {{1, true}}},
        {"ss", {}},           {"", {}},
    };
    for (const Case& c : cases) {
        const engine::ValueVector list = entries(c.kinds);
        int index = 0;
        std::vector<std::pair<int, bool>> shown;
        // The call moves index on and sets last through references, so the loop advances nothing
        // itself. A negative result is the one way out, and it is tested before the pair is
        // recorded.
        for (bool last = false;;) {
            const int taken =
                testsupport::TestAccess::nextPointRewardEntryOf<EventAnimLayer>(list, index, last);
            if (taken < 0) break;
            shown.emplace_back(taken, last);
        }
        EXPECT_EQ(shown, c.shown) << c.kinds;
    }
}

class EventAnimLayerTest : public screenfixture::ScreenRequestTest {
protected:
    void TearDown() override {
        // A test that ends before its screen opens leaves this null. The screen goes first and two
        // frames run, so it has left the scene before the base fixture is taken down.
        if (screen) screen->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    // Fills the configuration singletons the screen draws its points and rewards from, so the
    // tests call it before openScreen. The points and guild arguments are raw JSON arrays spliced
    // into the reply, and both next-reward entries say that a further reward exists.
    void battle(int open, const std::string& points, const std::string& guild = "[]") {
        const std::string reply = R"({"status":0,"result":{"eventQuestBattleResDto":{"isEventOpen":)" +
                                  std::to_string(open) + R"(,"pointRewardList":)" + points +
                                  R"(,"guildPointRewardList":)" + guild +
                                  R"(,"nextPointRewardDto":{"isExistNextPointReward":1})" +
                                  R"(,"nextGuildPointRewardDto":{"isExistNextPointReward":1}}}})";
        ConfigEvent::getInstance()->setupRankingBattleResult(
            CCJSONConverter::getInstance()->dictionaryFrom(reply.c_str()));
        ConfigQuest::getInstance()->setPoint(1200);
        ConfigQuest::getInstance()->setPointBase(1000);
    }
    // Counts the direct children with this name, since getChildByName stops at the first match and
    // would hide a duplicate popup.
    int popups(const char* name) {
        int n = 0;
        for (engine::Node* child : screen->getChildren())
            n += child->getName() == name ? 1 : 0;
        return n;
    }
    EventAnimLayer* screen = nullptr;
};

TEST_F(EventAnimLayerTest, ASecondPressWhileTheDetailClosesStartsNothing) {
    const std::string reward = R"({"pointRewardResultDtoList":[{"objectType":2,"objectId":"1","count":1}]})";
    // Two rewards are queued so that a chain started twice would have another popup to add, and
    // the count below would come to 2 instead of 1.
    battle(1, "[" + reward + "," + reward + "]");
    screen = openScreen<EventAnimLayer>(EventAnimLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    frames(80);
    auto* detail = dynamic_cast<PartsBase*>(screen->getChildByName(EventAnimLayer::kDetailName));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getText("txt_num"), "1,200");
    detail->invokeButtonEvent("btn_center");
    detail->invokeButtonEvent("btn_center"); // while its "end" timeline runs
    EXPECT_EQ(popups(EventAnimLayer::kRewardName), 1);
    frames(10);
    // The detail must be gone once its closing has run, but the page may not move on yet: the
    // first reward popup still waits for its own press.
    EXPECT_EQ(screen->getChildByName(EventAnimLayer::kDetailName), nullptr);
    EXPECT_FALSE(screen->getIsMovePage());
}

// The newest reward popup: the one the layer added last.
EventRewardPopup* newestReward(engine::Node* screen) {
    // An earlier popup may still be among the children, so the search runs to the end instead of
    // stopping at the first match. The result is null when there is none.
    EventRewardPopup* newest = nullptr;
    for (engine::Node* child : screen->getChildren())
        if (auto* popup = dynamic_cast<EventRewardPopup*>(child)) newest = popup;
    return newest;
}

TEST_F(EventAnimLayerTest, PointRewardsThenGuildRewardsEachOnceAndTheLastOfEachWithTheNextReward) {
    auto reward = [](int type, int point) {
        return R"({"rewardEventPoint":)" + std::to_string(point) +
               R"(,"pointRewardResultDtoList":[{"objectType":)" + std::to_string(type) +
               R"(,"objectId":"1","count":1}]})";
    };
    // Both lists hold a story of type 14, in the middle of the first and at the head of the
    // second. Three point entries therefore give two popups and two guild entries give two, which
    // makes the four rounds below.
    battle(1, "[" + reward(2, 100) + "," + reward(14, 200) + "," + reward(2, 300) + "]",
           "[" + reward(14, 400) + "," + reward(2, 500) + "]");
    screen = openScreen<EventAnimLayer>(EventAnimLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    frames(80);
    screen->keyBackClicked(nullptr); // presses the idle detail popup
    // Points 100 and 300 (the story passed over), then both guild rewards, story included.
    const struct {
        const char* subTitle;
        bool full;
    } shown[] = {{"00393", false}, {"00393", true}, {"00394", false}, {"00394", true}};
    for (const auto& expected : shown) {
        EventRewardPopup* popup = newestReward(screen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getName(), EventAnimLayer::kRewardName);
        EXPECT_EQ(popup->getText("txt_sub_title"),
                  CCINIParserManager::getInstance()->getCNLang(expected.subTitle));
        // The presence of "txt_point" tells the full popup from the plain one, so this checks
        // which of the two was built and not merely its text.
        EXPECT_EQ(popup->getObject("txt_point") != nullptr, expected.full) << expected.subTitle;
        // Counted before the early press, so that a popup added by it would show up even if
        // newestReward still returned the same one.
        const std::size_t before = screen->getChildrenCount();
        screen->keyBackClicked(nullptr); // the popup is still opening: nothing
        EXPECT_EQ(newestReward(screen), popup);
        EXPECT_EQ(screen->getChildrenCount(), before);
        // Lets the opening finish. Only then does the next press count, closing this popup and
        // bringing on the next one, or moving the page after the fourth.
        frames(80);
        screen->keyBackClicked(nullptr);
    }
    EXPECT_TRUE(screen->getIsMovePage());
}

TEST_F(EventAnimLayerTest, TheClosedEventShowsOnePopupAndGoesOnOnce) {
    battle(0, "[]");
    screen = openScreen<EventAnimLayer>(EventAnimLayer::kLayout);
    ASSERT_NE(screen, nullptr);
    frames(10);
    EXPECT_EQ(screen->getChildByName(EventAnimLayer::kDetailName), nullptr);
    PelmoraPopupBase* popup = screen->getCurrentPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "event-closed-popup");
    screen->keyBackClicked(nullptr);
    EXPECT_TRUE(screen->getIsMovePage());
    // Taken after the first press has started the move. Neither another back key nor a direct
    // goToNextScene may add a scene change to this number.
    const std::size_t changes = manager->types.size();
    screen->keyBackClicked(nullptr);
    screen->goToNextScene();
    EXPECT_EQ(manager->types.size(), changes);
}

TEST_F(EventAnimLayerTest, TheStageListScrollsWithABarOnlyWhenItsRowsDoNotFit) {
    struct Case {
        std::vector<int> values;
        bool listShown, scrolls;
    };
    // A row is 22 high, so two rows take 44 and five take 110 against an area of 66. The table
    // must stay fixed as long as its rows fit.
    const Case cases[] = {
        {{1234}, false, false},            // one stage: no list
        {{1234, 20}, true, false},         // 44 of the area's 66: still, no bar
        {{1234, 20, 3, 4, 5}, true, true}, // 110: a bar beside it
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.values.size()) + " stages";
        // The layer is never added to a scene, so the RefPtr is what keeps it alive; the popup
        // gets its own below.
        engine::RefPtr<EventAnimLayer> layer(EventAnimLayer::create());
        auto* popup = dynamic_cast<PartsBase*>(PartsBase::loadUI(EventAnimLayer::kDetailLayout));
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<PartsBase> keep(popup);
        // Read before the layout runs, because layoutStageArea may change this height. With a list
        // the window grows by 66 - 15 = 51, with a single stage by nothing.
        const float window = popup->getNodeContentSizeHeight("img_window");
        // As the screen's entry does: the layout, then the list when there is one.
        if (StageLayout::layoutStageArea(popup, c.values)) layer->createPointPopupListView(popup, c.values);
        EXPECT_EQ(popup->getNodeVisible("node_base_point_area"), c.listShown) << what;
        EXPECT_EQ(popup->getNodeVisible("_basePointNode"), !c.listShown) << what;
        EXPECT_FLOAT_EQ(popup->getNodeContentSizeHeight("img_window"), window + (c.listShown ? 66 - 15 : 0))
            << what;
        PelmoraTableView* table = nullptr;
        SpriteBuilderScrollBar* bar = nullptr;
        for (engine::Node* child : popup->getObject("node_base_point_scroll_area")->getChildren()) {
            if (auto* t = dynamic_cast<PelmoraTableView*>(child)) table = t;
            if (auto* b = dynamic_cast<SpriteBuilderScrollBar*>(child)) bar = b;
        }
        ASSERT_EQ(table != nullptr, c.listShown) << what;
        // The single-stage case has no table, and the checks below would go through a null
        // pointer.
        if (!table) continue;
        EXPECT_EQ(bar != nullptr, c.scrolls) << what;
        EXPECT_EQ(table->isTouchEnabled(), c.scrolls) << what;
        engine::TableViewCell* first = table->cellAtIndex(0);
        ASSERT_NE(first, nullptr) << what;
        // The row's value label is found by its tag, 101. The first value, 1234, must come out
        // with its thousands separator.
        auto* value = dynamic_cast<engine::Label*>(first->getChildByTag(101));
        ASSERT_NE(value, nullptr) << what;
        EXPECT_EQ(value->getString(), "1,234") << what;
    }
    // The list on its own builds the rows and leaves the window as it is.
    engine::RefPtr<EventAnimLayer> layer(EventAnimLayer::create());
    auto* popup = dynamic_cast<PartsBase*>(PartsBase::loadUI(EventAnimLayer::kDetailLayout));
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<PartsBase> keep(popup);
    const float window = popup->getNodeContentSizeHeight("img_window");
    // Called without layoutStageArea, which shows that the growth of 51 comes from that step and
    // not from building the list.
    layer->createPointPopupListView(popup, {1234, 20});
    EXPECT_FLOAT_EQ(popup->getNodeContentSizeHeight("img_window"), window);
    bool table = false;
    for (engine::Node* child : popup->getObject("node_base_point_scroll_area")->getChildren())
        table = table || dynamic_cast<PelmoraTableView*>(child) != nullptr;
    EXPECT_TRUE(table);
}

} // namespace
