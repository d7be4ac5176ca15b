// The history: one history request on entering, both tabs from the same reply, the box's
// badges untouched, and the list button back to the box once with the tab and the way home.
#include "Classes/pelmora/Scene/present/PresentHistoryLayer.h"

#include <vector>

#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"
#include "Classes/pelmora/parts/present/PresentListItem.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Config/PresentRequestFixture.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestAccess.h"

namespace {

// Each test sets the server's answer first, then loads the layer, hands it the parameter and adds
// it to the scene. Adding it is what sends the history request, so a reply or fault set later
// would miss it.
class PresentHistoryLayerTest : public screenrecord::RecordedScreenTest<PresentSceneParameter> {
protected:
    // The layer leaves the scene before the base class takes down what the layer still uses. A
    // test that removes the layer itself sets the pointer to null, so it is not removed a second
    // time here.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // The layout the scene table names for the screen.
    static PresentHistoryLayer* load() {
        const PelmoraSceneFactory::Row* row = PelmoraSceneFactory::row(SCENE_PRESENT_HISTORY);
        // A missing row, a layout that does not load and a root of another class all come back as
        // null, which the tests' ASSERT_NE reports instead of crashing.
        return row ? dynamic_cast<PresentHistoryLayer*>(PartsBase::loadUI(row->layoutPath)) : nullptr;
    }
    PresentHistoryLayer* layer = nullptr;
    // Starts on tab 1, the orb tab, with SCENE_SCORE_MODE_TOP as the way home. The layer gets its
    // address, so it lives in the fixture and not in a helper.
    PresentSceneParameter parameter{1, 0, SCENE_SCORE_MODE_TOP};
};

TEST_F(PresentHistoryLayerTest, BothTabsComeFromOneReplyAndTheListButtonLeavesOnce) {
    // The box holds one present and the history three, so the count of 1 checked further down
    // would change if the history reply were stored over the box's list.
    ConfigPresent::getInstance()->fromJSON(
        R"({"status":0,"result":{"presentList":[{"presentId":1,"objectType":2}]}})");
    // One entry of type 7 and two of type 2: the orb tab must show 1 and the item tab 2, so the
    // two counts also prove that the filter follows the tab.
    server->setReply("account/present/history", R"({"status":0,"result":[
        {"presentId":5,"objectType":7,"updDate":"2026-12-01 10:00:00"},
        {"presentId":6,"objectType":2},{"presentId":7,"objectType":2}]})");
    layer = load();
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(&parameter);
    addToScene(layer);
    waitIdle();
    frames(3);
    EXPECT_EQ(count(reqpath::ConfigPresent::history), 1);
    // The fields are sorted before the comparison, so the order in which the request writes them
    // does not matter.
    EXPECT_EQ(presentfixture::sortedFields(lastBody()), R"({"limit":50,"offset":0})");
    ASSERT_NE(layer->getListBox(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::presentCountOf(*layer->getListBox()), 1); // the orb tab
    // The switch filters the reply already held. The request count stays at 1 after it.
    layer->onClickedItemTab(nullptr, 0);
    EXPECT_EQ(testsupport::TestAccess::presentCountOf(*layer->getListBox()), 2);
    EXPECT_EQ(count(reqpath::ConfigPresent::history), 1);
    EXPECT_EQ(ConfigPresent::getInstance()->getPresentCount(), 1); // the box's badge count
    EXPECT_EQ(testsupport::TestAccess::badgeOf(*layer, 0), nullptr);

    // The button is pressed twice, and the caption's end is then reported by hand. The scene
    // change must come out of all three calls exactly once.
    layer->onClickedListButton(nullptr, 0);
    layer->onClickedListButton(nullptr, 0);
    layer->notifyCaptionEndComplete(nullptr);
    frames(5);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRESENT_TOP}));
    // The screen was opened on tab 1 and switched to 0, so 0 here shows that the tab last shown is
    // handed on. The way home passes through unchanged from the parameter.
    EXPECT_EQ(manager->last.tab, 0);
    EXPECT_EQ(manager->last.returnSceneType, SCENE_SCORE_MODE_TOP);
}

// A history that cannot be read shows the one empty-list cell, which opens nothing, under the
// error popup.
TEST_F(PresentHistoryLayerTest, AFailedHistoryShowsTheEmptyListUnderTheErrorPopup) {
    // The box has an orb present and the screen opens on the orb tab. If the failed history fell
    // back on the box's list, the count below would be 1 instead of 0.
    ConfigPresent::getInstance()->fromJSON(
        R"({"status":0,"result":{"presentList":[{"presentId":1,"objectType":7}]}})");
    fixture::Fault down;
    down.httpStatus = 500;
    server->setFault("account/present/history", down);
    layer = load();
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(&parameter);
    addToScene(layer);
    waitIdle();
    frames(10);
    PresentListBox* list = layer->getListBox();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(testsupport::TestAccess::presentCountOf(*list), 0);
    // No presents still makes one table cell, the one carrying the empty-list text, so the cell
    // count and the present count differ here.
    ASSERT_EQ(list->numberOfCellsInTableView(list->getTableView()), 1);
    engine::TableViewCell* cell = list->tableCellAtIndex(list->getTableView(), 0);
    auto* empty = dynamic_cast<PresentListItem*>(cell->getChildByTag(PresentListBox::kCellTag));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isTextShown());
    layer->onTouchedCell(empty);
    EXPECT_EQ(layer->getChildByName("PresentDetailPopup"), nullptr);
    ASSERT_NE(layer->getCurrentPopup(), nullptr) << "the error is told";
    EXPECT_TRUE(layer->getCurrentPopup()->isOpen());
    server->clearFault("account/present/history");
}

