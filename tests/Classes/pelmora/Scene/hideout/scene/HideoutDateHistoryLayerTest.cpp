// The date history: which spots and times of day become entries for which prince, nine to a
// page, the cells' counts and frames, and the taps that open a memory and replay its story.
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateHistoryLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/hideout/HideoutScreens.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutDateHistoryParts.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateHistoryDetailPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/MDatePresentDao.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/TAccountDatePresent.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using HistoryTestBase = screenrecord::RecordedScreenTest<ScenarioSecondLayerParameter>;
using namespace std::chrono_literals;
using Entry = std::pair<std::int64_t, int>; // spot, time of day

// The spans built from these assume a clock between 2001 and 2099: kOpen to kFuture is running,
// kOpen to kPast has ended, and kFuture to kFuture has not begun.
constexpr const char* kPast = "2001-01-01 00:00:00";
constexpr const char* kOpen = "2000-01-01 00:00:00";
constexpr const char* kFuture = "2099-01-01 00:00:00";

// The tests write their prince, spot, present and memory rows first and call open() last, then
// read the layer's own members and named nodes. The pointer kept here is raw, so a test that
// removes the layer itself must clear it or open another one before TearDown runs.
class HideoutDateHistoryLayerTest : public HistoryTestBase {
protected:
    void SetUp() override {
        HistoryTestBase::SetUp();
        // The chosen tab is a static that outlives the layer. Without this reset, and the one in
        // TearDown, a test that ends on the special tab would decide which entries the next one
        // sees.
        HideoutDateHistoryLayer::selectedTabIsSpecial = false;
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        // A prince free at any time is the default, so a spot's own condition alone decides its
        // times of day. Tests that need another prince write this row again before open().
        prince(DateConditionType::ANY);
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        HideoutDateHistoryLayer::selectedTabIsSpecial = false;
        HistoryTestBase::TearDown();
    }
    static void prince(DateConditionType condition) {
        MDatePrince row;
        row.characterId = "c001";
        row.dateConditionType = condition;
        // This matches the default princeType of spot(), so spots written without that argument
        // belong to this prince.
        row.datePrinceType = static_cast<DatePrinceType>(1);
        MDatePrinceDao::updateEntity(row);
    }
    // The condition comes as a plain number so that loops can count through it: 0 any time, 1
    // daytime, 2 night, 3 daytime spot, 4 night spot. Most tests pass 2, which gives exactly one
    // entry per spot, at night. The id goes into the name and both backgrounds, so an expected
    // text or image shows which row it came from.
    static void spot(std::int64_t id, int condition, const char* start = kOpen, const char* end = kFuture,
                     int princeType = 1, DateSpotType type = DateSpotType::NORMAL) {
        MDateSpot row;
        row.dateSpotId = id;
        row.name = "spot" + std::to_string(id);
        row.daytimeBackground = "day" + std::to_string(id) + ".jpg";
        row.nightBackground = "night" + std::to_string(id) + ".jpg";
        row.dateSpotType = type;
        row.dateConditionType = static_cast<DateConditionType>(condition);
        row.datePrinceType = static_cast<DatePrinceType>(princeType);
        row.startDate = start;
        row.endDate = end;
        MDateSpotDao::updateEntity(row);
    }
    // Writes the kinds a spot can give, as items 501, 502 and so on. memories() numbers received
    // presents the same way, so 2 received out of 3 kinds are the first two of these rows. With 0
    // kinds nothing is written.
    static void presentKinds(std::int64_t spotId, DateTimeType time, int kinds) {
        for (int i = 1; i <= kinds; ++i) {
            MDatePresent row;
            row.characterId = "c001";
            row.dateSpotId = spotId;
            row.dateTimeType = time;
            row.itemId = 500 + i;
            row.seqNo = i;
            MDatePresentDao::updateEntity(row);
        }
    }
    // Memories of the normal tab: the first `received` kinds, story 9000 + spot.
    static void memories(std::int64_t spotId, DateTimeType time, int received) {
        // The record is added even when nothing was received, with an empty present list. That is
        // how a test gets a memory that exists but holds no presents.
        auto memory = std::make_shared<DateMemoriesDto>();
        memory->dateSpotId = spotId;
        memory->dateTimeType = time;
        memory->dateStoryId = 9000 + spotId;
        for (int i = 1; i <= received; ++i) {
            auto present = std::make_shared<TAccountDatePresent>();
            present->characterId = "c001";
            present->dateSpotId = spotId;
            present->dateTimeType = time;
            present->itemId = 500 + i;
            present->presentNum = 1;
            // The day has one fixed zero in front, so the date is well formed for up to nine
            // presents; the tests here go no higher than five.
            present->presentReceiveDate = "2020-02-0" + std::to_string(i) + " 10:00:00";
            memory->tAccountDatePresentList.push_back(present);
        }
        HideoutApiResponseManager::getInstance()->normalDateMemoriesList.push_back(memory);
    }
    // Gives null when the layer cannot be built, which is why callers assert on the result before
    // using it. It overwrites the kept pointer, so an earlier layer has to be removed from the
    // scene first.
    HideoutDateHistoryLayer* open() {
        layer = HideoutDateHistoryLayer::createFromCcb();
        if (!layer) return nullptr;
        addToScene(layer);
        frames(3);
        return layer;
    }
    // Flattens the entries into pairs in list order, so comparing with an expected vector checks
    // the order as well as the content. Time 1 is daytime and 2 is night.
    std::vector<Entry> entries() const {
        std::vector<Entry> out;
        for (const auto& e : layer->entryList)
            out.emplace_back(e->dateSpotId, e->dateTimeType);
        return out;
    }
    // False for a hidden node and also for a name the layer does not know.
    bool visible(const char* member) const {
        engine::Node* node = layer->getObject(member);
        return node && node->isVisible();
    }
    // Walks from the page to its first child, the page view, then to the slot node and the cell
    // inside it. Pages and slots count from 0, with slots running to 8. A page not yet built, a
    // hidden slot or an empty one gives null, so the result also tells whether a cell is there.
    HideoutDateHistoryPageViewItem* cellAt(int page, int slot) const {
        engine::Layout* p = layer->pageView ? layer->pageView->getPage(page) : nullptr;
        if (!p || p->getChildren().empty()) return nullptr;
        auto* view = dynamic_cast<HideoutDateHistoryPageView*>(p->getChildren().front());
        engine::Node* s =
            view ? view->getObject(("_pageItem[" + std::to_string(slot) + "]").c_str()) : nullptr;
        if (!s || !s->isVisible() || s->getChildren().empty()) return nullptr;
        return dynamic_cast<HideoutDateHistoryPageViewItem*>(s->getChildren().front());
    }
    // The popup is looked for among the layer's direct children on each call, so null means that
    // none is open or that a closed one has already been removed.
    HideoutDateHistoryDetailPopup* popup() const {
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<HideoutDateHistoryDetailPopup*>(child)) return p;
        return nullptr;
    }

    HideoutDateHistoryLayer* layer = nullptr;
};

