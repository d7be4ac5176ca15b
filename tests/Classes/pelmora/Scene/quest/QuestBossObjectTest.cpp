#include "Classes/pelmora/Scene/quest/QuestBossObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"

namespace {

// The battle a form belongs to, made without its layout and never entered, over the enemies the
// test gives it.
struct BossBattle : QuestBattle {
    static BossBattle* create() { return engine::createAutoreleased<BossBattle>(); }
    std::vector<QuestMonster*> enemies;
    const std::vector<QuestMonster*>& getMonsterList() const override { return enemies; }
    // The effects it shows for the last form: its attack's, or (with the "boss" node the form
    // moves to) its special attack's scene.
    int shown(bool special) const {
        int n = 0;
        for (engine::Node* child : getChildren())
            if (auto* part = dynamic_cast<PartsBase*>(child))
                n += (part->getObject("boss") != nullptr) == special;
        return n;
    }
};

// The form's layout (its first child) and a piece of it by member name.
PartsBase* layoutOf(engine::Node* form) {
    for (engine::Node* child : form->getChildren())
        if (auto* layout = dynamic_cast<PartsBase*>(child)) return layout;
    return nullptr;
}
PartsBase* pieceOf(engine::Node* form, const char* member) {
    PartsBase* layout = layoutOf(form);
    return layout ? dynamic_cast<PartsBase*>(layout->getObject(member)) : nullptr;
}

} // namespace

// The boss layout of this fixture has three pieces but neither the "alive" nor the "dead"
// group: the battle must still go on after every hit and defeat.
class QuestBossObjectTest : public BattleLayoutFixture {
protected:
    void SetUp() override {
        BattleLayoutFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/battle/"});
        config = new ConfigMonster();
        config->_hp = 100;
        // The battle sets its own frame interval: the fixture's frames stay at 30 a second.
        engine::Director* director = engine::Director::getInstance();
        const double interval = director->getAnimationInterval();
        battle = BossBattle::create();
        director->setAnimationInterval(interval);
    }
    void TearDown() override {
        battle = nullptr;
        config->release();
        BattleLayoutFixture::TearDown();
    }
    QuestMonster* enemy(int hp) {
        QuestMonster* m = QuestMonster::create(config);
        m->setHPValue(hp);
        return m;
    }
    // The first form over two enemies of these hit points, all on the scene.
    QuestBossObjectTwelfthFirstForm* firstForm(QuestMonster* left, QuestMonster* right) {
        scene->addChild(left);
        scene->addChild(right);
        battle->enemies = {left, right};
        auto* form = made(new QuestBossObjectTwelfthFirstForm(battle.get()));
        form->setupView(1.0f);
        scene->addChild(form);
        return form;
    }
    // As the battle makes a form: constructed for it, init, autoreleased.
    template <class Form> static Form* made(Form* form) {
        EXPECT_TRUE(form->init());
        form->autorelease();
        return form;
    }
    ConfigMonster* config = nullptr;
    engine::RefPtr<BossBattle> battle;
};

TEST_F(QuestBossObjectTest, WingsTakeOverTheirEnemiesAndNeverStall) {
    QuestMonster* left = enemy(100);
    QuestMonster* right = enemy(0);
    auto* form = firstForm(left, right);
    ASSERT_NE(layoutOf(form), nullptr);
    EXPECT_TRUE(pieceOf(form, "_wingL")->isVisible());
    EXPECT_FALSE(pieceOf(form, "_wingR")->isVisible()); // its enemy has no HP left
    EXPECT_TRUE(pieceOf(form, "_body")->isVisible());   // the body has no enemy here
    EXPECT_TRUE(left->knockBackHook && left->defeatedHook && left->attackHook && left->waitingHook);
    EXPECT_EQ(form->getWingLOffsetPosition(), engine::Vec2(-40, 10));
    EXPECT_EQ(form->getWingROffsetPosition(), engine::Vec2::ZERO);

    int steps = 0;
    left->doKnockBackAction([&] { ++steps; });
    left->doAttackAction(
        0, 0.0f, [&] { ++steps; }, [&] { ++steps; }, [&] { ++steps; }, engine::Vec2::ZERO);
    left->doDefeatedAction([&] { ++steps; });
    frames(3);
    EXPECT_EQ(steps, 5);

    right->loadFromData(engine::ValueMap{{"hp", 0}});
    EXPECT_FALSE(pieceOf(form, "_wingR")->isVisible());
}

TEST_F(QuestBossObjectTest, MissingLayoutLeavesTheEnemiesTheirOwnMotions) {
    useNoLayouts();
    QuestMonster* left = enemy(100);
    battle->enemies = {left};
    auto* form = made(new QuestBossObjectTwelfthFirstForm(battle.get()));
    form->setupView(1.0f);
    EXPECT_EQ(layoutOf(form), nullptr);
    EXPECT_FALSE(left->knockBackHook);
    auto* last = made(new QuestBossObjectTwelfthLastForm(battle.get()));
    last->setupView(1.0f);
    EXPECT_FALSE(left->attackHook);
}

