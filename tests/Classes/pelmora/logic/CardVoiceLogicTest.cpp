// The voice lines of a card by type: all of them in sequence order, one by number, one
// at random, and the sorted list that skips lines without a voice row.
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <vector>

#include "Classes/pelmora/data/card/MCardVoice.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "tests/support/CardVoiceRows.h"

namespace {

// Lines and voices sit in two separate singletons, and both are reset after a test: a voice row
// left behind would fill the gap that the next test leaves on purpose.
class CardVoiceLogicTest : public ::testing::Test {
protected:
    void TearDown() override {
        MCardVoiceDao::getInstance()->resetEntities(nullptr, false, false);
        MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // With withVoice false the card's line is written but the voice it points to is not, which
    // gives a line whose voice cannot be found.
    static void line(std::int64_t cardId, int type, int seqNo, std::int64_t voiceId, bool withVoice = true) {
        testsupport::cardVoiceLine(cardId, type, seqNo, voiceId);
        if (!withVoice) return;
        MVoice voice;
        voice.voiceId = voiceId;
        voice.voiceText = "t" + std::to_string(voiceId);
        MVoiceDao::updateEntity(voice);
    }
    // Reduces a result to its voice ids, so that order, gaps and length are compared in one step.
    template <class List> static std::vector<std::int64_t> ids(const List& voices) {
        std::vector<std::int64_t> out;
        for (const MVoice& v : voices)
            out.push_back(v.voiceId);
        return out;
    }
};

TEST_F(CardVoiceLogicTest, LinesComeInSequenceOrderAndMissingVoicesDiffer) {
    const auto type = static_cast<CardVoiceType>(5);
    line(7, 5, 3, 73);
    line(7, 5, 1, 71);
    line(7, 5, 2, 72, false); // no voice row
    // Another type of the same card, then the same type of another card: neither 80 nor 90 may
    // appear in the lists below.
    line(7, 6, 1, 80);
    line(8, 5, 1, 90);
    // The line without a voice keeps its place as a voice with id 0, so the second entry still
    // stands for sequence number 2. The sorted list drops it, and there a position no longer tells
    // the number.
    EXPECT_EQ(ids(CardVoiceLogic::findVoice(7, type)), (std::vector<std::int64_t>{71, 0, 73}));
    EXPECT_EQ(ids(CardVoiceLogic::findVoiceSortBySeqNo(7, type)), (std::vector<std::int64_t>{71, 73}));
    // The last argument is the sequence number, not a position: 3 gives 73, and 9, which no line
    // has, gives a voice with id 0.
    EXPECT_EQ(CardVoiceLogic::findVoice(7, 5, 3).voiceId, 73);
    EXPECT_EQ(CardVoiceLogic::findVoice(7, type, 9).voiceId, 0);
    const auto none = static_cast<CardVoiceType>(12);
    EXPECT_TRUE(CardVoiceLogic::findVoice(7, none).empty());
    EXPECT_TRUE(CardVoiceLogic::findVoiceSortBySeqNo(7, none).empty());
    EXPECT_EQ(CardVoiceLogic::findVoiceAtRandom(7, none).voiceId, 0);
    // If the three lines are equally likely, the chance that 60 draws miss one is about 3 *
    // (2/3)^60, below one in ten billion. The 0 in the expected set shows that a line without a
    // voice can be drawn too.
    std::set<std::int64_t> picked;
    for (int i = 0; i < 60; ++i)
        picked.insert(CardVoiceLogic::findVoiceAtRandom(7, type).voiceId);
    EXPECT_EQ(picked, (std::set<std::int64_t>{71, 0, 73}));
}

} // namespace
