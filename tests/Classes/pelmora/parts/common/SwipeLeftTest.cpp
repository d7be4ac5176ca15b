/*
 * Loads a swipe arrow from a layout and creates a banner button, then drives both with simulated
 * touches and checks what they report. A press leaves the arrow through its callback member and
 * reaches the fixture's log, while its sound is watched separately through SoundCues. Layouts find
 * their classes by name, so SetUp registers both loaders before a test loads anything. Touches are
 * given by screen position, so a node has to be in the scene before it is tapped.
 */
#include "Classes/pelmora/parts/common/SwipeLeft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

class SwipeLeftTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("SwipeLeft", BaseNodeLoader<SwipeLeft>::loader());
        library->registerNodeLoader("BlackBannerButton", BaseNodeLoader<BlackBannerButton>::loader());
    }
    // Filled by callbacks that capture the fixture. Comparing the whole vector catches a press
    // reported twice as well as one that is lost.
    std::vector<std::string> log;
};

TEST_F(SwipeLeftTest, SwipeArrowPressesRotatesAndGreysOut) {
    auto* arrow = dynamic_cast<SwipeLeft*>(PartsBase::loadUI("ccbi/parts/common/TestSwipeLeft"));
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->getButton(), nullptr);
    EXPECT_EQ(arrow->getObject("ignored"), nullptr); // only its button is taken
    scene->addChild(arrow);
    arrow->setSeEnable(false);
    arrow->callback = [this](SwipeLeft*) { log.push_back("page"); };
    engine::input::touchBegan(1, 100, 100);
    engine::input::touchEnded(1, 300, 500); // released outside: still a press
    EXPECT_EQ(log, (std::vector<std::string>{"page"}));
    arrow->setButtonActive(false);
    EXPECT_EQ(arrow->getButton()->getColor(), PartsBaseObj::_color3BGray);
    // Each call adds to the present angle: 90 and then 90 must give 180, where an absolute setter
    // would stay at 90.
    arrow->modifyRotation(90);
    arrow->modifyRotation(90);
    EXPECT_EQ(arrow->getButton()->getRotation(), 180.f);
    arrow->removeFromParent();
}

TEST_F(SwipeLeftTest, SwipeArrowSoundAndCallbackAreIndependent) {
    SoundCues cues;
    struct Case {
        bool sound, withCallback;
        std::vector<std::string> cues, log;
    };
    for (const Case& c : {Case{true, false, {"11001"}, {}}, Case{false, true, {}, {"page"}},
                          Case{true, true, {"11001"}, {"page"}}}) {
        // The log belongs to the fixture and outlives a pass of the loop, so a "page" from the
        // case before would otherwise be counted again.
        log.clear();
        auto* arrow = dynamic_cast<SwipeLeft*>(PartsBase::loadUI("ccbi/parts/common/TestSwipeLeft"));
        ASSERT_NE(arrow, nullptr);
        scene->addChild(arrow);
        arrow->setSeEnable(c.sound);
        if (c.withCallback) arrow->callback = [this](SwipeLeft*) { log.push_back("page"); };
        engine::input::tap(100, 100);
        // The cues object is shared by the cases and not reset here, so the expected lists hold
        // only if started() reports what has begun since it was last asked.
        EXPECT_EQ(cues.started(), c.cues) << c.sound << c.withCallback;
        EXPECT_EQ(log, c.log) << c.sound << c.withCallback;
        // The next case taps the same point, so this arrow must be gone or both would lie under
        // the finger.
        arrow->removeFromParent();
    }
}

TEST_F(SwipeLeftTest, SwipeArrowImageGivesEveryStateAndTheTextureSize) {
    auto* arrow = dynamic_cast<SwipeLeft*>(PartsBase::loadUI("ccbi/parts/common/TestSwipeLeft"));
    ASSERT_NE(arrow, nullptr);
    engine::ControlButton* button = arrow->getButton();
    ASSERT_NE(button, nullptr);
    const engine::Size before = button->getContentSize();
    arrow->setButtonImage("no_such_arrow.png"); // no texture: the button is left alone
    EXPECT_EQ(button->getContentSize(), before);
    arrow->setButtonImage("btn_00004.png");
    EXPECT_EQ(button->getContentSize(), engine::Size(140, 43));
    EXPECT_EQ(button->getPreferredSize(), engine::Size(140, 43));
    using S = engine::ControlButton::State;
    for (S state : {S::NORMAL, S::HIGH_LIGHTED, S::DISABLED, S::SELECTED})
        EXPECT_NE(button->getBackgroundSpriteForState(state), nullptr);
}

TEST_F(SwipeLeftTest, BlackBannerButtonShowsItsTextsAndTapsOnlyWhenTouchable) {
    BlackBannerButton* banner = BlackBannerButton::createFromFile();
    ASSERT_NE(banner, nullptr);
    scene->addChild(banner);
    banner->setButtonText("Draw");
    banner->setNotifyText("Free today");
    EXPECT_EQ(dynamic_cast<engine::Label*>(banner->getChildByName("btn_txt"))->getString(), "Draw");
    banner->setCallbackButton([this] { log.push_back("banner"); });
    std::vector<std::string> lines;
    // The sink writes to the local vector by reference, so it has to be removed before that vector
    // dies. It is removed ahead of the ASSERT below, which may leave the test early.
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("-------- bool") != std::string::npos) lines.push_back(line);
    });
    banner->setButtonTouchValue(true);
    engine::input::tap(100, 100);
    banner->setButtonTouchValue(false);
    engine::input::tap(100, 100);
    engine::removeLogSink(sink);
    EXPECT_EQ(log, (std::vector<std::string>{"banner"}));
    ASSERT_EQ(lines.size(), 2u); // the locked tap is logged too
    EXPECT_NE(lines[0].find("-------- bool = 1"), std::string::npos);
    EXPECT_NE(lines[1].find("-------- bool = 0"), std::string::npos);
}
