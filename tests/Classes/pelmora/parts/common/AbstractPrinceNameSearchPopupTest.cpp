// The name search popup base through a subclass of its own: the name reported after closing
// for decision, cancel, outside taps and the back key, the single choice, reset and the rows.
#include "Classes/pelmora/parts/common/AbstractPrinceNameSearchPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Name and kana pairs for the running test. The loader builds the popup without arguments, so the
// data has to reach createDataList() this way; with a null pointer the list is empty.
std::vector<std::pair<std::string, std::string>>* g_names = nullptr;

// Makes a new item for each pair, so the two "Bell" entries become separate objects that share
// only their text.
struct TestNameSearchPopup : AbstractPrinceNameSearchPopup {
    std::vector<Item> createDataList() override {
        std::vector<Item> items;
        if (!g_names) return items;
        for (const auto& [name, kana] : *g_names) {
            auto item = std::make_shared<AbstractPrinceNameSelectItemData>();
            item->name = name;
            item->kanaName = kana;
            items.push_back(item);
        }
        return items;
    }
};

class AbstractPrinceNameSearchPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // The real layout is read from the resources folder. With the variable unset the path
        // starts at the working directory, so the tests then have to run from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // The layout names the abstract base: read it as the test's popup, as a screen's own does.
        engine::NodeLoaderLibrary::getInstance()->unregisterNodeLoader("AbstractPrinceNameSearchPopup");
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "AbstractPrinceNameSearchPopup", BaseNodeLoader<TestNameSearchPopup>::loader());
        g_names = &names;
    }
    void TearDown() override {
        // Reset before the base teardown, so that createDataList() can't read the names of a
        // fixture that is going away.
        g_names = nullptr;
        CustomClassPartsFixture::TearDown();
    }
    // The callback and the default name are set before the popup joins the scene. Reports are
    // appended rather than stored in one variable, so a second report of the same name would be
    // noticed. Gives null when the layout doesn't yield the test's popup.
    TestNameSearchPopup* open(const std::string& current) {
        auto* popup =
            dynamic_cast<TestNameSearchPopup*>(PartsBase::loadUI(AbstractPrinceNameSearchPopup::kLayout));
        if (!popup) return nullptr;
        popup->_callbackOnClose = [this](const std::string& name) { reported.push_back(name); };
        popup->setDefaultSelectedName(current);
        scene->addChild(popup);
        return popup;
    }
    // Presses a button of the layout by its member name.
    void press(TestNameSearchPopup* popup, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(popup->getObject(name));
        // A fatal failure leaves only this helper; the calling test records it and runs on.
        ASSERT_NE(button, nullptr) << name;
        // Sends the event straight to the button's handlers, so neither its position on screen nor
        // what lies over it matters.
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // The row counts from 0 in the list as shown, not in names, so the same number can mean
    // another item once a filter is on. A row without a cell on display has no cell to return and
    // fails the check.
    void touchRow(TestNameSearchPopup* popup, long long row) {
        ListboxView<AbstractPrinceNameSearchPopup::Item>* list =
            testsupport::TestAccess::listboxViewOf(*popup);
        ASSERT_NE(list, nullptr);
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        list->tableCellTouched(list->getTableView(), cell);
    }
    // Follows the order of the rows and keeps duplicates, so tests can compare the exact list
    // after a filter.
    std::vector<std::string> shownNames(TestNameSearchPopup* popup) {
        std::vector<std::string> out;
        for (const auto& item : testsupport::TestAccess::listboxViewOf(*popup)->getRows())
            out.push_back(item->name);
        return out;
    }
    // Tests rely on these positions: row 2 is "Dora", row 4 is "Zed", and "Bell" stands at both 1
    // and 3 to cover equal names.
    std::vector<std::pair<std::string, std::string>> names = {
        {"Alto", "alto"}, {"Bell", "bell"}, {"Dora", "dora"}, {"Bell", "bell"}, {"Zed", "zed"}};
    std::vector<std::string> reported;
};

