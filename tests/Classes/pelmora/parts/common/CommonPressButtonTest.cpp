/*
 * Tests a button that either taps or, when held, repeats its press callback. Both callbacks write
 * to one log, and touches are held by stepping time between touch-down and touch-up. The length of
 * the hold decides which callback runs, and dragging out or disabling the button ends the touch.
 */
#include "Classes/pelmora/parts/common/CommonPressButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class CommonPressButtonTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("CommonPressButton",
                                                                     CommonPressButtonLoader::loader());
    }
    // Builds a button that logs both kinds of callback and adds it to the scene. It returns null
    // when the layout does not give the expected class.
    CommonPressButton* pressButton() {
        auto* b = dynamic_cast<CommonPressButton*>(PartsBase::loadUI("ccbi/parts/common/TestPressButton"));
        if (!b) return nullptr;
        b->setCallbackOnButton([this](CommonPressButton*) { log.push_back("tap"); });
        b->setCallbackPressButton([this](CommonPressButton*) { log.push_back("press"); });
        scene->addChild(b);
        return b;
    }
    void hold(float secondsHeld, float endX = 100) {
        engine::input::touchBegan(1, 100, 100);
        seconds(secondsHeld);
        engine::input::touchEnded(1, endX, 100);
    }
    std::vector<std::string> log;
};

TEST_F(CommonPressButtonTest, PressButtonTapsOrRepeatsButNeverBoth) {
    // A hold of 0.5 s is still a tap. One of 0.75 s is too long for a tap and too short for the
    // first repeat, so it gives nothing. One of 1.0 s passes only 0.9 s, while 1.55 s passes 0.9,
    // 1.2 and 1.5 s and gives three.
    struct Case {
        float held;
        std::vector<std::string> expected;
    };
    // Repeats come at 0.9 s and then every 0.3 s.
    for (const Case& c : {Case{0.5f, {"tap"}}, Case{1.0f, {"press"}}, Case{0.75f, {}},
                          Case{1.55f, {"press", "press", "press"}}}) {
        log.clear();
        CommonPressButton* b = pressButton();
        ASSERT_NE(b, nullptr);
        hold(c.held);
        // The extra frames would show a repeat that went on after the release.
        frames(20);
        EXPECT_EQ(log, c.expected) << c.held;
        b->removeFromParent();
    }
}

TEST_F(CommonPressButtonTest, PressButtonDragOutAndDisable) {
    CommonPressButton* b = pressButton();
    ASSERT_NE(b, nullptr);
    engine::input::touchBegan(1, 100, 100);
    // Leaving the button ends the touch for good: coming back and releasing inside gives neither a
    // tap nor a press.
    engine::input::touchMoved(1, 200, 300);
    engine::input::touchMoved(1, 100, 100);
    engine::input::touchEnded(1, 100, 100);
    seconds(1.0f);
    EXPECT_TRUE(log.empty());
    engine::input::touchBegan(1, 100, 100);
    seconds(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"press"}));
    // The finger is still down at 1.0 s and the next repeat is due at 1.2 s, so disabling has to
    // stop a repeat already under way.
    b->disableButton();
    seconds(1.0f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(b->getBtnEnable("_button"));
    engine::input::touchEnded(1, 100, 100);
    // Enabling the button again must not revive the earlier hold.
    b->enableButton();
    seconds(1.0f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(b->getBtnEnable("_button"));
}
