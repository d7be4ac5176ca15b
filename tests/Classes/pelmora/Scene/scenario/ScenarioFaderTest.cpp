// What the reader's fader fades between two lines (background, mist, characters by their
// first effect), and that each line's fades report their end exactly once.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Scene/scenario/ScenarioFader.h"
#include "engine/2d/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Sets just the background, the mist flag and the left slot with its first effect; the other slots
// keep MStoryText's defaults, so a case can change one thing at a time between two lines.
MStoryText line(const std::string& background, int mist, const std::string& left, int leftEffect) {
    MStoryText l;
    l.backgroundImageId = background;
    l.mist = mist;
    l.leftCharaImageId = left;
    l.leftCharaEffectId[0] = leftEffect;
    return l;
}

TEST(ScenarioFaderTest, WhatChangesBetweenTwoLinesIsFaded) {
    using F = ScenarioFader;
    struct Case {
        const char* what;
        // An entrance is judged by the effect of the later line and an exit by that of the earlier
        // one, so effect 1 sits in after and effect 2 in before.
        MStoryText before, after;
        bool background;
        F::FadeState mist, prince;
    } cases[] = {
        {"nothing changes", line("a", 0, "1", 0), line("a", 0, "1", 0), false, F::FADE_NONE, F::FADE_NONE},
        {"an entrance with effect 1", line("a", 0, "", 0), line("a", 0, "1", 1), false, F::FADE_NONE,
         F::FADE_IN},
        {"an entrance without effect", line("a", 0, "", 0), line("a", 0, "1", 0), false, F::FADE_NONE,
         F::FADE_NONE},
        {"an exit after effect 2", line("a", 0, "1", 2), line("a", 0, "", 0), false, F::FADE_NONE,
         F::FADE_OUT},
        {"a new background changes a standing prince", line("a", 1, "1", 0), line("b", 1, "1", 0), true,
         F::FADE_OUT_IN, F::FADE_OUT_IN},
        {"mist on", line("a", 0, "", 0), line("a", 1, "", 0), false, F::FADE_IN, F::FADE_NONE},
        {"mist off", line("a", 1, "", 0), line("a", 0, "", 0), false, F::FADE_OUT, F::FADE_NONE},
    };
    for (const Case& c : cases) {
        engine::RefPtr<ScenarioFader> fader(ScenarioFader::create());
        // With null nodes there is nothing to animate, which leaves the decision alone to be
        // checked. The first setMStoryText gives the fader something to compare with; the second
        // does the comparing. A new fader for each case keeps the last line of one case from
        // becoming the baseline of the next.
        fader->setBackground(nullptr);
        fader->setMoya(nullptr);
        fader->setEmotionalPrinces({nullptr, nullptr, nullptr});
        fader->setMStoryText(c.before);
        fader->setMStoryText(c.after);
        EXPECT_EQ(fader->getBackground().changed, c.background) << c.what;
        EXPECT_EQ(testsupport::TestAccess::moyaOf(*fader).state, c.mist) << c.what;
        EXPECT_EQ(fader->getPrince(0).state, c.prince) << c.what;
    }
}

TEST(ScenarioFaderTest, EachLineReportsItsEndOnceAndSwapsWhatChanged) {
    engine::RefPtr<ScenarioFader> fader(ScenarioFader::create());
    fader->setBackground(nullptr);
    fader->setMoya(nullptr);
    fader->setEmotionalPrinces({nullptr, nullptr, nullptr});
    int ended = 0;
    int backgrounds = 0;
    int princes = 0;
    fader->setFinishedAnimCallback([&](const MStoryText&) { ++ended; });
    fader->setChangeBgCallback([&](const MStoryText&) { ++backgrounds; });
    fader->setChangePrinceCallback(0, [&](const MStoryText&) { ++princes; });
    // Nothing was set before this line, so its background and its left prince both count as new
    // and both swap callbacks run. No frame is run in this test: with null nodes the callbacks
    // have come by the time playAnimation returns.
    fader->setMStoryText(line("a", 0, "1", 1));
    fader->playAnimation();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(princes, 1);
    fader->setMStoryText(line("a", 0, "1", 1));
    fader->playAnimation();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(backgrounds, 1) << "the same background is not swapped";
    engine::AutoreleasePool::getInstance()->clear();
}

// On real nodes: a new background fades out for 0.25 s, is swapped, fades in for 0.25 s; the
// mist switched on with it appears (at opacity 0) once the background is out; the line's end
// is reported once, after the longest fade.
class ScenarioFaderNodesTest : public EngineFixture {};

TEST_F(ScenarioFaderNodesTest, ANewBackgroundFadesOutSwapsAndFadesInWithTheMistAfterIt) {
    engine::Sprite* background = engine::Sprite::create();
    engine::Sprite* mist = engine::Sprite::create();
    scene->addChild(background);
    scene->addChild(mist);
    engine::RefPtr<ScenarioFader> fader(ScenarioFader::create());
    fader->setBackground(background);
    fader->setMoya(mist);
    fader->setEmotionalPrinces({nullptr, nullptr, nullptr});
    int ended = 0, swapped = 0;
    fader->setFinishedAnimCallback([&](const MStoryText&) { ++ended; });
    fader->setChangeBgCallback([&](const MStoryText&) { ++swapped; });
    // Line "a" is played to its end first, since a first line swaps the background too; clearing
    // the counters and hiding the mist afterwards makes what follows the work of line "b" alone.
    fader->setMStoryText(line("a", 0, "", 0));
    fader->playAnimation();
    frames(60);
    ASSERT_EQ(ended, 1);
    ended = swapped = 0;
    mist->setVisible(false);

    fader->setMStoryText(line("b", 1, "", 0));
    fader->playAnimation();
    frames(4); // 0.13 s at 30 frames a second
    EXPECT_EQ(swapped, 0);
    EXPECT_LT(background->getOpacity(), 255);
    EXPECT_FALSE(mist->isVisible());
    // Nine frames will then have run, 9 / 30 = 0.3 s: past the swap at 0.25 s but short of the 0.5
    // s at which the background is fully back.
    frames(5); // 0.3 s
    EXPECT_EQ(swapped, 1);
    EXPECT_TRUE(mist->isVisible());
    EXPECT_EQ(ended, 0);
    frames(60);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(swapped, 1);
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(mist->getOpacity(), 255);
}

} // namespace
