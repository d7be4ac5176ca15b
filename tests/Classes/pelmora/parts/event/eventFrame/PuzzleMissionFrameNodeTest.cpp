// The puzzle-mission event frame from its layout: the coins held, and what stands for the
// chosen mission's reward: the reward, a question mark, or the complete mark.
#include "Classes/pelmora/parts/event/eventFrame/PuzzleMissionFrameNode.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

class PuzzleMissionFrameNodeTest : public scoremodetest::PartsTest {
protected:
    void TearDown() override {
        ConfigEvent::destroyInstance();
        PartsTest::TearDown();
    }
    PuzzleMissionFrameNode* frame(const std::string& result) {
        ConfigEvent::getInstance()->setup(
            CCJSONConverter::getInstance()->dictionaryFrom((R"({"result":)" + result + "}").c_str()));
        PuzzleMissionFrameNode* node = PuzzleMissionFrameNode::createNode();
        if (!node) return nullptr;
        scene->addChild(node);
        node->dispData();
        return node;
    }
};

TEST_F(PuzzleMissionFrameNodeTest, TheRewardOfTheChosenMissionOrWhatStandsForIt) {
    struct Case {
        const char* name;
        std::string still;
        bool item, prince, hatena, complete, exchange;
    } cases[] = {
        {"an item reward", R"("selectedMissionStatusDto":{"objectType":2,"objectId":5001})", true, false,
         false, false, true},
        {"a prince reward", R"("selectedMissionStatusDto":{"objectType":1,"objectId":10001})", false, true,
         false, false, true},
        {"a memory piece that is no piece", R"("selectedMissionStatusDto":{"objectType":16,"objectId":7})",
         true, false, false, false, true},
        {"no mission, not all cleared", R"("allMissionClearFlg":0)", false, false, true, false, true},
        {"no mission, all cleared", R"("allMissionClearFlg":1)", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleMissionFrameNode* node = frame(R"({"userItemList":[{"itemId":"5001","count":"1234567"}],)"
                                             R"("puzzleEventStillStatusDto":{)" +
                                             c.still + "}}");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getText("txt_event_coin_count"), "1,234,567");
        EXPECT_EQ(node->getNodeVisible("img_item"), c.item);
        EXPECT_EQ(node->getNodeVisible("img_prince"), c.prince);
        EXPECT_EQ(node->getNodeVisible("img_hatena"), c.hatena);
        EXPECT_EQ(node->getNodeVisible("complete"), c.complete);
        EXPECT_EQ(node->getNodeVisible("icon_frame_exchange"), c.exchange);
        node->removeFromParent();
    }
}

TEST_F(PuzzleMissionFrameNodeTest, NoCoinEntryShowsNoCoins) {
    PuzzleMissionFrameNode* node = frame(R"({"userItemList":[],"puzzleEventStillStatusDto":{}})");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getText("txt_event_coin_count"), "0");
}

} // namespace
