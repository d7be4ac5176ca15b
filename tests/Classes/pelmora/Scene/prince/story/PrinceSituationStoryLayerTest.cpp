// The situation story list from its layout: a row's touch opens its event once and keeps the
// scroll for the way back, the way back slides the rows in at that place, an unreadable row
// opens nothing, and the back key closes the search before it leaves.
#include "Classes/pelmora/Scene/prince/story/PrinceSituationStoryLayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceSearchEventStoryPopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/prince/story/StoryListScreenFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/TestAccess.h"

namespace {

// Runs the situation list as a player would, by touching rows, scrolling, searching and pressing
// back, and checks the scene changes that follow. The fixture stores events around a fixed server
// time, opens the layer with one scene parameter and records the event id of each detail page
// asked for. That parameter outlives the layer: a touch writes the scroll place into it and the
// next opening reads it back. Events must be stored before the layer opens, since the list is
// built from them.
constexpr const char* kPast = "2000-01-01 00:00:00";
constexpr const char* kFuture = "2999-01-01 00:00:00";

class PrinceSituationStoryLayerTest : public storylisttest::StoryListScreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the recorder it provides is given its callback
        // below.
        StoryListScreenTest::SetUp();
        PlatformUtils::set64AccoutId("5");
        // The time is in milliseconds. It lies between the past and future dates above, so whether
        // an event can be read doesn't depend on the day the test runs.
        TimeSyncLogic::getInstance()->setServerTime(std::int64_t{1700000000} * 1000); // 2023
        // The event table is shared, and a leftover event would shift the row indexes that the
        // tests touch.
        MEventGroupDao::getInstance()->resetEntities(nullptr, false, false);
        // The prince condition that stands for every prince: no search in force.
        parameter.selectParam.princeCondition.label = CCINIParserManager::getInstance()->getCNLang("01104");
        history->seen = [this](int, SceneParameter* p) {
            if (auto* detail = dynamic_cast<PrinceEventStoryDetailLayerParameter*>(p))
                opened.push_back(detail->eventId);
        };
    }
    void TearDown() override {
        StoryListScreenTest::TearDown();
        MEventGroupDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
    }
    // A situation event on show; readable while its viewing window is open.
    static void event(int id, bool readable = true,
                      int type = PrinceSituationStoryLayer::kKind.eventStoryType) {
        MEventGroup e;
        e.eventId = id;
        e.eventName = "E" + std::to_string(id);
        e.eventStoryType = type;
        char start[32];
        // The minute is the id, so event 12 starts at 00:12 and is listed before event 11 at
        // 00:11. Ids must stay below 60: 61 would wrap to minute 1 and tie with event 1.
        std::snprintf(start, sizeof start, "2001-01-01 00:%02d:00",
                      id % 60); // newest first: id order reversed
        e.showStartDate = start;
        e.showEndDate = kFuture;
        e.viewableStartDate = kPast;
        // An unreadable event keeps its show dates, so it still takes a row; only its viewing
        // window ended, in 2000.
        e.viewableEndDate = readable ? kFuture : kPast;
        MEventGroupDao::updateEntity(e);
    }
    PrinceSituationStoryLayer* open(PrinceSituationStoryLayerParameter* parameter) {
        auto* layer =
            dynamic_cast<PrinceSituationStoryLayer*>(PartsBase::loadUI(PrinceSituationStoryLayer::kLayout));
        if (!layer) return nullptr;
        // The parameter is set before the layer enters the scene, so a saved scroll place is there
        // when the list is first built. The layer works on the caller's object, which is how tests
        // see what a touch stored.
        layer->setSceneParameter(parameter);
        screen = addToScene(layer);
        frames(2);
        return layer;
    }
    // Scrolled `down` points below the top of the list.
    static void scrollTo(PelmoraTableView* table, float down) {
        // The offset at the top is negative when the rows are taller than the view. With a view of
        // 600 and rows of 1000 it is -400, so 180 points down is -220.
        const float top = table->getViewSize().height - table->getContainer()->getContentSize().height;
        table->setContentOffset(engine::Vec2(0, top + down), false);
    }
    static float scrolledDown(PelmoraTableView* table) {
        // The reverse of scrollTo: an offset of -220 with the top at -400 gives back 180.
        const float top = table->getViewSize().height - table->getContainer()->getContentSize().height;
        return table->getContentOffset().y - top;
    }

    PrinceSituationStoryLayerParameter parameter = PrinceSituationStoryLayer::createDefaultSceneParam();
    std::vector<int> opened;
};

