#include "Classes/zelklib/widget/CharByCharLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LetterCells.h"

namespace {

CharByCharLabel* make(const std::string& text, float size = 20, engine::Size box = engine::Size(0, 0),
                      engine::TextHAlignment h = engine::TextHAlignment::LEFT,
                      engine::TextVAlignment v = engine::TextVAlignment::TOP) {
    return CharByCharLabel::createWithSysData(text, "fonts/none.ttf", size,
                                              engine::Color4B(255, 255, 255, 255), box, 0.2f, h, v);
}

using testsupport::letterCells;

// The letters as drawn: the label lays its text out before it draws.
std::vector<engine::Node*> letters(CharByCharLabel* label) {
    label->visit();
    return letterCells(label);
}

std::vector<bool> shown(CharByCharLabel* label) {
    std::vector<bool> out;
    for (engine::Node* s : letterCells(label))
        out.push_back(s->isVisible());
    return out;
}

int visibleCount(CharByCharLabel* label) {
    return testsupport::visibleLetters(label);
}

} // namespace

class CharByCharLabelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        startClockAt(50);
    }
    // The app clock one frame's step before t, so that the next frame's update reads t.
    static void startClockAt(double t) {
        engine::clock::useSteppedTime(t - engine::Director::getInstance()->getAnimationInterval());
    }
    void TearDown() override {
        engine::clock::useWallTime();
        EngineFixture::TearDown();
    }
    // One frame whose update reads the app clock at that time. The clock is restarted rather than
    // moved on: a step under one frame's would otherwise be lost and the frame read later.
    void frameAt(double seconds) {
        startClockAt(seconds);
        frames(1);
    }
};

TEST(CharByCharLineBreakTest, BreaksWhereTheWidthRunsOut) {
    EXPECT_EQ(CharByCharLabel::lineBreak(100, 20, "abcdefg"), "abcde\nfg"); // the fifth ends at 100 and fits
    EXPECT_EQ(CharByCharLabel::lineBreak(99, 20, "abcdefg"), "abcd\nefg");
    EXPECT_EQ(CharByCharLabel::lineBreak(0, 20, "abcdefg"), "abcdefg");
    EXPECT_EQ(CharByCharLabel::lineBreak(40, 20, "ab\ncde"), "ab\ncd\ne");
    // A character outside the basic plane is one advance.
    EXPECT_EQ(CharByCharLabel::lineBreak(40, 20,
                                         "a\xF0\x9F\x98\x80"
                                         "b"),
              "a\xF0\x9F\x98\x80\nb");
    // Not UTF-8: unchanged.
    EXPECT_EQ(CharByCharLabel::lineBreak(20, 20, "ab\xFF"), "ab\xFF");
    // Narrower than one character: one per line, no endless breaking.
    EXPECT_EQ(CharByCharLabel::lineBreak(10, 20, "abc"), "a\nb\nc");
}

TEST_F(CharByCharLabelTest, EmptyTextFinishesWithinTwoFrames) {
    CharByCharLabel* label = make("");
    int calls = 0;
    label->setCallbackOnFinish([&](CharByCharLabel*) { ++calls; });
    scene->addChild(label);
    EXPECT_TRUE(letterCells(label).empty());
    EXPECT_FLOAT_EQ(label->getContentSize().height, 0);
    label->start();
    frameAt(50.01);
    frameAt(50.02);
    EXPECT_TRUE(label->isDisplayedAll());
    EXPECT_EQ(calls, 1);
}

TEST_F(CharByCharLabelTest, RevealTimingCatchesUpOnSlowFrames) {
    CharByCharLabel* label = make("abcdef");
    scene->addChild(label);
    frameAt(50); // laid out by its first draw
    label->start();
    EXPECT_EQ(visibleCount(label), 0);
    frameAt(50.5); // 0.5 s: two intervals have passed
    EXPECT_EQ(visibleCount(label), 2);
    frameAt(50.59);
    EXPECT_EQ(visibleCount(label), 2);
    frameAt(50.61); // more than 0.1 s later
    EXPECT_EQ(visibleCount(label), 3);
    EXPECT_TRUE(label->isPlaying());
}