struct EntryCase {
    const char* name;
    DateConditionType prince;
    std::vector<Entry> expected;
};

// Spots 1 any time, 2 daytime, 3 night, 4 daytime spot, 5 night spot, 6 another prince's.
TEST_F(HideoutDateHistoryLayerTest, EntriesFollowThePrinceAndTheSpotsTimes) {
    // A spot open at any time yields two entries for a prince who is free at any time, here {1, 1}
    // and {1, 2}, day before night. A prince limited to one time keeps just the matching half:
    // night leaves {1, 2}, {3, 2} and {5, 2}.
    const std::vector<EntryCase> cases = {
        {"any time", DateConditionType::ANY, {{1, 1}, {1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 2}}},
        {"night only", DateConditionType::NIGHT, {{1, 2}, {3, 2}, {5, 2}}},
        {"daytime only", DateConditionType::DAYTIME, {{1, 1}, {2, 1}, {4, 1}}},
    };
    for (int c = 1; c <= 5; ++c)
        spot(c, c - 1);
    // Prince type 2 against the type 1 of c001: this spot is running and open at any time, yet it
    // is in none of the expected lists.
    spot(6, 0, kOpen, kFuture, 2);
    for (const EntryCase& test : cases) {
        SCOPED_TRACE(test.name);
        prince(test.prince);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(entries(), test.expected);
        layer->removeFromParent();
        layer = nullptr;
    }
}

