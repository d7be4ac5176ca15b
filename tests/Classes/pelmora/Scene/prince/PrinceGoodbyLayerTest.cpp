// The farewell screen built from its layout: what a tap chooses, what cannot be chosen, the
// totals under the gold limit, and the sale against the fixture server (parted princes wait
// for the merge only once the server took the sale; the rings show once, with its reply).
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailPopupButtons.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/prince/PrinceGoodbyePopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/prince/PrinceDetailPopupChecks.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using Ids = std::vector<std::int64_t>;
// Account that the fixture rows belong to. The JSON replies that grant a prince write the same
// number out as text, so a change here has to be made in those strings too.
constexpr std::int64_t kAccount = 100001;

// cappedSaleGold answers how much of a sale's total still fits between the gold held and the
// limit. With 1000 held and a limit of 1200, a sale worth 500 shows 200; with 2000 held over a
// limit of 1500 the room would be -500, and 0 is shown.
TEST(PrinceGoodbyRules, TheGoldTotalUnderTheLimit) {
    struct Case {
        // The last two rows block both plain formulas. INT64_MAX + 10 does not fit in 64 bits, so
        // total and gold cannot simply be added; 1000 - INT64_MIN does not fit either, so the room
        // cannot simply be subtracted. The first is held to 4000000000 - 10 = 3999999990, the
        // second passes its 500 unchanged.
        std::int64_t total, gold, limit, shown;
    } cases[] = {
        {500, 1000, 0, 500},                            // no limit entry: nothing is capped
        {500, 1000, 1200, 200},                         // up to the limit
        {500, 1000, 1500, 500},                         // exactly to the limit
        {500, 2000, 1500, 0},                           // already above: never negative
        {3000000000LL, 10, 4000000000LL, 3000000000LL}, // past 32 bits
        {INT64_MAX, 10, 4000000000LL, 3999999990LL},    // total and gold past 64 bits
        {500, INT64_MIN, 1000, 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(princegoodbye::cappedSaleGold(c.total, c.gold, c.limit), c.shown)
            << c.total << " + " << c.gold << " / " << c.limit;
}

// Fixture that stocks the card tables with one account and three princes and opens the farewell
// layer on them. The choices and the queue of parted masters are static and outlive a layer, so
// they are emptied on both sides of a test; otherwise one test's choice would be counted in the
// next.
class PrinceGoodbyLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // Leaves three princes that most expected numbers derive from: 2001, one copy at 100 gold and
    // 2 rings; 2002, three copies at 10 gold and 5 rings each; and 2003, like 2001 but locked.
    // Tables and statics are emptied first, so rows added by an earlier test cannot change the
    // counts.
    void SetUp() override {
        RecordedScreenTest::SetUp();
        clearTables();
        // Maps a userCardId to the number of copies chosen. Its size is the number of entries,
        // which is what the counter label and the limit of 99 go by, while the copies feed the
        // gold and ring totals.
        PrinceGoodbyLayer::s_goodbyeCards.clear();
        CardMaterialLogic::goodbyeCardIds().clear();
        CardMaterialLogic::usedMaterialCardIds().clear();
        TAccount account;
        account.accountId = kAccount;
        account.gold = 1000;
        // Becomes the right half of the member label, as in "1/150".
        account.cardLimit = 150;
        account.registerStatus = 1;
        TAccountDao::updateEntity(account);
        master(10001, 1, 3, 2);
        master(90001, 0, 1, 5);
        owned(2001, 10001, 1, 100);
        owned(2002, 90001, 3, 10);
        owned(2003, 10001, 1, 100, 1); // locked
    }
    // Takes the layer out of the scene before the base fixture shuts down and before the tables it
    // reads are emptied. The material config singleton is dropped last, so the next test starts
    // with a new one.
    void TearDown() override {
        // The pointer owns nothing. A test that removes its layer midway also sets the pointer to
        // null, and this check relies on that: a stale value would be used after the scene had let
        // the layer go.
        if (layer) layer->removeFromParent();
        RecordedScreenTest::TearDown();
        clearTables();
        PrinceGoodbyLayer::s_goodbyeCards.clear();
        CardMaterialLogic::goodbyeCardIds().clear();
        ConfigCardMaterial::destroyInstance();
    }
    // Covers the tables this fixture fills. A test that writes to another one, such as the
    // warehouse status or the lesson guide, has to empty it itself.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Adds the master row that owned() refers to by cardId. The rings are per copy sold: three
    // copies of 90001 at 5 rings each give a ring total of 15.
    static void master(std::int64_t cardId, int deckAssignType, int rare, int rings) {
        MCard m;
        m.cardId = cardId;
        m.deckAssignType = deckAssignType;
        m.rare = rare;
        m.saleGrantItemNum = rings;
        MCardDao::updateEntity(m);
    }
    // Writes one held card, keyed by userCardId; calling it again with the same id puts a changed
    // row back to known values. The locked argument is cast straight to the protection enum, so 0
    // is a free prince and 1 a locked one.
    static void owned(std::int64_t userCardId, std::int64_t cardId, int copies, int saleGold,
                      int locked = 0) {
        TUserCard c;
        c.userCardId = userCardId;
        c.accountId = kAccount;
        c.cardId = cardId;
        c.cardCount = copies;
        c.saleGold = saleGold;
        c.protectionExists = static_cast<CardProtectionExists>(locked);
        TUserCardDao::updateEntity(c);
    }
    // Builds the layer from its layout and enters it into the running scene. The parameter goes in
    // before the layer is added, because entry reads the saved scroll distance from it. Card rows
    // must be in the table beforehand too: the list is built here and does not follow later table
    // writes. Null means the layout gave another class, so callers assert on the result.
    PrinceGoodbyLayer* open(PrinceGoodbyLayerParameter* parameter) {
        layer = dynamic_cast<PrinceGoodbyLayer*>(PartsBase::loadUI(PrinceGoodbyLayer::kLayout));
        if (!layer) return nullptr;
        layer->setSceneParameter(parameter);
        addToScene(layer);
        frames(1);
        return layer;
    }
    // Looks among the running scene's direct children and gives null when no rings popup is there.
    // One nested deeper is not found this way.
    engine::Node* ringPopup() {
        return engine::Director::getInstance()->getRunningScene()->getChildByName("PrinceGoodbyeRingPopup");
    }

    // Handed to the layer by address, so it has to live as long as the layer does. As a fixture
    // member it is still alive when TearDown removes the layer from the scene.
    PrinceGoodbyLayerParameter parameter;
    PrinceGoodbyLayer* layer = nullptr; // the running scene holds it
};

// The three copies of 2002 end as the sole choice, so the totals are 3 x 10 = 30 gold and 3 x 5 =
// 15 rings. Prince 2001, chosen and released again, and the locked 2003 must add nothing.
TEST_F(PrinceGoodbyLayerTest, TapsChooseCopiesReleasePrincesAndSkipBlockedOnes) {
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(layer->getListedCount(), 3);
    const TUserCard stack = TUserCardDao::selectById(2002);
    // Four taps on a stack of three: the last one has no copy left to take and must leave the
    // count at 3. The row passed in is the same each time, so the running count comes from the
    // choice map.
    for (int i = 0; i < 4; ++i)
        layer->tapPrince(stack);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards[2002], 3) << "one copy a tap, never more than held";
    layer->tapPrince(TUserCardDao::selectById(2001));
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2001), 1u);
    layer->tapPrince(TUserCardDao::selectById(2001));
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2001), 0u) << "a prince card's second tap releases it";
    layer->tapPrince(TUserCardDao::selectById(2003));
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2003), 0u) << "locked";
    frames(2); // the items and totals follow a moment later
    EXPECT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), 30);
    EXPECT_EQ(testsupport::TestAccess::saleTotalRingOf(*layer), 15);
    // The counter shows entries, not copies, and is padded to two characters: one stack with three
    // copies chosen reads as a blank and a 1.
    EXPECT_EQ(layer->getText("_selectedCountLabel[0]"), " 1");
    // At 99 entries no further prince is chosen.
    PrinceGoodbyLayer::s_goodbyeCards.clear();
    // Ids 5000 to 5098 make 99 entries. They are written straight into the map and have no card
    // rows behind them, which is enough because the limit looks at the number of entries.
    for (std::int64_t id = 5000; id < 5099; ++id)
        PrinceGoodbyLayer::s_goodbyeCards[id] = 1;
    layer->tapPrince(TUserCardDao::selectById(2001));
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2001), 0u);
}

