// The hideout and story pair of the home HUD, loaded with the app's layouts: the badge
// rule, the open state, the press that hands over the hideout button and its effect.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutAndStoryButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPagePrinceCutin.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LayoutWithoutTimelines.h"

namespace {

// Loads the whole HUD, not just the pair, because the tests drive the pair through MyPageUiManager
// and check that its calls get through. Both pointers are borrowed: the scene holds the HUD, and
// the pair is an object of the HUD's layout.
class MyPageHideoutAndStoryButtonTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        // Dropped before the layout loads, so that the HUD is built on a fresh home state and not
        // on one a former test filled.
        ConfigMypage::destroyInstance();
        ui = dynamic_cast<MyPageUiManager*>(PartsBase::loadUI("ccbi/parts/main/Mypage/MyPageUiManager"));
        ASSERT_NE(ui, nullptr);
        scene->addChild(ui);
        pair = dynamic_cast<MyPageHideoutAndStoryButton*>(ui->getObject("mypage_hideout_and_story_btn"));
        ASSERT_NE(pair, nullptr);
    }
    void TearDown() override {
        ConfigMypage::destroyInstance();
        CustomClassPartsFixture::TearDown();
    }
    MyPageUiManager* ui = nullptr;
    MyPageHideoutAndStoryButton* pair = nullptr;
};

TEST_F(MyPageHideoutAndStoryButtonTest, BadgeShowsTheHeartOnADateDayElseTheNewMark) {
    // The date day decides first: with both flags set only the heart shows. The new mark needs its
    // flag and no date today.
    const struct {
        bool dateToday, badgeFlag, heart, badge;
    } cases[] = {
        {true, true, true, false},
        {true, false, true, false},
        {false, true, false, true},
        {false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dateToday << c.badgeFlag);
        ConfigMypage::getInstance()->setDateTodayFlg(c.dateToday);
        ConfigMypage::getInstance()->badgeVisibleFlg = c.badgeFlag;
        pair->setNodeVisible("_heartIcon", !c.heart); // the opposite of what must come
        ui->setupBadgeImage();
        EXPECT_EQ(pair->getNodeVisible("_heartIcon"), c.heart);
        EXPECT_EQ(pair->getNodeVisible("node_badge"), c.badge);
    }
}

TEST_F(MyPageHideoutAndStoryButtonTest, OpenStateFollowsTheHideoutRestriction) {
    auto* button = dynamic_cast<MyPageHideoutButton*>(pair->getObject("ccb_hideout_btn"));
    ASSERT_NE(button, nullptr);
    ui->setupRestricted(); // no entry: not open
    frames(5);
    EXPECT_FALSE(button->getNodeVisible("node_open"));
    EXPECT_TRUE(button->getNodeVisible("node_not_open"));
    // The list now holds a single entry, for the hideout. The second setupRestricted has to flip
    // both nodes, not just show the open one.
    ConfigMypage::getInstance()->restrictFunctionList = {engine::Value(engine::ValueMap{
        {"functionType", engine::Value(FUNCTION_TYPE_HIDEOUT)}, {"playStatus", engine::Value(2)}})};
    ui->setupRestricted();
    frames(5);
    EXPECT_TRUE(button->getNodeVisible("node_open"));
    EXPECT_FALSE(button->getNodeVisible("node_not_open"));
}

TEST_F(MyPageHideoutAndStoryButtonTest, PressHandsOverTheButtonAndItsEffectEndsOnce) {
    pair->pressedHideout(nullptr, PartsBase::kTouchUpInside); // no callback: nothing
    MyPageHideoutButton* pressed = nullptr;
    int presses = 0;
    ui->setCallbackPressedHideoutBtn([&](MyPageHideoutButton* b) {
        pressed = b;
        ++presses;
    });
    // A touch released outside the button is no press, so the callback must stay uncalled.
    pair->pressedHideout(nullptr, PartsBase::kTouchUpOutside);
    EXPECT_EQ(presses, 0);
    pair->pressedHideout(nullptr, PartsBase::kTouchUpInside);
    ASSERT_EQ(presses, 1);
    // The callback has to get the very button that sits in the pair, since the effect is played on
    // the one handed over.
    ASSERT_EQ(pressed, pair->getObject("ccb_hideout_btn"));

    int first = 0, second = 0;
    // Two effects in a row: the second call takes the place of the first callback, which is then
    // dropped, not called late. That is why the counts end at 0 and 1.
    pressed->playEffect([&] { ++first; });
    pressed->playEffect([&] { ++second; }); // replaces the first before "openEff" ends
    seconds(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_GT(ui->getButtonRectPrinceStoryButton().size.width, 0.f); // the story icon's button
}

// The home screen waits locked on the press effect: a button whose layout lacks "openEff" still
// ends it, once.
TEST_F(MyPageHideoutAndStoryButtonTest, ThePressEffectEndsOnceWithOrWithoutItsTimeline) {
    for (bool withTimeline : {true, false}) {
        SCOPED_TRACE(withTimeline ? "with its timeline" : "without it");
        // Holds the edited layout for the whole round. It must be set before createFromCcb, or the
        // button would be built with its timeline after all.
        std::optional<testsupport::LayoutWithoutTimelines> edited;
        if (!withTimeline) {
            edited.emplace(MyPageHideoutButton::kLayout, std::vector<std::string>{"openEff"});
            ASSERT_TRUE(edited->ok());
        }
        MyPageHideoutButton* button = MyPageHideoutButton::createFromCcb();
        ASSERT_NE(button, nullptr);
        scene->addChild(button);
        int done = 0;
        button->playEffect([&done] { ++done; });
        // Stops at the first call. The limit of 600 frames turns an effect that never ends into a
        // failed check instead of a hang.
        for (int i = 0; i < 600 && done == 0; ++i)
            frames(1);
        EXPECT_EQ(done, 1);
        // Runs on for another second, so that a second, late call would be seen.
        seconds(1.0f);
        EXPECT_EQ(done, 1);
        button->removeFromParent();
    }
}

// Searches depth first, testing a node before its children, and gives the first ControlButton or
// null. The node passed in must not be null.
engine::Node* firstButton(engine::Node* node) {
    if (dynamic_cast<engine::ControlButton*>(node)) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = firstButton(child)) return found;
    return nullptr;
}

