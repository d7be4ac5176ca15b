/*
 * Tests how several button parts react to touches: tap against repeat on the press button, sound,
 * callback and image on the swipe arrow, the lock on the black banner, and the clip button's
 * search for its container. The fixture registers the loaders, and parts read from layouts are put
 * on the scene and touched at fixed points, with callbacks adding words to one shared log. Since
 * the parts sit at the same spot, a test removes one before it places the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/ClipButton.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

class ButtonsTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("CommonPressButton", CommonPressButtonLoader::loader());
        library->registerNodeLoader("SwipeLeft", CoreCCBNodeClassLoader<SwipeLeft>::loader());
        library->registerNodeLoader("BlackBannerButton", CoreCCBNodeClassLoader<BlackBannerButton>::loader());
    }
    // Both callbacks write to the same log, so a hold that gave a tap as well as a repeat would
    // show both. Gives null when the layout has another root class.
    CommonPressButton* pressButton() {
        auto* b = dynamic_cast<CommonPressButton*>(PartsBase::loadUI("ccbi/parts/common/TestPressButton"));
        if (!b) return nullptr;
        b->setCallbackOnButton([this](CommonPressButton*) { log.push_back("tap"); });
        b->setCallbackPressButton([this](CommonPressButton*) { log.push_back("press"); });
        scene->addChild(b);
        return b;
    }
    // Time passes only between the two touch calls, so secondsHeld is the time the button sees the
    // finger down.
    void hold(float secondsHeld, float endX = 100) {
        engine::input::touchBegan(1, 100, 100);
        seconds(secondsHeld);
        engine::input::touchEnded(1, endX, 100);
    }
    std::vector<std::string> log;
};

TEST_F(ButtonsTest, PressButtonTapsOrRepeatsButNeverBoth) {
    // A hold of 0.5 s is still a tap, and 1.0 s gives the one repeat due at 0.9 s. At 0.75 s it is
    // too long for a tap and too short for a repeat, so nothing is logged. At 1.55 s the repeats
    // of 0.9, 1.2 and 1.5 s have come, which makes three.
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
        // Runs on after the release, so a repeat that failed to stop would add to the log.
        frames(20);
        EXPECT_EQ(log, c.expected) << c.held;
        b->removeFromParent();
    }
}

TEST_F(ButtonsTest, PressButtonDragOutAndDisable) {
    CommonPressButton* b = pressButton();
    ASSERT_NE(b, nullptr);
    engine::input::touchBegan(1, 100, 100);
    engine::input::touchMoved(1, 200, 300);
    // Coming back over the button doesn't revive the touch: once dragged out it gives neither a
    // tap nor, in the second that follows, a repeat.
    engine::input::touchMoved(1, 100, 100);
    engine::input::touchEnded(1, 100, 100);
    seconds(1.0f);
    EXPECT_TRUE(log.empty());
    engine::input::touchBegan(1, 100, 100);
    seconds(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"press"}));
    // The finger is still down here. Had the hold gone on, further repeats would have come during
    // the next second, one every 0.3 s.
    b->disableButton();
    seconds(1.0f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(b->getBtnEnable("_button"));
    engine::input::touchEnded(1, 100, 100);
    // Enabling the button again must not resume the old hold, so the count stays at one.
    b->enableButton();
    seconds(1.0f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(b->getBtnEnable("_button"));
}

TEST_F(ButtonsTest, SwipeArrowAndBlackBanner) {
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
    arrow->modifyRotation(90);
    arrow->modifyRotation(90);
    // The angle adds up, 90 + 90 = 180; a call that replaced it would leave 90.
    EXPECT_EQ(arrow->getButton()->getRotation(), 180.f);
    arrow->removeFromParent();

    BlackBannerButton* banner = BlackBannerButton::createFromFile();
    ASSERT_NE(banner, nullptr);
    scene->addChild(banner);
    banner->setButtonText("Draw");
    banner->setNotifyText("Free today");
    EXPECT_EQ(dynamic_cast<engine::Label*>(banner->getChildByName("btn_txt"))->getString(), "Draw");
    banner->setCallbackButton([this] { log.push_back("banner"); });
    std::vector<std::string> lines;
    // Keeps only the lines with this marker, as other code may log too. The sink holds lines by
    // reference, so it has to be removed before that vector goes out of scope.
    int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("-------- bool") != std::string::npos) lines.push_back(line);
    });
    banner->setButtonTouchValue(true);
    engine::input::tap(100, 100);
    banner->setButtonTouchValue(false);
    engine::input::tap(100, 100);
    engine::removeLogSink(sink);
    // Two taps reached the banner but only the first, made with the touch value true, ran the
    // callback.
    EXPECT_EQ(log, (std::vector<std::string>{"page", "banner"}));
    ASSERT_EQ(lines.size(), 2u); // the locked tap is logged too
    EXPECT_NE(lines[0].find("-------- bool = 1"), std::string::npos);
    EXPECT_NE(lines[1].find("-------- bool = 0"), std::string::npos);
}

TEST_F(ButtonsTest, SwipeArrowSoundAndCallbackAreIndependent) {
    // One recorder serves all the cases, yet the silent second case expects an empty list after
    // the first one played a sound, so started() has to give only what began since it was last
    // asked.
    SoundCues cues;
    struct Case {
        bool sound, withCallback;
        std::vector<std::string> cues, log;
    };
    for (const Case& c : {Case{true, false, {"11001"}, {}}, Case{false, true, {}, {"page"}},
                          Case{true, true, {"11001"}, {"page"}}}) {
        log.clear();
        auto* arrow = dynamic_cast<SwipeLeft*>(PartsBase::loadUI("ccbi/parts/common/TestSwipeLeft"));
        ASSERT_NE(arrow, nullptr);
        scene->addChild(arrow);
        arrow->setSeEnable(c.sound);
        // The first case leaves the callback unset, so its tap also shows that the arrow copes
        // without one.
        if (c.withCallback) arrow->callback = [this](SwipeLeft*) { log.push_back("page"); };
        engine::input::tap(100, 100);
        EXPECT_EQ(cues.started(), c.cues) << c.sound << c.withCallback;
        EXPECT_EQ(log, c.log) << c.sound << c.withCallback;
        arrow->removeFromParent();
    }
}

TEST_F(ButtonsTest, SwipeArrowImageGivesEveryStateAndTheTextureSize) {
    auto* arrow = dynamic_cast<SwipeLeft*>(PartsBase::loadUI("ccbi/parts/common/TestSwipeLeft"));
    ASSERT_NE(arrow, nullptr);
    engine::ControlButton* button = arrow->getButton();
    ASSERT_NE(button, nullptr);
    const engine::Size before = button->getContentSize();
    arrow->setButtonImage("no_such_arrow.png"); // no texture: the button is left alone
    EXPECT_EQ(button->getContentSize(), before);
    // The button takes the size of the new texture, 140 x 43, as both its content size and its
    // preferred size.
    arrow->setButtonImage("btn_00004.png");
    EXPECT_EQ(button->getContentSize(), engine::Size(140, 43));
    EXPECT_EQ(button->getPreferredSize(), engine::Size(140, 43));
    using S = engine::ControlButton::State;
    // Each state has a background of its own, so setting only the normal one would leave the
    // others without the new image.
    for (S state : {S::NORMAL, S::HIGH_LIGHTED, S::DISABLED, S::SELECTED})
        EXPECT_NE(button->getBackgroundSpriteForState(state), nullptr);
}

// The two trees nest the same containers in opposite order, and the button has to report the
// closer one and null for the other. Each tree joins the scene last, so the button enters it with
// its containers already above it.
TEST_F(ButtonsTest, ClipButtonFindsTheNearestContainer) {
    auto* scroll = engine::ScrollView::create(engine::Size(100, 100));
    auto* page = ImprovedPageView::create();
    scroll->addChild(page);
    ClipButton* inPage = ClipButton::create();
    page->addChild(inPage);
    scene->addChild(scroll);
    EXPECT_EQ(inPage->getPageView(), page);
    EXPECT_EQ(inPage->getScrollView(), nullptr);
    auto* outer = ImprovedPageView::create();
    auto* inner = engine::ScrollView::create(engine::Size(100, 100));
    outer->addChild(inner);
    ClipButton* inScroll = ClipButton::create();
    inner->addChild(inScroll);
    scene->addChild(outer);
    EXPECT_EQ(inScroll->getScrollView(), inner);
    EXPECT_EQ(inScroll->getPageView(), nullptr);
}