// The 99th entry masks every prince not chosen and turns the counter red; releasing one brings
// them back. Twelve princes fill three rows, the last with two items shown.
TEST_F(PrinceGoodbyLayerTest, TheLastEntryMasksTheRestUntilOneIsReleased) {
    // Nine more princes beside the fixture's three make twelve. With five to a row that is 5 + 5 +
    // 2, hence the three cells expected from the table view.
    for (std::int64_t id = 2101; id <= 2109; ++id)
        owned(id, 10001, 1, 10);
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(layer->getListedCount(), 12);
    EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), 3);
    // The second half needs a card table holding only its own hundred princes, so the twelve are
    // wiped and the first layer is taken down before a new one is opened.
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    layer->removeFromParent();
    layer = nullptr;

    // One hundred princes are one more than can be chosen, so after 99 choices exactly one is left
    // over to carry the mask.
    for (std::int64_t id = 3000; id < 3100; ++id)
        owned(id, 10001, 1, 10);
    ASSERT_NE(open(&parameter), nullptr);
    // A prince without an item on screen is recorded as a failure here and then reads as unmasked.
    // Without that report, EXPECT_FALSE(masked(id)) would pass for a row that is not there at all.
    const auto masked = [&](std::int64_t id) {
        PrinceBookItem* item = princedetailchecks::gridItem(layer, id);
        EXPECT_NE(item, nullptr) << id;
        return item && item->getObject("node_mask") && item->getObject("node_mask")->isVisible();
    };
    // The label's text colour carries an alpha value; it is cut down to its three colour parts so
    // it can be compared with the Color3B constants.
    const auto counter = [&] {
        auto* label = dynamic_cast<engine::Label*>(layer->getObject("_selectedCountLabel[0]"));
        const engine::Color4B c = label ? label->getTextColor() : engine::Color4B();
        return engine::Color3B(c.r, c.g, c.b);
    };
    // Two princes in sight: one left out, one chosen with the 98 others.
    std::vector<std::int64_t> inSight;
    // Items exist only for rows the table currently shows, so the ids are found by asking the grid
    // for each prince instead of assuming where the sort order puts them.
    for (std::int64_t id = 3000; id < 3100; ++id)
        if (princedetailchecks::gridItem(layer, id)) inSight.push_back(id);
    ASSERT_GE(inSight.size(), 2u);
    const std::int64_t spare = inSight[0], chosen = inSight[1];
    // Goes through tapPrince rather than filling the map by hand, so the layer also gets to update
    // its masks and the counter. Skipping the spare leaves 99 of the 100 chosen.
    for (std::int64_t id = 3000; id < 3100; ++id)
        if (id != spare) layer->tapPrince(TUserCardDao::selectById(id));
    frames(2);
    ASSERT_EQ(PrinceGoodbyLayer::s_goodbyeCards.size(), 99u);
    EXPECT_EQ(layer->getText("_selectedCountLabel[0]"), "99");
    EXPECT_EQ(counter(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(masked(spare));
    EXPECT_FALSE(masked(chosen)) << "a chosen prince stays unmasked";
    // A tap on the masked prince must be refused as well: the mask is more than a look.
    layer->tapPrince(TUserCardDao::selectById(spare));
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(spare), 0u);

    // Going from 99 to 98 has to undo both signs of a full list. The spare prince loses its mask
    // without being touched itself, and the counter turns back to white.
    layer->tapPrince(TUserCardDao::selectById(chosen)); // released
    frames(2);
    EXPECT_EQ(layer->getText("_selectedCountLabel[0]"), "98");
    EXPECT_EQ(counter(), PartsBaseObj::_color3BWhite);
    EXPECT_FALSE(masked(spare));
    EXPECT_FALSE(masked(chosen));
}

// Choices kept from an earlier visit: one sold meanwhile or moved to a warehouse box is gone
// when the screen is entered again, the rest stay.
TEST_F(PrinceGoodbyLayerTest, AChoiceSoldOrStoredMeanwhileIsDroppedOnEntry) {
    owned(2004, 10001, 1, 100);
    // Stands in for choices left by a former visit, so it is set before the layer opens. 2001 is
    // still held and free, 2004 is held but stored, and only the first may survive entry.
    PrinceGoodbyLayer::s_goodbyeCards = {{2001, 1}, {2004, 1}, {2999, 1}}; // 2999 no longer held
    // The stored prince keeps its row in the card table; this status row is the sole sign that it
    // was moved. Entry therefore has to consult both tables, as a check for held cards alone would
    // keep 2004.
    TUserCardWarehouseStatus stored;
    stored.userCardId = 2004;
    stored.accountId = kAccount;
    stored.houseId = 1;
    TUserCardWarehouseStatusDao::updateEntity(stored);
    ASSERT_NE(open(&parameter), nullptr);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards, (std::map<std::int64_t, int>{{2001, 1}}));
    frames(2);
    EXPECT_EQ(layer->getText("_selectedCountLabel[0]"), " 1");
    // clearTables does not reach this table. Left in place, the row would mark prince 2004 as
    // stored in later tests that use the same id.
    TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
}

// The scroll distance kept in the parameter (from before the detail screen) comes back and is then
// forgotten; a list that fits has no scroll bar and keeps no distance.
TEST_F(PrinceGoodbyLayerTest, TheSavedScrollDistanceComesBackAndAListThatFitsHasNoBar) {
    // Depth-first search for the first node of a given class, starting with the given root itself.
    // The first argument is a null pointer that is never read: its type alone tells the lambda
    // what to look for. The result is null when nothing matches.
    const auto find = [](auto* typed, engine::Node* from) {
        using T = std::remove_pointer_t<decltype(typed)>;
        // Held in a std::function because the lambda calls itself and needs a name to do so. It
        // captures that name by reference, which holds since the walk ends before find returns.
        std::function<T*(engine::Node*)> walk = [&](engine::Node* node) -> T* {
            if (auto* hit = dynamic_cast<T*>(node)) return hit;
            for (engine::Node* child : node->getChildren())
                if (T* hit = walk(child)) return hit;
            return nullptr;
        };
        return walk(from);
    };
    // Three princes fill one row, so the saved 50 has nothing to scroll and becomes 0. With 60
    // more there are 63 princes in 13 rows of five, enough for a bar and for the saved 120 to be
    // restored as it was.
    struct Case {
        int extraPrinces;
        float saved, shown;
        bool bar;
    } cases[] = {{0, 50, 0, false}, {60, 120, 120, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraPrinces);
        for (int i = 0; i < c.extraPrinces; ++i)
            owned(3000 + i, 10001, 1, 10);
        // Must be set before open, because entering the screen takes the value and puts it back to
        // zero. That reset keeps one saved distance from being applied again on a later visit.
        parameter.scrollOffsetY = c.saved;
        ASSERT_NE(open(&parameter), nullptr);
        engine::TableView* table = find(static_cast<engine::TableView*>(nullptr), layer);
        ASSERT_NE(table, nullptr);
        EXPECT_FLOAT_EQ(princebookgrid::scrolledDistance(table), c.shown);
        EXPECT_EQ(find(static_cast<SpriteBuilderScrollBar*>(nullptr), layer) != nullptr, c.bar);
        EXPECT_EQ(parameter.scrollOffsetY, 0.f) << "used once";
        layer->removeFromParent();
        layer = nullptr;
    }
}

