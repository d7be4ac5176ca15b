// The mission hint from its layout: the title, the hint wrapped at 20 characters, and a back
// button or back key that closes it once, however often it is pressed during "end".
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

// Each test builds the popup through its factory, puts it in the fixture's scene and reads it back
// by the names of its layout nodes. The close callback set in open() both counts and removes the
// popup, so the counter and the scene together show when closing has finished.
class EventHintPopupTest : public scoremodetest::PartsTest {
protected:
    EventHintPopup* open(const std::string& hint) {
        EventHintPopup* popup = EventHintPopup::createMissionHint(hint);
        if (!popup) return nullptr;
        popup->setName(EventHintPopup::kNodeName);
        popup->callbackOnClose = [this](EventHintPopup* p) {
            ++closed;
            p->removeFromParent();
        };
        scene->addChild(popup);
        return popup;
    }
    int closed = 0;
};

TEST_F(EventHintPopupTest, ShowsTheTitleAndTheHintInLinesOfTwenty) {
    // The source has an escaped backslash, so the popup receives a backslash and an n as two
    // characters and must turn them into a real line break. The 45 letters wrap into 20, 20 and 5,
    // and "bc" then starts a line of its own.
    EventHintPopup* popup = open(std::string(45, 'a') + "\\nbc");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(*popup, "txt_title"), lang("01849"));
    EXPECT_EQ(text(*popup, "txt_hint"),
              std::string(20, 'a') + "\n" + std::string(20, 'a') + "\n" + std::string(5, 'a') + "\nbc");
}

TEST_F(EventHintPopupTest, TheBackButtonAndTheBackKeyCloseItOnce) {
    for (bool byKey : {false, true}) {
        closed = 0;
        EventHintPopup* popup = open("hint");
        ASSERT_NE(popup, nullptr);
        frames(10);
        auto* back = dynamic_cast<engine::ControlButton*>(popup->getObject("btn_back"));
        ASSERT_NE(back, nullptr);
        // No frame runs between the two presses, so the second one arrives while the closing has
        // begun but the popup is still in the scene.
        for (int i = 0; i < 2; ++i) {
            if (byKey)
                popup->keyBackClicked();
            else
                back->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        }
        EXPECT_FALSE(back->isEnabled());
        EXPECT_NE(scene->getChildByName(EventHintPopup::kNodeName), nullptr) << "gone only after end";
        frames(30);
        EXPECT_EQ(closed, 1) << (byKey ? "key" : "button");
        EXPECT_EQ(scene->getChildByName(EventHintPopup::kNodeName), nullptr);
    }
}

} // namespace
