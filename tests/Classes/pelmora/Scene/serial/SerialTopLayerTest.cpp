// Which gift-code campaigns the top lists and in what order: type 2 never, open from its
// start second up to (not at) its end, stable by "sort"; none open gives the placeholder row.
// The screen from its layout: its back leaves once for the menu and takes the rows with it,
// the placeholder row leads nowhere, and the back key closes an open message first.
#include "Classes/pelmora/Scene/serial/SerialTopLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCampaignDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Puts one row into the DAO that the screen reads its campaigns from; the dates are "YYYY-MM-DD
// hh:mm:ss" text.
void campaign(int cd, int type, const char* start, const char* end, int sort) {
    MCampaign row;
    row.campaignCd = cd;
    row.campaignType = type;
    row.startDate = start;
    row.endDate = end;
    row.sort = sort;
    MCampaignDao::updateEntity(row);
}

// Runs the screen's own selection for a given time without building a screen, and keeps the ids in
// listed order.
std::vector<int> shown(std::int64_t now) {
    std::vector<int> ids;
    for (const MCampaign& row : testsupport::TestAccess::openCampaignsOf<SerialTopLayer>(now))
        ids.push_back(row.campaignCd);
    return ids;
}

TEST(SerialTopLayerCampaigns, FilterAndOrder) {
    const char* kNow = "2026-06-01 12:00:00";
    const std::int64_t now = DateUtil::timeValueOf(kNow);
    campaign(501, 1, "2026-01-01 00:00:00", "2027-01-01 00:00:00", 3);
    campaign(502, 2, "2026-01-01 00:00:00", "2027-01-01 00:00:00", 1); // type 2: never listed
    campaign(503, 1, "2026-01-01 00:00:00", kNow, 1);                  // ends now: closed
    campaign(504, 1, kNow, "2027-01-01 00:00:00", 2);                  // starts now: open
    campaign(505, 0, "2026-01-01 00:00:00", "2027-01-01 00:00:00", 2); // same sort as 504
    campaign(506, 1, "2026-07-01 00:00:00", "2027-01-01 00:00:00", 0); // not yet
    campaign(507, 3, "2026-01-01 00:00:00", "2027-01-01 00:00:00", -5);
    // By sort: 507 (-5), then 504 and 505 (both 2, in the order they were put in), then 501 (3).
    // Types 0, 1 and 3 all pass the filter.
    EXPECT_EQ(shown(now), (std::vector<int>{507, 504, 505, 501}));
    // One step earlier both edges flip: 503 has not ended yet and, with sort 1, comes right after
    // 507, while 504 has not started.
    EXPECT_EQ(shown(now - 1), (std::vector<int>{507, 503, 505, 501}));
}

// Two ways to have nothing to list: no rows at all, and rows that the filter drops.
TEST(SerialTopLayerCampaigns, NoneOpenGivesThePlaceholder) {
    EXPECT_EQ(shown(DateUtil::timeValueOf("2026-06-01 12:00:00")), (std::vector<int>{-1}));
    campaign(502, 2, "2026-01-01 00:00:00", "2027-01-01 00:00:00", 1);
    const std::vector<MCampaign> rows = testsupport::TestAccess::openCampaignsOf<SerialTopLayer>(
        DateUtil::timeValueOf("2026-06-01 12:00:00"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].campaignCd, -1);
}

using namespace std::chrono_literals;

// Opens the screen from its layout; `manager` records the scene types asked for instead of the
// test having to follow a real scene change.
class SerialTopLayerTest : public screenfixture::ScreenRequestTest {
protected:
    // The screen goes first, with two frames to settle, while the services of the base fixture
    // still stand. Dropping the DAO keeps this test's campaigns out of the next one.
    void TearDown() override {
        if (screen) screen->removeFromParent();
        frames(2);
        MCampaignDao::destroyInstance();
        ScreenRequestTest::TearDown();
    }
    SerialTopLayer* open() {
        screen = openScreen<SerialTopLayer>("ccbi/scene/serial/SerialTopLayer");
        if (!screen) return nullptr;
        // The end of the transition is signalled by hand; the list box is then awaited, since the
        // tests read it straight after opening.
        screen->onEnterTransitionDidFinish();
        pumpUntil([this] { return screen->getListBox() != nullptr; }, 5s);
        frames(30);
        return screen;
    }
    // Touches the list's row `index`.
    void touchRow(long long index) {
        ListboxView<MCampaign>* list = screen->getListBox();
        ASSERT_NE(list, nullptr);
        engine::TableView* table = list->getTableView();
        ASSERT_NE(table, nullptr);
        // A table has cells only for rows on screen, so the index must be that of a visible row.
        engine::TableViewCell* cell = table->cellAtIndex(index);
        ASSERT_NE(cell, nullptr);
        list->tableCellTouched(table, cell);
    }
    SerialTopLayer* screen = nullptr;
};

