// The condition search popup from its layouts: rows by display type, a choice from the
// condition list, reset, and what OK keeps for the story archive.
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Opens the search popup for its display types and checks which rows it shows, what a choice or a
// reset does to its SearchParameter, and where OK keeps the result. Choosing goes through a second
// popup: a row's button adds the condition list to the scene under a fixed name, the test marks a
// row there and presses its OK, and the label comes back into the parameter. Kept searches live in
// the ConfigPrinceStory singleton, which outlasts a test and is therefore destroyed around each
// one.
class PrinceGallerySerchPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // A search kept by an earlier test would otherwise be read here as a result of this one.
        ConfigPrinceStory::destroyInstance();
    }
    void TearDown() override {
        ConfigPrinceStory::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    // The popup joins the scene before it gets its data. Leaving out the parameter starts it with
    // a default SearchParameter.
    PrinceGallerySerchPopup* open(PrinceGallerySerchPopup::DispType type, const SearchParameter& p = {}) {
        PrinceGallerySerchPopup* popup = PrinceGallerySerchPopup::createFromFile();
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->setDispData(type, p);
        return popup;
    }
    static void press(PartsBaseObj* obj, const char* name) {
        auto* button = dynamic_cast<engine::ControlButton*>(obj->getObject(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
};

TEST_F(PrinceGallerySerchPopupTest, ThePickerHidesTheAttributeRowAndMovesStateAndAgeUp) {
    PrinceGallerySerchPopup* popup = open(PrinceGallerySerchPopup::DISP_GACHA_PICKER);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getObject("node_attr")->isVisible());
    EXPECT_TRUE(popup->getObject("node_battle")->isVisible());
    // Hiding the row is not enough on its own; its button is also disabled.
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(popup->getObject("btn_attr"))->isEnabled());
    // The age row moves up to the height of the hidden attribute row, so no gap is left.
    EXPECT_FLOAT_EQ(popup->getNodePositionY("node_age"), popup->getNodePositionY("node_attr"));
    // For the picker the main node is moved under another parent, so code that looks for it by its
    // place in the tree must allow for both.
    EXPECT_EQ(popup->getObject("node_main")->getParent(), popup->getObject("node_main_2"));

    // The story type shows the opposite: attribute row visible, battle row hidden.
    PrinceGallerySerchPopup* story = open(PrinceGallerySerchPopup::DISP_PRINCE_STORY);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->getObject("node_attr")->isVisible());
    EXPECT_FALSE(story->getObject("node_battle")->isVisible());
}

TEST_F(PrinceGallerySerchPopupTest, AChoiceFromTheListReplacesTheRowAndResetPutsTheCaptionBack) {
    PrinceGallerySerchPopup* popup = open(PrinceGallerySerchPopup::DISP_GACHA_PICKER);
    ASSERT_NE(popup, nullptr);
    press(popup, "btn_rarity");
    // The list is a child of the scene and not of this popup, so it is looked up there by name.
    auto* list =
        dynamic_cast<PrinceGallerySelectPopup*>(scene->getChildByName(PrinceGallerySelectPopup::kNodeName));
    ASSERT_NE(list, nullptr);
    // Row 0 matches all, so a real rarity needs at least one more row.
    ASSERT_GE(testsupport::TestAccess::rowsOf(*list).size(), 2u);
    engine::TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    list->tableCellTouched(table, table->cellAtIndex(1)); // the first rarity after the match-all row
    press(list, "_btnOk");
    const std::string chosen = testsupport::TestAccess::rowsOf(*list)[1];
    EXPECT_EQ(popup->getSearchParameter().rarityCondition.label, chosen);
    EXPECT_EQ(popup->getText("txt_rarity"), chosen);

    // Set to something other than 0, so that the reset can be seen to clear it.
    popup->getSearchParameter().pageCount = 4;
    // This button resets: the condition goes back to its caption, the page count to 0, and the
    // display type stays as it was.
    press(popup, "btn_left");
    EXPECT_EQ(popup->getSearchParameter().rarityCondition.label, CardSelectLogic::kRarityCaption);
    EXPECT_EQ(popup->getSearchParameter().pageCount, 0);
    EXPECT_EQ(popup->getDispType(), PrinceGallerySerchPopup::DISP_GACHA_PICKER);
}

