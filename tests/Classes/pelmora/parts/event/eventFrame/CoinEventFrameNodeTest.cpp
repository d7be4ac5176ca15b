// The coin and jewel event frames from their layouts: coins and draws by half, the next
// draw's tab and the story icon, the prize on offer with its name, and the jewel slots by count.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/parts/event/eventFrame/CoinEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/JewelEventFrameNode.h"
#include "Classes/pelmora/parts/gacha/event/GachaSubInfoTab.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Gives ConfigEvent a server reply as JSON, creates a coin or jewel frame from its layout, lets
// dispData() fill it and reads the nodes back. The reply has to be set before dispData() runs.
// Texts and positions of the layout are read before that call too, so the tests can tell what the
// frame changed from what it left alone. Each case removes its node, and the next one starts from
// a fresh layout.
class EventFramesTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        // The event config and the plan rows are held by singletons, so both are dropped to keep
        // one test's event out of the next.
        ConfigEvent::destroyInstance();
        MPlanEventDao::destroyInstance();
        PartsTest::TearDown();
    }
    // The base id ties the halves together: 4001 and 4002 both name 4001, so either half can find
    // both names, while 4000 has base 0 and stands alone.
    static void planEvent(long long id, long long base, const char* half) {
        MPlanEvent row;
        row.planEventId = id;
        row.basePlanEventId = base;
        row.halfName = half;
        MPlanEventDao::updateEntity(row);
    }
    // Puts the given JSON under "result", the shape setup() is handed here. The event id is not
    // part of that JSON and is set on its own.
    static void reply(long long eventId, const std::string& result) {
        ConfigEvent* event = ConfigEvent::getInstance();
        event->setup(
            CCJSONConverter::getInstance()->dictionaryFrom((R"({"result":)" + result + "}").c_str()));
        event->setEventId(eventId);
    }
    // Null when the frame cannot be created; otherwise the scene holds it until the case removes
    // it.
    template <class T> T* frame() {
        T* node = T::createNode();
        if (node) scene->addChild(node);
        return node;
    }
};

TEST_F(EventFramesTest, CoinsPayForWholeDrawsOfTheirHalf) {
    planEvent(4000, 0, "");
    planEvent(4001, 4001, "First");
    planEvent(4002, 4001, "Second");
    // Playable draws are whole divisions: 1234 coins at 300 give 4 with 34 left over, and 900 at
    // 300 give 3. A cost of -300 also shows 4, so the sign is dropped, and a cost of 0 skips the
    // division and leaves the label alone.
    struct Case {
        long long event;
        int cost;
        const char* countMember;
        const char* count;
        const char* playable; // nullptr: the layout's text
    } cases[] = {{4000, 300, "txt_event_coin_count", "1,234", "4"},
                 {4000, 0, "txt_event_coin_count", "1,234", nullptr},
                 {4000, -300, "txt_event_coin_count", "1,234", "4"}, // any cost but 0 divides
                 {4002, 300, "txt_event_second_coin_count", "900", "3"}};
    for (const Case& c : cases) {
        // Packs event and cost into one number that differs for every case, such as 40300 for
        // event 4000 at cost 300.
        SCOPED_TRACE(c.event * 10 + c.cost);
        // The same coin item has 1234 in the user's list and 5000 in the first half's count, so
        // the expected "1,234" shows that event 4000 reads the user's list. Event 4002 reads the
        // second half's 900.
        reply(c.event, R"({"oneExpendAmount":)" + std::to_string(c.cost) + R"(,"remainGachaConditionCount":0,
            "userItemList":[{"itemId":"95001","count":"1234"}],
            "coinEventStatusDto":{"firstCoinCountDto":{"itemId":"95001","count":"5000"},
                                  "secondCoinCountDto":{"itemId":"95002","count":"900"}}})");
        CoinEventFrameNode* node = frame<CoinEventFrameNode>();
        ASSERT_NE(node, nullptr);
        const std::string layoutPlayable = text(*node, "txt_gacha_playable_count");
        node->dispData();
        EXPECT_EQ(text(*node, c.countMember), c.count);
        EXPECT_EQ(text(*node, "txt_gacha_playable_count"), c.playable ? c.playable : layoutPlayable);
        EXPECT_TRUE(shown(*node, "node_complete"));
        EXPECT_FALSE(shown(*node, "node_remain"));
        if (c.event == 4002) {
            EXPECT_EQ(text(*node, "firstHalfName"), "First");
            EXPECT_EQ(text(*node, "secondHalfName"), "Second");
        }
        int draws = 0, lists = 0;
        // Both callbacks are set, so a reward list button wired to the draw would show up in the
        // wrong counter.
        node->setGachaCallback([&] { ++draws; });
        node->setCallbackOnRewardList([&] { ++lists; });
        auto* button = dynamic_cast<engine::ControlButton*>(node->getObject("btn_reward_list"));
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(32);
        EXPECT_EQ(lists, 1);
        EXPECT_EQ(draws, 0);
        node->removeFromParent();
    }
}

