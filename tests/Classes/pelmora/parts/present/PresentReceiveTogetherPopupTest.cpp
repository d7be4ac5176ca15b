// The receive summary's layout by the number of lines and the notice: the plain columns, the
// scroll view past ten lines (nine with the notice), the amounts with their units; the
// category confirmation and the upper-limit popup.
#include "Classes/pelmora/parts/present/PresentReceiveTogetherPopup.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigPresentReceiveTogether.h"
#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherConfirmPopup.h"
#include "Classes/pelmora/parts/present/PresentUpperLimitPopup.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/present/PresentPartsTestBase.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PressSelector.h"

namespace {

using presentpartstest::PartsTest;

// Each case fills the shared receive summary with received() and then calls show(), in that order,
// because the popup is laid out from the summary as it is created.
class PresentReceiveTogetherPopupTest : public PartsTest {
protected:
    // `lines` entries above zero (in table order, skipping those without a line).
    static void received(int lines, int left) {
        ConfigPresentReceiveTogether* together = ConfigPresentReceiveTogether::getInstance();
        // Clears the amounts of the previous case, which would otherwise add lines to this one.
        together->clearReceiveInfo();
        int made = 0;
        // Forty entries less the two skipped ones give at most 38 lines, the largest number a case
        // below asks for.
        for (int i = 0; i < 40 && made < lines; ++i) {
            if (i == 12 || i == 21) continue; // the popup's line table holds null texts for these two
            // The number and its display text are separate fields and are set together; entry 16
            // gets an amount of its own so that its label can be told apart.
            together->receiveInfo[static_cast<std::size_t>(i)] = i == 16 ? 1000 : 1234567;
            together->receiveInfoStr[static_cast<std::size_t>(i)] = i == 16 ? "1,000" : "1,234,567";
            ++made;
        }
        // Anything above zero brings up the notice.
        together->didNotReceiveCount = left;
    }
    PresentReceiveTogetherPopup* show() {
        PresentReceiveTogetherPopup* popup = PresentReceiveTogetherPopup::createPopup();
        addToScene(popup);
        return popup;
    }
};

TEST_F(PresentReceiveTogetherPopupTest, TheLayoutFollowsTheLinesAndTheNotice) {
    // Ten lines fit without the notice and nine with it, so 10 lines scroll only when something is
    // left. The notice moves the plain columns down from 82 to 60; columnY is not read for the
    // scrolling cases.
    struct Case {
        int lines, left;
        bool scroll;
        float columnY;
    } cases[] = {{0, 0, false, 82}, {0, 2, false, 60}, {9, 1, false, 60}, {10, 0, false, 82},
                 {10, 1, true, 0},  {11, 0, true, 0},  {38, 1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.left << " left");
        received(c.lines, c.left);
        PresentReceiveTogetherPopup* popup = show();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(testsupport::findOfClass<engine::ScrollView>(popup) != nullptr, c.scroll);
        if (!c.scroll) {
            engine::Node* names = popup->getChildByName("base")->getChildByName("_itemNode");
            ASSERT_NE(names, nullptr);
            EXPECT_EQ(names->getPositionY(), c.columnY);
            EXPECT_EQ(static_cast<int>(names->getChildrenCount()), c.lines);
            if (c.lines == 10) {
                // The tenth line lies nine steps of 21 below the first: 9 * 21 = 189.
                EXPECT_FLOAT_EQ(names->getChildren().back()->getPositionY(), -189);
            }
        }
        // Taken out before the next case, so that one popup at a time is in the scene.
        popup->removeFromParent();
    }
}

// Past the plain layout: the list grows 21 a line past ten, 23 more with the notice, and
// opens at its top.
TEST_F(PresentReceiveTogetherPopupTest, TheScrollListIsSizedAndPlacedByItsLines) {
    struct Case {
        int lines, left;
    } cases[] = {{11, 0}, {10, 1}, {14, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.left << " left");
        received(c.lines, c.left);
        PresentReceiveTogetherPopup* popup = show();
        ASSERT_NE(popup, nullptr);
        engine::ScrollView* view = nullptr;
        SpriteBuilderScrollBar* bar = nullptr;
        // A std::function because the lambda calls itself by name. It visits the whole tree and
        // keeps the last match of each class.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (auto* found = dynamic_cast<engine::ScrollView*>(node)) view = found;
            if (auto* found = dynamic_cast<SpriteBuilderScrollBar*>(node)) bar = found;
            for (engine::Node* child : node->getChildren())
                walk(child);
        };
        walk(popup);
        ASSERT_NE(view, nullptr);
        const bool notice = c.left > 0;
        const engine::Size shown = view->getViewSize();
        // Height beyond the view: 11 lines add 21, 10 lines with the notice add 23, and 14 lines
        // with it add 4 * 21 + 23 = 107.
        const float hc = shown.height + 21.0f * static_cast<float>(c.lines - 10) + (notice ? 23 : 0);
        engine::Node* container = view->getContainer();
        ASSERT_NE(container, nullptr);
        EXPECT_FLOAT_EQ(container->getContentSize().height, hc);
        // The offset is negative by just that surplus, -107 for 14 lines with the notice, which
        // puts the content's top edge at the top of the view.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, shown.height - hc);
        // The names column comes first; its top line sits under the icon (and the notice).
        ASSERT_FALSE(container->getChildren().empty());
        engine::Node* names = container->getChildren().front();
        EXPECT_FLOAT_EQ(names->getPositionX(), 24);
        // Measured down from the content's top, so the growing height does not shift the first
        // line; the notice pushes it 25 further down.
        EXPECT_FLOAT_EQ(names->getPositionY(), hc - (notice ? 70 : 45));
        EXPECT_EQ(static_cast<int>(names->getChildrenCount()), c.lines);
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPositionX(), shown.width - 3);
        popup->removeFromParent();
    }
}