TEST_F(CharByCharLabelTest, FinishShowsAllAndCallsOnce) {
    CharByCharLabel* label = make("abcdef");
    bool allDuringCallback = true;
    int calls = 0;
    label->setCallbackOnFinish([&](CharByCharLabel* l) {
        ++calls;
        allDuringCallback = l->isDisplayedAll();
    });
    scene->addChild(label);
    frameAt(50); // laid out by its first draw
    label->start();
    frameAt(50.3);
    label->finish();
    frameAt(50.31);
    frameAt(50.32);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(allDuringCallback);
    EXPECT_TRUE(label->isDisplayedAll());
    for (engine::Node* s : letterCells(label)) {
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->getOpacity(), 255);
    }
}

// An owner that takes the label away in its callback holds the last reference.
TEST_F(CharByCharLabelTest, ALabelRemovedByItsFinishCallbackIsNotWrittenAfterItGoes) {
    CharByCharLabel* label = make("abc");
    int calls = 0;
    label->setCallbackOnFinish([&](CharByCharLabel* l) {
        ++calls;
        l->removeFromParent();
    });
    scene->addChild(label);
    frameAt(50); // laid out by its first draw
    label->start();
    frameAt(50.01); // past the frame's release of new objects: the scene holds the only reference
    label->finish();
    frameAt(50.02);
    frameAt(50.03);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(CharByCharLabelTest, PlayingToTheEndCallsBack) {
    CharByCharLabel* label = make("ab");
    int calls = 0;
    label->setCallbackOnFinish([&](CharByCharLabel*) { ++calls; });
    scene->addChild(label);
    frameAt(50); // laid out by its first draw
    label->start();
    for (int i = 1; i <= 20; ++i)
        frameAt(50 + 0.05 * i);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(label->isDisplayedAll());
}

// Leaving the scene and coming back is the engine's pause and resume, not the reveal's: a label
// that has shown all stays so, and its owner hears the end once.
TEST_F(CharByCharLabelTest, ALabelThatLeavesAndComesBackKeepsItsEnd) {
    engine::RefPtr<CharByCharLabel> label(make("ab"));
    int calls = 0;
    label->setCallbackOnFinish([&](CharByCharLabel*) { ++calls; });
    scene->addChild(label.get());
    frameAt(50);
    label->start();
    label->finish();
    frameAt(50.01);
    frameAt(50.02);
    ASSERT_TRUE(label->isDisplayedAll());
    label->removeFromParent();
    frameAt(50.03);
    scene->addChild(label.get());
    for (int i = 1; i <= 10; ++i)
        frameAt(50.03 + 0.05 * i);
    EXPECT_TRUE(label->isDisplayedAll());
    EXPECT_EQ(calls, 1);
}

TEST_F(CharByCharLabelTest, PauseAndResume) {
    CharByCharLabel* label = make("abcdef");
    scene->addChild(label);
    label->resume(); // not paused: nothing
    EXPECT_FALSE(label->isPlaying());
    frameAt(50);
    label->start();
    frameAt(50.25);
    EXPECT_EQ(visibleCount(label), 1);
    label->pause();
    frameAt(52);
    EXPECT_EQ(visibleCount(label), 1);
    label->resume(); // the paused time is not made up
    frameAt(52.1);
    EXPECT_EQ(visibleCount(label), 1);
    frameAt(52.25);
    EXPECT_EQ(visibleCount(label), 2);
}

TEST_F(CharByCharLabelTest, GridLayout) {
    // A leading line feed changes nothing.
    CharByCharLabel* plain = make("ab\ncd");
    CharByCharLabel* leading = make("\nab\ncd");
    ASSERT_EQ(letters(plain).size(), 4u);
    ASSERT_EQ(letters(leading).size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(letters(plain)[i]->getPosition(), letters(leading)[i]->getPosition());
    EXPECT_FLOAT_EQ(plain->getContentSize().width, 40);
    EXPECT_FLOAT_EQ(plain->getContentSize().height, 48); // two lines of 1.2 x 20
    EXPECT_FLOAT_EQ(letters(plain)[0]->getPosition().y, 24);
    EXPECT_FLOAT_EQ(letters(plain)[2]->getPosition().y, 0);
    EXPECT_FLOAT_EQ(letters(plain)[1]->getPosition().x, 20);

    // Centre alignment of three characters in a 100-wide box.
    CharByCharLabel* centred = make("abc", 20, engine::Size(100, 0), engine::TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(letters(centred)[0]->getPosition().x, 20);
    CharByCharLabel* right = make("abc", 20, engine::Size(100, 0), engine::TextHAlignment::RIGHT);
    EXPECT_FLOAT_EQ(letters(right)[0]->getPosition().x, 40);

    // Wrapped by the box width; a surrogate pair is one sprite.
    CharByCharLabel* wrapped = make("abcdefg", 20, engine::Size(99, 0));
    EXPECT_EQ(letters(wrapped).size(), 7u);
    EXPECT_FLOAT_EQ(letters(wrapped)[4]->getPosition().x, 0);
    CharByCharLabel* wide = make("a\xF0\x9F\x98\x80");
    EXPECT_EQ(letters(wide).size(), 2u);

    // Bottom alignment in a taller box keeps the block at the bottom.
    CharByCharLabel* bottom =
        make("ab", 20, engine::Size(0, 100), engine::TextHAlignment::LEFT, engine::TextVAlignment::BOTTOM);
    EXPECT_FLOAT_EQ(letters(bottom)[0]->getPosition().y, 0);
    CharByCharLabel* top = make("ab", 20, engine::Size(0, 100));
    EXPECT_FLOAT_EQ(letters(top)[0]->getPosition().y, 100 - 24);
}

TEST_F(CharByCharLabelTest, InvalidTextKeepsThePrevious) {
    CharByCharLabel* label = make("abc");
    ASSERT_EQ(letters(label).size(), 3u); // shown
    label->setString("x\xFF");
    EXPECT_EQ(letters(label).size(), 3u);
}

TEST_F(CharByCharLabelTest, MissingFontFileGivesNoTTFLabel) {
    EXPECT_EQ(CharByCharLabel::createWithTTFData("abc", "fonts/missing.ttf", 12,
                                                 engine::Color4B(0, 0, 0, 255), engine::Size(0, 0), 0.1f,
                                                 engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP),
              nullptr);
}

// The memory-piece reader sets the grown text first and its counts after it: the letters are
// laid out with the counts as they stand at the next draw.
TEST_F(CharByCharLabelTest, MemoryPieceTextGrowsWithItsShownPartKept) {
    struct Case {
        const char* name;
        const char* grown;
        int rtnCodes, speakerLength, speakerCount;
        std::vector<bool> shownAfterRebuild; // per letter sprite
        std::size_t nextRevealed;            // the sprite that resume reveals first
    };
    const Case cases[] = {
        {"line return", "abc\ndef", 1, 0, 0, {true, true, true, false, false, false}, 3},
        {"speaker name", "abc\nNNdef", 1, 2, 1, {true, true, true, true, true, false, false, false}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startClockAt(50);
        CharByCharLabel* label = make("abc");
        label->setMemopiMode(true);
        scene->addChild(label);
        label->start();
        label->finish();
        frameAt(50.01); // the first draw lays the text out; revealing waits for it
        frameAt(50.015);
        ASSERT_TRUE(label->isDisplayedAll());

        label->pause();
        label->setString(c.grown);
        label->setRtnCodeCount(c.rtnCodes);
        label->setEmptyLineCount(0);
        label->setSpeakerNameCount(c.speakerCount);
        label->setSpeakerNameLength(c.speakerLength);
        label->setHasNextPageCode(false);
        frameAt(50.02);
        EXPECT_EQ(shown(label), c.shownAfterRebuild);

        label->resume();
        frameAt(50.3); // one interval later
        std::vector<bool> expected = c.shownAfterRebuild;
        expected[c.nextRevealed] = true;
        EXPECT_EQ(shown(label), expected);
        label->removeFromParent();
    }
}

TEST_F(CharByCharLabelTest, ANewTextIsLaidOutBeforeTheNextDraw) {
    CharByCharLabel* label = make("ab");
    scene->addChild(label);
    frames(1);
    ASSERT_EQ(letterCells(label).size(), 2u);
    label->setString("abcd");
    label->setDimensions(40, 0);
    EXPECT_TRUE(label->isContentDirty());
    EXPECT_EQ(letterCells(label).size(), 2u);
    frames(1);
    EXPECT_FALSE(label->isContentDirty());
    ASSERT_EQ(letterCells(label).size(), 4u);
    EXPECT_FLOAT_EQ(letterCells(label)[2]->getPosition().x, 0); // wrapped by the new width
    // Asking for the size lays it out too.
    label->setString("abcdef");
    EXPECT_FLOAT_EQ(label->getContentSize().height, 72);
}
