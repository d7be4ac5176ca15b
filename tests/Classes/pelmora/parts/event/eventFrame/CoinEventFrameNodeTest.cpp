// The coin and jewel event frames from their layouts: coins and draws by half, the next
// draw's tab, the prize on offer with its name, and the jewel slots by count.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/parts/event/eventFrame/CoinEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/JewelEventFrameNode.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

class EventFramesTest : public scoremodetest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        CCINIParserManager::getInstance()->readLanguageFile();
    }
    void TearDown() override {
        ConfigEvent::destroyInstance();
        MPlanEventDao::destroyInstance();
        PartsTest::TearDown();
    }
    static void planEvent(long long id, long long base, const char* half) {
        MPlanEvent row;
        row.planEventId = id;
        row.basePlanEventId = base;
        row.halfName = half;
        MPlanEventDao::updateEntity(row);
    }
    static void reply(long long eventId, const std::string& result) {
        ConfigEvent* event = ConfigEvent::getInstance();
        event->setup(
            CCJSONConverter::getInstance()->dictionaryFrom((R"({"result":)" + result + "}").c_str()));
        event->setEventId(eventId);
    }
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
    struct Case {
        long long event;
        int cost;
        const char* countMember;
        const char* count;
        const char* playable; // nullptr: the layout's text
    } cases[] = {{4000, 300, "txt_event_coin_count", "1,234", "4"},
                 {4000, 0, "txt_event_coin_count", "1,234", nullptr},
                 {4002, 300, "txt_event_second_coin_count", "900", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event * 10 + c.cost);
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

TEST_F(EventFramesTest, ThePrizeOnOfferAndTheJewelSlots) {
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
                  c.name ? std::string(c.name) : PelmoraResourceUtil::getObjectName(9, 0, false));
        EXPECT_EQ(text(*node, "txt_jewel0"), "99,999+");
        EXPECT_EQ(text(*node, "txt_jewel1"), "99,999");
        EXPECT_FALSE(shown(*node, "node_jewel3"));
        EXPECT_FALSE(shown(*node, "node_jewel4"));
        EXPECT_FLOAT_EQ(node->getNodePositionY("node_jewel0"), y0 - 8);
        node->removeFromParent();
    }
    reply(5001, R"({"hasExchangableItem":false,"userItemList":[{},{},{},{},{}]})");
    JewelEventFrameNode* node = frame<JewelEventFrameNode>();
    ASSERT_NE(node, nullptr);
    const float x0 = node->getNodePositionX("node_jewel0");
    node->dispData();
    EXPECT_TRUE(shown(*node, "node_get_prince"));
    EXPECT_FALSE(shown(*node, "node_exchange_now"));
    EXPECT_TRUE(shown(*node, "node_jewel4"));
    EXPECT_FLOAT_EQ(node->getNodePositionX("node_jewel0"), x0);
}

} // namespace