// Four night spots, of which one becomes an entry. Spot 1 drops out by its start date, 2 and 4
// because they have ended and no present was received there; spot 4 shows that a memory record by
// itself does not keep an ended spot.
TEST_F(HideoutDateHistoryLayerTest, FutureSpotsAreMissingAndEndedOnesNeedPresents) {
    spot(1, 2, kFuture, kFuture); // not yet open
    spot(2, 2, kOpen, kPast);     // ended, no memories
    spot(3, 2, kOpen, kPast);     // ended, memories with presents
    spot(4, 2, kOpen, kPast);     // ended, a memories record without presents
    presentKinds(3, DateTimeType::NIGHT, 2);
    memories(3, DateTimeType::NIGHT, 1);
    memories(4, DateTimeType::NIGHT, 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(entries(), (std::vector<Entry>{{3, 2}}));
    const auto& entry = layer->entryList.front();
    // The story is 9000 plus the spot id, and the night image is taken because the entry's time is
    // 2. One present out of two kinds gives 1 and 2 below, so the entry has memories but is not
    // complete.
    EXPECT_EQ(entry->dateStoryId, 9003);
    EXPECT_EQ(entry->backgroundImage, "night3.jpg");
    EXPECT_EQ(entry->presentCount, 1);
    EXPECT_EQ(entry->presentKindCount, 2);
    EXPECT_FALSE(entry->isComplete);
    EXPECT_TRUE(entry->hasMemories);
}

// Pages are the entries divided by nine, rounded up: 10 entries make 2 pages with 1 cell on the
// last, while 18 fill 2 pages exactly and open no empty third. No entries mean no pages at all.
struct PageCase {
    int entries;
    int pages;
    int lastPageCells;
};

TEST_F(HideoutDateHistoryLayerTest, NineEntriesToAPageAndArrowsAtTheEnds) {
    for (const PageCase& test :
         std::vector<PageCase>{{0, 0, 0}, {9, 1, 9}, {10, 2, 1}, {18, 2, 9}, {19, 3, 1}}) {
        SCOPED_TRACE(test.entries);
        // The range is fetched again after each deletion, because an iterator to a removed row
        // must not be used further. Starting from an empty table keeps each case independent of
        // the one before.
        for (auto [begin, end] = MDateSpotDao::selectAll(); begin != end;) {
            MDateSpotDao::deleteEntity(begin->second);
            std::tie(begin, end) = MDateSpotDao::selectAll();
        }
        for (int i = 1; i <= test.entries; ++i)
            spot(i, 2);
        ASSERT_NE(open(), nullptr);
        ASSERT_NE(layer->pageView, nullptr);
        EXPECT_EQ(layer->getPageCount(), test.pages);
        EXPECT_EQ(visible("_emptyLabel"), test.entries == 0);
        EXPECT_FALSE(visible("_prevPageButton"));
        EXPECT_EQ(visible("_nextPageButton"), test.pages > 1);
        if (test.pages > 0) {
            const int last = test.pages - 1;
            // Scrolling takes several frames, so the test lets it settle and then calls changePage
            // itself with the same index, which leaves the arrows and cells checked below in the
            // state for that page. With one page, last is 0 and the view is already there.
            layer->pageView->scrollToPage(last);
            frames(60);
            layer->changePage(last);
            int cells = 0;
            for (int s = 0; s < 9; ++s)
                cells += cellAt(last, s) ? 1 : 0;
            EXPECT_EQ(cells, test.lastPageCells);
            EXPECT_EQ(visible("_prevPageButton"), test.pages > 1);
            EXPECT_FALSE(visible("_nextPageButton"));
        }
        layer->removeFromParent();
        layer = nullptr;
    }
}

// 19 spots make three pages, so a second scroll would have a page to go to. Ending on index 1
// therefore shows that the second call was dropped, not that it had run out of pages.
TEST_F(HideoutDateHistoryLayerTest, ArrowPressedWhileThePageMovesDoesNothing) {
    for (int i = 1; i <= 19; ++i)
        spot(i, 2);
    ASSERT_NE(open(), nullptr);
    layer->scroll(1);
    // Without a page still in motion the second call would be an ordinary scroll and the test
    // would prove nothing.
    ASSERT_TRUE(layer->pageView->isMovingPage());
    layer->scroll(2);
    frames(60);
    EXPECT_EQ(layer->pageView->getCurPageIndex(), 1);
}

struct CellCase {
    const char* name;
    int kinds;
    int received;
    bool memory;
    bool frame;
    const char* count;
};

TEST_F(HideoutDateHistoryLayerTest, CellsShowCountsFramesAndMemories) {
    // The frame marks a full set, and no kinds at all counts as full: 0 of 0 has the frame, 0 of 2
    // does not. Where nothing was received the count label is never filled in, so it still reads
    // as the bare pattern.
    const std::vector<CellCase> cases = {
        {"3 of 5", 5, 3, true, false, "3/5"},
        {"5 of 5", 5, 5, true, true, "5/5"},
        {"none of 0", 0, 0, false, true, "%d/%d"},
        {"none of 2", 2, 0, false, false, "%d/%d"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Spot ids start at 1 and cells at 0. As condition 2 gives one entry per spot in id order,
        // case i ends up in cell i of the first page.
        const std::int64_t id = static_cast<std::int64_t>(i) + 1;
        spot(id, 2);
        presentKinds(id, DateTimeType::NIGHT, cases[i].kinds);
        if (cases[i].received > 0) memories(id, DateTimeType::NIGHT, cases[i].received);
    }
    ASSERT_NE(open(), nullptr);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        HideoutDateHistoryPageViewItem* cell = cellAt(0, static_cast<int>(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getObject("_memoryNode")->isVisible(), cases[i].memory);
        EXPECT_EQ(cell->getObject("_defaultNode")->isVisible(), !cases[i].memory);
        EXPECT_EQ(cell->getObject("_complateFrame")->isVisible(), cases[i].frame);
        EXPECT_EQ(dynamic_cast<engine::Label*>(cell->getObject("_countLabel"))->getString(), cases[i].count);
    }
}

// Ten spots put spot 10 alone on the second page. Its cell has a present, so while page 0 is
// showing, the page is the one thing that keeps its tap from opening the popup; the same tap works
// once page 1 is current.
TEST_F(HideoutDateHistoryLayerTest, ATapWithoutPresentsOrOnAnotherPageOpensNothing) {
    for (int i = 1; i <= 10; ++i)
        spot(i, 2);
    presentKinds(10, DateTimeType::NIGHT, 1);
    memories(10, DateTimeType::NIGHT, 1);
    ASSERT_NE(open(), nullptr);
    cellAt(0, 0)->btnEvent(nullptr, PartsBase::kTouchUpInside); // no presents
    HideoutDateHistoryPageViewItem* other = cellAt(1, 0);       // built beside page 0
    ASSERT_NE(other, nullptr);
    other->btnEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(popup(), nullptr);
    layer->scroll(1);
    frames(60);
    layer->changePage(1);
    // The cell is looked up again instead of reusing the earlier pointer, so the test does not
    // rely on that cell surviving the page change.
    cellAt(1, 0)->btnEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_NE(popup(), nullptr);
}

TEST_F(HideoutDateHistoryLayerTest, ReminisceReplaysTheStoryAndComesBackHere) {
    spot(1, 2);
    presentKinds(1, DateTimeType::NIGHT, 3);
    memories(1, DateTimeType::NIGHT, 2);
    ASSERT_NE(open(), nullptr);
    cellAt(0, 0)->btnEvent(nullptr, PartsBase::kTouchUpInside);
    HideoutDateHistoryDetailPopup* detail = popup();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(detail->getObject("_titleLabel"))->getString(),
              "Memories of spot1");
    // Three kinds: three slots shown, spread over the band; two of them hold presents.
    const std::vector<float> xs = {-104.0f, -24.0f, 56.0f};
    // These slots are numbered from 1, unlike the page's slots, which start at 0. With three kinds
    // and two received, slot 3 is shown but has no data: visibility follows the kinds, data
    // follows the presents.
    for (int i = 1; i <= 5; ++i) {
        auto* item = dynamic_cast<HideoutDateHistoryItem*>(
            detail->getObject(("_dateHistoryItem[" + std::to_string(i) + "]").c_str()));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible(), i <= 3) << i;
        if (i <= 3) {
            EXPECT_FLOAT_EQ(item->getPositionX(), xs[static_cast<std::size_t>(i - 1)]);
        }
        EXPECT_EQ(item->getData() != nullptr, i <= 2) << i;
    }
    // The popup needs time to open. The decision is pressed once it is at rest, so the press is
    // not made during the opening.
    ASSERT_TRUE(pumpUntil(
        [&] { return testsupport::TestAccess::stateOf(*detail) == AbstractPopupBase::kAtRest; }, 3s));
    detail->pressedDecision(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCENARIO_SECOND_TOP}));
    // 9000 plus spot 1. The scene after the story is handed over with it, and that is what brings
    // the player back to the history.
    EXPECT_EQ(manager->last.storyId, 9001);
    EXPECT_EQ(manager->last.nextSceneType, SCENE_HIDEOUT_DATE_HISTORY);
}

