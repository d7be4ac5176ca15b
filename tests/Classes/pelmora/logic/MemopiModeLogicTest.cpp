// Memory mode: saved selections per account, damaged texts, shared flags and the random
// rows drawn from equippable pieces only.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiModeLogic.h"
#include "tests/support/CoreTestSupport.h"

namespace {

using Ids = std::vector<std::int64_t>;

class MemopiModeLogicTest : public coretest::CoreTest {
protected:
    // The piece tables are emptied before the base class takes down its own state.
    void TearDown() override {
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        CoreTest::TearDown();
    }
    // Writes the master row and the player's own row together, since a draw needs the rarity and
    // the deck type from the first and the ownership from the second. A deck type of 0 makes the
    // piece a material and 1 makes it equippable.
    static void own(std::int64_t userId, std::int64_t pieceId, int rare, bool material = false) {
        MMemoryPiece m;
        m.memoryPieceId = pieceId;
        m.rare = static_cast<MemoryPieceRarityType>(rare);
        m.deckAssignType = material ? 0 : 1;
        MMemoryPieceDao::updateEntity(m);
        TUserMemoryPiece p;
        p.userMemoryPieceId = userId;
        p.memoryPieceId = pieceId;
        TUserMemoryPieceDao::updateEntity(p);
    }
};

TEST_F(MemopiModeLogicTest, SelectionsPerAccountAndDamagedTexts) {
    PlatformUtils::set64AccoutId("5");
    // With nothing saved the selection is five empty places. The parentheses matter: Ids(5, 0) is
    // five zeros, while Ids{5, 0} would be the two values 5 and 0.
    EXPECT_EQ(MemopiModeLogic::loadNormalMemoryPieceData(), Ids(5, 0));
    MemopiModeLogic::saveNormalMemoryPieceData({11, 12, 0, 0, 0});
    MemopiModeLogic::saveNormalMemoryPieceData({1, 2}); // not five: ignored
    EXPECT_EQ(CNUserDefault::getStringForKey(MemopiModeLogic::kNormalKey), "11,12,0,0,0");
    EXPECT_EQ(MemopiModeLogic::loadNormalMemoryPieceData(), (Ids{11, 12, 0, 0, 0}));
    MemopiModeLogic::saveShowFirstMemoryMode();
    MemopiModeLogic::saveUserActionSend();

    // After the switch the selection saved by account 5 must not show up, while the two flags it
    // saved must still hold.
    PlatformUtils::set64AccoutId("6");
    EXPECT_EQ(MemopiModeLogic::loadNormalMemoryPieceData(), Ids(5, 0));
    EXPECT_FALSE(MemopiModeLogic::isShowFirstMemoryMode()); // the flags are shared
    EXPECT_TRUE(MemopiModeLogic::checkUserActionSend());

    // A wrong number of fields discards the whole text, but one unreadable field only empties its
    // own place. A trailing comma still makes a fifth field, so "1,2,3,4," keeps its four ids and
    // ends in 0.
    struct Case {
        const char* text;
        Ids expected;
    } cases[] = {
        {"1,2,3,4", Ids(5, 0)},
        {"1,2,3,4,5,6", Ids(5, 0)},
        {"1,x,3,4,5", {1, 0, 3, 4, 5}},
        {"1,2,3,4,", {1, 2, 3, 4, 0}},
        {"", Ids(5, 0)},
    };
    for (const Case& c : cases) {
        // The text is written straight to the key because the save method ignores a list that does
        // not have five entries and could not produce these cases.
        CNUserDefault::setStringForKey(MemopiModeLogic::kHighKey, c.text);
        EXPECT_EQ(MemopiModeLogic::loadHighMemoryPieceData(), c.expected) << c.text;
    }
}

TEST_F(MemopiModeLogicTest, RandomRowsFromEquippablePieces) {
    // With no pieces owned, the row form gives five zeros and the single-piece form gives 0.
    EXPECT_EQ(MemopiModeLogic::findRandomNormalMemopi(), Ids(5, 0));
    EXPECT_EQ(MemopiModeLogic::findRandomHighMemopi(Ids{}), 0);
    own(1, 401, 4);
    own(2, 402, 4);
    own(3, 403, 4);
    own(4, 490, 4, true); // a material is counted but never drawn
    own(5, 301, 3);
    own(6, 302, 3);
    own(7, 303, 3);
    EXPECT_TRUE(MemopiModeLogic::isRefreshNormalMemopi());
    const Ids row = MemopiModeLogic::findRandomNormalMemopi();
    ASSERT_EQ(row.size(), 5u);
    // The first three places hold rarity 4 and the last two rarity 3. Exactly three equippable
    // rarity-4 pieces are owned, so the draw must contain each of them once; sorting removes the
    // random order before the comparison.
    Ids fours(row.begin(), row.begin() + 3), threes(row.begin() + 3, row.end());
    std::sort(fours.begin(), fours.end());
    EXPECT_EQ(fours, (Ids{401, 402, 403}));
    for (std::int64_t id : threes)
        EXPECT_TRUE(id >= 301 && id <= 303) << id;
    // Two places are filled from three candidates, and the same piece may not take both.
    EXPECT_NE(threes[0], threes[1]);

    // Every rarity-4 piece shown: a rarity-3 piece not shown, then nothing.
    EXPECT_EQ(MemopiModeLogic::findRandomNormalMemopi(Ids{401, 402, 403, 301, 302}), 303);
    EXPECT_EQ(MemopiModeLogic::findRandomNormalMemopi(Ids{401, 402, 403, 301, 302, 303}), 0);

    // Five rarity-5 pieces, 501 to 505, are not yet enough for a refresh; the sixth, 506, tips it.
    for (int i = 0; i < 5; ++i)
        own(10 + i, 501 + i, 5);
    EXPECT_FALSE(MemopiModeLogic::isRefreshHighMemopi());
    own(20, 506, 5);
    EXPECT_TRUE(MemopiModeLogic::isRefreshHighMemopi());
    const Ids high = MemopiModeLogic::findRandomHighMemopi();
    EXPECT_TRUE(std::none_of(high.begin(), high.end(), [](std::int64_t id) { return id < 501 || id > 506; }));
}

} // namespace