// "Bell" is the default and "Dora" is touched before leaving. Only the decision reports the new
// choice; cancel, an outside tap and the back key go back to the default.
TEST_F(AbstractPrinceNameSearchPopupTest, EveryWayOutReportsTheRightNameOnceAfterClosing) {
    const struct {
        const char* how;
        std::string expected;
    } cases[] = {{"decision", "Dora"}, {"cancel", "Bell"}, {"outside", "Bell"}, {"back", "Bell"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // One fixture serves all four cases, so the report of the previous one has to go first.
        reported.clear();
        TestNameSearchPopup* popup = open("Bell");
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<TestNameSearchPopup> keep(popup); // read after it leaves the scene
        touchRow(popup, 2);                              // Dora
        const std::string how = c.how;
        if (how == "decision") press(popup, "_decisionButton");
        if (how == "cancel") press(popup, "_cancelButton");
        if (how == "outside") popup->onTouchedOutOfFrame();
        if (how == "back") popup->onKeyBackClicked(nullptr);
        EXPECT_TRUE(reported.empty()) << "reported before the closing ended";
        seconds(0.5f);
        // Comparing the whole list also fails on a second report, not just on a wrong name.
        EXPECT_EQ(reported, std::vector<std::string>{c.expected});
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(AbstractPrinceNameSearchPopupTest, OneNameIsChosenAtATimeAndTwinsGoTogether) {
    TestNameSearchPopup* popup = open("Bell");
    ASSERT_NE(popup, nullptr);
    const auto& items = testsupport::TestAccess::itemDataListOf(*popup);
    EXPECT_TRUE(items[1]->isSelected);
    EXPECT_TRUE(items[3]->isSelected); // the same name
    touchRow(popup, 1);                // the chosen name again: nothing changes
    EXPECT_TRUE(items[1]->isSelected);
    // Moving the choice to "Zed" has to clear both "Bell" items, not only the one that was touched
    // before.
    touchRow(popup, 4);
    EXPECT_FALSE(items[1]->isSelected);
    EXPECT_FALSE(items[3]->isSelected);
    EXPECT_TRUE(items[4]->isSelected);
    ASSERT_NE(popup->getSelectedItem(), nullptr);
    EXPECT_EQ(popup->getSelectedItem()->name, "Zed");
}

TEST_F(AbstractPrinceNameSearchPopupTest, AHiddenChoiceStaysAndResetClearsChoiceAndRows) {
    TestNameSearchPopup* popup = open("Alto");
    ASSERT_NE(popup, nullptr);
    auto* field = dynamic_cast<engine::EditBox*>(popup->getObject("_inputField"));
    ASSERT_NE(field, nullptr);
    field->setText("Z");
    EXPECT_EQ(shownNames(popup).size(), 5u) << "typing alone filters nothing";
    press(popup, "_searchButton");
    EXPECT_EQ(shownNames(popup), std::vector<std::string>{"Zed"});
    const auto& zed = testsupport::TestAccess::listboxViewOf(*popup)->getRows().front();
    // The flags follow the filtered list: as its only row "Zed" is both first and last, though
    // four items stand before it in the full list.
    EXPECT_TRUE(zed->isTop && zed->isLast);
    // "Alto" is no longer among the rows, yet it is still the chosen item: the filter changes what
    // is shown and not the choice.
    ASSERT_NE(popup->getSelectedItem(), nullptr);
    EXPECT_EQ(popup->getSelectedItem()->name, "Alto");

    field->setText("");
    // The field's new text takes effect only with this press, as typing alone doesn't filter.
    press(popup, "_searchButton");
    press(popup, "_kaButton");
    EXPECT_EQ(shownNames(popup), (std::vector<std::string>{"Bell", "Dora", "Bell"}));
    press(popup, "_kaButton"); // off again
    EXPECT_EQ(shownNames(popup).size(), 5u);
    // The other kana button was switched off just before, so this filter starts from the full list
    // of five.
    press(popup, "_raButton");
    EXPECT_EQ(shownNames(popup), std::vector<std::string>{"Zed"});

    press(popup, "_resetButton");
    EXPECT_EQ(popup->getSelectedItem(), nullptr);
    EXPECT_EQ(shownNames(popup).size(), 5u);
    press(popup, "_decisionButton");
    // The decision still closes the popup and reports once, even though the reset left no item
    // chosen.
    seconds(0.5f);
    EXPECT_EQ(reported, std::vector<std::string>{""});
}

TEST_F(AbstractPrinceNameSearchPopupTest, NoItemsShowTheEmptyNoticeAndAnUnknownDefaultReportsNothing) {
    // g_names points at this member, so emptying it before open() is enough to leave the popup
    // without items.
    names.clear();
    TestNameSearchPopup* popup = open("Anyone");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getObject("_emptyInfoNode")->isVisible());
    press(popup, "_cancelButton");
    seconds(0.5f);
    EXPECT_EQ(reported, std::vector<std::string>{""});
}

} // namespace
