/*
 * Runs a ConditionManager through turn events, an attack, and saving and loading. A parameter made
 * by ConditionAddTurn is handed over under a condition type and read back by hasCondition and
 * getValue; turn end and start leave it in place, while onAttacked removes it. putBack turns the
 * held conditions into an engine::Value that loadFromData accepts. The two ways in treat a type
 * already held differently: addCondition keeps the first condition, loadFromData replaces it.
 */
#include "Classes/pelmora/logic/ConditionManager.h"

#include <gtest/gtest.h>

#include <utility>

#include "Classes/pelmora/logic/SkillData.h"

TEST(ConditionManagerTest, AddTurnLastsUntilTheNextAttack) {
    ConditionManager manager;
    auto three = ConditionAddTurn::createAddTurnConditionParameter(3);
    auto five = ConditionAddTurn::createAddTurnConditionParameter(5);
    // The type decides, not the parameter: a valid add-turn parameter under type 2 is refused and
    // leaves nothing behind.
    EXPECT_FALSE(manager.addCondition(static_cast<AbnormalConditionType>(2), three.get()));
    EXPECT_FALSE(manager.hasCondition(static_cast<AbnormalConditionType>(2)));
    EXPECT_TRUE(manager.addCondition(kAbnormalConditionAddTurn, three.get()));
    // The answer is true although the value stays 3 and not 5, so the result does not tell a
    // caller that its own parameter was taken.
    EXPECT_TRUE(manager.addCondition(kAbnormalConditionAddTurn, five.get())); // the first one stays
    EXPECT_EQ(manager.getValue(kAbnormalConditionAddTurn), 3);
    manager.onTurnEnd();
    manager.onTurnStart();
    EXPECT_TRUE(manager.hasCondition(kAbnormalConditionAddTurn));

    // The resume file's form: one map a condition, under its literal keys.
    const engine::Value saved = manager.putBack();
    ASSERT_EQ(saved.getType(), engine::Value::Type::VECTOR);
    ASSERT_EQ(saved.asValueVector().size(), 1u);
    const engine::ValueMap& entry = saved.asValueVector()[0].asValueMap();
    ASSERT_TRUE(entry.count("abnormalConditionType") && entry.count("addTurn"));
    EXPECT_EQ(entry.at("abnormalConditionType").asInt(), 1);
    EXPECT_EQ(entry.at("addTurn").asInt(), 3);
    ConditionManager fromFile;
    fromFile.loadFromData(engine::Value(engine::ValueVector{
                              engine::Value(engine::ValueMap{{"abnormalConditionType", 1}, {"addTurn", 4}})}),
                          nullptr);
    EXPECT_EQ(fromFile.getValue(kAbnormalConditionAddTurn), 4);

    ConditionManager back;
    back.loadFromData(manager.putBack(), nullptr);
    EXPECT_EQ(back.getValue(kAbnormalConditionAddTurn), 3);
    // Neither an entry of unknown type 7 nor a value that is no list disturbs the condition
    // already held. The comparison has to come before the attack below, while manager still holds
    // its 3.
    back.loadFromData(
        engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{{"abnormalConditionType", 7}})}),
        nullptr);
    back.loadFromData(engine::Value(5), nullptr);
    EXPECT_EQ(back.putBack(), manager.putBack());

    manager.onAttacked();
    EXPECT_FALSE(manager.hasCondition(kAbnormalConditionAddTurn));
    EXPECT_EQ(manager.getValue(kAbnormalConditionAddTurn), 0);
    // Skill type 14 is the one that brings the add-turn condition; 15, right beside it, maps to
    // none.
    for (const auto& [skillType, type] :
         {std::pair{14, kAbnormalConditionAddTurn}, std::pair{15, kAbnormalConditionNone}}) {
        SkillEffectData effect;
        effect.skillType = skillType;
        EXPECT_EQ(ConditionManager::skillTypeToConditionType(effect), type) << skillType;
    }
}

// A condition read from the resume file takes the place of the one of its type already held.
TEST(ConditionManagerTest, ALoadedConditionReplacesTheOneHeld) {
    ConditionManager manager;
    auto three = ConditionAddTurn::createAddTurnConditionParameter(3);
    ASSERT_TRUE(manager.addCondition(kAbnormalConditionAddTurn, three.get()));
    manager.loadFromData(engine::Value(engine::ValueVector{
                             engine::Value(engine::ValueMap{{"abnormalConditionType", 1}, {"addTurn", 4}})}),
                         nullptr);
    EXPECT_EQ(manager.getValue(kAbnormalConditionAddTurn), 4);
    // One saved entry shows that the loaded condition took the old one's place and was not put
    // beside it.
    EXPECT_EQ(manager.putBack().asValueVector().size(), 1u);
}
