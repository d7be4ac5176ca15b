// The studio's background and frame lists and its item views from their layouts: the fixed
// rows whatever is offered, the chosen, locked and dimmed marks, the time left, what a touch
// on each row reports, and the stamp picture kept inside its folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/TPhotoBackgroundDao.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioBackgroundTableView.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioForegroundTableView.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioItem.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Creates the two table views and the stamp from their layouts and examines them row by row, under
// a fixed account and a fixed server time. itemAt() finds the item view inside a cell by its tag,
// and touch() hands a cell to the list's delegate as a finger would. Callbacks append to the
// shared events list, so both the order of the reports and the rows that stay silent can be
// checked. The selection, callbacks and data are set before reloadData() builds the cells. The
// DAOs and the clock are shared between tests and are therefore reset in TearDown.
class FavoritePrinceStudioListsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // Matches accountId 5 of the opened background below, which is what makes that row the
        // player's own.
        PlatformUtils::set64AccoutId("5");
        // With the clock fixed here, a background that ends at 01:00:00 has one hour left,
        // whatever the real date is.
        TimeSyncLogic::getInstance()->setServerTime("2026-12-31 00:00:00");
    }
    void TearDown() override {
        TPhotoBackgroundDao::getInstance()->resetEntities(nullptr, false, false);
        MPhotoStampDao::getInstance()->resetEntities(nullptr, false, false);
        TimeSyncLogic::getInstance()->resetForTesting();
        CustomClassPartsFixture::TearDown();
    }
    // Null means either that the row has no cell or that the tagged child is of another kind.
    template <class List> FavoritePrinceStudioItem* itemAt(List* list, int row) {
        engine::TableViewCell* cell = list->cellAtIndex(row);
        return cell ? dynamic_cast<FavoritePrinceStudioItem*>(cell->getChildByTag(List::kItemTag)) : nullptr;
    }
    // The row must have a cell, as the result of cellAtIndex() goes to the delegate unchecked.
    template <class List> void touch(List* list, int row) {
        list->getDelegate()->tableCellTouched(list, list->cellAtIndex(row));
    }
    static MPhotoBackground background(int id, const char* name, int openType, const char* end) {
        MPhotoBackground b;
        b.photoBackgroundId = id;
        b.name = name;
        b.backgroundOpenType = openType;
        b.endDate = end;
        return b;
    }
    std::vector<std::string> events;
};

TEST_F(FavoritePrinceStudioListsTest, TheBackgroundListLeadsWithTheCameraAndMarksItsRows) {
    // Both backgrounds have open type 1, but only number 3 gets a row for the player, so the lock
    // can be expected on number 2 alone.
    TPhotoBackground opened;
    opened.accountId = 5;
    opened.photoBackgroundId = 3;
    TPhotoBackgroundDao::updateEntity(opened);
    auto* list = FavoritePrinceStudioBackgroundTableView::create(engine::Size(160, 300));
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    list->selectedId = -1; // the camera
    list->setCallbackOnCameraClicked([this] { events.push_back("camera"); });
    list->setCallbackOnClicked(
        [this](const MPhotoBackground& b) { events.push_back("bg " + std::to_string(b.photoBackgroundId)); });
    // The camera takes row 0 and shifts the data down by one: "Sea" is row 1, "Hall" row 2, and
    // two backgrounds make three rows.
    list->setupDataSource({background(2, "Sea", 1, ""), background(3, "Hall", 1, "2026-12-31 01:00:00")});
    list->reloadData();
    frames(1);
    EXPECT_EQ(list->numberOfCellsInTableView(list), 3);
    ASSERT_NE(itemAt(list, 0), nullptr);
    EXPECT_EQ(itemAt(list, 0)->getText("txt_name"), "None");
    auto* camera = dynamic_cast<engine::Label*>(itemAt(list, 0)->getObject("txt_name"));
    ASSERT_NE(camera, nullptr);
    // The camera is the selected row, and its name is expected in the colour of the chosen entry;
    // red and blue are compared.
    EXPECT_EQ(camera->getTextColor().r, 144);
    EXPECT_EQ(camera->getTextColor().b, 65);
    // Opened by an item and not opened yet: locked and faint, still reported when touched.
    EXPECT_TRUE(itemAt(list, 1)->getNodeVisible("img_lock"));
    EXPECT_EQ(itemAt(list, 1)->getObject("txt_name")->getOpacity(), 76);
    EXPECT_FALSE(itemAt(list, 1)->getNodeVisible("node_open"));
    EXPECT_FALSE(itemAt(list, 2)->getNodeVisible("img_lock"));
    // "Hall" is opened and has an end date still ahead, so its node is shown; "Sea" is locked and
    // has no end date.
    EXPECT_TRUE(itemAt(list, 2)->getNodeVisible("node_open"));
    for (int row : {0, 1, 2})
        touch(list, row);
    EXPECT_EQ(events, (std::vector<std::string>{"camera", "bg 2", "bg 3"}));

    auto* empty = FavoritePrinceStudioBackgroundTableView::create(engine::Size(160, 300));
    empty->setupDataSource({});
    // With nothing offered the camera row is still there.
    EXPECT_EQ(empty->numberOfCellsInTableView(empty), 1);
    // An index past the end gives an empty record with id 0 instead of reading outside the list.
    EXPECT_EQ(empty->getData(7).photoBackgroundId, 0);
}

