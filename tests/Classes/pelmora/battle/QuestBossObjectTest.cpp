/*
 * Checks that a boss form takes over the motions and the visibility of the enemies given to it,
 * and that the battle's callbacks arrive even when the layout lacks the groups for a motion. The
 * fixture points the file search at its own small layouts and owns one configuration that the
 * enemies are made from. A form is created with its enemies, and setupView() then loads the layout
 * and installs the hooks; without a layout the enemies keep their own motions.
 */
#include "Classes/pelmora/battle/QuestBossObject.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"

// The boss layout of this fixture has three pieces but neither the "alive" nor the "dead"
// group: the battle must still go on after every hit and defeat.
class QuestBossObjectTest : public BattleLayoutFixture {
protected:
    // The search paths are replaced after the base class has set up, so that these layouts are the
    // ones found.
    void SetUp() override {
        BattleLayoutFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/battle/"});
        config = new ConfigMonster();
        config->_hp = 100;
    }
    // Gives back the reference that came with new, before the base class takes its own setup down.
    void TearDown() override {
        config->release();
        BattleLayoutFixture::TearDown();
    }
    QuestMonster* enemy(int hp) {
        QuestMonster* m = QuestMonster::create(config);
        m->setHPValue(hp);
        return m;
    }
    ConfigMonster* config = nullptr;
};

TEST_F(QuestBossObjectTest, WingsTakeOverTheirEnemiesAndNeverStall) {
    QuestMonster* left = enemy(100);
    QuestMonster* right = enemy(0);
    scene->addChild(left);
    scene->addChild(right);
    // The place in the list decides the part: the first enemy drives part 0, the second part 1.
    // Part 2 has none, so no HP value hides it.
    auto* form = QuestBossObjectTwelfthFirstForm::create(nullptr, {left, right});
    form->setupView(1.0f);
    scene->addChild(form);
    ASSERT_NE(form->getLayout(), nullptr);
    EXPECT_TRUE(form->getPart(0).part->isVisible());
    EXPECT_FALSE(form->getPart(1).part->isVisible()); // its enemy has no HP left
    EXPECT_TRUE(form->getPart(2).part->isVisible());  // the body has no enemy here
    EXPECT_TRUE(left->knockBackHook && left->defeatedHook && left->attackHook && left->waitingHook);
    EXPECT_EQ(form->getWingLOffsetPosition(), engine::Vec2(-40, 10));
    EXPECT_EQ(form->getWingROffsetPosition(), engine::Vec2::ZERO);

    int steps = 0;
    left->doKnockBackAction([&] { ++steps; });
    left->doAttackAction(
        0, 0.0f, [&] { ++steps; }, [&] { ++steps; }, [&] { ++steps; }, engine::Vec2::ZERO);
    left->doDefeatedAction([&] { ++steps; });
    frames(3);
    // One call from the knock back, three from the attack and one from the defeat make 5.
    EXPECT_EQ(steps, 5);

    // Loading data with hp 0 must not bring the wing back into view.
    right->loadFromData(engine::ValueMap{{"hp", 0}});
    EXPECT_FALSE(form->getPart(1).part->isVisible());
}

TEST_F(QuestBossObjectTest, MissingLayoutLeavesTheEnemiesTheirOwnMotions) {
    useNoLayouts();
    QuestMonster* left = enemy(100);
    auto* form = QuestBossObjectTwelfthFirstForm::create(nullptr, {left});
    form->setupView(1.0f);
    EXPECT_EQ(form->getLayout(), nullptr);
    EXPECT_FALSE(left->knockBackHook);
    auto* last = QuestBossObjectTwelfthLastForm::create(nullptr, {left});
    last->setupView(1.0f);
    EXPECT_FALSE(left->attackHook);
}
