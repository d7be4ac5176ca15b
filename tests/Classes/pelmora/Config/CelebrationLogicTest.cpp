// The celebration pass's rules over its tables: the level the crowns reach (a row's own
// number counts), the crowns shown, the receivable state, what the purchase unlocks merged
// by reward, the digits of a level and the pass's own box pictures.
#include "Classes/pelmora/Config/CelebrationLogic.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Classes/pelmora/data/MBpCrownQoroDao.h"
#include "Classes/pelmora/data/MBpRewardQoroDao.h"
#include "Classes/pelmora/data/card/MImageBoxQoroDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Node.h"

namespace {

// The tables and the logic are singletons, so TearDown destroys them to keep rows and crown counts
// out of the next test. A test that fills another singleton has to clean it up itself, as the
// digit test does with the texture cache.
class CelebrationLogicTest : public ::testing::Test {
protected:
    void TearDown() override {
        MBpCrownQoroDao::destroyInstance();
        MBpRewardQoroDao::destroyInstance();
        MImageBoxQoroDao::destroyInstance();
        CelebrationLogic::destroyInstance();
    }
    // Replaces the whole crown table, because the old instance is destroyed first; an empty list
    // therefore leaves no rows at all.
    static void crowns(const std::vector<std::pair<int, int>>& rows) {
        MBpCrownQoroDao::destroyInstance();
        for (const auto& [lv, num] : rows) {
            MBpCrownQoro row;
            row.lv = lv;
            row.num = num;
            MBpCrownQoroDao::updateEntity(row);
        }
    }
    // Adds to the rows already present, unlike crowns. Type 1 is the free reward and type 2 the
    // paid one.
    static void reward(int lv, int type, int objectType, std::int64_t objectId, int amount) {
        MBpRewardQoro row;
        row.lv = lv;
        row.type = type;
        row.objectType = static_cast<GameObjectType>(objectType);
        row.objectId = objectId;
        row.amount = amount;
        MBpRewardQoroDao::updateEntity(row);
    }
    // The rewards argument must be the text of a JSON array. Every call within a test loads its
    // reply into the same logic instance, so a pointer from an earlier call sees the new crown
    // count.
    static CelebrationLogic* withCrowns(int crownNum, const char* rewards = "[]") {
        CelebrationLogic* logic = CelebrationLogic::getInstance();
        const std::string json = std::string(R"({"result":{"crownNum":)") + std::to_string(crownNum) +
                                 R"(,"rewardDtoList":)" + rewards + "}}";
        logic->getConfigBgInfo()->setup(CCJSONConverter::getInstance()->dictionaryFrom(json.c_str()));
        return logic;
    }
};

TEST_F(CelebrationLogicTest, TheLevelReachedAndTheCrownsShown) {
    struct Case {
        std::vector<std::pair<int, int>> rows;
        int crowns, level, current, needed;
    };
    // The needed value is the whole step between two levels, not what is still missing. With 35
    // crowns and rows at 10, 30 and 60, level 2 is reached, 35 - 30 = 5 crowns are shown and 60 -
    // 30 = 30 are needed. Below the first row the base is 0. At the top the next number counts as
    // 0, hence 0 - 10 = -10.
    const Case cases[] = {
        {{{1, 10}, {2, 30}, {3, 60}}, 35, 2, 5, 30},
        {{{1, 10}, {2, 30}, {3, 60}}, 5, 0, 5, 10},
        {{{1, 10}, {2, 30}, {3, 60}}, 30, 2, 0, 30}, // exactly a row's number
        {{{1, 0}, {2, 10}}, 0, 1, 0, 10},
        {{{1, 10}, {2, 10}}, 10, 2, 0, -10}, // the top: no next row
        {{}, 50, 0, 50, 0},
    };
    for (const Case& c : cases) {
        // The table is swapped before the reply is loaded, while the logic instance lives on
        // through the loop, so its results must follow the new rows.
        crowns(c.rows);
        CelebrationLogic* logic = withCrowns(c.crowns);
        EXPECT_EQ(logic->getCurrentShowLevel(), c.level) << c.crowns;
        EXPECT_EQ(logic->getCurrentCrownNum(), c.current) << c.crowns;
        EXPECT_EQ(logic->getUpgradeNeedCrownNum(), c.needed) << c.crowns;
    }
}

TEST_F(CelebrationLogicTest, RewardStatesLevelsAndTheTopLevel) {
    crowns({{1, 10}, {2, 30}});
    reward(1, 1, 2, 5, 1);
    reward(2, 2, 2, 5, 1);
    reward(2, 1, 2, 5, 1);
    // Ten crowns reach only level 1, yet the paid reward of level 2 counts as receivable. The
    // answer comes from the states in the reply, not from comparing crowns with the rows.
    CelebrationLogic* logic = withCrowns(10, R"([{"lv":1,"type":1,"state":2},{"lv":2,"type":2,"state":1}])");
    // Level 2 has a free and a paid row but is listed once.
    EXPECT_EQ(logic->getMBpRewardQoroLevelArray(), (std::vector<int>{1, 2}));
    EXPECT_EQ(logic->getMBpRewardQoroMaxLevel(), 2);
    EXPECT_FALSE(logic->isMaxLevel());
    EXPECT_TRUE(logic->isCanReceiveReward());
    EXPECT_EQ(logic->getBpQoroInfoRewardState(2, ConfigBpInfo::BP_REWARD_PAID), 1);
    // A level without an entry in the reply has state 0.
    EXPECT_EQ(logic->getBpQoroInfoRewardState(3, ConfigBpInfo::BP_REWARD_FREE), 0);
    // The level is stored first and then handed to receiveLogic, after which no receivable reward
    // is left.
    logic->setReceiveLv(2);
    logic->receiveLogic(logic->getReceiveLv());
    EXPECT_FALSE(logic->isCanReceiveReward());
    EXPECT_EQ(logic->getMBpRewardQoroData(9, 1).lv, 0); // the null row
    // Thirty crowns meet the number of the last row, so the same instance now reports the top
    // level.
    withCrowns(30);
    EXPECT_TRUE(logic->isMaxLevel());
}

TEST_F(CelebrationLogicTest, ThePurchaseUnlocksEachPaidRewardOnceWithItsTotal) {
    reward(1, 2, 2, 5, 2);
    reward(1, 1, 2, 5, 9); // free: not unlocked by the purchase
    reward(2, 2, 2, 5, 3);
    reward(3, 2, 1, 7, 1);
    // No reply is loaded here: the result needs only the reward table. The paid rows of levels 1
    // and 2 give the same object, so their amounts add up to 2 + 3 = 5 and the entry keeps the
    // lower level, 1. Counting the free row as well would give 14.
    const std::vector<MBpRewardQoro> unlocked = CelebrationLogic::getUnlockRewardDatas();
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(unlocked[0].objectId, 5);
    EXPECT_EQ(unlocked[0].amount, 5);
    EXPECT_EQ(unlocked[0].lv, 1);
    EXPECT_EQ(unlocked[1].objectId, 7);
    EXPECT_EQ(unlocked[1].lv, 3);
}

TEST_F(CelebrationLogicTest, BoxPicturesOnlyForListedNamesWithOneDot) {
    // All three names are listed in the table, so the two that keep their path below show that
    // being listed is not enough.
    for (const char* id : {"ite_1.png", "a.b.png", "plain"}) {
        MImageBoxQoro row;
        row.imageId = id;
        MImageBoxQoroDao::updateEntity(row);
    }
    CelebrationLogic* logic = CelebrationLogic::getInstance();
    // The lookup uses only the name after the last slash. The part before the dot is then put into
    // the box directory with its own ending, and a path that does not qualify comes back
    // unchanged.
    EXPECT_EQ(logic->getBoxImagePath("images/item/ite_1.png"),
              "images/anniversary/boxImage/ite_1_qoro_box.png");
    EXPECT_EQ(logic->getBoxImagePath("ite_1.png"), "images/anniversary/boxImage/ite_1_qoro_box.png");
    EXPECT_EQ(logic->getBoxImagePath("images/item/a.b.png"), "images/item/a.b.png");
    EXPECT_EQ(logic->getBoxImagePath("images/plain"), "images/plain");
    // This name has a single dot but no row in the table.
    EXPECT_EQ(logic->getBoxImagePath("images/item/ite_2.png"), "images/item/ite_2.png");
}

TEST_F(CelebrationLogicTest, ALevelIsDrawnInDigitsCentredOnTheNode) {
    // Digit d is 10 + d wide, so each sprite tells its digit.
    const std::string numberImageDir = "images/anniversary/numbder/";
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Textures are put into the cache under the paths the drawing code asks for, so no picture
    // files are needed. The keys must match those paths letter for letter.
    for (int d = 0; d < 10; ++d)
        for (const char* suffix : {"_on.png", "_off.png"}) {
            // Four bytes per pixel, one pixel high.
            const std::vector<unsigned char> pixels(static_cast<std::size_t>(4 * (10 + d)), 255);
            engine::Image image;
            ASSERT_TRUE(image.initWithRawData(pixels.data(), 10 + d, 1));
            ASSERT_NE(cache->addImage(&image, numberImageDir + std::to_string(d) + suffix), nullptr);
        }
    struct Case {
        int number;
        bool on;
        std::vector<int> leftToRight;
    } cases[] = {{0, false, {0}}, {120, true, {1, 2, 0}}, {7, true, {7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The RefPtr holds a reference of its own, which keeps the node and its sprites alive
        // through the checks.
        engine::RefPtr<engine::Node> node(CelebrationLogic::getImageNumber(c.number, c.on));
        ASSERT_TRUE(node);
        ASSERT_EQ(node->getChildren().size(), c.leftToRight.size());
        float total = 0;
        for (int d : c.leftToRight)
            total += static_cast<float>(10 + d);
        // For 120 the widths are 11 + 12 + 10 = 33, so the right edge starts at 16.5. The 0 sits
        // at 16.5, the 2 at 6.5 and the 1 at -5.5, which ends at -16.5 and leaves the number
        // centred. An anchor of 1 makes each position the sprite's right edge.
        float right = 0.5f * total; // units first, right to left
        for (std::size_t i = 0; i < c.leftToRight.size(); ++i) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node->getChildren().at(i));
            ASSERT_NE(sprite, nullptr);
            // Children are added from the units up, so child 0 is matched with the last digit of
            // the list.
            const int d = c.leftToRight[c.leftToRight.size() - 1 - i];
            const std::string file = numberImageDir + std::to_string(d) + (c.on ? "_on.png" : "_off.png");
            // The on and off pictures of a digit are equally wide, so only the texture tells them
            // apart.
            EXPECT_EQ(sprite->getTexture(), cache->getTextureForKey(file)) << file;
            EXPECT_FLOAT_EQ(sprite->getPositionX(), right);
            EXPECT_FLOAT_EQ(sprite->getPositionY(), 0);
            EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 1.0f);
            right -= static_cast<float>(10 + d);
        }
    }
    // The cache is shared by the whole process and TearDown does not touch it, so the textures are
    // removed here.
    for (int d = 0; d < 10; ++d)
        for (const char* suffix : {"_on.png", "_off.png"})
            cache->removeTextureForKey(numberImageDir + std::to_string(d) + suffix);
}

TEST_F(CelebrationLogicTest, ANegativeNumberHasNoDigits) {
    // A negative number still gives a node, only without children.
    engine::RefPtr<engine::Node> none(CelebrationLogic::getImageNumber(-1, true));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->getChildren().empty());
}

} // namespace
