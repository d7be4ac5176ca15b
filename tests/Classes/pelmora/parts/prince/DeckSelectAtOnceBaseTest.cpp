// The bulk deck pager: where it starts, how a page change moves the deck index around the ends
// of the list, the arrows that wait for a move to end, and the cells it makes on the way.
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceBase.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCellProxy.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class DeckSelectAtOnceBaseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        MAppConfig c;
        c.name = "card_deck_max_decks_count";
        c.val = "5";
        MAppConfigDao::updateEntity(c);
        c.name = "card_deck_max_cards_count";
        MAppConfigDao::updateEntity(c);
    }
    void TearDown() override {
        if (pager) pager->removeFromParent();
        frames(1);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        EngineFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
    }
    // Decks numbered 1 to n; the flags say which are main decks.
    static void decks(const std::vector<int>& mainFlags) {
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        int deckNo = 0;
        for (int flag : mainFlags) {
            TUserDeck d;
            d.deckNo = ++deckNo;
            d.deckName = "deck" + std::to_string(deckNo);
            d.mainDeckFlg = flag;
            TUserDeckDao::updateEntity(d);
        }
    }
    DeckSelectAtOnceBase* open() {
        if (pager) pager->removeFromParent();
        pager =
            dynamic_cast<DeckSelectAtOnceBase*>(PartsBase::loadUI("ccbi/parts/prince/DeckSelectAtOnceBase"));
        if (!pager) return nullptr;
        pager->setCallbackOnWillChangeDeck(
            [this](int index, int step) { willChange.emplace_back(index, step); });
        pager->setCallbackOnChangeDeck([this](int index) { changed.push_back(index); });
        scene->addChild(pager);
        return pager;
    }
    // One page change as the page view reports it: start, new page index, end.
    void turn(int directionCode) {
        testsupport::TestAccess::scrollStart(*pager, 1, 0);
        testsupport::TestAccess::carouselPageChanged(*pager, 0, directionCode);
        testsupport::TestAccess::carouselPageTurned(*pager);
    }
    int cells() const {
        int n = 0;
        for (int i = 0; i < pager->getDeckCount(); ++i)
            n += testsupport::TestAccess::proxyAtOf(*pager, i) &&
                         testsupport::TestAccess::proxyAtOf(*pager, i)->getCell()
                     ? 1
                     : 0;
        return n;
    }

    DeckSelectAtOnceBase* pager = nullptr; // the scene holds it
    std::vector<std::pair<int, int>> willChange;
    std::vector<int> changed;
};