// The pair closes and opens as one: when the HUD closes it (all-prince view, cut-in, memory-piece
// mode) both the hideout button and the prince-story button leave the screen, and both come
// back when the view returns.
TEST_F(MyPageHideoutAndStoryButtonTest, BothButtonsOfThePairLeaveAndComeBackWithTheHud) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
    engine::Node* hideout = firstButton(pair->getObject("node_hideout"));
    ASSERT_NE(hideout, nullptr);
    // Takes the button's lower left corner in world space and its content size without scaling,
    // which is enough to tell a button on the screen from one moved off it.
    auto onScreen = [&](engine::Node* button) {
        const engine::Vec2 origin = button->convertToWorldSpace(engine::Vec2(0, 0));
        return screen.intersectsRect(engine::Rect(origin.x, origin.y, button->getContentSize().width,
                                                  button->getContentSize().height));
    };
    // Asks for the rectangle on each call, as it changes while the pair moves.
    auto storyOnScreen = [&] { return screen.intersectsRect(ui->getButtonRectPrinceStoryButton()); };
    // Both must start on the screen, or the first "not shown" step would prove nothing.
    ASSERT_TRUE(onScreen(hideout));
    ASSERT_TRUE(storyOnScreen());
    // The steps build on each other: each "back" step undoes the view before it, so their order
    // matters. The last one leaves the HUD closed.
    const struct {
        const char* step;
        std::function<void()> run;
        bool shown;
    } cases[] = {
        {"all-prince view", [&] { ui->setupPrinceAllModeView(); }, false},
        {"back from it", [&] { ui->setupClosePrinceModeView(); }, true},
        {"cut-in", [&] { ui->setupPrinceCutInModeView(); }, false},
        {"back from the cut-in", [&] { ui->setupPrinceNormalViewFromCutInView(); }, true},
        {"memory-piece mode", [&] { ui->moveToMemopiMode([] {}, nullptr, nullptr); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        c.run();
        // Gives the buttons time to finish moving before their place is checked.
        seconds(1.0f);
        EXPECT_EQ(onScreen(hideout), c.shown);
        EXPECT_EQ(storyOnScreen(), c.shown);
    }
}

// The prince cut-in from the app's layout: its voice point calls the voice callback, the end
// of its "end" timeline the end callback once; a later start calls the end callback no more.
TEST_F(MyPageHideoutAndStoryButtonTest, TheCutinCallsBackAtItsVoicePointAndItsEnd) {
    auto* cutin = dynamic_cast<MyPagePrinceCutin*>(PartsBase::loadUI(MyPagePrinceCutin::kLayout));
    ASSERT_NE(cutin, nullptr);
    scene->addChild(cutin);
    int voices = 0, ends = 0;
    cutin->runStartAnimation([&voices] { ++voices; });
    for (int i = 0; i < 300 && voices == 0; ++i)
        frames(1);
    EXPECT_EQ(voices, 1);
    cutin->runEndAnimation([&ends] { ++ends; });
    for (int i = 0; i < 300 && ends == 0; ++i)
        frames(1);
    EXPECT_EQ(ends, 1);
    // The end callback has run once; 30 more frames would show a repeat.
    frames(30);
    EXPECT_EQ(ends, 1);
    cutin->runStartAnimation([&voices] { ++voices; });
    // One voice call is already counted, so this waits for the second.
    for (int i = 0; i < 300 && voices == 1; ++i)
        frames(1);
    EXPECT_EQ(voices, 2);
    // Long enough for an end callback still held from the first run to show itself; the count has
    // to stay at 1.
    frames(60);
    EXPECT_EQ(ends, 1);
    cutin->removeFromParent();
}

} // namespace
