// The box list from its layout: rows for the configured number of boxes, owned, next and
// locked boxes by mode, what a tap hands the opener, the drag rule and the module's use.
#include "Classes/pelmora/parts/warehouse/PrinceWarehousePopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PressSelector.h"

namespace {

// Checks the box list popup built from its layout: the rows and cells it makes, how the mode
// changes the header and the boxes, and which callback a tap ends in. The fixture sets the
// account, the number of boxes and the capacity, and a test stores its owned boxes before the list
// enters the scene. The popup is then opened with its callbacks writing to one list of strings, so
// the kind, order and number of answers are compared together. Boxes are reached through the table
// cells that hold them, two to a row. The last test goes through the module instead and follows
// what it opens after the list.
class PrinceWarehousePopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        clearTables();
        // The same account id as in the rows that box() stores.
        PlatformUtils::set64AccoutId("1");
        // An odd number leaves the last row with one box and one spare place, which the row test
        // relies on.
        config("card_warehouse_max_house_num", "5");
        config("card_warehouse_capacity", "30");
    }
    void TearDown() override {
        clearTables();
        PlatformUtils::set64AccoutId("");
        CustomClassPartsFixture::TearDown();
    }
    // Used before and after each test. The card and account tables are not among these, so a test
    // that fills them has to empty them itself.
    static void clearTables() {
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseStatusDao::getInstance()->resetEntities(nullptr, false, false);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void config(const char* name, const char* value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    // With ids running from 1 without gaps, a box stands at position houseId - 1 in the list:
    // house id 2 is position 1.
    static void box(int houseId, const char* name) {
        TUserCardWarehouse row;
        row.accountId = 1;
        row.houseId = houseId;
        row.houseName = name;
        TUserCardWarehouseDao::updateEntity(row);
    }
    // Mode and current box are set before addChild, because the popup arranges itself for them
    // when it enters the scene. The callbacks write into the fixture's taps, which several popups
    // of one test share, so loops clear it between cases. Returns null when the popup can't be
    // made.
    PrinceWarehousePopup* open(PrinceWarehouseItem::DispType mode, int current) {
        PrinceWarehousePopup* popup = PrinceWarehousePopup::createPopup();
        if (!popup) return nullptr;
        popup->_dispType = mode;
        popup->_currentIndex = current;
        popup->setCallbackOnJump(
            [this](PrinceWarehousePopup*, int i) { taps.push_back("jump " + std::to_string(i)); });
        popup->setCallbackOnReplace(
            [this](PrinceWarehousePopup*, int i) { taps.push_back("replace " + std::to_string(i)); });
        popup->setCallbackOnExpand([this](PrinceWarehousePopup*) { taps.push_back("expand"); });
        popup->setCallbackOnCancel([this](PrinceWarehousePopup*) { taps.push_back("cancel"); });
        scene->addChild(popup);
        return popup;
    }
    // Splits a position into row and column: position 3 is row 3 / 2 = 1 and column 3 % 2 = 1, so
    // the child tagged kItemTag + 1. Null means that the table has no cell for that row at the
    // moment, or that the child is missing or of another class.
    static PrinceWarehouseItem* item(PrinceWarehousePopup* popup, int index) {
        engine::TableViewCell* cell = popup->getTableView()->cellAtIndex(index / 2);
        if (!cell) return nullptr;
        return dynamic_cast<PrinceWarehouseItem*>(
            cell->getChildByTag(PrinceWarehousePopup::kItemTag + index % 2));
    }
    // A box's parts by their layout names.
    static engine::ControlButton* house(PrinceWarehouseItem* item) {
        return testsupport::findNamedAs<engine::ControlButton>(item, "btn_warehouse");
    }
    static engine::ControlButton* editButton(PrinceWarehouseItem* item) {
        return testsupport::findNamedAs<engine::ControlButton>(item, "btn_edit_name");
    }
    // A tap on the box at row r, column c of the list.
    static void tapHouse(PrinceWarehousePopup* popup, int row, int column) {
        PrinceWarehouseItem* box = item(popup, row * 2 + column);
        ASSERT_NE(box, nullptr) << row << "," << column;
        // Calls the box's handler by its selector name without any touch, so the drag rule and the
        // place of the edit button play no part in tests that use this.
        testsupport::pressSelector(box, "onClickedHouseButton");
    }
    std::vector<std::string> taps;
};

TEST_F(PrinceWarehousePopupTest, FiveBoxesMakeThreeRowsAndTheSixthPlaceIsHidden) {
    box(1, "First");
    PrinceWarehousePopup* popup = open(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTableView(), nullptr);
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTableView()), 3);
    // Row 2 holds positions 4 and 5, and with a limit of five only position 4 is a box. The second
    // item is still a child of the cell and merely hidden, so a check for its absence would fail.
    engine::TableViewCell* last = popup->getTableView()->cellAtIndex(2);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->getChildByTag(PrinceWarehousePopup::kItemTag)->isVisible());
    EXPECT_FALSE(last->getChildByTag(PrinceWarehousePopup::kItemTag + 1)->isVisible());
}

