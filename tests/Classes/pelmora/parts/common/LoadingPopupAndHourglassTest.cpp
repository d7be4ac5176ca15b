/*
 * Steps a waiting popup and a sand timer through simulated time and checks their states, callbacks
 * and removal from the scene. The fixture registers the layout class loaders before each test, as
 * the layouts are built through them. The popup tests go from opening through rest to closing,
 * sending input at each stage to see which stages accept it. The glass tests set an end time
 * relative to the TimeUtil clock, start the animation and count how often the end callback runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/CommonLoadingPopup.h"
#include "Classes/pelmora/parts/common/Hourglass.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/events/Input.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class LoadingPopupAndHourglassTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    // The library is purged last, so that registrations made for one test do not carry over into
    // the next.
    void TearDown() override {
        PartsFixture::TearDown();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    // Searches the text of the whole scene dump, which lets a test ask for a popup by name after
    // closing may have freed it.
    bool inScene(const std::string& text) const {
        return engine::dumpSceneText(scene).find(text) != std::string::npos;
    }
    static std::int64_t now() { return static_cast<std::int64_t>(TimeUtil::getTime()); }
};

TEST_F(LoadingPopupAndHourglassTest, CancelClosesThePopupOnceAndOnlyWhenOpen) {
    int cancels = 0;
    CommonLoadingPopup* popup = CommonLoadingPopup::createFromCcb("Waiting for the shop", [&] { ++cancels; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "pelmora-popup-CommonLoadingPopup");
    EXPECT_EQ(popup->getText("textDescription"), "Waiting for the shop");
    scene->addChild(popup);
    popup->open();
    // Both inputs arrive before any time has been stepped, so the popup is still opening and
    // neither may count as a cancel.
    engine::input::tap(160, 264); // the cancel button, while opening
    engine::input::keyBack();
    EXPECT_EQ(cancels, 0);
    seconds(0.3f);
    engine::input::tap(10, 10); // outside the frame: stays
    EXPECT_EQ(popup->getState(), AbstractPopupBase::kAtRest);
    // The first tap cancels and starts the closing; the second tap and the back key then meet a
    // closing popup, so the count stays at 1.
    engine::input::tap(160, 264);
    engine::input::tap(160, 264); // closing: ignored
    engine::input::keyBack();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(inScene("pelmora-popup-CommonLoadingPopup"));
    seconds(0.3f);
    EXPECT_FALSE(inScene("pelmora-popup-CommonLoadingPopup"));
    EXPECT_EQ(cancels, 1);
}

TEST_F(LoadingPopupAndHourglassTest, TheBackKeyCancelsAnOpenPopup) {
    int cancels = 0;
    CommonLoadingPopup* popup = CommonLoadingPopup::createFromCcb("", [&] { ++cancels; });
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->open();
    seconds(0.3f);
    engine::input::keyBack();
    EXPECT_EQ(cancels, 1);
    // Read before any time is stepped, while the closing popup still exists.
    EXPECT_EQ(popup->getState(), AbstractPopupBase::kClosing);
}

TEST_F(LoadingPopupAndHourglassTest, TheSandFollowsTheTimeLeft) {
    struct Case {
        std::int64_t endIn; // seconds from now
        float showTime;
        float upper, lower;
        bool finishesAtFirstTick;
    };
    // The share run out is 1 - endIn / showTime: 1 - 50/100 gives 50 below and 50 above, while 1 -
    // 100/10 gives -900%, which has to end as 0 below and 100 above.
    const Case cases[] = {
        {-5, 10, 0, 100, true},   // already over
        {50, 100, 50, 50, false}, // half the show time left
        {100, 10, 100, 0, false}, // more time left than shown: the percentage is below 0
        {100, 0, 100, 0, false},  // no show time: full on top until the end
    };
    for (const Case& c : cases) {
        int ended = 0;
        Hourglass* glass = Hourglass::createGlass();
        ASSERT_NE(glass, nullptr);
        // The times are set before the glass joins the scene, because the percentages are read
        // right after that with no frame in between. The tolerance of 2 absorbs a clock second
        // passing, which is 1% of a 100 second show time.
        glass->setEndTime(now() + c.endIn);
        glass->setShowTime(c.showTime);
        glass->setEndAnimationCallback([&] { ++ended; });
        scene->addChild(glass);
        ASSERT_NE(glass->getUpperTimer(), nullptr);
        EXPECT_NEAR(glass->getUpperTimer()->getPercentage(), c.upper, 2) << c.endIn << "/" << c.showTime;
        EXPECT_NEAR(glass->getLowerTimer()->getPercentage(), c.lower, 2) << c.endIn << "/" << c.showTime;
        EXPECT_EQ(glass->getUpperTimer()->getLocalZOrder(), 3);
        EXPECT_EQ(glass->getUpperTimer()->getPosition(), engine::Vec2(0, 10));
        EXPECT_EQ(glass->getObject("_hourGlass1")->getParent(), nullptr);
        // A finished glass leaves its parent by itself, which could drop the last reference; this
        // one keeps the pointer valid for the checks up to release().
        glass->retain();
        glass->startAnimation();
        seconds(0.25f);
        EXPECT_EQ(ended, c.finishesAtFirstTick ? 1 : 0) << c.endIn << "/" << c.showTime;
        EXPECT_EQ(glass->getParent() == nullptr, c.finishesAtFirstTick);
        // More time passes to show that the end is reported once and not again on later ticks.
        seconds(0.5f);
        EXPECT_EQ(ended, c.finishesAtFirstTick ? 1 : 0);
        glass->removeFromParent();
        glass->release();
    }
}

TEST_F(LoadingPopupAndHourglassTest, AGlassWithoutSandSpritesStillEndsWithItsTime) {
    // Built without a layout, so there are no sprites to make timers from, and the end time must
    // still be watched.
    auto* glass = Hourglass::create();
    glass->setEndTime(now() - 1);
    int ended = 0;
    glass->setEndAnimationCallback([&] { ++ended; });
    scene->addChild(glass);
    EXPECT_EQ(glass->getUpperTimer(), nullptr);
    glass->startAnimation();
    seconds(0.25f);
    EXPECT_EQ(ended, 1);
}

} // namespace
