// The event choice of the skill filters, from its layout: a row chooses the first event of its
// name, reset clears the marks in place, OK reports the id and whether one is chosen.
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Opens the popup on a given event list and drives it as a player would: touch picks a row, press
// works a button, and each report from the popup is appended to answers. A test calls open first,
// since the other helpers use popup and its table unchecked.
class EventSkillSearchPopupTest : public scoremodetest::PartsTest {
protected:
    EventSkillSearchPopup* open(const EventSkillSearchPopup::Events& events, long selected) {
        popup = EventSkillSearchPopup::createFromFile();
        if (!popup) return nullptr;
        popup->setDispData(events, selected);
        popup->setCallbackOnClick([this](long id, bool chosen) { answers.emplace_back(id, chosen); });
        scene->addChild(popup);
        frames(2);
        // Null covers both a popup that did not load and one without a table after two frames, so
        // a single ASSERT at the call guards both.
        return popup->getTableView() ? popup : nullptr;
    }
    // Null when the table has no cell for the index or the cell holds no item under the tag. In a
    // long list, ask only for rows in view.
    PrinceGallerySelectItem* row(ssize_t index) {
        engine::TableViewCell* cell = popup->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<PrinceGallerySelectItem*>(cell->getChildByTag(SelectListPopup::kItemTag))
                    : nullptr;
    }
    // Calls the table's touch handler directly with the row's cell, so the place of the touch
    // plays no part.
    void touch(ssize_t index) {
        popup->tableCellTouched(popup->getTableView(), popup->getTableView()->cellAtIndex(index));
    }
    // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
    void press(const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(popup->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(PartsBase::kTouchUpInside);
    }

    EventSkillSearchPopup* popup = nullptr;
    std::vector<std::pair<long, bool>> answers;
};

TEST_F(EventSkillSearchPopupTest, ARowChoosesTheFirstEventOfItsName) {
    ASSERT_NE(open({{11, "Spring"}, {12, "Summer"}, {13, "Spring"}}, 0), nullptr);
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(2)->getTag(), SelectListPopup::kItemTag);
    // Row 2 holds id 13, but row 0 has the same name and comes first, so the id chosen is 11.
    touch(2);
    EXPECT_EQ(popup->getSelectedId(), 11);
    // Both rows of the name show the mark; the other does not.
    EXPECT_TRUE(row(0)->isSelected());
    EXPECT_FALSE(row(1)->isSelected());
    touch(1);
    EXPECT_EQ(popup->getSelectedId(), 12);
    press("_btnOk");
    // Comparing the whole list also shows that the two touches reported nothing by themselves;
    // only OK does.
    EXPECT_EQ(answers, (std::vector<std::pair<long, bool>>{{12, true}}));
}

TEST_F(EventSkillSearchPopupTest, ResetClearsTheMarksWhereTheListStandsAndOkThenReportsNone) {
    EventSkillSearchPopup::Events events;
    // The row at index i holds id i + 1, which is what the check after the touch relies on.
    for (long id = 1; id <= 30; ++id)
        events.emplace_back(id, "Event " + std::to_string(id));
    ASSERT_NE(open(events, 0), nullptr);
    engine::TableView* table = popup->getTableView();
    // A place 200 points away from the end of the scroll range, so a table that was rebuilt or
    // moved back to an end would show a different offset.
    const engine::Vec2 scrolled(0, table->minContainerOffset().y + 200);
    table->setContentOffset(scrolled, false);
    const std::vector<ssize_t> shown = table->getVisibleIndices();
    ASSERT_FALSE(shown.empty());
    // A visible index is sure to have a cell to touch. The check below keeps it off the first row,
    // so the row is one reached at this scroll position.
    const ssize_t index = shown.back();
    ASSERT_GT(index, 0);
    touch(index);
    ASSERT_EQ(popup->getSelectedId(), index + 1);
    ASSERT_TRUE(row(index)->isSelected());
    press("_btnReset");
    EXPECT_EQ(popup->getSelectedId(), 0);
    EXPECT_EQ(popup->getTableView(), table) << "the list is kept, not built anew";
    EXPECT_EQ(table->getContentOffset(), scrolled);
    // Looked up again after the reset, so the check reads the item that now stands in the cell.
    ASSERT_NE(row(index), nullptr);
    EXPECT_FALSE(row(index)->isSelected());
    press("_btnOk");
    EXPECT_EQ(answers, (std::vector<std::pair<long, bool>>{{0, false}}));
}

// Id 99 belongs to no event, yet it is kept and reported as chosen: the flag depends on the id,
// not on a marked row. In the reset test id 0 is reported as not chosen.
TEST_F(EventSkillSearchPopupTest, AChosenIdOutsideTheListMarksNoRowAndIsReported) {
    ASSERT_NE(open({{11, "Spring"}, {12, "Summer"}}, 99), nullptr);
    EXPECT_FALSE(row(0)->isSelected());
    EXPECT_FALSE(row(1)->isSelected());
    press("_btnOk");
    EXPECT_EQ(answers, (std::vector<std::pair<long, bool>>{{99, true}}));
}

} // namespace