// A double tap fills up a partial choice and releases only a complete one. For the stack of three
// the count runs 1 after a tap, 3 after the first double tap and gone after the second, with gold
// going to 30 and back to 0.
TEST_F(PrinceGoodbyLayerTest, ADoubleTapTakesEveryCopyOrNoneAndTheItemShowsTheCount) {
    ASSERT_NE(open(&parameter), nullptr);
    const TUserCard stack = TUserCardDao::selectById(2002);
    PrinceBookItem* item = princedetailchecks::gridItem(layer, 2002);
    ASSERT_NE(item, nullptr);
    // The count chosen shows on the item's chosen mark.
    auto shownCount = [&] {
        // The number is read only while its mark is visible. A released prince may still have the
        // last number in the hidden text, so a hidden mark counts as no number.
        return item->getNodeVisible("node_selected_count_base") ? item->getText("txt_count") : "";
    };
    layer->tapPrince(stack);
    frames(2);
    EXPECT_EQ(shownCount(), "x1") << "the item shows the tap";
    testsupport::TestAccess::doubleTapPrince(*layer, stack);
    frames(2);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards[2002], 3) << "every copy";
    EXPECT_EQ(shownCount(), "x3");
    EXPECT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), 30);
    testsupport::TestAccess::doubleTapPrince(*layer, stack);
    frames(2);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2002), 0u) << "all copies chosen: released";
    EXPECT_EQ(shownCount(), "");
    EXPECT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), 0);
}

// Table values the layer cannot trust: a card row without copies counted is chosen with one,
// and huge counts and prices on a few princes keep the totals at the limit, not negative.
TEST_F(PrinceGoodbyLayerTest, OddCountsAndPricesKeepTheSelectionAndTotalsSound) {
    owned(2010, 90001, 0, 10);
    // Gold per stack is (2^31 - 1) squared, about 4.6e18. Two such stacks still fit just below
    // INT64_MAX, about 9.22e18; the third takes the sum past it, so the layer must stop at
    // INT64_MAX instead of wrapping into a negative total.
    constexpr int kHuge = INT32_MAX;
    for (std::int64_t id : {2011, 2012, 2013})
        owned(id, 90001, kHuge, kHuge);
    ASSERT_NE(open(&parameter), nullptr);
    // The row says zero copies. Taken literally, the double tap would add an entry with nothing in
    // it, so the count is raised to one.
    testsupport::TestAccess::doubleTapPrince(*layer, TUserCardDao::selectById(2010));
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards[2010], 1) << "at least one copy";
    // The release must use the same minimum as the choice: with one copy chosen and zero held, the
    // entry still has to count as complete.
    testsupport::TestAccess::doubleTapPrince(*layer, TUserCardDao::selectById(2010));
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2010), 0u) << "the next double tap releases it";
    for (std::int64_t id : {2011, 2012, 2013})
        testsupport::TestAccess::doubleTapPrince(*layer, TUserCardDao::selectById(id));
    frames(2);
    EXPECT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), INT64_MAX);
    // The rings come to 32212254705, which fits 64 bits but not 32. The 3LL makes the expected
    // value itself be worked out in 64 bits.
    EXPECT_EQ(testsupport::TestAccess::saleTotalRingOf(*layer), 3LL * 5 * kHuge);
}

// The item keeps a flag, set when its detail popup closes on a free prince, that makes the next
// tap start a new choice instead of adding a copy. With 3 of 3 chosen, that tap gives 1 and the
// one after it gives 2, which shows the flag is spent on first use.
TEST_F(PrinceGoodbyLayerTest, APrinceFreedInItsDetailPopupIsChosenAfreshWithOneCopy) {
    ASSERT_NE(open(&parameter), nullptr);
    const TUserCard stack = TUserCardDao::selectById(2002);
    PrinceBookItem* item = princedetailchecks::gridItem(layer, 2002);
    ASSERT_NE(item, nullptr);
    for (int i = 0; i < 3; ++i)
        layer->tapPrince(stack, item);
    ASSERT_EQ(PrinceGoodbyLayer::s_goodbyeCards[2002], 3);
    item->updateLockStatusEx_wemdolq(); // the detail popup closed on a prince free to go
    // The item is passed along with the card because the flag sits on the item; the card row alone
    // tells the layer nothing about it.
    layer->tapPrince(stack, item);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards[2002], 1) << "chosen afresh";
    layer->tapPrince(stack, item);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards[2002], 2) << "the flag went with the first tap";
    // A locked prince gets no flag: its tap is refused as before.
    PrinceBookItem* locked = princedetailchecks::gridItem(layer, 2003);
    ASSERT_NE(locked, nullptr);
    // The same call on a locked prince must leave the flag unset, or the next tap could treat a
    // prince that has to stay as newly free.
    locked->updateLockStatusEx_wemdolq();
    EXPECT_FALSE(locked->takeFreeAgain());
}

TEST_F(PrinceGoodbyLayerTest, TheEntryLimitCountsPrincesNotCopies) {
    // One stack of many copies is one entry: the other princes stay choosable.
    owned(2004, 90001, 150, 1);
    ASSERT_NE(open(&parameter), nullptr);
    // All 150 copies of one stack are taken at once, more than the limit of 99 if copies were what
    // it counted. The map still has a single entry.
    testsupport::TestAccess::doubleTapPrince(*layer, TUserCardDao::selectById(2004));
    frames(2);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards[2004], 150);
    layer->tapPrince(TUserCardDao::selectById(2001));
    frames(2);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2001), 1u);
    // The mask is checked on a third prince that is not chosen, since chosen ones stay unmasked
    // even at the limit and would prove nothing.
    PrinceBookItem* other = princedetailchecks::gridItem(layer, 2002);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->getObject("node_mask"), nullptr);
    EXPECT_FALSE(other->getObject("node_mask")->isVisible()) << "not masked by 151 copies";
}

TEST_F(PrinceGoodbyLayerTest, TheDetailPopupsSkillAndCloseButtonsAnswer) {
    ASSERT_NE(open(&parameter), nullptr);
    // The shared check knows neither this fixture's frame pump nor this screen's way of closing
    // the skill popup, so both are handed in as functions.
    princedetailchecks::checkSkillAndClose(
        layer, 2001,
        [this](const std::function<bool()>& done, std::chrono::milliseconds bound) {
            return pumpUntil(done, bound);
        },
        // The screen's back key leaves with the skills up (the farewell list's order has no step
        // for them): the skill popup's own key handler closes it.
        [&] { princedetailpopup::keyBackSkillPopup(layer); });
}

// The detail popup's detail button leaves for the prince's detail once: a second tap or the back
// key while that change is on its way asks for no second one.
TEST_F(PrinceGoodbyLayerTest, TheDetailButtonLeavesOnceForThePrincesDetail) {
    ASSERT_NE(open(&parameter), nullptr);
    PrinceSimpleDetailPopup* detail = princedetailchecks::longPress(layer, 2001);
    ASSERT_NE(detail, nullptr);
    // Both presses and the back key come without a frame between them, so they all fall in the
    // time when the first scene change has been asked for but not yet carried out.
    detail->invokeButtonEvent("btn_detail");
    detail->invokeButtonEvent("btn_detail");
    layer->keyBackClicked(nullptr);
    // Gives the change time to reach the recording manager. Its list then holds each scene type
    // asked for, so a second request from either source would appear as a further entry.
    frames(60);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRINCE_DETAIL}));
}