TEST_F(EventFramesTest, TheNextDrawsTabAndTheStoryIcon) {
    planEvent(4000, 0, "");
    // A remainder of 0 and one below it are both treated as complete. The story icon does not
    // depend on it: with -1 the tab is hidden and the icon still comes.
    struct Case {
        int remain;
        bool story;
    } cases[] = {{3, true}, {0, false}, {-1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        reply(4000, R"({"oneExpendAmount":100,"remainGachaConditionCount":)" + std::to_string(c.remain) +
                        R"(,"nextObjectType":2,"nextObjectId":"94001","nextObjectNum":5,"storyFlg":)" +
                        (c.story ? "true" : "false") +
                        R"(,"userItemList":[{"itemId":"95001","count":"10"}]})");
        CoinEventFrameNode* node = frame<CoinEventFrameNode>();
        ASSERT_NE(node, nullptr);
        auto* tab = dynamic_cast<GachaSubInfoTab*>(node->getObject("node_remain"));
        ASSERT_NE(tab, nullptr);
        // When nothing remains, the hidden tab is not written to, so its layout texts are kept
        // here to compare with.
        const std::string layoutRemain = text(*tab, "txtRemain");
        const std::string layoutCount = text(*tab, "itemCount");
        engine::Node* storyHolder = node->getObject("node_storyicon");
        ASSERT_NE(storyHolder, nullptr);
        // The holder may have children of its own in the layout, so the icon is checked as one
        // more than before.
        const std::size_t icons = storyHolder->getChildren().size();
        node->dispData();
        EXPECT_EQ(shown(*node, "node_remain"), c.remain > 0);
        EXPECT_EQ(shown(*node, "node_complete"), c.remain <= 0);
        EXPECT_EQ(text(*tab, "txtRemain"), c.remain > 0 ? std::to_string(c.remain) : layoutRemain);
        EXPECT_EQ(text(*tab, "itemCount"), c.remain > 0 ? "×5" : layoutCount);
        EXPECT_EQ(storyHolder->getChildren().size(), icons + (c.story ? 1 : 0));
        node->removeFromParent();
    }
}

TEST_F(EventFramesTest, ThePrizeOnOfferAndTheJewelSlots) {
    // A null name means the frame must look the name up by type and id and ignore the reply's
    // "server name"; the other two prizes show the name from the reply.
    struct Case {
        const char* prize;
        bool prince;
        const char* name;
    } cases[] = {
        {R"({"objectType":9,"itemId":"0","itemName":"server name"})", false, nullptr},
        {R"({"objectType":2,"itemId":"94001","itemName":"Event ticket"})", false, "Event ticket"},
        {R"({"objectType":1,"itemId":"7000001","parcelImage":"set.png","itemName":"Set"})", false, "Set"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        // Counts above 99999 are cut to "99,999+", while 99999 itself is shown in full without the
        // plus.
        reply(5001, std::string(R"({"hasExchangableItem":true,"exchangeItemDto":)") + c.prize +
                        R"(,"userItemList":[{"itemId":"1","count":100000},{"itemId":"2","count":99999},
                           {"itemId":"3","count":5}]})");
        JewelEventFrameNode* node = frame<JewelEventFrameNode>();
        ASSERT_NE(node, nullptr);
        const float y0 = node->getNodePositionY("node_jewel0");
        node->dispData();
        EXPECT_EQ(shown(*node, "img_prince"), c.prince);
        EXPECT_TRUE(shown(*node, "node_item_name"));
        EXPECT_FALSE(shown(*node, "node_get_prince"));
        EXPECT_EQ(text(*node, "txt_item_name"),
                  c.name ? std::string(c.name)
                         : PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(9), 0, false));
        EXPECT_EQ(text(*node, "txt_jewel0"), "99,999+");
        EXPECT_EQ(text(*node, "txt_jewel1"), "99,999");
        EXPECT_FALSE(shown(*node, "node_jewel3"));
        EXPECT_FALSE(shown(*node, "node_jewel4"));
        // With three jewels the last two slots are hidden and the first one sits 8 lower than in
        // the layout.
        EXPECT_FLOAT_EQ(node->getNodePositionY("node_jewel0"), y0 - 8);
        node->removeFromParent();
    }
    // Five empty entries are accepted as jewels; with nothing to exchange, the other node takes
    // the place of the exchange one.
    reply(5001, R"({"hasExchangableItem":false,"userItemList":[{},{},{},{},{}]})");
    JewelEventFrameNode* node = frame<JewelEventFrameNode>();
    ASSERT_NE(node, nullptr);
    node->dispData();
    EXPECT_TRUE(shown(*node, "node_get_prince"));
    EXPECT_FALSE(shown(*node, "node_exchange_now"));
    node->removeFromParent();
}