// Two ways back, the key and the caption, are used three times in all, and a single scene change
// may result. The first press turns touch off at once; the extra frames after the change give a
// second one time to show up in the list.
TEST_F(HideoutDateHistoryLayerTest, BackLeavesForTheDateTopOnce) {
    spot(1, 2);
    ASSERT_NE(open(), nullptr);
    layer->keyBackClicked(nullptr);
    layer->keyBackClicked(nullptr);
    layer->pressedBack(static_cast<HideoutCaption*>(nullptr)); // the caption's button, still live
    EXPECT_FALSE(layer->touchEnabled);
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 3s));
    frames(30);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_HIDEOUT_DATE_TOP}));
}

TEST_F(HideoutDateHistoryLayerTest, TheChosenTabIsKeptForTheNextVisit) {
    spot(1, 2);
    // One spot per tab, so the entry list alone tells which tab is showing.
    spot(2, 2, kOpen, kFuture, 1, DateSpotType::SPECIAL);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(entries(), (std::vector<Entry>{{1, 2}}));
    layer->onClickedTabButton(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(entries(), (std::vector<Entry>{{2, 2}}));
    EXPECT_TRUE(visible("_specialTabNode"));
    // The layer goes but the static tab choice stays. The next layer is a new object and still
    // starts on the special tab.
    layer->removeFromParent();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(entries(), (std::vector<Entry>{{2, 2}}));
    EXPECT_FALSE(visible("_dateTabNode"));
}

// The cell is tested alone, without the history layer, so the fixture's pointer stays null and the
// test removes the cell itself.
TEST_F(HideoutDateHistoryLayerTest, APresentWithoutCountKeepsItsLookAndIgnoresTaps) {
    HideoutDateHistoryItem* cell = HideoutDateHistoryItem::createFromCcb();
    ASSERT_NE(cell, nullptr);
    addToScene(cell);
    int taps = 0;
    cell->cellCallback = [&](HideoutDateHistoryItem*) { ++taps; };
    auto none = std::make_shared<HideoutDateHistoryItemData>();
    none->itemId = 501;
    cell->setData(none);
    cell->btnEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(dynamic_cast<engine::Label*>(cell->getObject("_countLabel"))->getString(), "-");
    EXPECT_EQ(taps, 0);
    // A copy of the first data with just the count changed, so any difference in label or taps
    // comes from presentNum. A release outside the cell is still ignored.
    auto two = std::make_shared<HideoutDateHistoryItemData>(*none);
    two->presentNum = 2;
    cell->setData(two);
    cell->btnEvent(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_EQ(taps, 0);
    cell->btnEvent(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(taps, 1);
    EXPECT_NE(dynamic_cast<engine::Label*>(cell->getObject("_countLabel"))->getString(), "-");
    cell->removeFromParent();
}

TEST_F(HideoutDateHistoryLayerTest, APresentOpensItsDetailAndCancelLeavesNothingToReplay) {
    spot(1, 2);
    presentKinds(1, DateTimeType::NIGHT, 2);
    memories(1, DateTimeType::NIGHT, 2);
    ASSERT_NE(open(), nullptr);
    cellAt(0, 0)->btnEvent(nullptr, PartsBase::kTouchUpInside);
    HideoutDateHistoryDetailPopup* detail = popup();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(pumpUntil(
        [&] { return testsupport::TestAccess::stateOf(*detail) == AbstractPopupBase::kAtRest; }, 3s));
    // Both kinds were received, so slot 2 has data and reacts to the tap. The gift popup becomes a
    // child of the detail popup, not of the layer, which is why the search below goes through the
    // detail's children.
    dynamic_cast<HideoutDateHistoryItem*>(detail->getObject("_dateHistoryItem[2]"))
        ->btnEvent(nullptr, PartsBase::kTouchUpInside);
    bool gift = false;
    for (engine::Node* child : detail->getChildren())
        gift = gift || dynamic_cast<HideoutGiftDetailPopup*>(child);
    EXPECT_TRUE(gift);
    // The back key belongs to the open popup, not to the screen beneath.
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->touchEnabled);
    detail->pressedCancel(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return popup() == nullptr; }, 3s));
    // A scene change could come some frames after the popup has gone, so the check that there was
    // none waits a little.
    frames(10);
    EXPECT_TRUE(manager->types.empty());
}

TEST_F(HideoutDateHistoryLayerTest, TheSceneFactoryBuildsTheHistory) {
    // The factory can build a screen only after it has been registered. The registrations belong
    // to the factory and not to this test, so they are taken out again at the end.
    registerHideoutScreens();
    engine::Layer* built = PelmoraSceneFactory::build(*manager, SCENE_HIDEOUT_DATE_HISTORY, nullptr);
    EXPECT_NE(dynamic_cast<HideoutDateHistoryLayer*>(built), nullptr);
    testsupport::TestAccess::unregisterAllScreens<PelmoraSceneFactory>();
}

} // namespace