TEST_F(PresentReceiveTogetherPopupTest, TheNoticeShowsTheTemplateOrNothing) {
    MMessageTemplate row;
    row.messageTemplateId = 1005;
    row.message = "Box full\\nTry later"; // a backslash and n in the stored text
    MMessageTemplateDao::getInstance()->updateEntity(row);
    struct Case {
        // Only 1005 has a row stored here; -1 and 4242 find no template and give an empty text.
        int templateId;
        const char* text;
    } cases[] = {{1005, "Box full\nTry later"}, {-1, ""}, {4242, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        received(2, 1);
        // Set between received(), which clears the summary, and show(), which reads it.
        ConfigPresentReceiveTogether::getInstance()->messageTemplateId = c.templateId;
        PresentReceiveTogetherPopup* popup = show();
        ASSERT_NE(popup, nullptr);
        engine::Node* holder = popup->getChildByName("base")->getChildByName("_messageNode");
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->isVisible());
        engine::Label* notice = nullptr;
        for (engine::Node* child : holder->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) notice = label;
        ASSERT_NE(notice, nullptr); // placed even when empty
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->getString(), c.text);
        popup->removeFromParent();
    }
    // Resets the template table so that the row stored above does not reach other tests.
    MMessageTemplateDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(PresentReceiveTogetherPopupTest, AmountsCarryTheirUnits) {
    // Entry 12 is skipped, so 17 lines use entries 0 to 11 and 13 to 17, and 16 is among them.
    received(17, 0); // entry 16 counts in "pt"
    PresentReceiveTogetherPopup* popup = show();
    ASSERT_NE(popup, nullptr);
    bool pt = false, grouped = false;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* label = dynamic_cast<engine::Label*>(n)) {
            // The whole label is compared, so the unit must follow the amount in the same text,
            // with no space before "pt". The flags only ever turn on, as a single matching label
            // is enough.
            pt = pt || label->getString() == "1,000pt";
            grouped = grouped || label->getString() == "1,234,567 princes";
        }
        for (engine::Node* child : n->getChildren())
            walk(child);
    };
    walk(popup);
    EXPECT_TRUE(pt);
    EXPECT_TRUE(grouped);
}

