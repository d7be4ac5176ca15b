// The furniture popups: the release notice's OK (a touch outside and the back key alike)
// works once, plays "decision" and closes at its end; the list of newly released furniture
// names each piece once, stores it as shown in its own store, and scrolls only when it must;
// without new furniture it builds no list and still closes through its callback.
#include "Classes/pelmora/Scene/hideout/popup/HideoutFurnitureReleasePopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutReleasedFurnitureListPopup.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/hideout/HideoutRoomRows.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

class HideoutFurniturePopupsTest : public screenrecord::RecordedScreenTest<HideoutLayerParameter> {
protected:
    // Builds the popup from its layout, opens it in the running scene and pumps frames until its
    // state is kAtRest, so that a test presses nothing during the opening animation. A null return
    // means that creation failed; callers assert on it before they touch the popup.
    template <class P> P* openPopup() {
        P* popup = P::createFromCcb();
        if (!popup) return nullptr;
        addToScene(popup);
        popup->open();
        // The wait ends as soon as the state matches, and two seconds is its upper bound.
        pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                  std::chrono::seconds(2));
        return popup;
    }
};

TEST_F(HideoutFurniturePopupsTest, TheReleaseNoticeClosesOnceAfterItsDecisionTimeline) {
    // The three ways to answer the notice, each as a function of the popup, so that one loop body
    // can hold them to the same result.
    const std::function<void(HideoutFurnitureReleasePopup*)> presses[] = {
        [](HideoutFurnitureReleasePopup* p) { p->pressedDecision(nullptr, PartsBase::kTouchUpInside); },
        [](HideoutFurnitureReleasePopup* p) {
            p->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        },
        [](HideoutFurnitureReleasePopup* p) { p->onTouchedOutOfFrame(); },
    };
    SoundCues sound;
    for (const auto& press : presses) {
        HideoutFurnitureReleasePopup* popup = openPopup<HideoutFurnitureReleasePopup>();
        ASSERT_NE(popup, nullptr);
        int closed = 0;
        popup->callbackOnClose = [&] { ++closed; };
        // This read drops the cues recorded so far, those of the opening and of the earlier
        // rounds. Without it the exact comparison below would also see the cue of the round
        // before.
        sound.started();
        press(popup);
        // The same press again, then the OK button, both while the first answer is still being
        // played out. Three presses in all must give one cue and one close, whichever way came
        // first.
        press(popup);
        popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(sound.started(), std::vector<std::string>{"11001"}); // the OK cue once
        // The popup stays while "decision" runs.
        frames(1);
        EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
        ASSERT_TRUE(pumpUntil([&] { return closed > 0; }, std::chrono::seconds(3)));
        // The wait above stops at the first close, so a second one would go unseen. Ten more
        // frames give a late repeat time to raise the count to 2.
        frames(10);
        EXPECT_EQ(closed, 1);
    }
}

// A notice whose layout has no "decision" timeline (or no timelines at all) closes on OK at once.
TEST_F(HideoutFurniturePopupsTest, AReleaseNoticeWithoutItsDecisionTimelineClosesOnOk) {
    for (const bool withTimelines : {true, false}) {
        // create() is used in place of createFromCcb(), so no layout is loaded and the popup has
        // no animation manager of its own. The user object is where a popup's manager is kept: the
        // first round puts in one without any sequence, the second leaves it unset.
        HideoutFurnitureReleasePopup* popup = HideoutFurnitureReleasePopup::create();
        ASSERT_NE(popup, nullptr);
        if (withTimelines) popup->setUserObject(engine::LayoutAnimationManager::create());
        addToScene(popup);
        popup->open();
        ASSERT_TRUE(
            pumpUntil([&] { return testsupport::TestAccess::stateOf(*popup) == AbstractPopupBase::kAtRest; },
                      std::chrono::seconds(2)));
        int closed = 0;
        popup->callbackOnClose = [&] { ++closed; };
        popup->pressedDecision(nullptr, PartsBase::kTouchUpInside);
        // With no timeline to wait for, the close must not hang on an end that never comes. The
        // streamed flag tells which of the two rounds failed.
        EXPECT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(2))) << withTimelines;
    }
}

