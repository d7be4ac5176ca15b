// The name search popup: the row and prefix rule, OK's report, reset and the lock after OK,
// on the popup read from its layout.
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using Rows = std::vector<StrUtil::KanaRowType>;

// Checks the matching rule by itself and then the popup that applies it. The rule is a static
// function of the chosen rows, a name's kana and label, and the typed text, so its table needs no
// scene. The popup tests share a fixture that opens the layout with five names, calls the button
// handlers directly and collects what OK reports. Row buttons filter at once, typed text waits for
// the filter button, and OK ends the exchange by locking the popup.
TEST(PrinceNameSearchMatch, RowsWidenEachOtherAndTextMatchesLabelOrNormalisedKana) {
    const struct {
        Rows rows;
        std::string kana, label, typed;
        bool shown;
    } cases[] = {
        {{}, "", "Any", "", true},                                               // nothing typed, no row
        {{}, "alto", "Alto", "lt", false},                                       // inside, not at the start
        {{}, "\xE3\x82\xAB\xE3\x83\x84", "K", "\xE3\x81\x8C\xE3\x81\xA3", true}, // hiragana, voiced and small
        {{}, "bell", "Bell", "Be", true},                                        // the label's own head
        {{StrUtil::KANA_ROW_KA, StrUtil::KANA_ROW_RA_WA}, "dora", "Dora", "", true},
        {{StrUtil::KANA_ROW_KA, StrUtil::KANA_ROW_RA_WA}, "zed", "Zed", "", true},
        {{StrUtil::KANA_ROW_KA, StrUtil::KANA_ROW_RA_WA}, "fay", "Fay", "", false},
        {{StrUtil::KANA_ROW_KA}, "Bell", "Bell", "", false}, // upper case is in no row
        {{StrUtil::KANA_ROW_A}, "", "Empty", "", false},
        {{StrUtil::KANA_ROW_A}, "\xE3\x82\xA2", "A", "", false}, // not ASCII
    };
    // Chosen rows add to each other: with ka and ra-wa on, "dora" and "zed" both pass while "fay"
    // is in neither. An empty row list lets every row through.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PrinceNameSearchPopup::isMatchRowAndPrefix(c.rows, c.kana, c.label, c.typed), c.shown);
    }
}

// The sub label carries the kana that the rows are judged by. It has to be lower case here, since
// an upper case letter belongs to no row.
CardSelectCondtion condition(const std::string& label, const std::string& kana) {
    CardSelectCondtion c;
    c.label = label;
    c.subLabel = kana;
    return c;
}

class PrinceNameSearchPopupTest : public CustomClassPartsFixture {
protected:
    // Puts the game's resources in front of the other search paths, so that the popup's layout is
    // found there.
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    // Data and callback are set before the popup enters the scene, where its table is built. Each
    // report is stored as an index and a flag, in the order it arrives. Returns null when the
    // layout cannot be read into a popup.
    PrinceNameSearchPopup* open(const std::vector<CardSelectCondtion>& conditions,
                                const std::string& current) {
        PrinceNameSearchPopup* popup = PrinceNameSearchPopup::createFromFile();
        if (!popup) return nullptr;
        popup->setDispData("Names", conditions, current);
        popup->setTextbox();
        popup->setCallbackOnClick([this](std::int64_t index, bool selected) {
            reports.push_back({index, selected});
        });
        scene->addChild(popup);
        return popup;
    }
    // Chooses the handler by name: kanaRowOfButton is negative for a button that stands for no
    // row. The handlers are called directly, so a lock has to hold inside the popup and not merely
    // in the way taps are delivered. A missing button fails the test but only leaves this helper.
    void press(PrinceNameSearchPopup* popup, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(popup->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        if (PrinceNameSearchPopup::kanaRowOfButton(name) >= 0)
            popup->onClickedRowButton(button, PartsBase::kTouchUpInside);
        else
            popup->btnEvent(button, PartsBase::kTouchUpInside);
    }
    // Changes the field's text and nothing more; a test must press the filter button itself to
    // apply it.
    void type(PrinceNameSearchPopup* popup, const std::string& text) {
        auto* field = dynamic_cast<engine::EditBox*>(popup->getObject("input_field"));
        ASSERT_NE(field, nullptr);
        field->setText(text);
    }
    std::vector<std::pair<std::int64_t, bool>> reports;
    // "Bell" stands at positions 1 and 3 on purpose, so that a report shows which of two equal
    // names was taken.
    const std::vector<CardSelectCondtion> names = {condition("Alto", "alto"), condition("Bell", "bell"),
                                                   condition("Dora", "dora"), condition("Bell", "bell"),
                                                   condition("Zed", "zed")};
};

TEST_F(PrinceNameSearchPopupTest, OkReportsTheFirstPositionOfTheChosenNameEvenWhenFilteredOut) {
    PrinceNameSearchPopup* popup = open(names, "Bell");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTableView(), nullptr);
    // Both Bells are listed; equal names are not merged.
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*popup).size(), 5u);
    // No press on the filter button follows, so the row alone must narrow the list at once.
    press(popup, "_raButton"); // only Zed stays
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*popup), std::vector<std::string>{"Zed"});
    press(popup, "_btnOk");
    ASSERT_EQ(reports.size(), 1u);
    // The position counts in the full list given to setDispData, not in the shown one: Bell is
    // first found at 1, although only Zed is on screen.
    EXPECT_EQ(reports[0], std::make_pair(std::int64_t{1}, true));
    // Answered: the three buttons are locked.
    press(popup, "_btnReset");
    press(popup, "_btnOk");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*popup), std::vector<std::string>{"Zed"});
}