TEST_F(SerialTopLayerTest, TheBackLeavesOnceForTheMenuAndNoRowLeadsAfterIt) {
    MCampaign open;
    open.campaignCd = 501;
    open.campaignType = 1;
    open.startDate = "2000-01-01 00:00:00";
    open.endDate = "2099-12-31 23:59:59";
    MCampaignDao::updateEntity(open);
    // The local campaign `open` hides the method of that name, hence `this->`.
    ASSERT_NE(this->open(), nullptr);
    ASSERT_EQ(testsupport::TestAccess::campaignsOf(*screen).size(), 1u);
    ASSERT_EQ(testsupport::TestAccess::campaignsOf(*screen)[0].campaignCd, 501);

    screen->viewSingleButtonPopup("message", "OK", nullptr, "SerialTopMessage");
    frames(30);
    // Without an open message the first back key would leave the screen, and the check below would
    // prove nothing.
    ASSERT_TRUE(screen->getCurrentPopup() && screen->getCurrentPopup()->isOpen());
    screen->keyBackClicked(nullptr);
    frames(30);
    EXPECT_FALSE(screen->getCurrentPopup() && screen->getCurrentPopup()->isOpen());
    EXPECT_TRUE(manager->types.empty()) << "the message first, the screen stays";

    // No frame passes between these three, so the second back key and the row touch meet a screen
    // that is already leaving.
    screen->keyBackClicked(nullptr);
    screen->keyBackClicked(nullptr);
    touchRow(0);
    ASSERT_TRUE(pumpUntil([this] { return !manager->types.empty(); }, 5s));
    // Time for a second scene change to arrive; the comparison below then checks both the target
    // and that there was just one.
    frames(60);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_OTHERS_MENU});
}

TEST_F(SerialTopLayerTest, ThePlaceholderRowLeadsNowhere) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(testsupport::TestAccess::campaignsOf(*screen).size(), 1u);
    ASSERT_EQ(testsupport::TestAccess::campaignsOf(*screen)[0].campaignCd, -1);
    touchRow(0);
    // The second touch, like the flag checked below, shows that the first did not leave the screen
    // locked as if it were moving on.
    touchRow(0);
    frames(60);
    EXPECT_TRUE(manager->types.empty());
    EXPECT_FALSE(screen->getIsMovePage());
}

// Back on stage: the campaigns are chosen anew and one list box stands, the new one.
TEST_F(SerialTopLayerTest, AnotherEntryBuildsTheListOnceMore) {
    ASSERT_NE(open(), nullptr);
    ListboxView<MCampaign>* first = screen->getListBox();
    ASSERT_NE(first, nullptr);
    // Taken before the screen is entered again, because `first` may be destroyed by then and must
    // not be used afterwards.
    engine::Node* area = first->getParent();
    ASSERT_NE(area, nullptr);
    MCampaign open;
    open.campaignCd = 502;
    open.campaignType = 1;
    open.startDate = "2000-01-01 00:00:00";
    open.endDate = "2099-12-31 23:59:59";
    MCampaignDao::updateEntity(open);
    // Leaving and entering are called on the same layer, so whatever it kept from the first entry
    // is still there when the second builds its list.
    screen->onExit();
    screen->onEnter();
    frames(30);
    // The placeholder of the first entry is replaced by 502; had the new choice been appended,
    // there would be two rows.
    ASSERT_EQ(testsupport::TestAccess::campaignsOf(*screen).size(), 1u);
    EXPECT_EQ(testsupport::TestAccess::campaignsOf(*screen)[0].campaignCd, 502);
    // Counts the list boxes in the area: 2 would mean that the old one was left beneath the new
    // one.
    int lists = 0;
    for (engine::Node* child : area->getChildren())
        lists += dynamic_cast<ListboxView<MCampaign>*>(child) != nullptr;
    EXPECT_EQ(lists, 1);
    ASSERT_NE(screen->getListBox(), nullptr);
    EXPECT_EQ(screen->getListBox()->getParent(), area);
}

} // namespace
