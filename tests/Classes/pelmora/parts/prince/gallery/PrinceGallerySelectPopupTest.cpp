// The condition list read from its layout: a row marked and confirmed once, the index into the
// full list whatever the filter shows, the keyword filters over princes and stories, and reset.
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/TestAccess.h"

namespace {

// Drives the condition list through its buttons, text field and table, and checks the rows shown,
// the marked row and the answer given on OK. open() lets the test fill the popup before it joins
// the scene, then runs two frames so the table is there to touch. Filtering replaces the shown
// rows, while the answer still refers to the full list, so a row number on screen and an answered
// index are different things. Answers gather in one vector that the tests compare as a whole,
// which also shows how often the popup answered.
class PrinceGallerySelectPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    // The fill function runs before addChild, so the data, the text box and extra callbacks are in
    // place when the list is first built. Gives null if the layout cannot be loaded.
    PrinceGallerySelectPopup* open(const std::function<void(PrinceGallerySelectPopup*)>& fill) {
        PrinceGallerySelectPopup* popup = PrinceGallerySelectPopup::createFromFile();
        if (!popup) return nullptr;
        fill(popup);
        popup->setCallbackOnClick(
            [this](std::int64_t index, bool found) { answers.emplace_back(index, found); });
        scene->addChild(popup);
        frames(2);
        return popup;
    }
    // Sends the event through the control, so the layout's wiring is tested along with the
    // handler. A failed ASSERT leaves this helper but not the calling test.
    static void press(PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static void type(PrinceGallerySelectPopup* popup, const std::string& text) {
        auto* field = dynamic_cast<engine::EditBox*>(popup->getObject("input_field"));
        ASSERT_NE(field, nullptr);
        field->setText(text);
    }
    // The row counts within the list as now shown: after a filter, row 0 is the first match and
    // not the first condition.
    static void mark(PrinceGallerySelectPopup* popup, ssize_t row) {
        engine::TableView* table = popup->getTableView();
        ASSERT_NE(table, nullptr);
        popup->tableCellTouched(table, table->cellAtIndex(row));
    }
    // Builds conditions of either type from pairs of label and reading; their other fields keep
    // their defaults.
    template <class C>
    static std::vector<C> conditions(const std::vector<std::pair<const char*, const char*>>& rows) {
        std::vector<C> out;
        for (auto [label, reading] : rows) {
            C c;
            c.label = label;
            c.subLabel = reading;
            out.push_back(c);
        }
        return out;
    }
    // The first value is the index in the full list, the second whether a row was marked. Index 0
    // is also a real row, so the flag has to be read first.
    std::vector<std::pair<std::int64_t, bool>> answers;
};

TEST_F(PrinceGallerySelectPopupTest, AFilteredRowAnswersItsPlaceInTheFullListOnce) {
    const auto princes =
        conditions<CardSelectCondtion>({{"All", "All"}, {"Alto", "ALT"}, {"Bryn", "BRN"}, {"Alto", "ALT"}});
    PrinceGallerySelectPopup* popup = open([&](PrinceGallerySelectPopup* p) {
        p->setDispData("Name", princes, "");
        p->setTextbox();
    });
    ASSERT_NE(popup, nullptr);
    // "Br" leaves Bryn alone, at row 0 on screen but at index 2 of the full list.
    type(popup, "Br");
    press(popup, "btn_filter_ok");
    ASSERT_EQ(testsupport::TestAccess::rowsOf(*popup), std::vector<std::string>{"Bryn"});
    mark(popup, 0);
    press(popup, "_btnOk");
    // The second press must add nothing; a repeated answer would make the vector two long.
    press(popup, "_btnOk");
    EXPECT_EQ(answers, (std::vector<std::pair<long, bool>>{{2, true}})) << "once, by the full list";
}

// The keyword is matched against the reading after it is made plain katakana (hiragana, voiced
// and small kana folded); the reading is compared as stored, the label with the keyword as typed.
TEST_F(PrinceGallerySelectPopupTest, AKanaKeywordMatchesTheReadingInPlainKatakana) {
    // Kai and Gai differ just by the voiced mark in the reading, and the last row can be found by
    // its label alone because its reading holds no kana.
    const auto princes = conditions<CardSelectCondtion>(
        {{"Kai", "カイ"}, {"Gai", "ガイ"}, {"Yamato", "ヤマト"}, {"Aster", "アスター"}, {"かい", "ZZZ"}});
    PrinceGallerySelectPopup* popup = open([&](PrinceGallerySelectPopup* p) {
        p->setDispData("Name", princes, "");
        p->setTextbox();
    });
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* keyword;
        std::vector<std::string> shown;
    };
    // A voiced keyword loses its mark but a stored reading keeps it, so "ガイ" becomes "カイ" and
    // finds Kai, while Gai, stored as "ガイ", turns up in none of these cases.
    const Case cases[] = {
        {"あす", {"Aster"}},       // hiragana against a katakana reading
        {"ガ", {"Kai"}},           // voiced: only the plain reading
        {"ゃま", {"Yamato"}},      // small kana as full-size
        {"かい", {"Kai", "かい"}}, // the label as typed, the reading folded
        {"ガイ", {"Kai"}},
    };
    // One popup serves all the cases, so every filter has to start from the full list. If it
    // narrowed the rows already shown, "ガ" would search in Aster alone and find nothing.
    for (const Case& c : cases) {
        type(popup, c.keyword);
        press(popup, "btn_filter_ok");
        EXPECT_EQ(testsupport::TestAccess::rowsOf(*popup), c.shown) << c.keyword;
    }
}

