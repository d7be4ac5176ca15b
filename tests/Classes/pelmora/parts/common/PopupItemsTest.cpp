/*
 * Builds the items a popup is made of, button rows, icon rows and text lines, and checks their
 * layout, their press actions and their behaviour when parts of a layout are missing. row() hangs
 * a button group on the scene, and the tests add buttons whose actions write to a shared log. A
 * press on an enabled button starts its action, which runs on the next frame and is then dropped
 * unless the button is told to keep it. Sizes and positions are measured from the centre of each
 * row.
 */
#include "Classes/pelmora/parts/common/PopupItemBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class PopupItemsTest : public PartsFixture {
protected:
    void TearDown() override {
        // The flag is static and would otherwise keep the actions of buttons in later tests.
        PopupButton::set_DoNowDeleteCallBack(false);
        PartsFixture::TearDown();
    }
    // A button row centred on the screen.
    PopupItemButtonGroup* row() {
        // The group is centred at (160, 284), so a single button in it can be hit by a tap at that
        // point.
        auto* group = PopupItemButtonGroup::create();
        group->initWithNode(scene);
        group->setPosition(engine::Vec2(160, 284));
        return group;
    }
    engine::CallFunc* logging(const std::string& what) {
        return engine::CallFunc::create([this, what] { log.push_back(what); });
    }
    std::vector<std::string> log;
};

TEST_F(PopupItemsTest, RowsAreCentredWithGapsByCount) {
    struct Case {
        std::vector<float> widths;
        float rowWidth;
        std::vector<float> xs;
    };
    // Two buttons have a gap of 10, three have gaps of 2. For widths 100 and 60 the row is 170
    // wide and starts at -85, so the centres are -85 + 50 = -35 and -85 + 110 + 30 = 55. Two
    // buttons of 160 would need 330, but the reported width stops at 300: the centres are -150 +
    // 80 = -70 and -150 + 170 + 80 = 100, and the right edge lies at 180.
    const Case cases[] = {
        {{100}, 100, {0}},
        {{100, 60}, 170, {-35, 55}},
        {{50, 50, 50}, 154, {-52, 0, 52}},
        {{160, 160}, 300, {-70, 100}}, // wider than the body: starts at -150, runs past +150
    };
    for (const Case& c : cases) {
        PopupItemButtonGroup* group = row();
        for (float w : c.widths)
            ASSERT_NE(group->addButton("b", nullptr, engine::Size(w, 43), "images/ui/btn_00004.png"),
                      nullptr);
        EXPECT_EQ(group->getItemContentSize(), engine::Size(c.rowWidth, 43));
        EXPECT_EQ(group->getItemContentRect(), engine::Rect(-c.rowWidth / 2, -21.5f, c.rowWidth, 43));
        const auto buttons = group->getButtonList();
        ASSERT_EQ(buttons.size(), c.xs.size());
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), c.xs[i]) << c.widths.size() << " buttons, #" << i;
    }
}

TEST_F(PopupItemsTest, IconRowSkipsMissingImages) {
    auto* icons = PopupItemImgGroup::create();
    icons->initWithNode(scene);
    icons->addIconImg("images/ui/test_8x4.png");
    // A missing image adds neither an icon nor a gap. The row stays 26 wide and starts at -13, so
    // the centres of the two 8-wide icons are at -9 and 9.
    icons->addIconImg("images/ui/missing.png");
    icons->addIconImg("images/ui/test_8x4.png");
    ASSERT_EQ(icons->getIcons().size(), 2u);
    EXPECT_EQ(icons->getItemContentSize(), engine::Size(26, 4)); // 8 + 10 + 8
    EXPECT_FLOAT_EQ(icons->getIcons()[0]->getPositionX(), -9);
    EXPECT_FLOAT_EQ(icons->getIcons()[1]->getPositionX(), 9);
    EXPECT_EQ(icons->getTopSpacing(), 0.f);
}