TEST_F(FavoritePrinceStudioListsTest, TheFrameListKeepsItsFourRowsAndTheNoFrameRowAnswersOnlyWithAFrame) {
    struct Case {
        int selectedId;
        bool dimmed;
        std::vector<std::string> events;
    };
    // Selection 0 means no frame is chosen: the last row is dimmed and its touch goes unanswered.
    // With frame 2 chosen the same row has full opacity and reports "no frame".
    for (const Case& c : {Case{0, true, {"info 0"}}, Case{2, false, {"info 0", "no frame"}}}) {
        SCOPED_TRACE(c.selectedId);
        // Both cases share the fixture's list, so the first one's events have to go.
        events.clear();
        auto* list = FavoritePrinceStudioForegroundTableView::create(engine::Size(160, 300));
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
        list->selectedId = c.selectedId;
        list->setCallbackOnPlayerInformationClicked(
            [this](bool on) { events.push_back(std::string("info ") + (on ? "1" : "0")); });
        list->setCallbackOnHideFrameClicked([this] { events.push_back("no frame"); });
        // Even with nothing offered the list has its four rows.
        list->setupDataSource({});
        list->reloadData();
        frames(1);
        EXPECT_EQ(list->numberOfCellsInTableView(list), 4);
        ASSERT_NE(itemAt(list, 1), nullptr);
        // The row shows the present state, "ON", while the report carries the wanted one: touching
        // it gives "info 0".
        EXPECT_EQ(itemAt(list, 1)->getText("txt_name"), "ON");
        ASSERT_NE(itemAt(list, 3), nullptr);
        EXPECT_EQ(itemAt(list, 3)->getObject("txt_name")->getOpacity(), c.dimmed ? 76 : 255);
        // All four rows are touched but at most two answer, so the expected list also proves that
        // the others stay silent.
        for (int row : {0, 1, 2, 3})
            touch(list, row);
        EXPECT_EQ(events, c.events);
        list->removeFromParent();
    }
}

TEST_F(FavoritePrinceStudioListsTest, AStampScalesItsFrameAndKeepsItsPictureInsideTheStampFolder) {
    auto* stamp = FavoritePrinceStudioStamp::createFromFile();
    ASSERT_NE(stamp, nullptr);
    scene->addChild(stamp);
    stamp->setStampScale(0.15f);
    // 85.5 is 0.15 times 570. The frame changes its content size, while the picture below gets
    // 0.15 as its node scale.
    EXPECT_NEAR(stamp->getObject("img_frame")->getContentSize().width, 85.5f, 0.001f);
    EXPECT_NEAR(stamp->getObject("img_stamp")->getScaleX(), 0.15f, 0.0001f);

    MPhotoStamp outside;
    outside.photoStampId = 9;
    outside.imageFile = "../../secret.png";
    MPhotoStampDao::updateEntity(outside);
    auto* sprite = dynamic_cast<engine::Sprite*>(stamp->getObject("img_stamp"));
    ASSERT_NE(sprite, nullptr);
    // Remembered before the two calls; the same pointer afterwards means that neither of them
    // replaced the picture.
    engine::Texture2D* before = sprite->getTexture();
    stamp->setDispData(9);  // a name that would leave the folder
    stamp->setDispData(10); // no master row
    EXPECT_EQ(sprite->getTexture(), before);
}

} // namespace