TEST_F(HideoutFurniturePopupsTest, WithoutNewFurnitureTheListIsEmptyAndStillCloses) {
    // The plain fixture adds no furniture rows, so the popup opens with nothing to list. It must
    // then leave its list box null, and anything that reaches for the list box has to allow for
    // that.
    HideoutReleasedFurnitureListPopup* popup = openPopup<HideoutReleasedFurnitureListPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::itemListOf(*popup).empty());
    EXPECT_EQ(testsupport::TestAccess::listboxOf(*popup), nullptr);
    int closed = 0;
    popup->callbackOnClose = [&] { ++closed; };
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return closed == 1; }, std::chrono::seconds(2)));
}

// A prince of dearness level 5 at noon, with furniture pictures in a scratch folder.
class HideoutReleasedFurnitureListTest : public HideoutFurniturePopupsTest {
protected:
    // Fixes everything the release check and the picture path depend on. Noon lies inside the slot
    // from 05:00 to 21:59, so the slot named "day" applies, and the season supplies the folder
    // "default". The base set-up runs first and is undone last in TearDown.
    void SetUp() override {
        HideoutFurniturePopupsTest::SetUp();
        TimeSyncLogic::getInstance()->resetForTesting();
        const std::int64_t noon = DateUtil::timeValueOf("2026-06-01 12:00:00");
        // The time value is in seconds and the clock hook returns milliseconds, hence the factor
        // of 1000. The lambda holds its own copy of noon because it is called long after SetUp has
        // returned.
        TimeSyncLogic::setDeviceClockForTesting([noon] { return noon * 1000; });
        engine::FileUtils::getInstance()->addSearchPath(pictures.path() + "/", false);
        hideoutrows::prince(5);
        hideoutrows::season(1, 1, "default");
        hideoutrows::slot(1, "05:00", "21:59", "day");
    }
    void TearDown() override {
        // The furniture data and the clock are reached through statics and a singleton, so they
        // outlive the fixture. Left as they are, they would carry this test's pieces and its fixed
        // noon into the next test.
        HideoutWork::qoroClearFurnitureFileDatas();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        HideoutFurniturePopupsTest::TearDown();
    }
    // A piece released at `level`, with its picture.
    void piece(std::int64_t id, int level, const std::string& name, std::int64_t item = 0) {
        // Each piece shares the same hideout and display place and differs in id, level, name and
        // item. With item 0 the amount is 0 as well, so the level alone decides the release; with
        // an item id, one unit of it is needed too.
        MHideoutFurniture row;
        row.hideoutId = 1;
        row.hideoutFurnitureId = id;
        row.displayFurnitureId = 1;
        row.needDearnessLevel = level;
        row.furnitureFile = "piece" + std::to_string(id);
        row.furnitureFileType = FurnitureFileType::IMAGE;
        row.furnitureName = name;
        row.needItemId = item;
        row.needItemAmount = item ? 1 : 0;
        MHideoutFurnitureDao::updateEntity(row);
        // The path joins the season's folder, the file name and the slot's name: piece 40 is
        // written to images/hideout/furniture/default/piece40_day.png. The single byte makes the
        // file exist but is no image that could be decoded.
        pictures.write("images/hideout/furniture/default/piece" + std::to_string(id) + "_day.png", "x");
    }
    // Keeps the order and any repeats of the popup's list, so comparing the result with an
    // expected vector checks both.
    static std::vector<std::string> names(HideoutReleasedFurnitureListPopup* popup) {
        std::vector<std::string> out;
        for (const auto& row : testsupport::TestAccess::itemListOf(*popup))
            out.push_back(row->furnitureName);
        return out;
    }
    // A member, so the folder exists before SetUp adds it to the search paths and lasts until the
    // fixture is destroyed. Each test gets a fresh one.
    testsupport::TempDir pictures{"pelmora-released-furniture"};
};