// By a finger on the list: a plain tap chooses the prince and a held one opens its detail, though
// the list counts as dragged from the moment the finger is down.
TEST_F(PrinceGoodbyLayerTest, AFingerOnTheListTapsAndHoldsPrinces) {
    ASSERT_NE(open(&parameter), nullptr);
    PrinceBookItem* item = princedetailchecks::gridItem(layer, 2001);
    ASSERT_NE(item, nullptr);
    // The touch is aimed at the centre of the item's select button. The button's own coordinates
    // are turned into world ones because the touch functions take screen positions.
    engine::Node* button = princedetailchecks::findNamed(item, "btn_select");
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
    // From here time moves only through clock::advance. The hold is then as long as the test says,
    // however slowly the frames are run, and the first touch begins and ends in the same instant.
    engine::clock::useSteppedTime(1000);
    engine::input::touchBegan(0, at.x, at.y);
    engine::input::touchEnded(0, at.x, at.y);
    frames(2);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2001), 1u) << "a plain tap chooses";

    engine::input::touchBegan(0, at.x, at.y);
    // Fifteen steps of 0.05 make 0.75 seconds, comfortably past the 0.5 a hold needs. Frames run
    // in between so the layer can notice the time passing while the finger is still down.
    for (int i = 0; i < 15; ++i) { // past the half-second hold, a frame at a time
        engine::clock::advance(0.05);
        frames(1);
    }
    EXPECT_NE(princedetailchecks::detailPopup(layer), nullptr) << "a held finger opens the detail";
    // Lifting the finger after a hold must not count as a tap. Prince 2001 is already chosen, so
    // an extra tap would release it and the count would fall to 0.
    engine::input::touchEnded(0, at.x, at.y);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2001), 1u) << "and the hold chooses nothing";
    // The clock is shared by the whole test program; left in stepped mode it would stand still for
    // the tests that follow.
    engine::clock::useWallTime();
}

// A prince locked in its detail is one the player keeps: it leaves the farewell at once.
TEST_F(PrinceGoodbyLayerTest, LockingAChosenPrinceInItsDetailDropsItAndItsTotals) {
    server->setReply("card/detail/protect", R"({"status":0,"result":{}})");
    ASSERT_NE(open(&parameter), nullptr);
    // One copy of 2001 and two of 2002 give 100 + 2 x 10 = 120 gold and 2 + 2 x 5 = 12 rings.
    // Dropping 2002 must bring that down to 100 and 2.
    layer->tapPrince(TUserCardDao::selectById(2001));
    layer->tapPrince(TUserCardDao::selectById(2002));
    layer->tapPrince(TUserCardDao::selectById(2002));
    frames(2); // the totals follow the taps a moment later
    ASSERT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), 120);
    ASSERT_EQ(testsupport::TestAccess::saleTotalRingOf(*layer), 12);
    PrinceSimpleDetailPopup* detail = princedetailchecks::longPress(layer, 2002);
    ASSERT_NE(detail, nullptr);
    detail->invokeButtonEvent("btn_lock");
    // Closing is the moment the layer takes the lock in. The checks below run without a frame in
    // between, so the map, totals and labels have to be updated within this call and not later, as
    // they are after a tap.
    detail->invokeButtonEvent("btn_close");
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards, (std::map<std::int64_t, int>{{2001, 1}}));
    EXPECT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), 100);
    EXPECT_EQ(testsupport::TestAccess::saleTotalRingOf(*layer), 2);
    EXPECT_EQ(layer->getText("_selectedCountLabel[0]"), " 1");
    EXPECT_EQ(layer->getText("_saleTotalGoldLabel"), "100");
    // The lock request goes on after the popup is closed; the requests are counted once it has
    // been answered.
    waitIdle();
    EXPECT_EQ(count("card/detail/protect"), 1);
    layer->tapPrince(TUserCardDao::selectById(2002));
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2002), 0u) << "a locked prince cannot be chosen again";
    // The list's own copy took the lock: a redrawn row still shows it locked.
    layer->onClickedClearButton(nullptr, 32);
    PrinceBookItem* item = princedetailchecks::gridItem(layer, 2002);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTUserCard().protectionExists, 1);
    // The detail's own key handler is its close: a lock set there is taken in as well.
    ASSERT_TRUE(pumpUntil([&] { return princedetailchecks::detailPopup(layer) == nullptr; }, 3s));
    layer->tapPrince(TUserCardDao::selectById(2001));
    frames(2);
    ASSERT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), 100);
    detail = princedetailchecks::longPress(layer, 2001);
    ASSERT_NE(detail, nullptr);
    detail->invokeButtonEvent("btn_lock");
    // Calls the popup's own key handler, a separate way out from btn_close used above. Both have
    // to carry the lock back to the list.
    detail->keyBackClicked();
    EXPECT_TRUE(PrinceGoodbyLayer::s_goodbyeCards.empty());
    EXPECT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), 0);
    auto* clear = dynamic_cast<engine::ControlButton*>(layer->getObject("_clearButton"));
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isEnabled()) << "nothing is left to clear";
    waitIdle();
}

