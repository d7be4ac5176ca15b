#include "Classes/pelmora/logic/SkillEffectLogicManager.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/logic/SkillData.h"

namespace {
SkillEffectData effect(int type, int targetParam, int param, long long turns, int effectId = 0) {
    SkillEffectData data;
    data.skillType = type;
    data.skillTargetParam = targetParam;
    data.skillEffectParam = param;
    data.skillEffectId = effectId;
    data.effectApplyParams = {turns};
    return data;
}

engine::ValueMap element(int type, int slot, engine::ValueMap logic) {
    return {{"type", type}, {"slotKind", slot}, {"logic", std::move(logic)}};
}
} // namespace

TEST(SkillEffectLogicManagerTest, DamageCutsGatherByAttributeAndAge) {
    auto manager = SkillEffectLogicManager::create();
    EXPECT_FALSE(manager->activate(3, effect(77, 0, 10, 1), 0)); // no logic for the type
    EXPECT_TRUE(manager->activate(3, effect(8, 2, -30, 1), 0));
    EXPECT_TRUE(manager->activate(3, effect(62, 3, -40, 2), 0));
    EXPECT_TRUE(manager->activate(3, effect(101, 7, -50, 0, 613),
                                  0)); // 7 is all attributes; 0 turns: until cancelled
    ASSERT_EQ(manager->getLogicMap(101).size(), 1u);
    EXPECT_EQ(manager->getSkillIconTypeSet(3), (std::set<int>{9, 10, 13}));
    SkillEffectLogicSubKey key;
    key.setAttribute(3);
    EXPECT_EQ(manager->getLogicMap(101).at(3)->getValue(&key), -40);
    EXPECT_EQ(manager->getLogicMap(101).at(3)->getValue(nullptr), -50);
    EXPECT_EQ(manager->getEffectId(101, &key), 613);

    manager->elapseTurn();
    EXPECT_EQ(manager->getSkillIconTypeSet(3), (std::set<int>{10, 13}));
    manager->invalidate(3, 8);
    EXPECT_FALSE(manager->has(101));
}

TEST(SkillEffectLogicManagerTest, SavedMapRoundTripDropsRunOutParameters) {
    auto manager = SkillEffectLogicManager::create();
    manager->activate(0, effect(18, 0, 15, 2), 1);
    manager->activate(4, effect(32, 0, 200, 0, 55), 2);
    manager->activate(4, effect(9, 1, -30, 1), 0);
    manager->activate(4, effect(9, 2, -20, 3), 0);
    manager->elapseTurn(); // the attribute-1 cut runs out, the recovery has 1 turn left
    auto back = SkillEffectLogicManager::createWithSaveData(manager->serialize());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->serialize(), manager->serialize());
    EXPECT_EQ(back->getSkillIconTypeSet(4), (std::set<int>{9}));
    EXPECT_EQ(back->getEffectId(32, nullptr), 55);
    back->elapseTurn();
    EXPECT_FALSE(back->has(18));
    back->invalidate(10);
    EXPECT_FALSE(back->has(32));
    EXPECT_TRUE(back->has(101));
}

TEST(SkillEffectLogicManagerTest, DamageCutOfOneSlotKeepsOneParameterPerAttributeKey) {
    struct Case {
        int firstTarget, secondTarget;
        int attribute; // of the query; 0: no attribute
        int expected;
    } cases[] = {
        {2, 2, 2, -20},                 // the newer cut for the same attribute replaces the older one
        {2, 3, 2, -10},                 // different attributes: both stay
        {2, 3, 3, -20}, {0, 3, 0, -10}, // target 0 is all attributes
        {7, 3, 0, -10},                 // so is any value outside 1 to 5
        {0, 3, 3, -20},                 // an attribute query takes its own cut, not the all-attribute one
        {0, 3, 4, 0},                   // and never falls back to it
    };
    for (const Case& c : cases) {
        auto manager = SkillEffectLogicManager::create();
        EXPECT_TRUE(manager->activate(2, effect(8, c.firstTarget, -10, 3), 0));
        EXPECT_TRUE(manager->activate(2, effect(62, c.secondTarget, -20, 3), 0));
        ASSERT_EQ(manager->getLogicMap(101).size(), 1u);
        EXPECT_FALSE(manager->has(8));
        SkillEffectLogicSubKey key;
        key.setAttribute(c.attribute);
        EXPECT_EQ(manager->getLogicMap(101).at(2)->getValue(&key), c.expected)
            << c.firstTarget << "," << c.secondTarget << " asked " << c.attribute;
    }
}

