// The prince item screen: which princes' items are listed, the default order by count with
// ties by reading, the held-only filter, and the placeholder of an item out of its dates.
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceItemLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/hideout/HideoutScreens.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Five princes are written to the tables, the item screen is opened, and the ids in its shown list
// are compared with the expected order. The search parameter is static and shared by all instances
// of the screen: a test changes it and then either opens the screen or calls updateDataList() to
// have it applied. Two tests leave the list aside and work on the cell class, for an item's dates
// and for taps.
class HideoutPrinceItemLayerTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        // The search parameter outlives the layer, so it is put back to its defaults here and
        // again in TearDown; otherwise one test's sort would decide the next test's list.
        HideoutPrinceItemLayer::searchParameter() = HideoutPrinceItemSearchParameter();
        TAccountHideout hideout;
        hideout.accountId = PlatformUtils::getAccountId<long long>();
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        // c001 lives in the hideout; c005's item has no row.
        prince("c001", "a", 501, 4, true);
        // c002 and c004 share the count 2 so that the tie rule is exercised, and c003 holds none
        // so that the held-only filter has something to drop. c005 has the highest count, 9, and
        // would lead the default list if its missing item row did not keep it out.
        prince("c002", "r", 502, 2, true);
        prince("c003", "k", 503, 0, true);
        prince("c004", "m", 504, 2, true);
        prince("c005", "s", 505, 9, false);
    }
    // The layer goes first, while the fixture it was opened in is still up.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        HideoutPrinceItemLayer::searchParameter() = HideoutPrinceItemSearchParameter();
        RecordedScreenTest::TearDown();
    }
    // Writes the rows that make up one prince: character, hideout prince, the account's item count
    // and, if asked, the item. Calling it again with the same id replaces them, which is how a
    // test changes a count.
    static void prince(const char* id, const char* kana, std::int64_t itemId, int count, bool itemRow) {
        MCharacter character;
        character.characterId = id;
        character.characterName = std::string("name-") + id;
        character.kanaName = kana;
        character.cardId = itemId + 1000;
        MCharacterDao::updateEntity(character);
        MHideoutPrince row;
        row.characterId = id;
        row.itemId = itemId;
        MHideoutPrinceDao::updateEntity(row);
        TAccountHideoutPrince account;
        account.accountId = PlatformUtils::getAccountId<long long>();
        account.characterId = id;
        account.hideoutItemNum = count;
        TAccountHideoutPrinceDao::updateEntity(account);
        // Without this row the prince still has a character and a count, so the missing item is
        // the single reason for leaving him out.
        if (itemRow) {
            MItem item;
            item.itemId = itemId;
            MItemDao::updateEntity(item);
        }
    }
    // Null when the layer cannot be built. The search parameter has to be set before this call if
    // the first list is to follow it.
    HideoutPrinceItemLayer* open() {
        layer = HideoutPrinceItemLayer::createFromCcb();
        if (!layer) return nullptr;
        addToScene(layer);
        frames(3);
        return layer;
    }
    // Reads the ids in list order, so a comparison checks membership and order at once. The layer
    // must be open.
    std::vector<std::string> shown() const {
        std::vector<std::string> ids;
        for (const auto& e : layer->shownList)
            ids.push_back(e->characterId);
        return ids;
    }

    HideoutPrinceItemLayer* layer = nullptr;
};

struct ItemOrderCase {
    const char* name;
    int sort;
    bool ascending;
    bool hasOnly;
    std::vector<std::string> expected;
};

// For the default order c004 and c002 both hold 2 and "m" comes before "r", so c004 leads and c003
// with 0 is last. Ascending moves c003 to the front but leaves the tied pair as it was: the
// direction turns the count and not the reading.
TEST_F(HideoutPrinceItemLayerTest, ListedItemsFollowTheFilterAndSort) {
    // Counts: c002 2 (r), c003 0 (k), c004 2 (m); c001 is current, c005 has no item row.
    const std::vector<ItemOrderCase> cases = {
        {"default: count descending, ties by reading", 1, false, false, {"c004", "c002", "c003"}},
        {"count ascending, ties by reading", 1, true, false, {"c003", "c004", "c002"}},
        {"reading ascending", 0, true, false, {"c003", "c004", "c002"}},
        {"held only", 1, false, true, {"c004", "c002"}},
        {"unknown sort keeps the table order", 5, true, false, {"c002", "c003", "c004"}},
    };
    ASSERT_NE(open(), nullptr);
    // Checked before any parameter is set, so this proves that the defaults are sort 1,
    // descending, with unheld items included.
    EXPECT_EQ(shown(), cases.front().expected);
    for (const ItemOrderCase& test : cases) {
        SCOPED_TRACE(test.name);
        HideoutPrinceItemLayer::searchParameter().sort = test.sort;
        HideoutPrinceItemLayer::searchParameter().orderState = test.ascending;
        HideoutPrinceItemLayer::searchParameter().hasOnly = test.hasOnly;
        // Changing the shared parameter does not rebuild the list by itself; this call reads it
        // again.
        layer->updateDataList();
        EXPECT_EQ(shown(), test.expected);
    }
}