TEST_F(DeckSelectAtOnceBaseTest, ANegativeStartIsTheLastMainDeckOrTheFirstDeck) {
    const struct {
        std::vector<int> mains;
        int start;
    } cases[] = {{{0, 1, 0}, 1}, {{1, 0, 1}, 2}, {{0, 0, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        decks(c.mains);
        ASSERT_NE(open(), nullptr);
        pager->initializeParts(-1);
        EXPECT_EQ(pager->getCurrentIndex(), c.start);
        pager->initializeParts(0);
        EXPECT_EQ(pager->getCurrentIndex(), 0) << "a given index wins over the main deck";
    }
}

TEST_F(DeckSelectAtOnceBaseTest, PagingWrapsAroundBothEndsAndReportsEachMove) {
    decks({1, 0, 0});
    ASSERT_NE(open(), nullptr);
    pager->initializeParts(2);
    testsupport::TestAccess::carouselPageChanged(*pager, 2, 0); // the page view names the page it was put on
    testsupport::TestAccess::carouselPageTurned(*pager);        // the end of the first scroll
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_EQ(cells(), 3) << "the deck on screen and both neighbours, across the ends";
    willChange.clear();
    changed.clear();
    turn(1); // forward from the last deck
    EXPECT_EQ(pager->getCurrentIndex(), 0);
    turn(0); // backward from the first deck
    EXPECT_EQ(pager->getCurrentIndex(), 2);
    EXPECT_EQ(willChange, (std::vector<std::pair<int, int>>{{0, 1}, {2, -1}}));
    EXPECT_EQ(changed, (std::vector<int>{0, 2}));
    // A scroll that stays on its page is no move: no report.
    testsupport::TestAccess::scrollStart(*pager, 1, 1);
    testsupport::TestAccess::carouselPageChanged(*pager, 0, 1);
    testsupport::TestAccess::carouselPageTurned(*pager);
    EXPECT_EQ(pager->getCurrentIndex(), 2);
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(DeckSelectAtOnceBaseTest, TheArrowsWaitWhileAPageIsMoving) {
    decks({1, 0, 0});
    ASSERT_NE(open(), nullptr);
    auto* left = dynamic_cast<SwipeLeft*>(pager->getChildByName("_ccbLeftSwipe"));
    auto* right = dynamic_cast<SwipeLeft*>(pager->getChildByName("_ccbRightSwipe"));
    if (!left || !right) GTEST_SKIP() << "the layout names no arrows";
    EXPECT_TRUE(left->isVisible());
    EXPECT_TRUE(right->isVisible());
    pager->initializeParts(0);
    ASSERT_TRUE(right->callback);
    // The first scroll has not ended: the pager is still changing.
    const auto before = pager->getPageView()->getCurPageIndex();
    right->callback(right);
    left->callback(left);
    EXPECT_EQ(pager->getPageView()->getCurPageIndex(), before);
}

TEST_F(DeckSelectAtOnceBaseTest, OneDeckHidesTheArrowsAndMakesOneCell) {
    decks({0});
    ASSERT_NE(open(), nullptr);
    if (auto* left = pager->getChildByName("_ccbLeftSwipe")) {
        EXPECT_FALSE(left->isVisible());
    }
    if (auto* right = pager->getChildByName("_ccbRightSwipe")) {
        EXPECT_FALSE(right->isVisible());
    }
    pager->initializeParts(-1);
    EXPECT_EQ(pager->getCurrentIndex(), 0);
    EXPECT_EQ(cells(), 0) << "no cell before the first page turn";
    testsupport::TestAccess::carouselPageChanged(*pager, 0, 0);
    testsupport::TestAccess::carouselPageTurned(*pager);
    EXPECT_EQ(cells(), 1);
    EXPECT_EQ(changed, std::vector<int>{0});
    turn(1);
    EXPECT_EQ(pager->getCurrentIndex(), 0);
    EXPECT_EQ(willChange, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(DeckSelectAtOnceBaseTest, WithoutDecksNothingPagesAndWithoutItsAreaNoPageViewIsLeftDangling) {
    decks({});
    ASSERT_NE(open(), nullptr);
    pager->initializeParts(-1);
    turn(1);
    EXPECT_TRUE(willChange.empty());
    EXPECT_EQ(cells(), 0);

    // A pager made without its layout has no area for the pages: it pages nothing.
    decks({1, 0});
    pager->removeFromParent();
    pager = DeckSelectAtOnceBase::create();
    scene->addChild(pager);
    frames(2); // the autorelease pool is drained
    pager->initializeParts(-1);
    turn(1);
    EXPECT_EQ(pager->getPageView(), nullptr);
    EXPECT_TRUE(willChange.empty());
}

// A page turn before any start index: the index -1 has no cell, its neighbours get theirs.
TEST_F(DeckSelectAtOnceBaseTest, APageTurnBeforeAStartIndexMakesTheNeighboursCells) {
    decks({0, 0, 0});
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(pager->getCurrentIndex(), -1);
    testsupport::TestAccess::carouselPageTurned(*pager);
    EXPECT_EQ(cells(), 2);
    EXPECT_NE(testsupport::TestAccess::proxyAtOf(*pager, 1)->getCell(), nullptr) << "(-1 - 1 + 3) mod 3";
    EXPECT_NE(testsupport::TestAccess::proxyAtOf(*pager, 0)->getCell(), nullptr) << "(-1 + 1 + 3) mod 3";
}

// Two decks page in a loop of four pages: every page the player can reach has its deck's
// proxy, and what the owner draws reaches both pages of the deck.
TEST_F(DeckSelectAtOnceBaseTest, TwoDecksKeepTheirProxiesReachableOnEveryPage) {
    decks({1, 0});
    ASSERT_NE(open(), nullptr);
    pager->initializeParts(0);
    frames(120);
    TUserDeck first, second;
    first.deckNo = 1;
    second.deckNo = 2;
    for (int turns = 0; turns < 3; ++turns) {
        SCOPED_TRACE(turns);
        EXPECT_NE(pager->getActiveTableCell(first), nullptr);
        EXPECT_NE(pager->getActiveTableCell(second), nullptr);
        int withCell = 0;
        for (engine::Layout* page : pager->getPageView()->getPages()) {
            auto* proxy = dynamic_cast<DeckSelectAtOnceTableCellProxy*>(page->getChildByTag(500));
            ASSERT_NE(proxy, nullptr) << "a page without its deck";
            withCell += proxy->getCell() ? 1 : 0;
        }
        EXPECT_EQ(withCell, 4) << "both pages of both decks are drawn";
        pager->getPageView()->scrollToPage(pager->getPageView()->getCurPageIndex() + 1);
        frames(120);
    }
    EXPECT_EQ(pager->getCurrentIndex(), 1) << "three moves over two decks";
    EXPECT_EQ(pager->getPageView()->getPages().size(), 4u);
}

} // namespace