// A prince locked where its row was not redrawn (another screen, a row scrolled away) still
// never goes: the confirmation and the sale read the card table.
TEST_F(PrinceGoodbyLayerTest, APrinceLockedOutOfSightIsNeitherConfirmedNorSold) {
    server->setReply("card/sale/exec", R"({"status":0,"result":{"removeList":[],"afterGold":1130}})");
    ASSERT_NE(open(&parameter), nullptr);
    layer->tapPrince(TUserCardDao::selectById(2001));
    layer->tapPrince(TUserCardDao::selectById(2002));
    // The change goes to the card table alone and the layer is not told. The choice map still
    // holds 2001 when the farewell button is pressed.
    TUserCard locked = TUserCardDao::selectById(2001);
    locked.protectionExists = CARD_PROTECTION_LOCKED;
    TUserCardDao::updateEntity(locked);
    // Pressing the button checks the choices against the table before the popup is filled. 2001
    // drops out, so the popup gets one copy of 2002 and the total is 10 gold instead of 110.
    layer->onClickedGoodbyeButton(nullptr, 32);
    PrinceGoodbyePopup* popup = testsupport::TestAccess::goodbyePopupOf(*layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(testsupport::TestAccess::cardCountsOf(*popup), (std::map<std::int64_t, int>{{2002, 1}}));
    EXPECT_EQ(testsupport::TestAccess::saleTotalGoldOf(*layer), 10);
    // This lock arrives while the confirmation is already open, which is why the check made on
    // opening is not enough: sending has to read the table once more. With no choice left, no
    // request may go out.
    TUserCard alsoLocked = TUserCardDao::selectById(2002);
    alsoLocked.protectionExists = CARD_PROTECTION_LOCKED;
    TUserCardDao::updateEntity(alsoLocked);
    testsupport::TestAccess::sendSale(*layer);
    waitIdle();
    EXPECT_EQ(count("card/sale/exec"), 0) << "nothing left to part with";
    EXPECT_TRUE(PrinceGoodbyLayer::s_goodbyeCards.empty());
}

// Follows the sale through a refusal and then a success on the same layer. The parted masters join
// the merge queue only with a successful reply, since leaving the screen sends that queue on as a
// merge of princes the server must already have let go.
TEST_F(PrinceGoodbyLayerTest, AFailedSaleQueuesNothingAndASucceededOneQueuesItsMasters) {
    server->setReply("card/sale/exec", R"({"status":2,"errorCode":500,"result":{}})");
    ASSERT_NE(open(&parameter), nullptr);
    layer->tapPrince(TUserCardDao::selectById(2001));
    layer->tapPrince(TUserCardDao::selectById(2002));
    // Sends directly, without the confirmation popup. The layer marks itself as connecting until
    // the reply is in, and that mark is what turns the second call away and keeps the request
    // count at 1.
    testsupport::TestAccess::sendSale(*layer);
    EXPECT_TRUE(testsupport::TestAccess::saleConnectingOf(*layer));
    testsupport::TestAccess::sendSale(*layer); // a second confirmation meanwhile
    // Another request's failure while the farewell is out keeps the screen waiting for it.
    layer->eventConnectionError("mission/beginner-lesson/guideSeq", nullptr);
    EXPECT_TRUE(testsupport::TestAccess::saleConnectingOf(*layer));
    waitIdle();
    EXPECT_EQ(count("card/sale/exec"), 1);
    EXPECT_NE(lastBody().find(
                  R"("saleCardList":[{"count":"1","userCardId":"2001"},{"count":"1","userCardId":"2002"}])"),
              std::string::npos)
        << lastBody();
    // A refusal must clear the mark as well, otherwise the second attempt below could not be sent.
    EXPECT_FALSE(testsupport::TestAccess::saleConnectingOf(*layer));
    EXPECT_TRUE(CardMaterialLogic::goodbyeCardIds().empty());
    EXPECT_EQ(ringPopup(), nullptr);
    // The refusal may have opened a message popup; it is closed without more ado so that it does
    // not stand in the way of the next attempt.
    if (layer->getCurrentPopup()) layer->hidePopup(false);

    server->setReply("card/sale/exec", R"({"status":0,"result":{"removeList":[],"afterGold":1130}})");
    // The map is replaced by hand, so updateView has to be called for the screen to take the new
    // choices in before the sale is sent.
    PrinceGoodbyLayer::s_goodbyeCards = {{2001, 1}, {2002, 1}};
    layer->updateView();
    testsupport::TestAccess::sendSale(*layer);
    waitIdle();
    // The queue holds master ids, not ids of held cards: 2001 stands for master 10001 and 2002 for
    // 90001. The merge request at the end must carry the same pair.
    EXPECT_EQ(CardMaterialLogic::goodbyeCardIds(), (Ids{10001, 90001}));
    // The list, the member count and the counter follow the reply.
    frames(2);
    EXPECT_EQ(layer->getListedCount(), 1);
    EXPECT_EQ(layer->getText("_memberCountLabel"), "1/150");
    EXPECT_EQ(layer->getText("_selectedCountLabel[0]"), " 0");
    ASSERT_NE(ringPopup(), nullptr) << "five rings granted";
    { // The texts beside the number keep their distance to it: each moves by half its change.
        // A second, untouched copy of the layout gives the original positions and widths to
        // measure the shown popup against. It is never added to the scene.
        auto* plain = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/prince/PrinceGoodbyeRingPopup"));
        ASSERT_NE(plain, nullptr);
        auto* shown = static_cast<PartsBase*>(ringPopup());
        const float grown = shown->getObject("txt_num")->getContentSize().width -
                            plain->getObject("txt_num")->getContentSize().width;
        // Guards the two checks that follow: with no change in width they would pass even if the
        // texts had not been moved at all.
        EXPECT_NE(grown, 0.f);
        // The number grows from its middle, so half the growth goes to each side. A number 10
        // units wider pushes the left text 5 to the left and the right text 5 to the right.
        EXPECT_FLOAT_EQ(shown->getObject("txt_left")->getPositionX(),
                        plain->getObject("txt_left")->getPositionX() - grown / 2);
        EXPECT_FLOAT_EQ(shown->getObject("txt_right")->getPositionX(),
                        plain->getObject("txt_right")->getPositionX() + grown / 2);
    }
    // Its button plays its end, then it goes.
    static_cast<PartsBase*>(ringPopup())->btnEvent(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return ringPopup() == nullptr; }, 3s));
    // A later reply on the screen shows no rings again.
    layer->eventConnectionEnd("mission/beginner-lesson/guideSeq", nullptr);
    EXPECT_EQ(ringPopup(), nullptr);

    // Leaving merges the parted masters.
    server->setReply("card/material/merge", R"({"status":0,"result":{"updateList":[],"deleteList":[]}})");
    // Leaving is what sends the queued masters to be merged, in one request.
    layer->pressedBack(nullptr);
    waitIdle();
    EXPECT_EQ(count("card/material/merge"), 1);
    EXPECT_NE(lastBody().find(R"("cardIds":["10001","90001"])"), std::string::npos) << lastBody();
}

// The back key finds the rings popup wherever it lies in the scene, and closes it instead of
// leaving the screen.
TEST_F(PrinceGoodbyLayerTest, TheBackKeyClosesARingsPopupAnywhereInTheScene) {
    ASSERT_NE(open(&parameter), nullptr);
    // Puts the popup one level below the scene, where ringPopup() would not see it. The back key
    // must therefore search deeper than the direct children.
    engine::Node* holder = addToScene(engine::Node::create());
    auto* ring = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/prince/PrinceGoodbyeRingPopup"));
    ASSERT_NE(ring, nullptr);
    // The name is what the search goes by; the sale itself gives its popup the same one.
    ring->setName("PrinceGoodbyeRingPopup");
    bool pressed = false;
    // Takes the place of the popup's usual ending: it notes the press and hides the popup at once,
    // so the test sees that the back key acts through the button's callback.
    ring->setCallbackOnClickBtn([&](PartsBase* shown, engine::Ref*, unsigned int) {
        pressed = true;
        shown->setVisible(false);
    });
    holder->addChild(ring);
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(layer->getIsMovePage());
    // A scene change would need some frames to reach the manager, so the list is read only after
    // giving one the time to appear.
    frames(30);
    EXPECT_TRUE(manager->types.empty()) << "the screen was left";
}

