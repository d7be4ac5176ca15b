// The warehouse screens' prince grid: deck members first when the sort settings ask for it,
// each icon showing the value of the sort key and the outfit its prince wears.
#include "Classes/pelmora/parts/prince/PrinceTableView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/prince/PrinceTableViewTap.h"
#include "tests/support/TestAccess.h"

namespace {

// Checks the grid's sort order, icons, tap selection, select-all and scroll bar against rows saved
// in shared DAO tables. SetUp saves three cards and one deck for account 1; each test then hands a
// card list to a view, through shownView or directly, and reads the outcome back from the view,
// its cells or TestAccess. The tables belong to singletons, so clearTables runs both before and
// after a test to keep rows from reaching the next one.
class PrinceTableViewTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", false);
        clearTables();
        // Has to match the accountId of 1 on the cards, the deck and the account row.
        PlatformUtils::set64AccoutId("1");
        MCard master;
        master.cardId = 10001;
        master.deckAssignType = 1;
        MCardDao::updateEntity(master);
        // Highest hp first: 1, 2, 3; the deck member is 3.
        for (const auto& [id, hp, style] : {std::tuple{1, 900, 0}, {2, 800, 301}, {3, 700, 0}}) {
            TUserCard card;
            card.userCardId = id;
            card.accountId = 1;
            card.cardId = 10001;
            card.hp = hp;
            // Only card 2 gets a non-zero style, so the outfit mark is checked both shown and
            // hidden.
            card.princeStyleId = style;
            TUserCardDao::updateEntity(card);
            cards.push_back(card);
        }
        TUserDeck deck;
        deck.accountId = 1;
        deck.deckNo = 1;
        TUserDeckCard member;
        member.slotNo = 1;
        // The member is the card with the lowest hp, so putting members first visibly changes the
        // order from 1, 2, 3 to 3, 1, 2.
        member.userCardId = 3;
        deck.deckCardList = {member};
        TUserDeckDao::updateEntity(deck);
    }
    void TearDown() override {
        clearTables();
        PlatformUtils::set64AccoutId("");
        CustomClassPartsFixture::TearDown();
    }
    static void clearTables() {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Saves the card but leaves the fixture's list alone; a caller that wants it in a view adds
    // the returned copy to a list itself.
    static TUserCard addCard(std::int64_t id, int hp) {
        TUserCard card;
        card.userCardId = id;
        card.accountId = 1;
        card.cardId = 10001;
        card.hp = hp;
        TUserCardDao::updateEntity(card);
        return card;
    }
    // The capacity is stored as text under the config key's string, so it can be changed between
    // two calls on the same view.
    static void setCapacity(int capacity) {
        MAppConfig row;
        row.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_CARD_WAREHOUSE_CAPACITY);
        row.val = std::to_string(capacity);
        MAppConfigDao::updateEntity(row);
    }
    // Returns null instead of asserting, because gtest's ASSERT macros need a void function;
    // callers assert on the result. The cards are set before the reload so that the cells are
    // built from them.
    PrinceTableView* shownView(const std::list<TUserCard>& list) {
        PrinceTableView* view = PrinceTableView::create(engine::Size(300, 300));
        if (!view) return nullptr;
        scene->addChild(view);
        // With these two flags false the order is highest hp first, and deck members get no
        // precedence.
        view->setCardData(list, ConfigSortPrince(ConfigSortPrince::SortType::Hp, false, false));
        view->reloadData();
        return view;
    }
    std::list<TUserCard> cards;
};