TEST_F(PrinceSituationStoryLayerTest, ARowOpensItsEventOnceAndKeepsTheScrollForTheWayBack) {
    for (int id = 1; id <= 12; ++id)
        event(id);
    // With type 0 this event must be left out. Its minute 40 would put it first in the list, so a
    // missing filter would show in both the count and the front id.
    event(40, true, 0); // an event story: the other list's
    PrinceSituationStoryLayer* layer = open(&parameter);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(testsupport::TestAccess::eventGroupsOf(*layer).size(), 12u);
    EXPECT_EQ(testsupport::TestAccess::eventGroupsOf(*layer).front().eventId, 12);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    // The rows have to be taller than the view, or there would be no room to scroll by 180.
    ASSERT_LT(table->getViewSize().height, table->getContainer()->getContentSize().height);
    scrollTo(table, 180);
    frames(1);

    engine::TableViewCell* cell = table->cellAtIndex(3);
    ASSERT_NE(cell, nullptr);
    layer->tableCellTouched(table, cell);
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_PRINCE_EVENT_STORY_DETAIL}));
    // The twelve events run from 12 down to 1, so index 3 is event 9.
    EXPECT_EQ(opened, (std::vector<int>{9}));
    EXPECT_TRUE(parameter.hasScrollOffset);
    // The place is saved as a distance from the top, the same measure scrollTo uses, and not as
    // the table's raw offset.
    EXPECT_FLOAT_EQ(parameter.scrollOffset, 180);

    // A second tap while the first is changing scene opens nothing more.
    layer->tableCellTouched(table, table->cellAtIndex(4));
    // Index 4 would open event 8 and the same cell event 9 again; the list of opened ids must stay
    // at the single 9.
    layer->tableCellTouched(table, cell);
    EXPECT_EQ(opened, (std::vector<int>{9}));
}

TEST_F(PrinceSituationStoryLayerTest, TheWayBackSlidesTheRowsToTheSavedPlaceOrKeepsItForLater) {
    struct Case {
        const char* what;
        int rows;
        float saved;
        bool restored;
    } cases[] = {
        {"the list as it was", 12, 180, true},
        {"the list grew shorter than the place", 3, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MEventGroupDao::getInstance()->resetEntities(nullptr, false, false);
        for (int id = 1; id <= c.rows; ++id)
            event(id);
        // The place is written by hand, as if an earlier visit had left it. Three rows can't be
        // scrolled down by 180, so in the second case the flag stays set.
        parameter.scrollOffset = c.saved;
        parameter.hasScrollOffset = true;
        PrinceSituationStoryLayer* layer = open(&parameter);
        ASSERT_NE(layer, nullptr);
        PelmoraTableView* table = layer->getTableView();
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isVisible());
        EXPECT_EQ(parameter.hasScrollOffset, !c.restored) << "kept for a later visit when it does not fit";
        if (c.restored) {
            EXPECT_FLOAT_EQ(scrolledDown(table), c.saved);
        }
        // The shown rows slide to the middle of the table's view.
        engine::TableViewCell* cell = table->cellAtIndex(c.restored ? 3 : 0);
        ASSERT_NE(cell, nullptr);
        engine::Node* item = cell->getChildByTag(PrinceSituationStoryLayer::kItemTag);
        ASSERT_NE(item, nullptr);
        // The rows are still sliding in when the layer opens, so the position is compared only
        // after thirty frames. An item 600 wide in a view 640 wide would come to rest at x 20.
        frames(30);
        EXPECT_FLOAT_EQ(item->getPositionX(),
                        (table->getViewSize().width - item->getContentSize().width) / 2);
        // The screen goes before the next case replaces the stored events, so no old list is left
        // over them.
        screen->removeFromParent();
        screen = nullptr;
        frames(1);
    }
}

TEST_F(PrinceSituationStoryLayerTest, AnUnreadableRowOpensNothingAndLeavesTheListUsable) {
    // Event 2 is the newer one and takes index 0, which puts the unreadable row first and the
    // readable event 1 at index 1.
    event(1);
    event(2, false);
    PrinceSituationStoryLayer* layer = open(&parameter);
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* table = layer->getTableView();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(testsupport::TestAccess::eventGroupsOf(*layer).size(), 2u);
    ASSERT_EQ(testsupport::TestAccess::eventGroupsOf(*layer).front().eventId, 2);
    layer->tableCellTouched(table, table->cellAtIndex(0));
    // A touch without a cell has to be ignored just like the unreadable row.
    layer->tableCellTouched(table, nullptr);
    EXPECT_TRUE(history->types.empty());
    // Had the refused touch marked the page as moving, the later touch on event 1 would be dropped
    // as a second tap.
    EXPECT_FALSE(layer->getIsMovePage());
    EXPECT_FALSE(parameter.hasScrollOffset);
    layer->tableCellTouched(table, table->cellAtIndex(1));
    EXPECT_EQ(opened, (std::vector<int>{1}));
}

