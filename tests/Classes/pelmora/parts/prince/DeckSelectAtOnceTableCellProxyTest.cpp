// The deck page stand-in: a repeat of the last recorded operation is dropped, decks compare
// without their number, and the recorded operations run in order on the cell once it comes.
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCellProxy.h"

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCell.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

class DeckSelectAtOnceTableCellProxyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        MAppConfig c;
        c.name = "card_deck_max_cards_count";
        c.val = "5";
        MAppConfigDao::updateEntity(c);
        proxy = DeckSelectAtOnceTableCellProxy::create();
        scene->addChild(proxy);
    }
    void TearDown() override {
        proxy->removeFromParent();
        frames(1);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        EngineFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
    }
    static TUserDeck deck(int deckNo, std::int64_t leader) {
        TUserDeck d;
        d.deckNo = deckNo;
        d.deckName = "main";
        TUserDeckCard c;
        c.slotNo = 1;
        c.userCardId = leader;
        c.leaderFlg = 1;
        d.deckCardList.push_back(c);
        return d;
    }
    DeckSelectAtOnceTableCellProxy* proxy = nullptr;
};

TEST_F(DeckSelectAtOnceTableCellProxyTest, OnlyARepeatOfTheLastOperationIsDropped) {
    proxy->record(Param_resetDeckView{});
    proxy->record(Param_resetDeckView{});
    EXPECT_EQ(proxy->commandCount(), 1u);
    proxy->record(Param_changeView{true});
    proxy->record(Param_resetDeckView{});
    EXPECT_EQ(proxy->commandCount(), 3u);
    // Decks that differ only in their number count as the same.
    proxy->record(Param_setDispData{deck(1, 11), nullptr});
    proxy->record(Param_setDispData{deck(2, 11), nullptr});
    EXPECT_EQ(proxy->commandCount(), 4u);
    proxy->record(Param_setDispData{deck(2, 12), nullptr});
    EXPECT_EQ(proxy->commandCount(), 5u);
}

TEST_F(DeckSelectAtOnceTableCellProxyTest, TheCellReplaysTheRecordsInOrderAndThenIsCalledDirectly) {
    TUserCard card;
    card.userCardId = 31;
    card.cardId = 101;
    TUserCardDao::updateEntity(card);
    proxy->record(Param_setDispDataTuserCardAt{2, 0, card, deck(1, 11), nullptr, nullptr});
    proxy->record(Param_setDispDataTuserCardAt{2, 31, card, deck(1, 11), nullptr, nullptr});
    EXPECT_EQ(proxy->commandCount(), 2u);
    proxy->record(Param_setNodeSelectVisible{2, true, true});

    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    EXPECT_FALSE(proxy->_isGeneratingCell);
    proxy->attachCell(cell);
    EXPECT_TRUE(proxy->_isGeneratingCell);
    EXPECT_EQ(proxy->commandCount(), 0u);
    PrinceThumbnailViewItem* slot2 = cell->getPrinceThumbnail(2);
    ASSERT_NE(slot2, nullptr);
    EXPECT_EQ(slot2->getStatus().userCardId, 31);
    EXPECT_TRUE(slot2->getStatus().selectedImage) << "the later record decides";

    proxy->record(Param_setNodeSelectVisible{2, false, true});
    EXPECT_EQ(proxy->commandCount(), 0u);
    EXPECT_FALSE(slot2->getStatus().selectedImage);
}

TEST_F(DeckSelectAtOnceTableCellProxyTest, TheCellPutsTheChosenKindWhereThePrincesWereLaidOut) {
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    engine::Node* princeNode = cell->getObject("princeNode");
    engine::Node* memopiNode = cell->getObject("memopiNode");
    ASSERT_NE(princeNode, nullptr);
    ASSERT_NE(memopiNode, nullptr);
    const engine::Vec2 princeAt = princeNode->getPosition();
    const engine::Vec2 memopiAt = memopiNode->getPosition();
    cell->changeView(false);
    EXPECT_EQ(memopiNode->getPosition(), princeAt);
    EXPECT_EQ(princeNode->getPosition(), memopiAt);
    EXPECT_EQ(memopiNode->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(cell->getObject("_deckMemberNode1")->getScaleX(), 0.5f);
    cell->changeView(true);
    cell->changeView(true);
    EXPECT_EQ(princeNode->getPosition(), princeAt);
    EXPECT_EQ(memopiNode->getPosition(), memopiAt);
    EXPECT_FLOAT_EQ(cell->getObject("_deckMemopiNode1")->getScaleX(), 0.5f);
}

TEST_F(DeckSelectAtOnceTableCellProxyTest, TheRecordedTotalsReachTheCellsTotalsNode) {
    DeckTotalStatus current, reference;
    current.totalHp = 1200;
    current.totalRecovery = 300;
    reference.totalHp = 1000;
    reference.totalRecovery = 400;
    proxy->record(Param_recalcTotalStatus{current, reference});
    auto* cell =
        dynamic_cast<DeckSelectAtOnceTableCell*>(PartsBase::loadUI(DeckSelectAtOnceTableCell::kLayout));
    ASSERT_NE(cell, nullptr);
    proxy->addChild(cell);
    proxy->attachCell(cell);
    auto* totals = dynamic_cast<DeckTotalStatusNode*>(cell->getObject("_deckTotalStatusNode"));
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->getText("_totalHpLabel"), "1200");
    EXPECT_TRUE(totals->getNodeVisible("_totalHpUpMark"));
    EXPECT_EQ(totals->getText("_totalRecoveryLabel"), "300");
    EXPECT_TRUE(totals->getNodeVisible("_totalRecoveryDownMark"));
}

} // namespace