TEST_F(PrinceTableViewTest, MembersFirstTheSortValueAndTheOutfitOnEachIcon) {
    struct Case {
        const char* name;
        bool membersFirst;
        std::vector<std::int64_t> order;
    };
    const Case cases[] = {
        {"members first", true, {3, 1, 2}},
        {"by hp alone", false, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinceTableView* view = PrinceTableView::create(engine::Size(300, 300));
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        view->setCardData(cards, ConfigSortPrince(ConfigSortPrince::SortType::Hp, false, c.membersFirst));
        std::vector<std::int64_t> order;
        // Read before reloadData, so the order has to be settled by setCardData itself and not by
        // the building of cells.
        for (const TUserCard& card : testsupport::TestAccess::shownCardsOf(*view))
            order.push_back(card.userCardId);
        EXPECT_EQ(order, c.order);

        view->reloadData();
        engine::TableViewCell* row = view->cellAtIndex(0);
        ASSERT_NE(row, nullptr);
        int icons = 0;
        int hidden = 0;
        for (engine::Node* child : row->getChildren()) {
            // The row may hold children that are not icons; the cast leaves them out of both
            // counts.
            auto* item = dynamic_cast<PrinceBookItem*>(child);
            if (!item) continue;
            if (!item->isVisible()) {
                ++hidden;
                continue;
            }
            ++icons;
            // The expected values come from the icon's own card, so the check holds in either
            // order: card 2 must show "800" and the mark, card 1 "900" and no mark.
            const TUserCard& card = item->getTUserCard();
            SCOPED_TRACE(card.userCardId);
            auto* face = dynamic_cast<PrinceFaceMini*>(item->getObject("ccb_prince"));
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->getText("txt_statusValue"), std::to_string(card.hp)) << "the sort key's value";
            EXPECT_EQ(item->getNodeVisible("img_style"), card.princeStyleId != 0) << "the outfit mark";
        }
        EXPECT_EQ(icons, 3);
        EXPECT_EQ(hidden, 2) << "a row keeps its five icons and hides the ones past the list";
        view->removeFromParent();
    }
}

TEST_F(PrinceTableViewTest, TapsToggleTheSelectionInOrderUnlessTheCardIsRefused) {
    PrinceTableView* view = shownView(cards);
    ASSERT_NE(view, nullptr);
    std::vector<std::int64_t> shown;
    int clicks = 0;
    // Runs once for each accepted tap, also for one that deselects, and only with the tapped card.
    // The fourth tap therefore adds just 1, although cards 2 and 3 change their numbers too.
    view->setCallbackOnDisplayItem(
        [&](PrinceTableView*, PrinceBookItem*, const TUserCard& card) { shown.push_back(card.userCardId); });
    view->setCallbackOnClick([&](PrinceBookItem*) { ++clicks; });
    for (const TUserCard& card : cards)
        tapPrince(view, card);
    tapPrince(view, cards.front()); // the first one again: out, the others move up
    // Badge numbers start at 1 and 0 means not selected. After 1, 2, 3 are picked and 1 is
    // dropped, 2 moves from badge 2 to 1 and 3 from 3 to 2.
    EXPECT_EQ(view->getSelectionBadgeNo(1), 0);
    EXPECT_EQ(view->getSelectionBadgeNo(2), 1);
    EXPECT_EQ(view->getSelectionBadgeNo(3), 2);
    EXPECT_EQ(view->getSelectionNum(), 2);
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 2, 3, 1}));
    EXPECT_EQ(clicks, 4);

    // Set only now, while card 2 is already selected, to show that a refusal also blocks
    // deselecting. Neither of the other callbacks runs for it, so both counts stay at 4.
    view->setCallbackOnCardEnable(
        [](PrinceTableView*, const TUserCard& card) { return card.userCardId != 2; });
    tapPrince(view, *std::next(cards.begin()));
    EXPECT_EQ(view->getSelectionBadgeNo(2), 1) << "a refused card keeps its place";
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(clicks, 4);
}

TEST_F(PrinceTableViewTest, SelectAllSkipsTheProtectedCardsUpToTheBoxCapacity) {
    cards.push_back(addCard(4, 600));
    TAccount account;
    account.accountId = 1;
    account.profileUserCardId = 1;
    TAccountDao::updateEntity(account);
    PrinceTableView* view = shownView(cards);
    ASSERT_NE(view, nullptr);
    // Shown by hp: 1 (the profile card), 2, 3 (a deck member), 4.
    struct Case {
        int capacity;
        std::vector<std::int64_t> selected;
    };
    // Cards 1 and 3 are protected, which leaves 2 and 4: capacity 0 takes none, 1 takes card 2,
    // and 5 takes both because no others remain.
    for (const Case& c : {Case{0, {}}, Case{1, {2}}, Case{5, {2, 4}}}) {
        SCOPED_TRACE(c.capacity);
        setCapacity(c.capacity);
        // The view is reused, so each call has to rebuild the selection: the last case expects
        // card 2 once, though the case before had already selected it.
        view->setAllSelectedCardList();
        std::vector<std::int64_t> selected;
        for (const TUserCard& card : view->selectedCardList)
            selected.push_back(card.userCardId);
        EXPECT_EQ(selected, c.selected);
    }
}