TEST_F(PopupItemsTest, SpreadingButtonsOverTheScreen) {
    PopupItemButtonGroup* one = row();
    one->addButton("a", nullptr, engine::Size(100, 43), "");
    // Moved off centre on purpose, to show that resizing a single button does not place it again.
    one->getButtonList()[0]->setPositionX(7);
    one->setButtonSize(engine::Size(120, 40));
    EXPECT_EQ(one->getInsets()[2], 100); // (320 - 120) / 2
    EXPECT_EQ(one->getInsets()[3], 100);
    EXPECT_EQ(one->getButtonList()[0]->getButtonObj()->getPreferredSize(), engine::Size(120, 40));
    EXPECT_FLOAT_EQ(one->getButtonList()[0]->getPositionX(), 7); // keeps its place

    PopupItemButtonGroup* three = row();
    // The half scale is there to be undone: setButtonSize() sets it back to 1, as the last check
    // of this test shows.
    for (int i = 0; i < 3; ++i)
        three->addButton("b", nullptr, engine::Size(50, 43), "")->setScale(0.5f);
    three->setButtonSize(engine::Size(80, 40));
    // (320 - (240 + 30)) / 4 = 12.5, truncated to 12; row 240 + 24 + 24 = 288.
    EXPECT_EQ(three->getInsets()[2], 12);
    const auto b = three->getButtonList();
    // Neighbouring centres are one button and one gap apart, 80 + 12 = 92, with the middle button
    // at 0.
    EXPECT_FLOAT_EQ(b[0]->getPositionX(), -92);
    EXPECT_FLOAT_EQ(b[1]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(b[2]->getPositionX(), 92);
    EXPECT_EQ(b[2]->getScale(), 1.0f);
}

TEST_F(PopupItemsTest, OneShotActionRunsOnceOnTheNextFrame) {
    PopupItemButtonGroup* group = row();
    PopupButton* button =
        group->addButton("OK", logging("ok"), engine::Size(140, 43), "images/ui/btn_00004.png");
    ASSERT_NE(button, nullptr);
    engine::input::tap(160, 284); // not enabled yet
    frames(1);
    EXPECT_TRUE(log.empty());
    // Buttons start out disabled, which is why the tap above left the log empty.
    group->setEnable(true);
    engine::input::tap(160, 284);
    EXPECT_TRUE(log.empty()); // runs as an action
    frames(1);
    // The action was dropped after its first run, so this tap adds nothing and the log keeps one
    // entry.
    engine::input::tap(160, 284);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    const std::string dump = engine::dumpSceneText(scene);
    EXPECT_NE(dump.find("PopupButton"), std::string::npos) << dump;
    EXPECT_NE(dump.find("caption=OK enabled=true"), std::string::npos) << dump;
}

TEST_F(PopupItemsTest, KeepFlagAndKeptActionLetButtonsRunAgain) {
    // With this flag set a press does not use up the action. Both taps come before the next frame,
    // and both entries appear after it.
    PopupButton::set_DoNowDeleteCallBack(true);
    PopupItemButtonGroup* group = row();
    PopupButton* button = group->addButton("Update", logging("update"), engine::Size(140, 43), "");
    group->setEnable(true);
    engine::input::tap(160, 284);
    engine::input::tap(160, 284);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update"}));

    PopupButton::set_DoNowDeleteCallBack(false);
    log.clear();
    // Clears the one-shot action so that just the kept one is left. The static flag is off again,
    // so the second press works because of setCallback_NotDelete().
    button->setCallback(nullptr);
    button->setCallback_NotDelete(logging("kept"));
    button->pressedButton(nullptr, 32);
    button->pressedButton(nullptr, 32);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"kept", "kept"}));
}

TEST_F(PopupItemsTest, ExecPressedRunsAtOnceAndDisablingColours) {
    PopupItemButtonGroup* group = row();
    PopupButton* button = group->addButton("OK", logging("ok"), engine::Size(140, 43), "");
    button->setTag(5);
    EXPECT_EQ(group->searchBtnByTag(5), button);
    EXPECT_EQ(group->searchBtnByTag(6), nullptr);
    // Runs the action at once, without a frame and without asking whether the button is enabled.
    // It still uses the action up, so the second call logs nothing.
    button->execPressedButton(); // not enabled, still runs
    button->execPressedButton();
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    button->setDisenable(true);
    EXPECT_FALSE(button->getButtonObj()->isEnabled());
    EXPECT_EQ(button->getButtonObj()->getColor(), engine::Color3B(200, 200, 200));
    // The colour changes at once on a button that is already disabled, from grey to yellow.
    // Enabling it again brings back white in either case.
    button->setDisenableColorReverse(true);
    EXPECT_EQ(button->getButtonObj()->getColor(), engine::Color3B(255, 255, 0));
    button->setDisenable(false);
    EXPECT_TRUE(button->getButtonObj()->isEnabled());
    EXPECT_EQ(button->getButtonObj()->getColor(), engine::Color3B(255, 255, 255));
}