// The state row's list follows the display type: the story states for the story archive,
// the stills' states for the gallery, and a chosen gallery state is kept.
TEST_F(PrinceGallerySerchPopupTest, TheStateRowListsTheStatesOfItsDisplayType) {
    struct Case {
        PrinceGallerySerchPopup::DispType type;
        std::size_t rows;
    } cases[] = {{PrinceGallerySerchPopup::DISP_PRINCE_STORY, 5},
                 {PrinceGallerySerchPopup::DISP_PRINCE_CHOICE, 3}};
    for (const Case& c : cases) {
        // Names the display type in a failure, since the loop runs the same checks for both.
        SCOPED_TRACE(static_cast<int>(c.type));
        PrinceGallerySerchPopup* popup = open(c.type);
        ASSERT_NE(popup, nullptr);
        press(popup, "btn_state");
        auto* list = dynamic_cast<PrinceGallerySelectPopup*>(
            scene->getChildByName(PrinceGallerySelectPopup::kNodeName));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(testsupport::TestAccess::rowsOf(*list).size(), c.rows);
        if (c.type == PrinceGallerySerchPopup::DISP_PRINCE_CHOICE) {
            engine::TableView* table = list->getTableView();
            ASSERT_NE(table, nullptr);
            // Read before OK is pressed, so the comparison does not depend on the list after it
            // has answered.
            const std::string chosen = testsupport::TestAccess::rowsOf(*list)[1];
            list->tableCellTouched(table, table->cellAtIndex(1));
            press(list, "_btnOk");
            EXPECT_EQ(popup->getSearchParameter().galleryStatusCondition.label, chosen);
        }
        // Both cases use the same node name. A list left in the scene could be found in the next
        // round in place of the new one.
        list->removeFromParent();
        popup->removeFromParent();
    }
}

TEST_F(PrinceGallerySerchPopupTest, OkKeepsTheSearchOnlyForTheStoryTypesAndAlwaysAnswers) {
    const struct {
        PrinceGallerySerchPopup::DispType type;
        bool storedPrince;
        bool storedChoice;
    } cases[] = {{PrinceGallerySerchPopup::DISP_PRINCE_STORY, true, false},
                 {PrinceGallerySerchPopup::DISP_PRINCE_CHOICE, false, true},
                 {PrinceGallerySerchPopup::DISP_GACHA_PICKER, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The cases share one singleton. Without this, the "Twenty" kept by the story case would
        // still be there when the next case expects the caption.
        ConfigPrinceStory::destroyInstance();
        SearchParameter p;
        // A page other than 0, so that OK can be seen to go back to the first page.
        p.pageIndex = 7;
        p.ageCondition.label = "Twenty";
        PrinceGallerySerchPopup* popup = open(c.type, p);
        ASSERT_NE(popup, nullptr);
        int answers = 0;
        popup->setCallbackOnClick([&](PrinceGallerySerchPopup* q) {
            ++answers;
            // Checked inside the callback: the index has to be 0 already when the opener hears of
            // it, not some time after.
            EXPECT_EQ(q->getSearchParameter().pageIndex, 0);
        });
        press(popup, "btn_right");
        EXPECT_EQ(answers, 1);
        // A search that was not kept reads as a fresh parameter, whose age label is the caption.
        // The two stores are read separately, so a search kept in the wrong one shows up as well.
        const SearchParameter kept = ConfigPrinceStory::getInstance()->getSearchParamPrince();
        EXPECT_EQ(kept.ageCondition.label, c.storedPrince ? "Twenty" : CardSelectLogic::kAgeCaption);
        const SearchParameter choice = ConfigPrinceStory::getInstance()->getSearchParamStoryPrinceChoice();
        EXPECT_EQ(choice.ageCondition.label, c.storedChoice ? "Twenty" : CardSelectLogic::kAgeCaption);
    }
}

// A tap on the background closes the popup once, through its end timeline, without answering.
TEST_F(PrinceGallerySerchPopupTest, TheBackgroundClosesOnceWithoutAnAnswer) {
    PrinceGallerySerchPopup* popup = open(PrinceGallerySerchPopup::DISP_PRINCE_STORY);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<PrinceGallerySerchPopup> keep(popup); // past its removal
    int answers = 0, closes = 0;
    popup->setCallbackOnClick([&](PrinceGallerySerchPopup*) { ++answers; });
    popup->setCallbackClose([&] { ++closes; });
    press(popup, "btn_dummy");
    EXPECT_TRUE(popup->getIsMovePage());
    press(popup, "btn_right");                       // too late: the popup is closing
    // The test reports the timelines by hand and runs no frames, so it decides when closing is
    // complete. "start" leaves the popup in the scene; "end" removes it and calls the close
    // callback.
    popup->completedAnimationSequenceNamed("start"); // another timeline closes nothing
    EXPECT_EQ(popup->getParent(), scene);
    popup->completedAnimationSequenceNamed("end");
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

} // namespace