TEST_F(HideoutPrinceItemLayerTest, HeldOnlyWithNothingHeldShowsTheEmptyLabel) {
    // c003 already holds none, so after these two rewrites no listed prince has an item left.
    prince("c002", "r", 502, 0, true);
    prince("c004", "m", 504, 0, true);
    // Set before opening, so the very first list is the filtered one.
    HideoutPrinceItemLayer::searchParameter().hasOnly = true;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(layer->shownList.empty());
    engine::Node* empty = layer->getObject("_emptyLabel");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
}

struct ValidityCase {
    const char* start;
    const char* end;
    bool valid;
};

// The far dates keep the cases stable: 2000 to 2099 spans the present, 2000 to 2001 is over, and
// 2098 to 2099 has not begun.
TEST_F(HideoutPrinceItemLayerTest, AnItemOutsideItsDatesIsNotValidNow) {
    const std::vector<ValidityCase> cases = {
        {"", "", true},
        {"2000-01-01 00:00:00", "", true},
        {"2000-01-01 00:00:00", "2099-01-01 00:00:00", true},
        {"2000-01-01 00:00:00", "2001-01-01 00:00:00", false},
        {"2098-01-01 00:00:00", "2099-01-01 00:00:00", false},
    };
    for (const ValidityCase& test : cases) {
        SCOPED_TRACE(std::string(test.start) + " / " + test.end);
        // The stored row is read, given new dates and written back, so each case overwrites the
        // dates of the one before.
        MItem item = MItemDao::selectById(502);
        item.validStartDate = test.start;
        item.validEndDate = test.end;
        MItemDao::updateEntity(item);
        EXPECT_EQ(HideoutPrinceItemTableViewItem::isItemValidNow(502), test.valid);
    }
    // Item 505 has no row at all, and a missing item counts as not valid.
    EXPECT_FALSE(HideoutPrinceItemTableViewItem::isItemValidNow(505));
}

// A cell emptied of its entry hands no tap on for the item it showed before.
TEST_F(HideoutPrinceItemLayerTest, ACellGivenNoEntryTakesNoTap) {
    // The screen is opened here for its entries; the cell under test is a separate one, added to
    // the scene beside it.
    ASSERT_NE(open(), nullptr);
    int taps = 0;
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->onTap = [&](ThumbnailViewItem*, int, int) { ++taps; };
    HideoutPrinceItemTableViewItem* cell = HideoutPrinceItemTableViewItem::createFromCcb(delegate);
    ASSERT_NE(cell, nullptr);
    addToScene(cell);
    ASSERT_FALSE(layer->shownList.empty());
    cell->setData(layer->shownList.front());
    ASSERT_NE(cell->getTouchButton(), nullptr);
    cell->btnEvent(cell->getTouchButton());
    // The tap is looked for after two frames, since it need not arrive within the button call.
    frames(2);
    EXPECT_EQ(taps, 1);
    cell->setData(nullptr);
    EXPECT_EQ(cell->getData(), nullptr);
    // The button is still there after the entry is gone, so the cell itself has to hold the tap
    // back; the count stays at 1.
    cell->btnEvent(cell->getTouchButton());
    frames(2);
    EXPECT_EQ(taps, 1);
    // The tap handler refers to a local counter, so the cell leaves the scene before that counter
    // goes out of scope.
    cell->removeFromParent();
}

TEST_F(HideoutPrinceItemLayerTest, TheSceneFactoryBuildsTheScreen) {
    // Registration comes before the build, and is undone at the end because it belongs to the
    // factory class and not to this fixture.
    registerHideoutScreens();
    engine::Layer* built = PelmoraSceneFactory::build(*manager, SCENE_HIDEOUT_PRINCE_ITEM, nullptr);
    EXPECT_NE(dynamic_cast<HideoutPrinceItemLayer*>(built), nullptr);
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
}

} // namespace