TEST_F(PrinceSituationStoryLayerTest, TheBackKeyClosesTheSearchFirstThenGoesBack) {
    event(1);
    // Gives the history a previous scene, so the second back press has somewhere to lead.
    cameFrom(SCENE_PRINCE_STORY, SCENE_PRINCE_SITUATION_STORY);
    PrinceSituationStoryLayer* layer = open(&parameter);
    ASSERT_NE(layer, nullptr);
    layer->onClickedSearchButton(nullptr, PartsBase::kTouchUpInside);
    auto* search =
        dynamic_cast<PelmoraPopupBase*>(layer->getChildByName(PrinceSearchEventStoryPopup::kPopupName));
    ASSERT_NE(search, nullptr);
    // The popup gets time to finish opening before the key is pressed, and the same again to close
    // before it is looked up.
    frames(30);
    layer->keyBackClicked(nullptr);
    frames(30);
    EXPECT_TRUE(history->types.empty()) << "the key closed the search only";
    EXPECT_EQ(layer->getChildByName(PrinceSearchEventStoryPopup::kPopupName), nullptr);

    layer->keyBackClicked(nullptr);
    EXPECT_EQ(history->types, (std::vector<int>{SCENE_PRINCE_STORY}));
    EXPECT_EQ(opened, std::vector<int>{});
}

// A search taken while the old list still lays out rows (a fling not yet at rest): the rows it
// laid out go with it, and the new list's reused rows never look at them.
TEST_F(PrinceSituationStoryLayerTest, ASearchWhileTheOldListStillLaysOutRowsKeepsNoneOfItsRows) {
    for (int id = 1; id <= 12; ++id)
        event(id);
    PrinceSituationStoryLayer* layer = open(&parameter);
    ASSERT_NE(layer, nullptr);
    PelmoraTableView* old = layer->getTableView();
    ASSERT_NE(old, nullptr);
    // The name marks the old table. Comparing pointers would not do, as a new table could be given
    // the address of the freed one.
    old->setName("before the search");
    // The next list's icons are fetched first: the old table stays on the screen meanwhile.
    for (int id = 1; id <= 12; ++id) {
        MEventGroup e = MEventGroupDao::selectById(id);
        // Each event gets an image of its own, so the search has twelve icons to ask for before it
        // can build its list.
        e.storyImageId = "images/ui/ev_not_served_" + std::to_string(id) + ".png";
        MEventGroupDao::updateEntity(e);
    }
    layer->onClickedSearchButton(nullptr, PartsBase::kTouchUpInside);
    auto* search = dynamic_cast<PrinceSearchEventStoryPopup*>(
        layer->getChildByName(PrinceSearchEventStoryPopup::kPopupName));
    ASSERT_NE(search, nullptr);
    frames(30);
    search->onClickedOkButton(nullptr, PartsBase::kTouchUpInside);
    // Two moves right after the search is confirmed make the old table lay out further rows while
    // the new list is still pending.
    scrollTo(old, 400);
    scrollTo(old, 600);
    ASSERT_TRUE(testsupport::runFramesUntil(
        [&] {
            // The table may be missing for a while during the change, hence the null check; the
            // wait gives up after 600 frames.
            PelmoraTableView* now = layer->getTableView();
            return now && now->getName() != "before the search";
        },
        600));
    PelmoraTableView* fresh = layer->getTableView();
    frames(30);
    // Scrolled through, the new list reuses its rows and shows every event in order.
    for (float down : {200.f, 400.f, 600.f, 0.f}) {
        scrollTo(fresh, down);
        frames(1);
    }
    // The scrolling ended at 0, so the first row is laid out again and its item may be a reused
    // one. It must show event 12, the newest, and not what it held further down.
    engine::TableViewCell* cell = fresh->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* item =
        dynamic_cast<PrinceEventStoryListItem*>(cell->getChildByTag(PrinceSituationStoryLayer::kItemTag));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getShownEventId(), 12);
}

} // namespace
