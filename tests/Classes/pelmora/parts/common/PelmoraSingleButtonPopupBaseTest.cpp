/*
 * Shows a one-button popup read from a layout and follows it from opening to leaving the scene. A
 * press on the button or a tap outside the window runs the same callback, which logs and closes
 * the popup. The open flag decides whether outside taps count, and its timing depends on the order
 * in which the open and close actions are set. The tests let time pass between the steps because
 * opening and closing are animated.
 */
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
constexpr const char* kLayout = "ccbi/parts/common/TestSingleButtonPopup";
// Tests find the popup in the scene by this name. After closing, a null result shows that it has
// left.
constexpr const char* kName = "pelmora-popup-PelmoraSingleButtonPopupBase";
} // namespace

class PelmoraSingleButtonPopupBaseTest : public PartsFixture {
protected:
    // The loader has to be registered before show() reads a layout, since the layout's root is
    // created through this library.
    void SetUp() override {
        PartsFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "PelmoraSingleButtonPopupBase", PelmoraSingleButtonPopupBaseLoader::loader());
    }
    // As a screen shows it: the button closes the popup.
    PelmoraSingleButtonPopupBase* show(bool withCallback = true) {
        PelmoraSingleButtonPopupBase* popup = PelmoraSingleButtonPopupBase::createFromFile(kLayout);
        // Returned before the callback is set, because the lambda and the calls below use the
        // pointer. Callers have to check for null.
        if (!popup) return nullptr;
        if (withCallback)
            popup->setCallbackOnButton([this, popup] {
                log.push_back("button");
                popup->close();
            });
        popup->setName(kName);
        scene->addChild(popup, 2147483646);
        popup->open();
        return popup;
    }
    std::vector<std::string> log;
};

TEST_F(PelmoraSingleButtonPopupBaseTest, ButtonClosesAndThePopupLeavesTheScreen) {
    PelmoraSingleButtonPopupBase* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getText("txt_message"), "Lesson cleared");
    EXPECT_NE(popup->getFrame(), nullptr);
    // open() merely starts the opening. The flag is still clear right after it and is set once the
    // animation is over, within 0.3 seconds.
    EXPECT_FALSE(popup->getOpenFlg());
    seconds(0.3f);
    EXPECT_TRUE(popup->getOpenFlg());
    engine::input::tap(160, 224); // the button, 60 below the centre
    engine::input::tap(160, 224); // disabled now
    EXPECT_FALSE(popup->getBtnEnable("btn_ok"));
    // Two taps but one entry: the first press disabled the button, so the second could not run the
    // callback again.
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
    seconds(0.3f);
    // Looked up by name, since the popup pointer may no longer be valid once the node has been
    // removed.
    EXPECT_EQ(scene->getChildByName(kName), nullptr);
}

TEST_F(PelmoraSingleButtonPopupBaseTest, TapOutsideCountsOnlyOnceOpen) {
    PelmoraSingleButtonPopupBase* popup = show();
    ASSERT_NE(popup, nullptr);
    engine::input::tap(160, 20); // still opening
    EXPECT_TRUE(log.empty());
    seconds(0.3f);
    engine::input::tap(160, 284); // inside the window
    EXPECT_TRUE(log.empty());
    // The entry reads "button" because an outside tap runs the callback set for the button; there
    // is no separate one.
    engine::input::tap(160, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
    // The button no longer acts once the outside tap has run the callback.
    popup->onClickedButton(popup->getObject("btn_ok"), 32);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PelmoraSingleButtonPopupBaseTest, BackKeyOfTheScreenAndOpenCloseActions) {
    PelmoraSingleButtonPopupBase* popup = show();
    ASSERT_NE(popup, nullptr);
    popup->setCallbackOnClose(engine::CallFunc::create([this] { log.push_back("on close"); }));
    // Set after the close action, so the open action runs while the flag is still clear. The last
    // test in this file shows both orders.
    popup->setCallbackOnOpen(engine::CallFunc::create([this, popup] {
        log.push_back(std::string("on open, flag ") + (popup->getOpenFlg() ? "set" : "clear"));
    }));
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode, engine::Event*) {
        // Searches by name on each key release instead of keeping a pointer, as the popup may be
        // gone by then. The flag check ignores the key until opening has finished. The value 32 is
        // the event for a touch released inside the control.
        auto* open = scene->getChildByName<PelmoraSingleButtonPopupBase*>(kName);
        if (open && open->getOpenFlg()) open->onClickedButton(open->getObject("btn_ok"), 32);
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    seconds(0.3f);
    engine::input::keyBack();
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"on open, flag clear", "button", "on close"}));
    EXPECT_EQ(scene->getChildByName(kName), nullptr);
}

TEST_F(PelmoraSingleButtonPopupBaseTest, WithoutCallbackTheButtonOnlyDisablesItself) {
    PelmoraSingleButtonPopupBase* popup = show(false);
    ASSERT_NE(popup, nullptr);
    seconds(0.3f);
    // With no callback set, the tap outside changes nothing. The button tap that follows still
    // disables the button, but the popup stays open because closing is the callback's work.
    engine::input::tap(160, 20);
    engine::input::tap(160, 224);
    EXPECT_FALSE(popup->getBtnEnable("btn_ok"));
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(PelmoraSingleButtonPopupBaseTest, ALayoutOfAnotherClassGivesNull) {
    // A layout whose root is another class and a layout that does not exist both give null, so a
    // caller needs one check for both failures.
    EXPECT_EQ(PelmoraSingleButtonPopupBase::createFromFile("ccbi/parts/common/TestPartsBaseRoot"), nullptr);
    EXPECT_EQ(PelmoraSingleButtonPopupBase::createFromFile("ccbi/parts/common/Missing"), nullptr);
}

TEST_F(PelmoraSingleButtonPopupBaseTest, TheLastActionSetterDecidesWhenTheOpenFlagIsSet) {
    struct Case {
        bool openSetLast;
        const char* seen;
    };
    // Both setter orders run in one scene. Each pass ends with the popup removed, so the next one
    // can use the same name again.
    for (Case c : {Case{true, "flag clear"}, Case{false, "flag set"}}) {
        log.clear();
        PelmoraSingleButtonPopupBase* popup = show();
        ASSERT_NE(popup, nullptr);
        auto onOpen = engine::CallFunc::create(
            [this, popup] { log.push_back(popup->getOpenFlg() ? "flag set" : "flag clear"); });
        auto onClose = engine::CallFunc::create([this, popup] {
            log.push_back(popup->getOpenFlg() ? "closing, flag set" : "closing, flag clear");
        });
        if (c.openSetLast) {
            popup->setCallbackOnClose(onClose);
            popup->setCallbackOnOpen(onOpen);
        } else {
            popup->setCallbackOnOpen(onOpen);
            popup->setCallbackOnClose(onClose);
        }
        seconds(0.3f);
        EXPECT_TRUE(popup->getOpenFlg());
        // Called directly with the event value instead of tapping, so the result does not depend
        // on where the button lies.
        popup->onClickedButton(popup->getObject("btn_ok"), 32);
        seconds(0.3f);
        // Either way the on-close action runs before the flag is cleared and the popup leaves.
        EXPECT_EQ(log, (std::vector<std::string>{c.seen, "button", "closing, flag set"})) << c.openSetLast;
        EXPECT_EQ(scene->getChildByName(kName), nullptr);
    }
}