TEST_F(PrinceTableViewTest, AShortListStandsAtTheTopAndALongOneAtTheGivenDistanceUpToItsEnd) {
    PrinceTableView* view = shownView(cards); // one row of 55 points in a 300-point view
    ASSERT_NE(view, nullptr);
    view->setupScrollBar(40);
    // The 40 asked for has no effect on a list shorter than the view: the offset is 245, which
    // puts the single row at the top.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 300 - 55);
    EXPECT_EQ(testsupport::TestAccess::scrollBarOf(*view), nullptr);

    std::list<TUserCard> many;
    // Hp falls as the id rises, from 999 to 970, so sorting keeps the id order. Ids 1 to 3 are
    // saved again with new hp.
    for (std::int64_t id = 1; id <= 30; ++id)
        many.push_back(addCard(id, 1000 - static_cast<int>(id)));
    PrinceTableView* tall = shownView(many); // six rows: 330 points, 30 to scroll
    ASSERT_NE(tall, nullptr);
    // A position away from the origin, so that the bar's expected place, 305 and 20, can't be met
    // by ignoring where the view stands.
    tall->setPosition(engine::Vec2(10, 20));
    // The bar is made while the rows stand below their end (a negative offset) and goes once
    // they were scrolled to it; it stands in the view's parent, beside the rows.
    struct Step {
        float distance, position;
        bool bar;
    };
    // The order of the steps matters, as the bar depends on the offset left by the step before.
    // Step 100 is held to 30, the end, yet still has its bar; the next step finds offset 0 and
    // drops it. That step also holds -5 to 0, back at the top, so the last one makes a bar again.
    for (const Step& step :
         {Step{0, 0, true}, Step{10, 10, true}, Step{100, 30, true}, Step{-5, 0, false}, Step{0, 0, true}}) {
        SCOPED_TRACE(step.distance);
        tall->setupScrollBar(step.distance);
        EXPECT_FLOAT_EQ(tall->getScrollPosition(), step.position);
        auto* bar = testsupport::TestAccess::scrollBarOf(*tall);
        ASSERT_EQ(bar != nullptr, step.bar);
        if (!bar) continue;
        EXPECT_EQ(bar->getParent(), scene);
        EXPECT_FLOAT_EQ(bar->getPositionX(), 10 + 300 - 5);
        EXPECT_FLOAT_EQ(bar->getPositionY(), 20);
    }
    // A bar already there follows the view on the next set-up.
    tall->setPosition(engine::Vec2(50, 60));
    tall->setupScrollBar(0);
    auto* bar = testsupport::TestAccess::scrollBarOf(*tall);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 50 + 300 - 5);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 60);
    // The bar is the view's sibling, not its child, so hiding the view doesn't hide it through the
    // node tree; the view has to pass it on.
    tall->setVisible(false);
    EXPECT_FALSE(bar->isVisible());

    // Without a parent there is nowhere to put a bar.
    engine::RefPtr<PrinceTableView> loose(PrinceTableView::create(engine::Size(300, 300)));
    // The same 30 cards that gave the other view a bar, so the absent parent is the only
    // difference. The RefPtr keeps the view alive, as no parent holds it.
    loose->setCardData(many, ConfigSortPrince(ConfigSortPrince::SortType::Hp, false, false));
    loose->reloadData();
    loose->setupScrollBar(0);
    EXPECT_EQ(testsupport::TestAccess::scrollBarOf(*loose), nullptr);
}

} // namespace
