// The puzzle-mission event frame from its layout: the coins held, and what stands for the
// chosen mission's reward: the reward, a question mark, or the complete mark.
#include "Classes/pelmora/parts/event/eventFrame/PuzzleMissionFrameNode.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Each case feeds a small JSON result to ConfigEvent, builds a new frame from its layout and reads
// the members by name. The frame takes its data from that shared instance, so the order is master
// rows first, then frame(), then the checks.
class PuzzleMissionFrameNodeTest : public scoremodetest::PartsTest {
protected:
    void TearDown() override {
        // Drops the event data parsed by the case before the base class tears down the rest, so
        // the next test starts without it.
        ConfigEvent::destroyInstance();
        PartsTest::TearDown();
    }
    // The result must be a complete JSON value, since it is pasted unquoted between {"result": and
    // the closing brace. The data is set up before dispData() runs. The scene holds the node, so
    // the returned pointer is only borrowed; null means the layout gave no frame, and callers
    // assert on that.
    PuzzleMissionFrameNode* frame(const std::string& result) {
        ConfigEvent::getInstance()->setup(
            CCJSONConverter::getInstance()->dictionaryFrom((R"({"result":)" + result + "}").c_str()));
        PuzzleMissionFrameNode* node = PuzzleMissionFrameNode::createNode();
        if (!node) return nullptr;
        scene->addChild(node);
        node->dispData();
        return node;
    }
    // A member's picture, or the missing picture's name standing in for it.
    static std::string image(PuzzleMissionFrameNode& node, const char* member) {
        // The cast gives null both for an absent member and for one that is no sprite; the marker
        // text then shows up in the failed comparison instead of a crash.
        auto* sprite = dynamic_cast<engine::Sprite*>(node.getObject(member));
        if (!sprite) return "<no sprite>";
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return engine::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
    }
};

TEST_F(PuzzleMissionFrameNodeTest, TheRewardOfTheChosenMissionOrWhatStandsForIt) {
    // The text in still is the inside of puzzleEventStillStatusDto without its braces. The flags
    // follow in the order item, prince, question mark, complete mark, exchange frame.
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
        // The two raw literals are joined first, then c.still is added. Of the closing braces, one
        // ends puzzleEventStillStatusDto and one ends the result; frame() adds the outermost.
        PuzzleMissionFrameNode* node = frame(R"({"userItemList":[{"itemId":"5001","count":"1234567"}],)"
                                             R"("puzzleEventStillStatusDto":{)" +
                                             c.still + "}}");
        ASSERT_NE(node, nullptr);
        // The count arrives as a quoted string, and the label shows it grouped in thousands:
        // "1234567" becomes "1,234,567".
        EXPECT_EQ(node->getText("txt_event_coin_count"), "1,234,567");
        // Type 2 shows in the item's place and type 1 in the prince's. Type 16 depends on the
        // memory piece's row: this test writes none for id 7, so the item's place is used.
        EXPECT_EQ(node->getNodeVisible("img_item"), c.item);
        EXPECT_EQ(node->getNodeVisible("img_prince"), c.prince);
        EXPECT_EQ(node->getNodeVisible("img_hatena"), c.hatena);
        EXPECT_EQ(node->getNodeVisible("complete"), c.complete);
        EXPECT_EQ(node->getNodeVisible("icon_frame_exchange"), c.exchange);
        // Takes the frame out so that the next case's frame is alone in the scene; node must not
        // be used after this.
        node->removeFromParent();
    }
}

// The coin's icon is the item's small picture while its validity window holds; outside it the
// empty item stands in.
TEST_F(PuzzleMissionFrameNodeTest, TheCoinIconFollowsTheItemsValidityWindow) {
    // The bounds lie centuries ahead or decades back, so the outcome does not hang on the day of
    // the run. A valid item turns "ite_5001.png" into "ite_5001_s.png"; an invalid one leaves only
    // the folder, with no file name behind it.
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        const char* icon;
    } cases[] = {
        {"no window", "", "", "images/ui/ite_5001_s.png"},
        {"open window", "2001-01-01 00:00:00", "2999-12-31 23:59:59", "images/ui/ite_5001_s.png"},
        {"ended window", "2001-01-01 00:00:00", "2001-12-31 23:59:59", "images/ui/"},
        {"window not yet open", "2998-01-01 00:00:00", "2999-12-31 23:59:59", "images/ui/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MItem coin;
        coin.itemId = 5001;
        coin.itemImageId = "ite_5001.png";
        coin.validStartDate = c.start;
        coin.validEndDate = c.end;
        // The row keeps id 5001 in each round and has to be written before frame(), because
        // dispData() picks the icon there and then.
        MItemDao::updateEntity(coin);
        PuzzleMissionFrameNode* node = frame(R"({"userItemList":[{"itemId":"5001","count":"3"}],)"
                                             R"("puzzleEventStillStatusDto":{"allMissionClearFlg":0}})");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(image(*node, "ico_gacha_coin"), c.icon);
        node->removeFromParent();
    }
}

// A stamina reward shows the stamina picture as an item; a memory piece that is a piece stands
// where a prince would.
TEST_F(PuzzleMissionFrameNodeTest, StaminaAndPieceRewardsTakeTheirOwnPlace) {
    // Type 16 goes to the prince's place for this row, unlike id 7 in the first test, which has no
    // row.
    MMemoryPiece piece;
    piece.memoryPieceId = 8;
    piece.deckAssignType = 1;
    MMemoryPieceDao::updateEntity(piece);
    struct Case {
        const char* name;
        std::string mission;
        const char* shown;   // the member that shows the reward
        const char* hidden;  // the other one
        const char* picture; // the shown member's picture; null: not checked
    } cases[] = {
        {"stamina", R"({"objectType":7,"objectId":1})", "img_item", "img_prince",
         "images/ui/ite_94000033.png"},
        {"a memory piece that is a piece", R"({"objectType":16,"objectId":8})", "img_prince", "img_item",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Here c.mission is a whole object with its own braces, so the two added at the end close
        // puzzleEventStillStatusDto and the result.
        PuzzleMissionFrameNode* node = frame(R"({"userItemList":[{"itemId":"5001","count":"1"}],)"
                                             R"("puzzleEventStillStatusDto":{"selectedMissionStatusDto":)" +
                                             c.mission + "}}");
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->getNodeVisible(c.shown));
        EXPECT_FALSE(node->getNodeVisible(c.hidden));
        EXPECT_FALSE(node->getNodeVisible("img_hatena"));
        // For the piece only the place is checked, not the picture.
        if (c.picture) {
            EXPECT_EQ(image(*node, c.shown), c.picture);
        }
        node->removeFromParent();
    }
}

TEST_F(PuzzleMissionFrameNodeTest, NoCoinEntryShowsNoCoins) {
    // With an empty list the label must read "0" and not stay blank or keep the layout's text.
    PuzzleMissionFrameNode* node = frame(R"({"userItemList":[],"puzzleEventStillStatusDto":{}})");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getText("txt_event_coin_count"), "0");
}

} // namespace