TEST_F(HideoutReleasedFurnitureListTest, EachNewPieceIsListedOnceAndStoredInItsOwnStore) {
    // The lamp below needs item 500, so the item must exist as master data and one unit of it must
    // be held by the user. The amount held, 1, just meets the amount piece() asks for.
    MItem lamp;
    lamp.itemId = 500;
    MItemDao::updateEntity(lamp);
    TUserItem held;
    held.accountId = 100001;
    held.itemId = 500;
    held.num = 1;
    TUserItemDao::updateEntity(held);
    // Levels 1, 3 and 2 are all within the prince's level 5, so the three pieces are released
    // together. The lamp alone also names an item, which sends it to the other store.
    piece(40, 1, "stool");
    piece(41, 3, "shelf");
    piece(42, 2, "lamp", 500);
    // The expected names are taken before the popup opens, because opening it stores the pieces as
    // shown and this query would then come back empty. The query itself must leave them new, or
    // the popup would have nothing to list.
    std::vector<std::string> expected;
    for (const MHideoutFurniture& row : HideoutWork::getNewReleasedFurnitureList())
        expected.push_back(row.furnitureName);
    // Guards the comparison below, which two empty lists would also satisfy.
    ASSERT_EQ(expected.size(), 3u);

    HideoutReleasedFurnitureListPopup* popup = openPopup<HideoutReleasedFurnitureListPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(names(popup), expected);
    // The lamp belongs in the store for furniture with a required item and must be absent from the
    // one for dearness levels; the stool and the shelf are the reverse. Checking both stores for
    // each piece catches one written to both.
    EXPECT_TRUE(HideoutWork::isShownRequiredItemFurniture(42, 1));
    EXPECT_FALSE(HideoutWork::hasFurnitureReleasedByDearnessLevel(42, 1));
    for (std::int64_t id : {40, 41}) {
        EXPECT_TRUE(HideoutWork::hasFurnitureReleasedByDearnessLevel(id, 1)) << id;
        EXPECT_FALSE(HideoutWork::isShownRequiredItemFurniture(id, 1)) << id;
    }
    // The popup is taken away without being closed, so the pieces must have been stored by the
    // opening and not by the close.
    popup->removeFromParent();
    // Shown once: the next list has nothing.
    HideoutReleasedFurnitureListPopup* again = openPopup<HideoutReleasedFurnitureListPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(testsupport::TestAccess::itemListOf(*again).empty());
}

TEST_F(HideoutReleasedFurnitureListTest, TheListScrollsOnlyWhenItsRowsPassTheView) {
    // This cell is made just to measure the height of a row; it is never put into a list.
    HideoutReleasedFurnitureListCell* cell = HideoutReleasedFurnitureListCell::createFromCcb();
    ASSERT_NE(cell, nullptr);
    // The cell has no parent to hold it, so this reference keeps it alive while frames are pumped
    // below.
    engine::RefPtr<engine::Node> keep(cell);
    const float rowHeight = cell->getContentSize().height;
    ASSERT_GT(rowHeight, 0.f);
    // Opened before any piece exists, so it stores nothing as shown and serves merely to measure
    // the scroll area of the real layout.
    HideoutReleasedFurnitureListPopup* probe = openPopup<HideoutReleasedFurnitureListPopup>();
    ASSERT_NE(probe, nullptr);
    engine::Node* area = probe->getObject("_scrollArea");
    ASSERT_NE(area, nullptr);
    // Rounds down to whole rows. An area 500 high with rows of 120, for example, gives 4: four
    // rows fit, and the fifth is the first that needs scrolling. The area belongs to the probe, so
    // it is read before the probe is removed.
    const int fitting = static_cast<int>(std::floor(area->getContentSize().height / rowHeight));
    ASSERT_GT(fitting, 0);
    probe->removeFromParent();

    // Runs on across both rounds so that no id is used twice. If 4 rows fit, the first round uses
    // 100 to 103 and the second 104 to 108; the table then holds nine pieces, of which the popup
    // must list the five new ones.
    std::int64_t next = 100;
    for (int rows : {fitting, fitting + 1}) {
        SCOPED_TRACE(rows);
        // A new level brings the rows anew (the last list stored its pieces as shown).
        for (int i = 0; i < rows; ++i)
            piece(next++, 1, "piece " + std::to_string(i));
        HideoutReleasedFurnitureListPopup* popup = openPopup<HideoutReleasedFurnitureListPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(testsupport::TestAccess::itemListOf(*popup).size(), static_cast<std::size_t>(rows));
        auto* list = testsupport::TestAccess::listboxOf(*popup);
        ASSERT_NE(list, nullptr);
        // The two rounds sit on either side of the limit: a list that exactly fills the view must
        // stay still, and one row more must turn on both the scroll bar and touch.
        const bool scrolls = rows > fitting;
        EXPECT_EQ(list->isNeedScrollBar(), scrolls);
        EXPECT_EQ(list->getTableView()->isTouchEnabled(), scrolls);
        // The list may have no bar object at all; the two checks above then stand alone.
        if (auto* bar = testsupport::TestAccess::listScrollBarOf(*list)) {
            EXPECT_EQ(bar->isVisible(), scrolls);
        }
        popup->removeFromParent();
    }
}

} // namespace