// First checks the list building on its own, then the popup's way through opening, cancelling and
// confirming. Of the three chosen princes, 2001 has rarity 3 and is listed, 2002 has rarity 1 and
// is not, and 2004 has rarity 4 but belongs to the gold race, so the option decides.
TEST_F(PrinceGoodbyLayerTest, TheConfirmationListsRarePrincesByOptionAndSendsTheSaleOnce) {
    master(90002, 0, 4, 0); // a rare gold race
    owned(2004, 90002, 2, 10);
    const std::map<std::int64_t, int> chosen{{2001, 1}, {2002, 2}, {2004, 2}};
    struct Case {
        bool showGoldRace;
        Ids listed;
        int goldRaceCopies;
        bool leftOut;
    };
    for (const Case& c : {Case{true, {2001, 2004}, 2, false}, Case{false, {2001}, 0, true}}) {
        SCOPED_TRACE(c.showGoldRace);
        // Starts as the opposite of the expected answer, so the function has to write the flag in
        // both cases; one that left it alone would fail.
        bool leftOut = !c.leftOut;
        Ids listed;
        int copies = 0;
        for (const TUserCard& card : princegoodbye::confirmationList(chosen, c.showGoldRace, leftOut)) {
            listed.push_back(card.userCardId);
            if (card.userCardId == 2004) copies = card.cardCount;
        }
        EXPECT_EQ(listed, c.listed) << "rarity 1 never listed";
        EXPECT_EQ(copies, c.goldRaceCopies) << "the copies chosen, not held";
        EXPECT_EQ(leftOut, c.leftOut);
    }

    server->setReply("card/sale/exec", R"({"status":0,"result":{"removeList":[],"afterGold":1130}})");
    ASSERT_NE(open(&parameter), nullptr);
    layer->tapPrince(TUserCardDao::selectById(2001));
    // Two presses in a row must open one popup only. If a second lay beneath, one back key would
    // not be enough to leave the layer without a confirmation.
    layer->onClickedGoodbyeButton(nullptr, 32);
    layer->onClickedGoodbyeButton(nullptr, 32);
    PrinceGoodbyePopup* popup = testsupport::TestAccess::goodbyePopupOf(*layer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(testsupport::TestAccess::cardCountsOf(*popup), (std::map<std::int64_t, int>{{2001, 1}}));
    // The back key cancels it: nothing sent, the choice kept.
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_EQ(testsupport::TestAccess::goodbyePopupOf(*layer), nullptr);
    EXPECT_EQ(count("card/sale/exec"), 0);
    EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.size(), 1u);

    // Confirming has to work after a cancel, with the kept choice and without tapping the prince
    // again.
    layer->onClickedGoodbyeButton(nullptr, 32);
    popup = testsupport::TestAccess::goodbyePopupOf(*layer);
    ASSERT_NE(popup, nullptr);
    popup->onClickedOkButton(nullptr, 32);
    popup->onClickedOkButton(nullptr, 32); // a double tap sends once
    waitIdle();
    EXPECT_EQ(count("card/sale/exec"), 1);
    frames(30);
    EXPECT_EQ(testsupport::TestAccess::goodbyePopupOf(*layer), nullptr);
    EXPECT_EQ(CardMaterialLogic::goodbyeCardIds(), (Ids{10001}));
    // The option belongs to a singleton that outlives the test, so it is set to showing the gold
    // race before the next test reads it.
    PelmoraOptionManager::getInstance()->setShowGoldRace(true, false);
}

TEST_F(PrinceGoodbyLayerTest, TheSortPopupFiltersTheListAndKeepsItWhenNothingWouldShow) {
    // Holds the two button images the sort button's filter look is loaded from. They have to be
    // found on the search path before the layer needs them.
    testsupport::TempDir art{"goodbye-sort-art"};
    // The fixture picture is looked up from the source directory named in the environment, or from
    // the current directory when that is not set.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/jigsaw/board-2x2-piece0.png",
                     std::ios::binary);
    // Reads the whole file into a string. The extra parentheses around the first iterator keep the
    // line from being parsed as a function declaration.
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same small picture serves under both names; the test compares sprites by pointer, so
    // what they show does not matter.
    for (const char* name : {"images/ui/btn_00253.png", "images/ui/btn_00254.png"})
        art.write(name, png);
    engine::FileUtils::getInstance()->addSearchPath(art.path() + "/", true);
    ASSERT_NE(open(&parameter), nullptr);
    ASSERT_EQ(layer->getListedCount(), 3);
    // Sends the touch event through the control itself, so the handlers wired to it run as they
    // would for a finger. A missing button fails the test but ends only this lambda, not the test
    // body.
    auto press = [](PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    };
    // The back key closes the popup and applies nothing.
    layer->onClickedSortButton(nullptr, 32);
    ASSERT_NE(testsupport::TestAccess::sortPopupOf(*layer), nullptr);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(testsupport::TestAccess::sortPopupOf(*layer), nullptr);
    EXPECT_EQ(layer->getListedCount(), 3);

    // The filter's look is the sort button's normal and highlighted background only.
    auto* sortButton = dynamic_cast<engine::ControlButton*>(layer->getObject("_sortButton"));
    ASSERT_NE(sortButton, nullptr);
    using State = engine::Control::State;
    // Both sprites are remembered before any filter is set, to be compared by pointer at the end:
    // the normal one must have been replaced, the disabled one must not.
    engine::Scale9Sprite* const disabled = sortButton->getBackgroundSpriteForState(State::DISABLED);
    engine::Scale9Sprite* const normal = sortButton->getBackgroundSpriteForState(State::NORMAL);
    // Rarity 1 leaves prince 2002 alone in the list. Nobody has rarity 7, so that filter is turned
    // down with a message and the list stays at the one prince shown before.
    struct Case {
        const char* filter;
        int listed;
        bool message;
    } cases[] = {{"_btnRare1", 1, false}, {"_btnRare7", 1, true}}; // the second would show nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        layer->onClickedSortButton(nullptr, 32);
        PrinceSortPopup* popup = testsupport::TestAccess::sortPopupOf(*layer);
        ASSERT_NE(popup, nullptr);
        // The popup reopens with the rarity 1 filter still on. It is switched off first, since the
        // two together would still match prince 2002 and the empty result would never come up. The
        // std::string makes this a comparison of text, not of pointers.
        if (c.filter == std::string("_btnRare7"))
            press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), "_btnRare1"); // off again
        press(testsupport::findOfClass<PrinceSortPopupFilterCellNode>(popup), c.filter);
        press(popup, "_okButton");
        frames(2);
        EXPECT_EQ(testsupport::TestAccess::sortPopupOf(*layer), nullptr);
        EXPECT_EQ(layer->getListedCount(), c.listed);
        EXPECT_EQ(layer->getCurrentPopup() != nullptr && layer->getCurrentPopup()->isOpen(), c.message);
    }
    EXPECT_NE(sortButton->getBackgroundSpriteForState(State::NORMAL), normal);
    EXPECT_NE(sortButton->getBackgroundSpriteForState(State::HIGH_LIGHTED), nullptr);
    // The disabled look is the layout's own, or the normal one where the layout sets none.
    EXPECT_EQ(sortButton->getBackgroundSpriteForState(State::DISABLED),
              disabled == normal ? sortButton->getBackgroundSpriteForState(State::NORMAL) : disabled);
    // The sort settings are static and also saved, so they would go on filtering the lists of
    // later tests unless the defaults are written back.
    PrinceGoodbyLayer::g_configSort.overwriteAndSave(PrinceGoodbyLayer::s_defaultConfigSort);
}