// The header follows the mode: its title, the all-members button (off and masked when the
// replace list has no current box), and how far the list and that button move down.
TEST_F(PrinceWarehousePopupTest, TheHeaderFollowsTheMode) {
    box(1, "First");
    // The drops are the points by which a node's y falls compared with the untouched layout. In
    // present mode the list alone moves, by 28; in jump mode the list and the all-members block
    // both move by 24; in replace mode nothing moves.
    const struct {
        PrinceWarehouseItem::DispType mode;
        int current;
        const char* title;
        bool allEnabled, masked, decShown;
        float listDrop, allDrop;
    } cases[] = {
        {PrinceWarehouseItem::DISP_TYPE_REPLACE, -1, "02575", false, true, false, 0, 0},
        {PrinceWarehouseItem::DISP_TYPE_REPLACE, 0, "02575", true, false, false, 0, 0},
        {PrinceWarehouseItem::DISP_TYPE_GET_PRESENT, -1, "02576", true, false, false, 28, 0},
        {PrinceWarehouseItem::DISP_TYPE_JUMP, -1, "02577", true, false, true, 24, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.current);
        // A popup that never enters the scene keeps the layout's own positions, so it serves as
        // the measure for the drops. It has no parent to hold it, hence the reference.
        engine::RefPtr<PrinceWarehousePopup> layout(PrinceWarehousePopup::createPopup()); // not entered
        ASSERT_NE(layout.get(), nullptr);
        PrinceWarehousePopup* popup = open(c.mode, c.current);
        ASSERT_NE(popup, nullptr);
        // A missing node is reported and replaced by the popup itself, so the calls on the result
        // stay valid and the remaining checks still run.
        auto node = [](PrinceWarehousePopup* p, const char* name) {
            engine::Node* found = testsupport::findNamed(p, name);
            EXPECT_NE(found, nullptr) << name;
            return found ? found : p;
        };
        auto y = [&](PrinceWarehousePopup* p, const char* name) { return node(p, name)->getPositionY(); };
        auto* title = dynamic_cast<engine::Label*>(node(popup, "label_title"));
        ASSERT_NE(title, nullptr);
        // The expected title comes from the same language table by its key, so the test does not
        // depend on the wording.
        EXPECT_EQ(title->getString(), CCINIParserManager::getInstance()->getCNLang(c.title));
        auto* all = dynamic_cast<engine::ControlButton*>(node(popup, "btn_member_all"));
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(all->isEnabled(), c.allEnabled);
        EXPECT_EQ(node(popup, "node_all_mask")->isVisible(), c.masked);
        EXPECT_EQ(node(popup, "node_dec")->isVisible(), c.decShown);
        // The present mode is the one without the all-members block, and the jump mode the one
        // without the layout's close block.
        EXPECT_EQ(node(popup, "node_all")->isVisible(), c.mode != PrinceWarehouseItem::DISP_TYPE_GET_PRESENT);
        EXPECT_EQ(node(popup, "node_close")->isVisible(), c.mode != PrinceWarehouseItem::DISP_TYPE_JUMP);
        EXPECT_FLOAT_EQ(y(layout.get(), "node_list_area") - y(popup, "node_list_area"), c.listDrop);
        EXPECT_FLOAT_EQ(y(layout.get(), "node_all") - y(popup, "node_all"), c.allDrop);
        popup->removeFromParent();
    }
}