TEST_F(PresentReceiveTogetherPopupTest, TheConfirmationKeepsTheChecksOfItsLastClose) {
    auto* popup = PresentReceiveTogetherConfirmPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    addToScene(popup);
    popup->open();
    // With nothing stored all four categories are checked: 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(popup->getSelectFlg(), 15u); // nothing stored yet
    // The popup reports a selection through this callback, and checkButtonState then brings the
    // buttons in line with the new mask.
    popup->setCallbackOnSelect([popup] { popup->checkButtonState(); });
    bool ok = false;
    popup->setCallbackOnOk([&ok] { ok = true; });
    // A category button runs the handler its layout selector names.
    testsupport::pressSelector(popup, "onClickedSelectFairyButton");
    // The fairy bit is 2, so 15 becomes 13.
    EXPECT_EQ(popup->getSelectFlg(), 13u);
    for (const char* selector :
         {"onClickedSelectPrinceButton", "onClickedSelectTrainerButton", "onClickedSelectItemButton"})
        testsupport::pressSelector(popup, selector);
    // The other three presses clear the bits 1, 4 and 8 that were left.
    EXPECT_EQ(popup->getSelectFlg(), 0u);
    // The layout's one disabled button is OK; a tap on it receives nothing.
    frames(10);
    engine::ControlButton* okButton = nullptr;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(node); button && !button->isEnabled())
            okButton = button;
        for (engine::Node* child : node->getChildren())
            walk(child);
    };
    walk(popup);
    ASSERT_NE(okButton, nullptr);
    const engine::Size size = okButton->getContentSize();
    // The button's centre in world coordinates, for a real tap: that goes through touch handling,
    // where a disabled button is passed over, which running a selector directly would not show.
    const engine::Vec2 at = okButton->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::input::tap(at.x, at.y);
    frames(2);
    EXPECT_FALSE(ok);
    // One category is enough to enable OK again; this leaves the mask at 8.
    testsupport::pressSelector(popup, "onClickedSelectItemButton");
    EXPECT_TRUE(okButton->isEnabled());
    engine::input::tap(at.x, at.y);
    frames(2);
    EXPECT_TRUE(ok);
    frames(10);
    popup->close(); // cancelled: the checks are kept all the same
    frames(15);
    // A fresh popup can know the 8 only from the stored options, since nothing is handed over from
    // the first one.
    auto* again = PresentReceiveTogetherConfirmPopup::createFromFile();
    ASSERT_NE(again, nullptr);
    addToScene(again);
    EXPECT_EQ(again->getSelectFlg(), 8u);
}

TEST_F(PresentReceiveTogetherPopupTest, TheConfirmationOpensWithTheStoredMask) {
    struct Case {
        // 0x18 is 16 + 8: the item check, which enables OK, and a bit without a check, which must
        // survive unchanged in the mask.
        unsigned int stored;
        bool okEnabled;
    } cases[] = {
        {0u, false}, {2u, true}, {0x18u, true}, // a bit the popup has no check for is kept as stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored before the popup is created, as it takes its mask from the options.
        PelmoraOptionManager::getInstance()->setPresentCategory(c.stored, true);
        auto* popup = PresentReceiveTogetherConfirmPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        int cancels = 0;
        popup->setCallbackOnCancel([&cancels] { ++cancels; });
        addToScene(popup);
        EXPECT_EQ(popup->getSelectFlg(), c.stored);
        bool disabled = false;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            // Any disabled button counts; OK is the one the layout disables, and only when the
            // mask has no check set.
            if (auto* button = dynamic_cast<engine::ControlButton*>(node); button && !button->isEnabled())
                disabled = true;
            for (engine::Node* child : node->getChildren())
                walk(child);
        };
        walk(popup);
        EXPECT_EQ(disabled, !c.okEnabled);
        popup->execBackKey(); // the back key is the cancel
        EXPECT_EQ(cancels, 1);
        popup->removeFromParent();
        frames(1);
    }
}

// The plain OK and cancel popup, through the buttons its layout binds.
TEST_F(PresentReceiveTogetherPopupTest, TheUpperLimitPopupsButtonsReachTheirCallbacks) {
    auto* popup = PresentUpperLimitPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    addToScene(popup);
    std::vector<engine::ControlButton*> buttons;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(node)) buttons.push_back(button);
        for (engine::Node* child : node->getChildren())
            walk(child);
    };
    walk(popup);
    // Exactly two buttons, and the test need not know which is which: it presses both each time.
    ASSERT_EQ(buttons.size(), 2u);
    for (engine::ControlButton* button : buttons) // no callbacks yet: nothing happens
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    popup->execBackKey();
    int oks = 0, cancels = 0;
    popup->setCallbackOnOk([&oks] { ++oks; });
    popup->setCallbackOnCancel([&cancels] { ++cancels; });
    for (engine::ControlButton* button : buttons)
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    // One of each shows that the buttons are bound to different callbacks; two buttons on the same
    // one would give 2 and 0. The presses made before the callbacks were set are not counted.
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    popup->execBackKey(); // the back key is the cancel
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 2);
}

} // namespace