// The game's boss layouts with pictured pieces and a skeleton: the hooks keep their timings.
class QuestBossObjectTimingTest : public QuestBossObjectTest {
protected:
    void SetUp() override {
        QuestBossObjectTest::SetUp();
        const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        engine::FileUtils::getInstance()->setSearchPaths(
            {src + "/tests/fixtures/Classes/battle/pictured/", src + "/resources/"});
    }
};

TEST_F(QuestBossObjectTimingTest, TheFirstFormShakesBlinksAndFallsOnTime) {
    QuestMonster* left = enemy(100);
    QuestMonster* right = enemy(100);
    auto* form = firstForm(left, right);
    ASSERT_NE(pieceOf(form, "_wingL"), nullptr);

    int shaken = 0;
    left->doKnockBackAction([&] { ++shaken; });
    seconds(0.3f);
    EXPECT_EQ(shaken, 0);
    seconds(0.2f);
    EXPECT_EQ(shaken, 1);

    // The hit lands after the delay, 0.05 s and three blinks over 0.5 s.
    struct Case {
        float delay;
        float before, after;
    };
    for (const Case& c : {Case{0.0f, 0.45f, 0.65f}, Case{1.5f, 1.95f, 2.15f}}) {
        SCOPED_TRACE(c.delay);
        int done1 = 0, done3 = 0;
        left->doAttackAction(
            0, c.delay, [&] { ++done1; }, nullptr, [&] { ++done3; }, engine::Vec2::ZERO);
        seconds(c.before);
        EXPECT_EQ(done1, 0);
        seconds(c.after - c.before);
        EXPECT_EQ(done1, 1);
        EXPECT_EQ(done3, 1);
    }

    // A wing falls into the "dead" group and is done when its timeline ends.
    int fallen = 0;
    right->doDefeatedAction([&] { ++fallen; });
    EXPECT_EQ(pieceOf(form, "_wingR")->getParent(), layoutOf(form)->getObject("dead"));
    seconds(0.45f);
    EXPECT_EQ(fallen, 0);
    seconds(0.3f);
    EXPECT_EQ(fallen, 1);
}

TEST_F(QuestBossObjectTimingTest, TheLastFormsSpecialAttackTakesTenSecondsAndAnyOtherTwo) {
    QuestMonster* boss = enemy(100);
    scene->addChild(boss);
    battle->enemies = {boss};
    auto* form = made(new QuestBossObjectTwelfthLastForm(battle.get()));
    auto effects = [this, before = battle->shown(false)] { return battle->shown(false) - before; };
    auto specials = [this, before = battle->shown(true)] { return battle->shown(true) - before; };
    form->setupView(1.0f);
    scene->addChild(form);
    ASSERT_TRUE(boss->attackHook);

    int done = 0;
    boss->doAttackAction(
        100, 0.5f, [&] { ++done; }, nullptr, nullptr, engine::Vec2::ZERO);
    seconds(1.4f);
    EXPECT_EQ(effects(), 0);
    seconds(0.2f); // the effect shows at the delay plus 1 s
    EXPECT_EQ(effects(), 1);
    seconds(0.8f);
    EXPECT_EQ(done, 0);
    seconds(0.2f);
    EXPECT_EQ(done, 1);

    boss->doAttackAction(
        608, 0.0f, [&] { ++done; }, nullptr, nullptr, engine::Vec2::ZERO);
    frames(1);
    EXPECT_EQ(specials(), 1);
    EXPECT_EQ(effects(), 1);
    seconds(9.8f);
    EXPECT_EQ(done, 1);
    seconds(0.3f);
    EXPECT_EQ(done, 2);
}

// The last form's skeleton is built as every skeletal figure is: its lengths at the form's
// scale over the content scale factor.
TEST_F(QuestBossObjectTimingTest, TheLastFormsSkeletonFollowsTheContentScaleFactor) {
    QuestMonster* boss = enemy(100);
    scene->addChild(boss);
    battle->enemies = {boss};
    engine::Director* director = engine::Director::getInstance();
    // Put back however the loop ends: a failed assertion returns from the middle of it.
    struct RestoreScale {
        engine::Director* director;
        float old;
        ~RestoreScale() { director->setContentScaleFactor(old); }
    } restore{director, director->getContentScaleFactor()};
    for (float factor : {1.0f, 2.0f}) {
        SCOPED_TRACE(factor);
        director->setContentScaleFactor(factor);
        auto* form = made(new QuestBossObjectTwelfthLastForm(battle.get()));
        form->setupView(1.0f);
        PartsBase* layout = layoutOf(form);
        ASSERT_NE(layout, nullptr);
        engine::Node* spine = layout->getObject("spine");
        ASSERT_NE(spine, nullptr);
        ASSERT_EQ(spine->getChildrenCount(), 1u);
        auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(spine->getChildren()[0]);
        ASSERT_NE(skeleton, nullptr);
        ASSERT_NE(skeleton->findBone("body"), nullptr);
        EXPECT_FLOAT_EQ(skeleton->findBone("body")->data->y, 40.0f / factor);
    }
}