TEST_F(PrinceWarehousePopupTest, OwnedNextAndLockedBoxesByMode) {
    box(1, "First");
    box(2, "Second");
    // Positions 0 and 1 are owned, 2 is the next box to buy and 3 lies beyond it. Jump mode offers
    // position 2 with the add mark and locks 3; the other modes offer owned boxes only. In replace
    // mode the current box, position 1, is switched off and masked. The mask marks that box alone:
    // locked ones are disabled without it.
    const struct {
        PrinceWarehouseItem::DispType mode;
        int current;
        // per box 0..3: house button enabled, add mark, edit button shown, mask
        bool enabled[4], add[4], edit[4], mask[4];
    } cases[] = {
        {PrinceWarehouseItem::DISP_TYPE_JUMP, -1, {1, 1, 1, 0}, {0, 0, 1, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}},
        {PrinceWarehouseItem::DISP_TYPE_REPLACE, 1, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}},
        {PrinceWarehouseItem::DISP_TYPE_GET_PRESENT,
         -1,
         {1, 1, 0, 0},
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PrinceWarehousePopup* popup = open(c.mode, c.current);
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            PrinceWarehouseItem* cell = item(popup, i);
            ASSERT_NE(cell, nullptr);
            engine::ControlButton* button = house(cell);
            engine::Node* add = testsupport::findNamedAs(cell, "node_add");
            engine::ControlButton* edit = editButton(cell);
            engine::Node* mask = testsupport::findNamedAs(cell, "node_mask");
            // All four parts are checked together before the first is used; a null here would
            // otherwise crash in the checks that follow.
            ASSERT_TRUE(button && add && edit && mask);
            EXPECT_EQ(button->isEnabled(), c.enabled[i]);
            EXPECT_EQ(add->isVisible(), c.add[i]);
            EXPECT_EQ(edit->isVisible(), c.edit[i]);
            EXPECT_EQ(mask->isVisible(), c.mask[i]);
        }
        ASSERT_NE(item(popup, 1)->getNameLabel(), nullptr);
        // The name of an owned box is shown in all three modes, also in replace mode, where this
        // box is the current one and can't be chosen.
        EXPECT_EQ(item(popup, 1)->getNameLabel()->getString(), "Second");
        popup->removeFromParent();
    }
}

TEST_F(PrinceWarehousePopupTest, ALongNameMovesItsLabelAndAShortOneInTheSameCellStandsAtTheLayoutsPlace) {
    box(1, "A box name far longer than the room beside the box");
    box(2, "Box");
    // The item is made without a popup or a table, so the test can fill the same cell twice
    // itself, as a table does when it reuses one.
    PrinceWarehouseItem* cell = PrinceWarehouseItem::createFromFile();
    ASSERT_NE(cell, nullptr);
    engine::Label* label = cell->getNameLabel();
    ASSERT_NE(label, nullptr);
    // Read before the first setDispData, which is what moves the label; later it would no longer
    // be the layout's place.
    const float layoutX = label->getPositionX();
    cell->setDispData(nullptr, 0, -1);
    const float half = label->getContentSize().width / 2;
    // Makes sure that the name really is too long, or the next check would not test the shift. A
    // label 100 points wide has a half of 50 and is placed at 50 - 37 = 13.
    ASSERT_GT(half, 37.f);
    EXPECT_FLOAT_EQ(label->getPositionX(), half - 37);
    cell->setDispData(nullptr, 1, -1); // the cell reused for a short name
    ASSERT_LE(label->getContentSize().width / 2, 37.f);
    // A shift left over from the long name would show here: a short name has to put the label
    // back, not just leave it where it is.
    EXPECT_FLOAT_EQ(label->getPositionX(), layoutX);
}

