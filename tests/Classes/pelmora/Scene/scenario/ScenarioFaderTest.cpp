// What the reader's fader fades between two lines (background, mist, characters by their
// first effect), and that each line's fades report their end exactly once.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Scene/scenario/ScenarioFader.h"

namespace {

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
        fader->setBackground(nullptr);
        fader->setMoya(nullptr);
        fader->setEmotionalPrinces({nullptr, nullptr, nullptr});
        fader->setMStoryText(c.before);
        fader->setMStoryText(c.after);
        EXPECT_EQ(fader->getBackground().changed, c.background) << c.what;
        EXPECT_EQ(fader->getMoya().state, c.mist) << c.what;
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

} // namespace