// A history row opens its read-only detail; the back key closes it before it leaves.
TEST_F(PresentHistoryLayerTest, ARowOpensItsDetailWhichTheBackKeyClosesFirst) {
    server->setReply("account/present/history", R"({"status":0,"result":[{"presentId":6,"objectType":2}]})");
    layer = load();
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(&parameter);
    addToScene(layer);
    waitIdle();
    frames(3);
    // The only entry has type 2 and the screen opens on the orb tab, so there is no row to touch
    // until the item tab is shown.
    layer->onClickedItemTab(nullptr, 0);
    PresentListBox* list = layer->getListBox();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(testsupport::TestAccess::presentCountOf(*list), 1);
    engine::TableViewCell* cell = list->tableCellAtIndex(list->getTableView(), 0);
    auto* row = dynamic_cast<PresentListItem*>(cell->getChildByTag(PresentListBox::kCellTag));
    ASSERT_NE(row, nullptr);
    layer->onTouchedCell(row);
    auto* detail = dynamic_cast<PelmoraPopupBase*>(layer->getChildByName("PresentDetailPopup"));
    ASSERT_NE(detail, nullptr);
    // The detail gets time to finish opening before the back key is tried on it.
    frames(30);
    ASSERT_TRUE(detail->isOpen());
    layer->keyBackClicked(nullptr);
    // The popup stops counting as open at once, within the key call. The frames after it would
    // bring out a scene change wrongly started by the same key press.
    EXPECT_FALSE(detail->isOpen());
    frames(30);
    EXPECT_TRUE(manager->types.empty()) << "the key only closed the detail";
    layer->keyBackClicked(nullptr);
    frames(30);
    // The back key leads to the parameter's return scene, while the list button in the first test
    // leads to the present box.
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_SCORE_MODE_TOP}));
}

// Another screen part's download on the shared preloader when the history is left: the cover
// comes up and the change waits for the download; the cover then goes with the screen.
TEST_F(PresentHistoryLayerTest, ALeaveDuringADownloadWaitsUnderACoverUntilItEnds) {
    server->setReply("account/present/history", R"({"status":0,"result":[]})");
    layer = load();
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(&parameter);
    addToScene(layer);
    waitIdle();
    // The delay is set only after the history reply has arrived, so it holds up the download and
    // not the screen's own request.
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(800);
    server->setFault("*", slow);
    ResourcePreloader* preloader = layer->getResourcePreloader();
    ASSERT_NE(preloader, nullptr);
    preloader->registerCard(10001, 7, false);
    preloader->download(nullptr, false, true);
    ASSERT_TRUE(preloader->isBusy()) << "the prince's files are not here yet";

    layer->onClickedListButton(nullptr, 0);
    layer->notifyCaptionEndComplete(nullptr);
    auto covered = [&] {
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<PelmoraLoading*>(child) && child->isVisible()) return true;
        return false;
    };
    // The cover has to be up within 500 ms while each answer takes 800 ms, so it is seen while the
    // download is still running.
    EXPECT_TRUE(pumpUntil(covered, std::chrono::milliseconds(500)));
    EXPECT_TRUE(manager->types.empty()) << "the change waits for the download";
    ASSERT_TRUE(pumpUntil([&] { return !preloader->isBusy(); }, std::chrono::seconds(10)));
    frames(5);
    EXPECT_EQ(manager->types, (std::vector<int>{SCENE_PRESENT_TOP}));
    server->clearFault("*");
}

// The screen goes before its history reply: the reply reaches nobody.
TEST_F(PresentHistoryLayerTest, AHistoryReplyAfterTheScreenWentReachesNobody) {
    server->setReply("account/present/history", R"({"status":0,"result":[{"presentId":5,"objectType":2}]})");
    layer = load();
    ASSERT_NE(layer, nullptr);
    layer->setSceneParameter(&parameter);
    addToScene(layer);
    // On entering, the layer makes itself the delegate of the shared ConfigPresent. That object
    // outlives the screen, so the layer has to sign off when it goes, or the late reply would be
    // passed to a freed layer.
    EXPECT_EQ(ConfigPresent::getInstance()->getDelegate(), layer);
    layer->removeFromParent();
    layer = nullptr;
    frames(1);
    EXPECT_EQ(ConfigPresent::getInstance()->getDelegate(), nullptr);
    // The reply is allowed to arrive with no delegate set. The count of 1 then shows that the
    // request really was sent before the screen went.
    waitIdle();
    frames(2);
    EXPECT_EQ(count(reqpath::ConfigPresent::history), 1);
}

} // namespace