TEST_F(PrinceWarehousePopupTest, ATapOnAnOwnedBoxOrTheNextOneGoesToTheOpenerAndLocksTheCancel) {
    box(1, "First");
    PrinceWarehousePopup* popup = open(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
    ASSERT_NE(popup, nullptr);
    // Neither tap closes the list in this test, since the opener's callbacks only take notes. The
    // second tap is therefore reported too: box taps lock the cancel but not each other.
    tapHouse(popup, 0, 1); // the next box
    tapHouse(popup, 0, 0);
    popup->onClickedCancel(); // locked by the taps
    EXPECT_EQ(taps, (std::vector<std::string>{"expand", "jump 0"}));
}

// The layout's close button tells the opener and takes the list away at once, also after a box
// tap has locked the cancel; the header counts the princes outside every box against the limit.
TEST_F(PrinceWarehousePopupTest, TheCloseButtonAlwaysClosesAndTheHeaderCountsThePrincesOutside) {
    box(1, "First");
    // These two tables are outside clearTables, so the test empties them before filling them and
    // again at its end.
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    for (std::int64_t id : {11, 12, 13}) {
        TUserCard c;
        c.userCardId = id;
        c.cardId = 10010;
        TUserCardDao::updateEntity(c);
    }
    TUserCardWarehouseStatus stored;
    // Card 13 lies in box 1, so of the three cards 3 - 1 = 2 are outside, which is the number
    // expected in the header. The 150 beside it is the account's card limit and not the box
    // capacity of 30.
    stored.userCardId = 13;
    stored.houseId = 1;
    TUserCardWarehouseStatusDao::updateEntity(stored);
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
    TAccount account;
    account.accountId = 1;
    account.cardLimit = 150;
    TAccountDao::updateEntity(account);
    for (bool tappedFirst : {false, true}) {
        SCOPED_TRACE(tappedFirst ? "after a box tap" : "at once");
        taps.clear();
        PrinceWarehousePopup* popup = open(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
        ASSERT_NE(popup, nullptr);
        int closed = 0;
        popup->setCallbackOnClosed([&](PrinceWarehousePopup*) { ++closed; });
        frames(1);
        auto* members = testsupport::findNamedAs<engine::Label>(popup, "num_all_member");
        auto* capacity = testsupport::findNamedAs<engine::Label>(popup, "capa_all_member");
        ASSERT_TRUE(members && capacity);
        EXPECT_EQ(members->getString(), "2");
        EXPECT_EQ(capacity->getString(), "150");
        if (tappedFirst) tapHouse(popup, 0, 0);
        engine::Node* block = testsupport::findNamed(popup, "node_close");
        ASSERT_NE(block, nullptr);
        // The button is found by its type, as the first control button among the children of the
        // close block.
        engine::ControlButton* close = nullptr;
        for (engine::Node* child : block->getChildren())
            if (!close) close = dynamic_cast<engine::ControlButton*>(child);
        ASSERT_NE(close, nullptr);
        // The popup is taken out of the scene during the next call. Without this reference it
        // could be freed there, and getParent would then read a dead object.
        engine::RefPtr<PrinceWarehousePopup> keep(popup);
        // Sent straight to the control, so neither the touch position nor the visibility of the
        // close block matters; in jump mode that block is hidden.
        close->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(popup->getParent(), nullptr) << "removed at once";
    }
    TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
    TAccountDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(PrinceWarehousePopupTest, ADragOfMoreThanSixPointsSelectsNoBox) {
    box(1, "First");
    // The limit itself still belongs to the tap: a move of exactly 6 points selects the box and
    // 6.5 does not.
    const struct {
        float dx;
        bool tapped;
    } cases[] = {{6.f, true}, {6.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        taps.clear();
        PrinceWarehousePopup* popup = open(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
        ASSERT_NE(popup, nullptr);
        frames(1);
        PrinceWarehouseItem* first = item(popup, 0);
        ASSERT_NE(first, nullptr);
        engine::ControlButton* button = house(first);
        ASSERT_NE(button, nullptr);
        // The point is at half the width and a quarter of the height of the button, turned into
        // world coordinates because the input functions take those.
        const engine::Vec2 at = button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 4));
        // These go through the real touch handling, unlike tapHouse, because the distance between
        // the start and the move is what decides here.
        engine::input::touchBegan(0, at.x, at.y);
        engine::input::touchMoved(0, at.x + c.dx, at.y);
        engine::input::touchEnded(0, at.x + c.dx, at.y);
        EXPECT_EQ(taps, c.tapped ? std::vector<std::string>{"jump 0"} : std::vector<std::string>{});
        popup->removeFromParent();
    }
}

// A touch where the edit button sits never taps the box, also where that button is hidden (the
// replace list shows none).
TEST_F(PrinceWarehousePopupTest, ATouchOnTheEditButtonsPlaceNeverTapsTheBox) {
    box(1, "First");
    box(2, "Second");
    const struct {
        PrinceWarehouseItem::DispType mode;
        bool editShown;
    } cases[] = {{PrinceWarehouseItem::DISP_TYPE_JUMP, true},
                 {PrinceWarehouseItem::DISP_TYPE_REPLACE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editShown ? "edit shown" : "edit hidden");
        taps.clear();
        PrinceWarehousePopup* popup = open(c.mode, -1);
        ASSERT_NE(popup, nullptr);
        frames(1);
        PrinceWarehouseItem* first = item(popup, 0);
        ASSERT_NE(first, nullptr);
        engine::ControlButton* edit = editButton(first);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->isVisible(), c.editShown);
        // A node's transform does not depend on its visibility, so the centre of the edit button
        // can be worked out in replace mode too, where the button is hidden.
        const engine::Vec2 at = edit->convertToWorldSpace(
            engine::Vec2(edit->getContentSize().width / 2, edit->getContentSize().height / 2));
        engine::ControlButton* button = house(first);
        ASSERT_NE(button, nullptr);
        // Proves that the point also lies on the house button. Without this the test could pass
        // merely because the touch missed the box altogether.
        const engine::Vec2 local = button->convertToNodeSpace(at);
        ASSERT_TRUE(engine::Rect(engine::Vec2::ZERO, button->getContentSize()).containsPoint(local))
            << "the edit button lies on the box";
        engine::input::tap(at.x, at.y);
        // rfind with position 0 can match only at the start of the string, so this asks whether a
        // tap was recorded as "replace ...". The count after it covers the answer that jump mode
        // would give.
        for (const std::string& t : taps)
            EXPECT_EQ(t.rfind("replace", 0), std::string::npos) << t;
        EXPECT_EQ(std::count(taps.begin(), taps.end(), std::string("jump 0")), 0);
        popup->removeFromParent();
    }
}

TEST_F(PrinceWarehousePopupTest, TheModuleOpensTheListAndAFullBoxLeadsToTheNoRoomMessage) {
    box(1, "First");
    box(2, "Second");
    auto* host = engine::createAutoreleased<PelmoraCoreLayer>();
    scene->addChild(host);
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);
    std::vector<int> moved;
    // Stands in for the screen's answer about room: position 0 has some and position 1, the box
    // with house id 2, counts as full.
    module->setCallbackRequestCheckCapacity([](int i) { return i == 0; });
    module->setCallbackWarehouseReplace([&](int i) { moved.push_back(i); });
    module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_REPLACE, -1);
    auto* list = dynamic_cast<PrinceWarehousePopup*>(
        host->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"));
    ASSERT_NE(list, nullptr);
    tapHouse(list, 0, 1); // box 2 is full
    // Time for the list to close, since the message is looked for after the list has gone. The
    // replace callback must not have run for the full box.
    seconds(0.5f);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"), nullptr);
    EXPECT_NE(host->getChildByName("PrinceWarehouseModule::POPUP_WAREHOUSE_NO_EMPTY_SPACE"), nullptr);

    module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_REPLACE, -1);
    list = dynamic_cast<PrinceWarehousePopup*>(
        host->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"));
    ASSERT_NE(list, nullptr);
    tapHouse(list, 0, 0);
    // Checked before any frame has run: with room in the box, the replace callback is called by
    // the tap itself and doesn't wait for the list to close.
    EXPECT_EQ(moved, std::vector<int>{0});
    // The closing list still has its name, so it must be gone before another one is opened and
    // looked up under the same name.
    seconds(0.5f);
    // The back key with the list open cancels it.
    module->openWarehousePopup(PrinceWarehouseItem::DISP_TYPE_JUMP, -1);
    // The module claims the key while its list is open, and the list is gone once the closing has
    // run.
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    seconds(0.5f);
    EXPECT_EQ(host->getChildByName("PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE"), nullptr);
}

} // namespace
