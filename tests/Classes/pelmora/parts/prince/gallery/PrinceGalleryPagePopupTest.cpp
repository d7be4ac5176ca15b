// The page-jump popup from its layout: three page numbers to a row, the last row's spare
// buttons hidden, a chosen number reported by its index, and a drag that scrolls the list
// selecting nothing.
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageItem.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Opens a page-jump popup from its layout and checks its buttons, touch handling, scroll bar and
// closing. open() builds the popup, wires its callback to append to chosen, sets the page count
// and runs a frame; item() then finds a button by row and column. The tests call the table, touch
// and button handlers directly, so what they expect comes from the state the popup and its items
// keep between those calls. Page numbers are shown from 1 but reported from 0.
class PrinceGalleryPagePopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The layouts are read from resources/ under the source tree. Without the variable the
        // path becomes ./resources/, so the run then depends on the working directory.
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    PrinceGalleryPagePopup* open(int pages) {
        auto* popup = dynamic_cast<PrinceGalleryPagePopup*>(addPart(PrinceGalleryPagePopup::kLayout));
        if (!popup) return nullptr;
        popup->setCallbackOnClick([this](int page) { chosen.push_back(page); });
        popup->setDispData(pages);
        frames(1);
        return popup;
    }
    // Gives null when the table has no cell for the row, or when the tagged child is missing or of
    // another type, so callers assert before they use it. The tag carries the column: column 2 is
    // kItemTagBase + 2 in whichever row.
    static PrinceGalleryPageItem* item(PrinceGalleryPagePopup* popup, int row, int column) {
        engine::TableViewCell* cell = popup->getTableView()->cellAtIndex(row);
        return cell ? dynamic_cast<PrinceGalleryPageItem*>(
                          cell->getChildByTag(PrinceGalleryPagePopup::kItemTagBase + column))
                    : nullptr;
    }
    // Zero-based indices in the order they were reported; page "2" arrives as 1.
    std::vector<int> chosen;
};

TEST_F(PrinceGalleryPagePopupTest, SevenPagesMakeThreeRowsAndTheFirstButtonIsPageOne) {
    PrinceGalleryPagePopup* popup = open(7);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTableView(), nullptr);
    // Seven pages fill two rows of three and leave one over, so the count rounds up to 3.
    EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTableView()), 3);
    ASSERT_NE(item(popup, 0, 0), nullptr);
    EXPECT_EQ(item(popup, 0, 0)->getText("txt_title"), "1");
    EXPECT_EQ(item(popup, 0, 0)->getDataIndex(), 0);
    // Row 2 stands for indices 6, 7 and 8, of which just 6 exists. The spare buttons are still
    // created and then hidden, so a null here would mean something else than a hidden one.
    ASSERT_NE(item(popup, 2, 2), nullptr);
    EXPECT_EQ(item(popup, 2, 0)->getText("txt_title"), "7");
    EXPECT_TRUE(item(popup, 2, 0)->isVisible());
    EXPECT_FALSE(item(popup, 2, 1)->isVisible());
    EXPECT_FALSE(item(popup, 2, 2)->isVisible());

    // No pages give no rows rather than one empty row. The null table shows that the count comes
    // from the popup's own data.
    EXPECT_EQ(open(0)->numberOfCellsInTableView(nullptr), 0);
}

TEST_F(PrinceGalleryPagePopupTest, ADragOfMoreThanTenPointsSelectsNothing) {
    struct Case {
        float move;
        std::vector<int> chosen;
    };
    // The limit is inclusive: a move of 10 still reports index 1, a move of 11 reports nothing.
    for (const Case& c : {Case{10, {1}}, Case{11, {}}}) {
        SCOPED_TRACE(c.move);
        // Both cases run on one fixture, so the first case's answer would otherwise still be in
        // the list.
        chosen.clear();
        PrinceGalleryPagePopup* popup = open(7);
        ASSERT_NE(popup, nullptr);
        PrinceGalleryPageItem* second = item(popup, 0, 1);
        ASSERT_NE(second, nullptr);
        auto* button = dynamic_cast<engine::ControlButton*>(second->getObject("btn_select"));
        ASSERT_NE(button, nullptr);
        // The button's position is relative to its parent, while the touch is given in world
        // space.
        const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        engine::Touch touch;
        touch.setTouchInfo(0, at);
        ASSERT_TRUE(second->onTouchBeganButton(&touch, nullptr));
        touch.setTouchInfo(0, at + engine::Vec2(0, c.move));
        second->onTouchMovedButton(&touch, nullptr);
        // The release carries no position, so the item has to remember from the move before it
        // that the touch became a drag.
        second->btnEvent(button, PartsBase::kTouchUpInside);
        EXPECT_EQ(chosen, c.chosen);
        popup->removeFromParent();
        frames(1);
    }
}

TEST_F(PrinceGalleryPagePopupTest, OnlyAListTallerThanItsViewHasAScrollBar) {
    struct Case {
        int pages;
        bool bar;
    };
    // Six pages make two rows, which fit the view; thirty make ten, which do not.
    for (const Case& c : {Case{6, false}, Case{30, true}}) {
        SCOPED_TRACE(c.pages);
        PrinceGalleryPagePopup* popup = open(c.pages);
        ASSERT_NE(popup, nullptr);
        bool found = false;
        for (engine::Node* child : popup->getObject("node_scroll")->getChildren())
            found |= std::string(child->getTypeName()) == "SpriteBuilderScrollBar";
        EXPECT_EQ(found, c.bar);
        popup->removeFromParent();
        frames(1);
    }
}

// The close button closes once: a second press while it goes does nothing. A chosen page closes
// the popup without that guard, so the opener's own move is not blocked by it.
TEST_F(PrinceGalleryPagePopupTest, TheCloseButtonClosesOnceAndAChoiceLeavesItsGuardOff) {
    // The popup removes itself from its parent when it closes. This reference keeps it alive so
    // that its flag and parent can still be read afterwards.
    engine::RefPtr<PrinceGalleryPagePopup> popup(open(4));
    ASSERT_NE(popup, nullptr);
    engine::ControlButton* close = engine::ControlButton::create();
    popup->btnEvent(close, PartsBase::kTouchUpInside);
    EXPECT_TRUE(popup->getIsMovePage());
    popup->btnEvent(close, PartsBase::kTouchUpInside);
    // Closing is not immediate; sixty frames give it time to run out before the parent is checked.
    frames(60);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(chosen.empty());

    engine::RefPtr<PrinceGalleryPagePopup> other(open(4));
    ASSERT_NE(other, nullptr);
    // With four pages, row 1 column 0 is index 1 * 3 + 0 = 3, the last page.
    other->cellTouched(item(other.get(), 1, 0));
    frames(60);
    EXPECT_EQ(chosen, std::vector<int>{3});
    EXPECT_FALSE(other->getIsMovePage());
    EXPECT_EQ(other->getParent(), nullptr);
}

} // namespace
