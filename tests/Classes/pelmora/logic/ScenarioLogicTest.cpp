// The reader's table rules: the pieces of a text cut at a delimiter (the log's line count)
// and the delay of a line's effect from the effect-delay table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/story/MStoryEffectDelayDao.h"
#include "Classes/pelmora/logic/ScenarioLogic.h"
#include "engine/actions/ActionInterval.h"

namespace {

TEST(ScenarioLogicTest, TheTextIsCutAtItsDelimiter) {
    struct Case {
        std::string text;
        std::vector<std::int64_t> pieces;
    } cases[] = {
        {"", {}}, {"12", {12}}, {"12\n", {12}}, {"1\n\n3", {1, 0, 3}}, {"a\nb", {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScenarioLogic::split('\n', c.text), c.pieces) << c.text;
}

TEST(ScenarioLogicTest, OnlyTheLinesOwnDelayOfThatKindDelaysIt) {
    MStoryEffectDelay delay;
    delay.storyEffectDelayId = 1;
    delay.unitId = 700101;
    delay.seq = 2;
    delay.delayEffectType = DELAY_EFFECT_SE;
    delay.delayTime = 1500;
    MStoryEffectDelayDao::updateEntity(delay);
    // A later row for the same line and kind is not the one that applies.
    MStoryEffectDelay later = delay;
    later.storyEffectDelayId = 2;
    later.delayTime = 4000;
    MStoryEffectDelayDao::updateEntity(later);
    MStoryText line;
    line.unitId = 700101;
    line.seqNo = 2;
    engine::FiniteTimeAction* action = ScenarioLogic::findEffectDelayAction(line, DELAY_EFFECT_SE, [] {});
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->getDuration(), 1.5f);
    EXPECT_EQ(ScenarioLogic::findEffectDelayAction(line, DELAY_EFFECT_FACE_CENTER, [] {}), nullptr);
    line.seqNo = 3;
    EXPECT_EQ(ScenarioLogic::findEffectDelayAction(line, DELAY_EFFECT_SE, [] {}), nullptr);
    MStoryEffectDelayDao::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
