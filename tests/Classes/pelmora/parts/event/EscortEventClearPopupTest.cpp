// The escort clear popup from its layout: the still's name in corner brackets (empty for an
// unknown still), and one press in all: its callback once, the other button then ignored.
#include "Classes/pelmora/parts/event/EscortEventClearPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/story/MStillDao.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/scoremode/ScoreModePartsFixture.h"

namespace {

class EscortEventClearPopupTest : public scoremodetest::PartsTest {
protected:
    EscortEventClearPopup* open(int stillId) {
        auto* popup = dynamic_cast<EscortEventClearPopup*>(PartsBase::loadUI(EscortEventClearPopup::kLayout));
        if (!popup) return nullptr;
        popup->setDispData(stillId);
        popup->setCallbackOnClose([this] { presses += "c"; });
        popup->setCallbackOnNext([this] { presses += "n"; });
        scene->addChild(popup);
        return popup;
    }
    static engine::ControlButton* button(EscortEventClearPopup& popup, const char* name) {
        return dynamic_cast<engine::ControlButton*>(popup.getObject(name));
    }
    static std::string running(EscortEventClearPopup& popup) {
        engine::LayoutAnimationManager* m = popup.getAnimationManager();
        const char* name = m ? m->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    std::string presses;
};

TEST_F(EscortEventClearPopupTest, NamesTheStillOrNothing) {
    MStill still;
    still.stillId = 5;
    still.stillName = "Lake";
    MStillDao::updateEntity(still);
    EscortEventClearPopup* known = open(5);
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(text(*known, "txt_event_still_name"), "\xE3\x80\x8ELake\xE3\x80\x8F");
    EscortEventClearPopup* unknown = open(6);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(text(*unknown, "txt_event_still_name"), "");
}

// Only the pressed button goes off: the other one is still handled while the popup closes.
TEST_F(EscortEventClearPopupTest, APressTurnsOffItsButtonOnly) {
    for (const char* first : {"btn_close", "btn_next"}) {
        presses.clear();
        EscortEventClearPopup* popup = open(0);
        ASSERT_NE(popup, nullptr);
        popup->invokeButtonEvent(first);
        EXPECT_FALSE(button(*popup, first)->isEnabled());
        const bool closeFirst = std::string(first) == "btn_close";
        EXPECT_TRUE(button(*popup, closeFirst ? "btn_next" : "btn_close")->isEnabled());
        popup->invokeButtonEvent(closeFirst ? "btn_next" : "btn_close");
        EXPECT_EQ(presses, closeFirst ? "cn" : "nc");
        frames(1);
        EXPECT_EQ(running(*popup), "end");
    }
    // While the page moves, a press does nothing and leaves its button as it was.
    presses.clear();
    EscortEventClearPopup* busy = open(0);
    ASSERT_NE(busy, nullptr);
    busy->setIsMovePage(true);
    busy->invokeButtonEvent("btn_next");
    EXPECT_EQ(presses, "");
    EXPECT_TRUE(button(*busy, "btn_next")->isEnabled());
}

TEST_F(EscortEventClearPopupTest, WithoutCallbacksAPressStillCloses) {
    auto* popup = dynamic_cast<EscortEventClearPopup*>(PartsBase::loadUI(EscortEventClearPopup::kLayout));
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->invokeButtonEvent("btn_next");
    frames(1);
    EXPECT_EQ(running(*popup), "end");
}

} // namespace
