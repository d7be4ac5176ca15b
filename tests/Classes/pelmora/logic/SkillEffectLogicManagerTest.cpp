#include "Classes/pelmora/logic/SkillEffectLogicManager.h"

#include <gtest/gtest.h>

namespace {
engine::ValueMap effect(int type, int targetParam, int param, int turns, int effectId = 0) {
    return engine::ValueMap{
        {"skillType", type},
        {"skillTargetParam", targetParam},
        {"skillEffectParam", param},
        {"skillEffectId", effectId},
        {"effectApplyParams", engine::ValueVector{engine::Value(static_cast<long long>(turns))}}};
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