// Without its layout a button is still made, with its caption and its size, and runs its action.
TEST_F(PopupItemsTest, MissingButtonLayoutStillAddsAWorkingButton) {
    // No layout can be found under this path, so the button has to be put together without one.
    engine::FileUtils::getInstance()->setSearchPaths({"/nonexistent/"});
    PopupItemButtonGroup* group = row();
    int pressed = 0;
    PopupButton* button =
        group->addButton("OK", engine::CallFunc::create([&] { ++pressed; }), engine::Size(140, 43), "");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(group->getButtonList().size(), 1u);
    EXPECT_EQ(button->getString(), "OK");
    ASSERT_NE(button->getButtonObj(), nullptr);
    EXPECT_EQ(button->getButtonObj()->getPreferredSize(), engine::Size(140, 43));
    EXPECT_NE(group->getItemContentSize(), engine::Size::ZERO);
    button->setEnable(true);
    // Sends the release event straight to the control, so the test does not depend on where the
    // button was placed.
    button->getButtonObj()->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    // One turn of the main loop is needed because the press only starts the action.
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(pressed, 1);
}

TEST_F(PopupItemsTest, TextLinesGrowWithTheirText) {
    auto* one = PopupItemString::create();
    // Gives the line its label. Without this call the setters have nothing to work on, as the end
    // of the last test shows.
    one->initWithNode(scene, "Arial", 12);
    one->setString("one line");
    auto* two = PopupItemString::create();
    two->initWithNode(scene, "Arial", 12);
    two->setString("first line\nsecond line");
    two->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    EXPECT_GT(one->getItemContentSize().height, 0.f);
    // A loose bound: two lines must be clearly taller than one, but the exact height depends on
    // the font.
    EXPECT_GT(two->getItemContentSize().height, one->getItemContentSize().height * 1.5f);
    EXPECT_EQ(two->getTopSpacing(), 15.f);
    // Centred on the content centre by the label's anchor.
    const engine::Size size = two->getItemContentSize();
    EXPECT_EQ(two->getItemContentRect(),
              engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height));
}

TEST_F(PopupItemsTest, MembersOfTheWrongKindOrLeftOutStayEmptyAndTheirOperationsDoNothing) {
    // The button is of another kind, the caption is not in the layout at all.
    useLayoutsWithoutMembers();
    std::vector<std::string> lines;
    PopupItemButtonGroup* group = row();
    PopupButton* button = nullptr;
    {
        // Has to exist before addButton(), because the messages are written while the button's
        // layout is read.
        const LogLines logged("onAssignCCBMemberVariable");
        button = group->addButton("OK", logging("ok"), engine::Size(140, 43), "images/ui/btn_00004.png");
        lines = logged.lines();
    }
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    // The numbers are part of the expected log text, button first and caption second, so a change
    // to those messages has to be made here too.
    EXPECT_NE(lines[0].find("line:58"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("line:59"), std::string::npos) << lines[1];
    EXPECT_EQ(button->getButtonObj(), nullptr);
    EXPECT_EQ(button->getCaption(), nullptr);

    // None of these calls may fail when the control and the caption are null. The text set here is
    // lost, so getString() returns an empty string.
    button->setButtonImage("images/ui/btn_00004.png");
    button->setString("Again");
    button->setStringColor(engine::Color3B(1, 2, 3));
    button->setDisenable(true);
    button->setDisenableColorReverse(true);
    button->setFadeTo(0, 255, 0.2f);
    EXPECT_EQ(button->getString(), "");
    group->setButtonSize(engine::Size(100, 40));
    group->setTouchEnabled(false);
    group->setFadeTo(0, 255, 0.2f);
    EXPECT_EQ(group->getItemContentSize().width, 0.f);
    // The press still reaches its action.
    group->setEnable(true);
    // Called directly, since there is no control to receive a tap. The action belongs to the
    // PopupButton and still runs on the next frame.
    button->pressedButton(nullptr, 32);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"ok"});

    // A text line that was never given its label.
    auto* text = PopupItemString::create();
    text->setString("lost");
    text->setFontColor(engine::Color3B(1, 2, 3));
    text->setDimensions(engine::Size(10, 10));
    text->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    text->setFadeTo(0, 255, 0.2f);
    EXPECT_EQ(text->getString(), "");
    EXPECT_EQ(text->getItemContentSize(), engine::Size::ZERO);
    EXPECT_EQ(text->getItemContentRect(), engine::Rect::ZERO);
    EXPECT_EQ(text->getItemContentAnchor(), engine::Vec2::ZERO);
}