// The short rows are moved from the layout's places; a full row keeps them.
TEST_F(EventFramesTest, TheJewelSlotsMoveByCount) {
    struct Move {
        float dx, dy;
    };
    // Moves are offsets from the layout. With four jewels, the first two slots go 32.5 to the
    // right, the third 97.5 to the left and 16 down, and the fourth 65 to the right; the hidden
    // fifth is not moved.
    struct Case {
        int count;
        Move moves[5];
    } cases[] = {{4, {{32.5f, 0}, {32.5f, 0}, {-97.5f, -16}, {65, 0}, {0, 0}}},
                 {5, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::string list = "[";
        for (int i = 0; i < c.count; ++i)
            list += std::string(i ? "," : "") + R"({"itemId":"1","count":7})";
        reply(5001, R"({"hasExchangableItem":false,"userItemList":)" + list + "]}");
        JewelEventFrameNode* node = frame<JewelEventFrameNode>();
        ASSERT_NE(node, nullptr);
        const std::string slots[] = {"node_jewel0", "node_jewel1", "node_jewel2", "node_jewel3",
                                     "node_jewel4"};
        // Taken before dispData(), which moves the slots; read afterwards, they would already
        // contain the offsets.
        float x0[5], y0[5];
        for (int i = 0; i < 5; ++i) {
            x0[i] = node->getNodePositionX(slots[i]);
            y0[i] = node->getNodePositionY(slots[i]);
        }
        node->dispData();
        // The position is checked for hidden slots too, so the unused fifth one has to stay at its
        // layout place.
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(slots[i]);
            EXPECT_EQ(shown(*node, slots[i].c_str()), i < c.count);
            EXPECT_FLOAT_EQ(node->getNodePositionX(slots[i]), x0[i] + c.moves[i].dx);
            EXPECT_FLOAT_EQ(node->getNodePositionY(slots[i]), y0[i] + c.moves[i].dy);
        }
        node->removeFromParent();
    }
}

} // namespace
