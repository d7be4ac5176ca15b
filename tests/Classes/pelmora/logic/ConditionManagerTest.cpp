#include "Classes/pelmora/logic/ConditionManager.h"

#include <gtest/gtest.h>

TEST(ConditionManagerTest, AddTurnLastsUntilTheNextAttack) {
    ConditionManager manager;
    auto three = ConditionAddTurn::createAddTurnConditionParameter(3);
    auto five = ConditionAddTurn::createAddTurnConditionParameter(5);
    EXPECT_FALSE(manager.addCondition(2, three.get()));
    EXPECT_TRUE(manager.addCondition(kAbnormalConditionAddTurn, three.get()));
    EXPECT_TRUE(manager.addCondition(kAbnormalConditionAddTurn, five.get())); // the first one stays
    EXPECT_EQ(manager.getValue(kAbnormalConditionAddTurn), 3);
    manager.onTurnEnd();
    manager.onTurnStart();
    EXPECT_TRUE(manager.hasCondition(kAbnormalConditionAddTurn));

    ConditionManager back;
    back.loadFromData(manager.putBack(), nullptr);
    EXPECT_EQ(back.getValue(kAbnormalConditionAddTurn), 3);
    back.loadFromData(
        engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{{"abnormalConditionType", 7}})}),
        nullptr);
    back.loadFromData(engine::Value(5), nullptr);
    EXPECT_EQ(back.putBack(), manager.putBack());

    manager.onAttacked();
    EXPECT_FALSE(manager.hasCondition(kAbnormalConditionAddTurn));
    EXPECT_EQ(manager.getValue(kAbnormalConditionAddTurn), 0);
    EXPECT_EQ(ConditionManager::skillTypeToConditionType(14), kAbnormalConditionAddTurn);
    EXPECT_EQ(ConditionManager::skillTypeToConditionType(15), kAbnormalConditionNone);
}