// Labels and buttons of another kind in the layout are reported and left empty.
TEST_F(PrinceGoodbyLayerTest, MembersOfAnotherKindAreReported) {
    ErrorLines errors;
    // The rows marked as kept pass a node of a fitting class and must be stored without a report;
    // the others must give exactly one error line and leave nothing under that name. The indexed
    // label checks that array members follow the same rule.
    struct Case {
        const char* name;
        engine::Node* node;
        bool kept;
    } cases[] = {
        {"_sortLabel", engine::Sprite::create(), false},
        {"_selectedCountLabel[2]", engine::Node::create(), false},
        {"_goodbyeButton", engine::Node::create(), false},
        {"_sortButton", engine::ControlButton::create(), true},
        {"node_scroll", engine::Node::create(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by a RefPtr because the layer is never added to a scene, so nothing else would keep
        // it alive through the checks.
        engine::RefPtr<PrinceGoodbyLayer> owner(engine::createAutoreleased<PrinceGoodbyLayer>());
        // Emptied after the layer is made, so that only what the assignment itself reports is
        // counted.
        errors.lines.clear();
        // The call answers true even for a refused node: the name counts as handled. Whether the
        // node was taken shows only through getObject.
        EXPECT_TRUE(owner->onAssignCCBMemberVariable(owner.get(), c.name, c.node));
        EXPECT_EQ(owner->getObject(c.name) != nullptr, c.kept);
        ASSERT_EQ(errors.lines.size(), c.kept ? 0u : 1u);
        if (!c.kept) {
            EXPECT_TRUE(
                ErrorLines::isMemberReport(errors.lines[0], "Classes/pelmora/Scene/prince/PrinceGoodbyLayer"))
                << errors.lines[0];
        }
    }
}

// OK with nothing changed still rebuilds the list from the card table.
TEST_F(PrinceGoodbyLayerTest, AnUnchangedSortOkRebuildsTheListFromTheTable) {
    ASSERT_NE(open(&parameter), nullptr);
    ASSERT_EQ(layer->getListedCount(), 3);
    owned(2004, 10001, 1, 100); // arrived since the list was built
    // A write to the card table alone leaves the list as it was. This makes the 4 at the end the
    // work of the OK button.
    EXPECT_EQ(layer->getListedCount(), 3);
    layer->onClickedSortButton(nullptr, 32);
    PrinceSortPopup* popup = testsupport::TestAccess::sortPopupOf(*layer);
    ASSERT_NE(popup, nullptr);
    auto* ok = dynamic_cast<engine::ControlButton*>(popup->getObject("_okButton"));
    ASSERT_NE(ok, nullptr);
    ok->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    frames(2);
    EXPECT_EQ(testsupport::TestAccess::sortPopupOf(*layer), nullptr);
    EXPECT_EQ(layer->getListedCount(), 4);
}

// --- beginner lesson 8 ---

class PrinceGoodbyLessonTest : public PrinceGoodbyLayerTest {
protected:
    // The base setup runs first because it empties the tables. The config then names master 90001
    // as the lesson's gold prince, which makes card 2002 the one the lesson points at, and the
    // guideSeq reply lets finished steps be recorded.
    void SetUp() override {
        PrinceGoodbyLayerTest::SetUp();
        ConfigBeginnerLessonFixedId::getInstance()->fromJSON(std::string(R"({"cardId":{"gold":"90001"}})"));
        server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    }
    // The base teardown comes first since it removes the layer, which uses the lesson repository;
    // only then are the repository and the config destroyed.
    void TearDown() override {
        PrinceGoodbyLayerTest::TearDown();
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
        ConfigBeginnerLessonFixedId::destroyInstance();
    }
    // Sets up a running lesson with one step per kind, numbered from 1 in the order given: 1 is a
    // message, 2 an arrow, 3 a reward. An itemGrantStatus of 0 means the reward is still to be
    // asked for, 1 that it was granted before. Call it before open, which starts the lesson.
    static void lesson(const std::vector<int>& kinds, int itemGrantStatus = 1) {
        int seq = 0;
        for (int kind : kinds) {
            MBeginnerLessonGuide row;
            row.beginnerLessonId = PrinceGoodbyLayer::kLessonId;
            row.seq = ++seq;
            row.sceneId = PrinceGoodbyLayer::kLessonSceneName;
            row.guideType = kind;
            // Only a message step needs a parameter: 7001 is the text unit, and the storyText
            // reply has to carry the same id for its lines to be found.
            row.guideParam = kind == 1 ? 7001 : 0;
            MBeginnerLessonGuideDao::updateEntity(row);
        }
        BeginnerLessonInfoRepository* repository = BeginnerLessonInfoRepository::getInstance();
        testsupport::TestAccess::setLesson(*repository, PrinceGoodbyLayer::kLessonId, 0);
        // Loads the steps from the guide table, so the rows above must be written and the lesson
        // chosen before this call.
        repository->updateGuideInfo();
        repository->setNowGuidingFlg(true);
        repository->setItemGrantStatus(itemGrantStatus);
    }
    // Gives null while no guide is on the layer. It reads through the layer pointer, so it can be
    // called only after open, and the tests ask again after a step instead of keeping the result.
    TutorialMessageParts* guide() const {
        return dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(101));
    }
    // Counts from the start of the test. Tests that loop over cases take the number before opening
    // and compare against that.
    int sent(const std::string& path) { return count(path); }
};

TEST_F(PrinceGoodbyLessonTest, TheArrowPointsAtTheLessonsPrinceThenAtTheFarewellButton) {
    // Two arrow steps in a row. Each is recorded as soon as its arrow is up, which is why one
    // request is counted before the tap and two after it.
    lesson({2, 2});
    ASSERT_NE(open(&parameter), nullptr);
    waitIdle();
    ASSERT_NE(guide(), nullptr) << "the lesson's prince leads the list";
    ASSERT_NE(guide()->getGuideArrow(0), nullptr);
    EXPECT_EQ(guide()->getGuideArrow(0)->getRotation(), 180);
    ASSERT_EQ(guide()->getTouchEnableAreas().size(), 1u);
    EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 1);
    // Tapping the prince the arrow points at finishes the first step and moves the guide to the
    // second, whose arrow is turned from 180 to 0.
    layer->tapPrince(TUserCardDao::selectById(2002));
    waitIdle();
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getGuideArrow(0)->getRotation(), 0) << "now the farewell button";
    EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 2);
}

TEST_F(PrinceGoodbyLessonTest, WithoutTheLessonsPrinceFirstNoArrowAndTheListStaysFree) {
    // Names a master that none of the held cards belongs to, so the list cannot begin with the
    // lesson's prince. The step then shows nothing and records nothing, and the list must stay
    // open to taps.
    ConfigBeginnerLessonFixedId::getInstance()->fromJSON(std::string(R"({"cardId":{"gold":"55555"}})"));
    lesson({2});
    ASSERT_NE(open(&parameter), nullptr);
    waitIdle();
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 0);
    EXPECT_TRUE(testsupport::TestAccess::lessonTextIdleOf(*layer));
}

// The prince the list shows first: the item highest up, then furthest left.
PrinceBookItem* firstListed(engine::Node* root) {
    // Null until the first item is found; the position beside it has a meaning only from then on.
    PrinceBookItem* best = nullptr;
    engine::Vec2 bestAt;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        // Returns before the children are visited, so items inside a hidden node are left out as
        // well.
        if (!node->isVisible()) return;
        // The position is relative to the parent and is converted through it, so an item without a
        // parent cannot be placed and is skipped.
        if (auto* item = dynamic_cast<PrinceBookItem*>(node); item && item->getParent()) {
            const engine::Vec2 at = item->getParent()->convertToWorldSpace(item->getPosition());
            // Items of one row may differ by a fraction in height after conversion. Heights within
            // 1 unit count as the same row and the smaller x wins; an exact comparison could pick
            // an item further right that lies a hair higher.
            if (!best || at.y > bestAt.y + 1 || (std::abs(at.y - bestAt.y) <= 1 && at.x < bestAt.x)) {
                best = item;
                bestAt = at;
            }
        }
        for (engine::Node* child : node->getChildren())
            walk(child);
    };
    walk(root);
    return best;
}