TEST(SkillEffectLogicManagerTest, TurnsCountDownAndZeroTurnsNeverRunOut) {
    auto manager = SkillEffectLogicManager::create();
    EXPECT_FALSE(manager->has(18));
    manager->activate(0, effect(18, 0, 15, 2), 1);
    manager->activate(1, effect(18, 0, 20, 0), 1);             // 0 turns: until cancelled
    manager->activate(2, effect(18, 0, 25, 0x100000000LL), 1); // the low 32 bits are 0 too
    manager->activate(5, effect(101, 1, -10, 0), 0);
    manager->activate(5, effect(32, 0, 50, 1, 7), 2);
    manager->elapseTurn();
    EXPECT_EQ(manager->getLogicMap(18).size(), 3u);
    manager->elapseTurn();
    EXPECT_EQ(manager->getLogicMap(18).count(0), 0u);
    for (int i = 0; i < 5; ++i) {
        manager->elapseTurn();
        manager->elapsePlayerPhase();
        manager->elapseStage();
    }
    EXPECT_EQ(manager->getLogicMap(18).size(), 2u);
    EXPECT_TRUE(manager->has(101));
    EXPECT_TRUE(manager->has(32)); // damage by turn never runs out
    const engine::ValueVector saved = manager->serialize().at("_skillEffectLogicMap").asValueVector();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].asValueMap().at("slotKind").asInt(), 1); // the 2-turn recovery is gone

    manager->invalidate(9); // every recovery by turn, nothing else
    EXPECT_FALSE(manager->has(18));
    EXPECT_TRUE(manager->has(101));
    EXPECT_TRUE(manager->has(32));
}

TEST(SkillEffectLogicManagerTest, EffectIdOfTheHighestSlotWinsAndAllAttributesFirst) {
    auto manager = SkillEffectLogicManager::create();
    manager->activate(1, effect(9, 2, -10, 2, 21), 0);
    manager->activate(4, effect(10, 2, -10, 2, 24), 0);
    manager->activate(6, effect(11, 2, -10, 2, 0), 0); // no id: does not override
    SkillEffectLogicSubKey key;
    key.setAttribute(2);
    EXPECT_EQ(manager->getEffectId(101, &key), 24);
    manager->activate(1, effect(8, 0, -5, 2, 30), 0);
    EXPECT_EQ(manager->getLogicMap(101).at(1)->getEffectId(&key), 30);
    EXPECT_EQ(manager->getEffectId(32, &key), 0);
}

TEST(SkillEffectLogicManagerTest, SavedElementsThatCannotBeReadAreSkipped) {
    const engine::ValueMap cut{{"_parameterMap", engine::ValueVector{engine::Value(engine::ValueMap{
                                                     {"attribute", 3}, {"value", -25}, {"remainTurn", 2}})}}};
    engine::ValueVector elements{
        engine::Value(element(101, 0, {{"noParameters", 1}})), // a damage cut without "_parameterMap"
        engine::Value(engine::ValueMap{{"type", 18}, {"slotKind", 1}}), // no "logic"
        engine::Value(element(77, 2, {})),                              // a type without a logic
        engine::Value(element(9, 3, cut)),                              // filed under 101
        engine::Value(element(18, 4, {})),                              // missing fields read 0
    };
    auto manager =
        SkillEffectLogicManager::createWithSaveData({{"_skillEffectLogicMap", std::move(elements)}});
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getLogicMap(101).size(), 1u);
    SkillEffectLogicSubKey key;
    key.setAttribute(3);
    EXPECT_EQ(manager->getLogicMap(101).at(3)->getValue(&key), -25);
    EXPECT_FALSE(manager->has(77));
    ASSERT_TRUE(manager->has(18)); // held, though not active
    EXPECT_EQ(manager->getLogicMap(18).count(1), 0u);
    manager->elapseTurn(); // remainTurn 0: the recovery goes at the first aging
    EXPECT_FALSE(manager->has(18));
    EXPECT_TRUE(manager->has(101));
    manager->elapseTurn(); // the restored cut ages out from its own type's map
    EXPECT_FALSE(manager->has(101));
    EXPECT_NE(SkillEffectLogicManager::createWithSaveData({}), nullptr);
}