TEST_F(PrinceGallerySelectPopupTest, TwoRowsOfOneLabelAnswerTheFirstAndResetClearsTheMark) {
    PrinceGallerySelectPopup* popup = open([](PrinceGallerySelectPopup* p) {
        // The last argument names the row marked at opening, by its label.
        p->setDispData("Name", std::vector<std::string>{"A", "B", "A"}, "B");
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(testsupport::TestAccess::selectedRowOf(*popup), "B");
    press(popup, "_btnReset");
    EXPECT_EQ(testsupport::TestAccess::selectedRowOf(*popup), "") << "a reset clears the mark";
    EXPECT_EQ(testsupport::TestAccess::rowsOf(*popup).size(), 3u);
    // Row 2 is the second "A". The answer is looked up by label and stops at the first match, so
    // it comes back as 0.
    mark(popup, 2);
    press(popup, "_btnOk");
    EXPECT_EQ(answers, (std::vector<std::pair<long, bool>>{{0, true}}));
}

// An empty keyword is handed to the opener's callback in place of being run as a filter, so
// neither the rows nor the mark change. A keyword with text filters the list and drops the mark,
// even though Summer was marked from the start.
TEST_F(PrinceGallerySelectPopupTest, AnEmptyStoryKeywordAsksTheOpenerAndKeepsTheListAndTheMark) {
    const auto stories = conditions<CardStorySelectCondition>({{"Spring", "SPR"}, {"Summer", "SUM"}});
    int asked = 0;
    PrinceGallerySelectPopup* popup = open([&](PrinceGallerySelectPopup* p) {
        p->setDispData("Story", stories, "Summer");
        p->setTextbox();
        p->setCallbackOnEmptyKeyWord([&asked] { ++asked; });
    });
    ASSERT_NE(popup, nullptr);
    type(popup, "");
    press(popup, "btn_filter_ok");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(testsupport::TestAccess::rowsOf(*popup).size(), 2u);
    EXPECT_EQ(testsupport::TestAccess::selectedRowOf(*popup), "Summer");
    // "Sp" matches Spring and leaves out Summer, the marked row.
    type(popup, "Sp");
    press(popup, "btn_filter_ok");
    EXPECT_EQ(testsupport::TestAccess::rowsOf(*popup), std::vector<std::string>{"Spring"});
    EXPECT_EQ(testsupport::TestAccess::selectedRowOf(*popup), "") << "a filter clears the mark";
    EXPECT_EQ(asked, 1);
    // OK answers even with nothing marked, with index 0 and false; the index alone would look like
    // Spring.
    press(popup, "_btnOk");
    EXPECT_EQ(answers, (std::vector<std::pair<long, bool>>{{0, false}})) << "nothing marked";
}

// The filter button always sounds; without conditions to filter by it changes nothing.
TEST_F(PrinceGallerySelectPopupTest, TheFilterButtonSoundsWithNothingToFilter) {
    // Set up before the popup opens, so the single cue expected below also shows that opening
    // makes no sound of its own.
    SoundCues cues;
    PrinceGallerySelectPopup* popup = open([](PrinceGallerySelectPopup* p) {
        // Plain strings bring labels but no conditions, which leaves the filter nothing to work
        // on.
        p->setDispData("Title", std::vector<std::string>{"A", "B"}, "B");
    });
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_filter_ok");
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
    EXPECT_EQ(testsupport::TestAccess::rowsOf(*popup).size(), 2u);
    EXPECT_EQ(testsupport::TestAccess::selectedRowOf(*popup), "B");
}

// A list taller than its area gets a scroll bar beside it whose knob follows the list; a list
// that fits, or one a filter brought down to fit, has none.
// The first build adds the list to what the layout put in its area; a refresh builds it anew
// in an emptied area.
TEST_F(PrinceGallerySelectPopupTest, TheFirstBuildKeepsTheAreasNodesARefreshEmptiesIt) {
    engine::Node* kept = nullptr;
    const auto rows = conditions<CardSelectCondtion>({{"Alpha", "AL"}, {"Beta", "BE"}});
    PrinceGallerySelectPopup* popup = open([&](PrinceGallerySelectPopup* p) {
        p->setDispData("Title", rows, "");
        p->setTextbox();
        engine::Node* area = p->getObject("node_scroll");
        ASSERT_NE(area, nullptr);
        // Added before the popup enters the scene, so it is in the area ahead of the first build,
        // like a node from the layout.
        kept = engine::Node::create();
        area->addChild(kept);
    });
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTableView(), nullptr);
    EXPECT_EQ(kept->getParent(), popup->getObject("node_scroll"));
    // The refresh takes the node out of the area, which could free it. This reference must be held
    // before the filter is pressed, or the parent check after it would read a dead object.
    engine::RefPtr<engine::Node> hold(kept);
    type(popup, "Al");
    press(popup, "btn_filter_ok");
    ASSERT_EQ(testsupport::TestAccess::rowsOf(*popup).size(), 1u) << "refreshed";
    EXPECT_EQ(kept->getParent(), nullptr);
    // The rebuilt table goes into the same area, after the emptying, so it is not swept out with
    // the old nodes.
    EXPECT_EQ(popup->getTableView()->getParent(), popup->getObject("node_scroll"));
}

TEST_F(PrinceGallerySelectPopupTest, OnlyAListTallerThanItsAreaHasAScrollBarThatFollowsIt) {
    // Two rows start with "Al" and the 28 added below do not, which makes thirty in all and two
    // after the filter.
    std::vector<std::pair<const char*, const char*>> rows{{"Alpha", "AL"}, {"Alder", "AL"}};
    std::vector<std::string> names;
    for (int i = 0; i < 28; ++i)
        names.push_back("Row" + std::to_string(i));
    // A separate loop, run once names has stopped growing. A push_back may move the strings, and
    // pointers taken by c_str() before that would dangle.
    for (const std::string& name : names)
        rows.emplace_back(name.c_str(), "RO");
    const auto many = conditions<CardSelectCondtion>(rows);
    PrinceGallerySelectPopup* popup = open([&](PrinceGallerySelectPopup* p) {
        p->setDispData("Title", many, "");
        p->setTextbox();
    });
    ASSERT_NE(popup, nullptr);
    SpriteBuilderScrollBar* bar = popup->getScrollBar();
    ASSERT_NE(bar, nullptr) << "thirty rows of 40 do not fit";
    EXPECT_EQ(bar->getParent(), popup->getObject("node_scroll"));
    engine::TableView* table = popup->getTableView();
    // The bar stands 5 to the right of the table's right edge.
    EXPECT_FLOAT_EQ(bar->getPositionX(), table->getPositionX() + table->getContentSize().width + 5);
    // Taken while the list is still at its start. Y grows upwards, so a smaller value later means
    // that the knob went down.
    const float top = bar->getKnob()->getPositionY();
    table->setContentOffset(engine::Vec2(0, 0)); // the list's end
    EXPECT_LT(bar->getKnob()->getPositionY(), top) << "the knob follows the list down";

    type(popup, "Al");
    press(popup, "btn_filter_ok");
    ASSERT_EQ(testsupport::TestAccess::rowsOf(*popup).size(), 2u);
    // The filter rebuilt the list, so the bar has to be asked for again; the earlier pointer
    // belongs to the list before the refresh.
    EXPECT_EQ(popup->getScrollBar(), nullptr) << "the rows left fit";

    // A list that is short from the start, as opposed to one that a filter made short.
    PrinceGallerySelectPopup* few = open([](PrinceGallerySelectPopup* p) {
        p->setDispData("Title", std::vector<std::string>{"A", "B"}, "");
    });
    ASSERT_NE(few, nullptr);
    EXPECT_EQ(few->getScrollBar(), nullptr);
}

} // namespace