TEST_F(PrinceNameSearchPopupTest, AnUnknownCurrentNameLeavesNothingChosen) {
    PrinceNameSearchPopup* popup = open(names, "Nobody");
    ASSERT_NE(popup, nullptr);
    // A current name that is not in the list is dropped rather than kept as the choice.
    EXPECT_EQ(popup->getSelectedName(), "");
    press(popup, "_btnOk");
    ASSERT_EQ(reports.size(), 1u);
    // Index 0 is also Alto's position, so only the false flag tells that nothing was chosen.
    EXPECT_EQ(reports[0], std::make_pair(std::int64_t{0}, false));
}

TEST_F(PrinceNameSearchPopupTest, TypingActsOnlyOnFilterOkAndResetShowsEverythingAgain) {
    PrinceNameSearchPopup* popup = open(names, "Alto");
    ASSERT_NE(popup, nullptr);
    type(popup, "D");
    // The typed "D" has not been applied yet, so all five names remain.
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*popup).size(), 5u);
    press(popup, "btn_filter_ok");
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*popup), std::vector<std::string>{"Dora"});
    press(popup, "_kaButton");
    press(popup, "_aButton");
    // No label or kana begins with Q, so the list is empty whichever rows are on.
    type(popup, "Q");
    press(popup, "btn_filter_ok");
    EXPECT_TRUE(testsupport::TestAccess::dispNameListOf(*popup).empty());
    EXPECT_TRUE(popup->getObject("node_info")->isVisible());
    // An empty list has no scroll bar, so callers must expect null here.
    EXPECT_EQ(popup->getScrollBar(), nullptr);

    press(popup, "_btnReset");
    // Alto was chosen on opening; reset drops the choice along with the text and the rows.
    EXPECT_EQ(popup->getSelectedName(), "");
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*popup).size(), 5u);
    EXPECT_FALSE(popup->getObject("node_info")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::EditBox*>(popup->getObject("input_field"))->getText(), "");
    for (const char* row : {"_kaButton", "_aButton"})
        EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(popup->getObject(row))->isSelected()) << row;
    // With every row off again, filtering narrows by text only.
    type(popup, "Z");
    press(popup, "btn_filter_ok");
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*popup), std::vector<std::string>{"Zed"});
}

// The overload for plain strings has no kana to filter by. With "X" typed, a row press that would
// narrow the other form leaves both names listed and the choice unchanged.
TEST_F(PrinceNameSearchPopupTest, TheNameListFormIgnoresTheFilter) {
    PrinceNameSearchPopup* popup = PrinceNameSearchPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    popup->setDispData("Names", std::vector<std::string>{"One", "Two"}, "Two");
    scene->addChild(popup);
    type(popup, "X");
    press(popup, "_raButton");
    EXPECT_EQ(testsupport::TestAccess::dispNameListOf(*popup), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(popup->getSelectedName(), "Two");
}

} // namespace