// The reward closed, the granted prince leads the list: a first copy adds a row and raises
// the member count, a copy that joined a stack takes the place of the first row.
TEST_F(PrinceGoodbyLessonTest, TheGrantedPrinceLeadsTheListOnceTheRewardPopupCloses) {
    // Card 2010 is new, so the list grows from 3 to 4 and the label to "4/150". Card 2002 is
    // already held with 3 copies and comes back with 4, so the number of rows and members stays at
    // 3.
    struct Case {
        const char* what;
        std::int64_t userCardId;
        int copies;
        int listed;
        const char* members;
    } cases[] = {
        {"a first copy", 2010, 1, 4, "4/150"},
        {"a copy joining a stack", 2002, 4, 3, "3/150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The granted card appears twice in the reply, in the update list and in the card object,
        // and is built once here so the two cannot differ.
        const std::string card = R"({"userCardId":)" + std::to_string(c.userCardId) +
                                 R"(,"accountId":100001,"cardId":90001,"cardCount":)" +
                                 std::to_string(c.copies) + R"(,"saleGold":10})";
        server->setReply(
            "mission/beginner-lesson/getDistributeItem",
            R"({"status":0,"result":{"itemDtoList":[{"objectType":1,"count":1,"mCard":{"cardId":90001},)"
            R"("updateList":[)" +
                card + R"(],"cardGameObject":{"tUserCard":)" + card + "}}]}}");
        // Clears what the previous case left: its guide rows, and the repository with its
        // progress, so lesson() starts again from the first step.
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
        lesson({3}, 0);
        const int asked = sent("mission/beginner-lesson/getDistributeItem");
        ASSERT_NE(open(&parameter), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName("beginnerDistribution") != nullptr; }, 5s));
        // With the reward popup still open, the list shows the three princes it was built with.
        // The new one joins only on closing.
        EXPECT_EQ(layer->getListedCount(), 3);
        layer->keyBackClicked(nullptr); // closes the reward popup
        ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::lessonTextIdleOf(*layer); }, 5s));
        frames(2);
        EXPECT_EQ(layer->getListedCount(), c.listed);
        PrinceBookItem* first = firstListed(layer);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getTUserCard().userCardId, c.userCardId);
        EXPECT_EQ(first->getTUserCard().cardCount, c.copies);
        auto* members = dynamic_cast<engine::Label*>(layer->getObject("_memberCountLabel"));
        ASSERT_NE(members, nullptr);
        EXPECT_EQ(members->getString(), c.members);
        EXPECT_EQ(sent("mission/beginner-lesson/getDistributeItem"), asked + 1);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
        // Brings the card table back to the three princes: a newly granted card is deleted and the
        // stack is set to three copies again, so the next case starts from the same counts.
        if (c.userCardId != 2002) TUserCardDao::deleteEntity(TUserCardDao::selectById(c.userCardId));
        owned(2002, 90001, 3, 10);
    }
}

// A message step is recorded before the reward that follows is asked for: both go through the
// screen's one lesson request, and the record's answer must not be taken for the reward's.
TEST_F(PrinceGoodbyLessonTest, TheRewardAfterAMessageIsAskedForOnceTheMessageIsRecorded) {
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":7001,"seqNo":1,"textString":"hi"}]}})");
    const std::string card =
        R"({"userCardId":2010,"accountId":100001,"cardId":90001,"cardCount":1,"saleGold":10})";
    server->setReply(
        "mission/beginner-lesson/getDistributeItem",
        R"({"status":0,"result":{"itemDtoList":[{"objectType":1,"count":1,"mCard":{"cardId":90001},)"
        R"("updateList":[)" +
            card + R"(],"cardGameObject":{"tUserCard":)" + card + "}}]}}");
    // Holds back the answer to the message's record for 300 ms. A layer that did not wait for it
    // would ask for the reward inside that gap, and the order would go wrong in plain view.
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    server->setFault("mission/beginner-lesson/guideSeq", slow);
    // Gathers the layer's own warnings from here on; a lesson that runs in the right order must
    // not log one.
    const LogLines warnings("PrinceGoodbyLayer", engine::LogLevel::Warn);
    lesson({1, 3}, 0);
    ASSERT_NE(open(&parameter), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return guide() && !guide()->getMessageList().empty(); }, 5s));
    // A message may need more than one push to finish. The loop stops as soon as the record is
    // sent, so it does not press on into the next step, and gives up after four tries.
    for (int i = 0; i < 4 && sent("mission/beginner-lesson/guideSeq") == 0; ++i) {
        guide()->advanceMessage();
        frames(2);
    }
    ASSERT_TRUE(pumpUntil([&] { return layer->getChildByName("beginnerDistribution") != nullptr; }, 5s));
    waitIdle();
    EXPECT_EQ(sent("mission/beginner-lesson/guideSeq"), 1);
    EXPECT_EQ(sent("mission/beginner-lesson/getDistributeItem"), 1);
    // The first line is looked up only when the check fails, as the text after the macro is not
    // evaluated otherwise; on an empty list there would be no first line to take.
    EXPECT_TRUE(warnings.lines().empty()) << warnings.lines().front();
    server->clearFault("mission/beginner-lesson/guideSeq");
}

// A reward already granted opens the received popup without asking again; closed, the
// list takes taps.
TEST_F(PrinceGoodbyLessonTest, AGrantedRewardOpensTheReceivedPopupWithoutARequest) {
    lesson({3}, 1);
    ASSERT_NE(open(&parameter), nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return layer->getChildByName("beginnerDistributionReceived") != nullptr; }, 5s));
    waitIdle();
    EXPECT_EQ(sent("mission/beginner-lesson/getDistributeItem"), 0);
    // The popup being open is what holds the list closed here, even though nothing was requested.
    EXPECT_FALSE(testsupport::TestAccess::lessonTextIdleOf(*layer));
    layer->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return testsupport::TestAccess::lessonTextIdleOf(*layer); }, 5s));
    EXPECT_EQ(sent("mission/beginner-lesson/getDistributeItem"), 0);
}

// A lost reward or a message unit without lines gives the list back at once; a reward reply
// without entries opens nothing and leaves the list ignoring taps for the rest of the visit.
TEST_F(PrinceGoodbyLessonTest, OnlyARewardWithoutEntriesKeepsTheListClosed) {
    // Each case names the request it answers, the lesson step that triggers it and whether the
    // list takes taps afterwards. Only the case whose request succeeds but brings no entries is
    // expected to stay closed.
    struct Case {
        const char* what;
        const char* path;
        const char* reply;
        std::vector<int> kinds;
        int grant;
        bool takesTaps;
    } cases[] = {
        {"a reward reply without entries",
         "mission/beginner-lesson/getDistributeItem",
         R"({"status":0,"result":{}})",
         {3},
         0,
         false},
        {"a lost reward",
         "mission/beginner-lesson/getDistributeItem",
         R"({"status":2,"result":{}})",
         {3},
         0,
         true},
        {"a message unit without lines",
         "load/data/storyText",
         R"({"status":0,"result":{"storyTextList":[]}})",
         {1},
         1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->setReply(c.path, c.reply);
        MBeginnerLessonGuideDao::getInstance()->resetEntities(nullptr, false, false);
        BeginnerLessonInfoRepository::destroyInstance();
        lesson(c.kinds, c.grant);
        const int asked = sent(c.path);
        ASSERT_NE(open(&parameter), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return sent(c.path) == asked + 1; }, 5s));
        // The count above rises when the server receives the request. The layer acts on the reply,
        // so that has to arrive before its state is read.
        waitIdle();
        frames(2);
        EXPECT_EQ(testsupport::TestAccess::lessonTextIdleOf(*layer), c.takesTaps);
        EXPECT_EQ(layer->getChildByName("beginnerDistribution"), nullptr);
        layer->tapPrince(TUserCardDao::selectById(2002));
        EXPECT_EQ(PrinceGoodbyLayer::s_goodbyeCards.count(2002), c.takesTaps ? 1u : 0u);
        // A failed request may have left a message popup open; it is closed before the layer is
        // taken out of the scene.
        if (layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen()) layer->hidePopup(false);
        layer->removeFromParent();
        layer = nullptr;
        // In the cases that take taps, 2002 was chosen and the static map would carry it into the
        // next case, where a count of 0 may be expected.
        PrinceGoodbyLayer::s_goodbyeCards.clear();
        frames(2);
    }
}

} // namespace
