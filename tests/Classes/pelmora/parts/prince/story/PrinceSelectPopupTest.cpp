// The plain list popup from its layout: a scroll bar only for a list taller than its area, a
// scrolled entry reporting the row it shows now, and one close per popup; and the event story
// search showing the prince chosen from it at once.
#include "Classes/pelmora/parts/prince/story/PrinceSelectPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/prince/story/PrinceSearchEventStoryPopup.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// The helpers find their way by the popup's node structure: the table and the scroll bar are
// direct children of "node_scroll", and an entry is the tagged child of its table cell. A change
// to that structure has to be followed here.
class PrinceSelectPopupTest : public PrincePartsFixture {
protected:
    // Fills the popup with "E0", "E1" and so on, and hands over the data before adding it to the
    // scene. No frames are run, so the table and scroll bar have to exist as soon as this returns.
    PrinceSelectPopup* shown(int entries) {
        PrinceSelectPopup* popup = PrinceSelectPopup::createFromFile();
        if (!popup) return nullptr;
        std::vector<std::string> texts;
        for (int i = 0; i < entries; ++i)
            texts.push_back("E" + std::to_string(i));
        popup->setDispData("Title", texts);
        scene->addChild(popup);
        return popup;
    }
    // Looks at direct children alone and returns the first of the type, or null, which is how the
    // tests see that there is no scroll bar.
    template <class T> static T* childOf(engine::Node* node) {
        for (engine::Node* child : node->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Searches the whole tree depth first, starting with the node itself, because the button label
    // may lie deeper than one level.
    static engine::Node* named(engine::Node* node, const std::string& name) {
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = named(child, name)) return found;
        return nullptr;
    }
    static engine::TableView* table(PrinceSelectPopup* popup) {
        return childOf<engine::TableView>(popup->getObject("node_scroll"));
    }
    // Releases the entry button of the row the table shows at `index`.
    static void tap(PrinceSelectPopup* popup, int index) {
        engine::TableViewCell* cell = table(popup)->cellAtIndex(index);
        ASSERT_NE(cell, nullptr) << index;
        auto* item = dynamic_cast<PrinceSelectItem*>(cell->getChildByTag(PrinceSelectPopup::kItemTag));
        ASSERT_NE(item, nullptr);
        item->btnEvent(item->getObject("btn_select"), PartsBase::kTouchUpInside);
    }
};

TEST_F(PrinceSelectPopupTest, OnlyAListTallerThanItsAreaGetsAScrollBar) {
    // Six entries fit and seven do not, so the two popups test the limit from both sides.
    PrinceSelectPopup* fits = shown(6);
    ASSERT_NE(fits, nullptr);
    ASSERT_NE(table(fits), nullptr);
    EXPECT_EQ(childOf<SpriteBuilderScrollBar>(fits->getObject("node_scroll")), nullptr);
    EXPECT_EQ(fits->getText("txt_title"), "Title");

    PrinceSelectPopup* tall = shown(7);
    ASSERT_NE(tall, nullptr);
    auto* bar = childOf<SpriteBuilderScrollBar>(tall->getObject("node_scroll"));
    ASSERT_NE(bar, nullptr);
    // The bar stands at the right edge of the table: both share a parent, so the table's x plus
    // its view width is the bar's x.
    EXPECT_FLOAT_EQ(bar->getPositionX(), table(tall)->getPositionX() + table(tall)->getViewSize().width);
}

TEST_F(PrinceSelectPopupTest, AScrolledEntryReportsTheRowItShowsNowAndThePopupClosesOnce) {
    PrinceSelectPopup* popup = shown(30);
    ASSERT_NE(popup, nullptr);
    std::vector<long> reported;
    popup->setCallbackOnClick([&](long index) { reported.push_back(index); });
    engine::TableView* list = table(popup);
    ASSERT_NE(list, nullptr);
    // Scrolled to the end: the cells made for the first rows now show the last ones.
    list->setContentOffset(engine::Vec2(0, 0), false);
    frames(1);
    tap(popup, 27);
    // An entry that kept the index of the row it was first made for would report a low number here
    // instead of 27.
    EXPECT_EQ(reported, (std::vector<long>{27}));

    const engine::RefPtr<PrinceSelectPopup> keep(popup);
    auto* close = dynamic_cast<engine::ControlButton*>(popup->getObject("btn_close"));
    ASSERT_NE(close, nullptr);
    // The entry tap has already started the close, so this press comes second and must not disturb
    // it. The end of the animation is then reported by hand, which removes the popup without
    // waiting for frames.
    popup->btnEvent(close, PartsBase::kTouchUpInside);
    EXPECT_TRUE(popup->getIsMovePage());
    popup->completedAnimationSequenceNamed("end");
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PrinceSelectPopupTest, AnEntryTapWithoutACallbackStillClosesThePopup) {
    PrinceSelectPopup* popup = shown(3);
    ASSERT_NE(popup, nullptr);
    const engine::RefPtr<PrinceSelectPopup> keep(popup);
    tap(popup, 1);
    // Here the close runs through its real animation, unlike the test above, which reports the end
    // itself.
    frames(30);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PrinceSelectPopupTest, ThePrinceChosenForTheEventSearchShowsAtOnceAndResetClearsBoth) {
    PrinceSearchEventStoryPopup* search = PrinceSearchEventStoryPopup::createFromFile();
    ASSERT_NE(search, nullptr);
    // The search needs a parent before it opens a list, because the list is added beside it and
    // looked up by name in the scene.
    scene->addChild(search);
    search->setSelectParam(PrinceSearchEventStoryPopup::createDefaultSelectParam());
    CardSelectCondtion first;
    first.label = "Prince A";
    CardSelectCondtion second;
    second.label = "Prince B";
    std::vector<CardSelectCondtion> chosen;
    search->showSelectItemPopup("Princes", {first, second},
                                [&](const CardSelectCondtion& c) { chosen.push_back(c); });
    auto* picker = dynamic_cast<PrinceSelectPopup*>(scene->getChildByName(PrinceSelectPopup::kPopupName));
    ASSERT_NE(picker, nullptr) << "beside the search, on its parent";
    tap(picker, 1);
    // The list reports a row index and the search turns it back into the condition at that place:
    // row 1 is `second`.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].label, "Prince B");

    search->onClickedPrinceButton(nullptr, PartsBase::kTouchUpInside);
    auto* princes = dynamic_cast<PrinceSelectPopup*>(scene->getChildByName(PrinceSelectPopup::kPopupName));
    ASSERT_NE(princes, nullptr);
    tap(princes, 0);
    auto* label = dynamic_cast<engine::Label*>(named(search, "_princeButtonLabel"));
    // Compares the setting with the label's text, not with a fixed name, since the search builds
    // this list itself. If the label is missing, "?" makes the check fail without reading through
    // null.
    EXPECT_EQ(search->getSelectParam().princeCondition.label, label ? label->getString() : "?")
        << "the button shows the choice at once";

    search->editBoxTextChanged(nullptr, "Al");
    EXPECT_EQ(search->getSelectParam().cardNameCondition.label, "Al");
    search->onClickedResetButton(nullptr, PartsBase::kTouchUpInside);
    // Reset has to undo both the typed name and the chosen prince; the prince is compared with a
    // freshly made default, so its wording is not repeated here.
    EXPECT_EQ(search->getSelectParam().cardNameCondition.label, "");
    EXPECT_EQ(search->getSelectParam().princeCondition.label,
              PrinceSearchEventStoryPopup::createDefaultSelectParam().princeCondition.label);
}

} // namespace
