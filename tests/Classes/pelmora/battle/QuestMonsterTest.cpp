/*
 * Checks an enemy of the battle from its numbers to its picture: HP, turns, conditions, damage
 * cuts, saved data, motions, effects and the layouts it loads. Most tests build an enemy from a
 * configuration, call resetData(), then setupView() when a picture is needed, and add it to the
 * scene so that frames() can run its actions. The motions report through callbacks that the
 * battle's sequence waits for, so many tests check when and how often these come, above all when
 * pictures or layouts are missing. Rows, search paths and loader libraries are shared by the
 * process and are put back after use.
 */
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestEnemyHP.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistanceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/ConditionManager.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {
// A plain picture in the texture cache under the path the view loads.
engine::Texture2D* registerPicture(const std::string& path, int w, int h) {
    // Four bytes for each pixel: a 40 x 60 picture takes 9600.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(4 * w * h), 255);
    engine::Image image;
    if (!image.initWithRawData(rgba.data(), w, h)) return nullptr;
    return engine::TextureCache::getInstance()->addImage(&image, path);
}

// Fills just the fields the sums need. chain and countTurn keep their defaults, and tests about
// breaking or running out set them on the result.
QuestSkill::SkillCorrectInfo cut(int type, int kind, int val, std::vector<std::int32_t> attrs) {
    QuestSkill::SkillCorrectInfo r;
    r.skillType = type;
    r.targetKind = kind;
    r.val = val;
    r.attrList = std::move(attrs);
    return r;
}
// An add-turn (skill type 14) or other effect of that many turns.
SkillEffectData turnsEffect(int skillType, int turns) {
    SkillEffectData effect;
    effect.skillType = skillType;
    effect.skillEffectParam = turns;
    return effect;
}

// The enemy's child at that z order (1 the back effect, 11 the shadow), and its first child of a kind.
engine::Node* childAtZ(const engine::Node* node, int z) {
    for (engine::Node* child : node->getChildren())
        if (child->getLocalZOrder() == z) return child;
    return nullptr;
}
// Returns the first match in child order, or null. A class derived from T matches too.
template <class T> T* childOfKind(const engine::Node* node) {
    for (engine::Node* child : node->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}
PartsBase* backEffectOf(const QuestMonster* m) {
    return dynamic_cast<PartsBase*>(childAtZ(m, 1));
}
engine::Sprite* enemyShadowOf(const QuestMonster* m) {
    return dynamic_cast<engine::Sprite*>(childAtZ(m, 11));
}
// The holder of the front effects: the enemy's one plain node.
engine::Node* frontEffectsOf(const QuestMonster* m) {
    // Needs the exact type: each child is a Node, so a dynamic_cast would accept a sprite or a
    // part as well.
    for (engine::Node* child : m->getChildren())
        if (typeid(*child) == typeid(engine::Node)) return child;
    return nullptr;
}

} // namespace

// Gives the tests one configuration with round numbers: 1000 HP, 3 turns, strength 100. Tests
// change it before they create an enemy.
class QuestMonsterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        config = new ConfigMonster();
        config->_hp = 1000;
        config->_turnCount = 3;
        config->_attr = 2;
        config->_monsterStrength = 100;
    }
    void TearDown() override {
        // The test owns the reference that came with new and returns it here.
        config->release();
        EngineFixture::TearDown();
    }
    // resetData() brings the enemy to its starting values from the configuration, such as the full
    // 1000 HP.
    QuestMonster* enemy() {
        QuestMonster* m = QuestMonster::create(config);
        m->resetData();
        return m;
    }
    ConfigMonster* config = nullptr;
};

TEST_F(QuestMonsterTest, HpRateTruncatesAndSurvivesAZeroMaximum) {
    struct Case {
        int hp, max, rate;
    };
    // The rate is hp x 100 / max without rounding up: 2 of 3 is 66.7 and gives 66. A maximum of 0
    // gives 0 and must not divide.
    const Case cases[] = {{1, 3, 33}, {2, 3, 66}, {0, 3, 0}, {3, 3, 100}, {5, 0, 0}};
    for (const Case& c : cases) {
        config->_hp = c.max;
        QuestMonster* m = QuestMonster::create(config);
        m->setHPValue(c.hp);
        EXPECT_EQ(m->getHPRate(), c.rate) << c.hp << " of " << c.max;
    }
}

TEST_F(QuestMonsterTest, DamageStopsAtTheLowerLimitOrDefeats) {
    // limit is a percentage of the maximum below which damage cannot push the enemy. With 30 of
    // 1000 the floor is 300: 400 - 200 would be 200 and stops at 300, and even 5000 damage does
    // not defeat. With a limit of 0 the HP stops at 0 and the call reports a defeat, also when the
    // HP was 0 before.
    struct Case {
        int max, limit, hp, damage, hpAfter;
        bool defeated;
    };
    // In the row with 310 HP, 5 damage leaves 305. That is a rate of 30 once truncated, so the
    // limit does not step in and 305 stays.
    const Case cases[] = {
        {100, 0, 100, 150, 0, true},       {100, 0, 0, 10, 0, true},       {100, 0, 100, 40, 60, false},
        {1000, 30, 400, 200, 300, false},  {1000, 30, 310, 5, 305, false}, // 30 % is not below 30
        {1000, 30, 400, 5000, 300, false},
    };
    for (const Case& c : cases) {
        config->_hp = c.max;
        config->_lowerLimitHpPercent = c.limit;
        QuestMonster* m = QuestMonster::create(config);
        m->setHPValue(c.hp);
        EXPECT_EQ(m->setDamage(c.damage), c.defeated) << c.hp << "-" << c.damage;
        EXPECT_EQ(m->getHPValue(), c.hpAfter) << c.hp << "-" << c.damage;
    }
    // The configuration is shared by the enemies of this test, so the limit of the last case has
    // to go first.
    config->_lowerLimitHpPercent = 0;
    QuestMonster* m = enemy();
    m->setHPValue(900);
    // 900 + 500 would be 1400; recovery stops at the maximum.
    m->setRecovery(500);
    EXPECT_EQ(m->getHPValue(), 1000);
}

// An enemy made without its configuration reads as zero everywhere and changes nothing.
TEST_F(QuestMonsterTest, AnEnemyWithoutItsConfigurationReadsZero) {
    QuestMonster* m = QuestMonster::create(nullptr);
    ASSERT_NE(m, nullptr);
    m->resetData();
    m->setRecovery(500);
    EXPECT_EQ(m->getHPValue(), 0);
    EXPECT_EQ(m->getHPMaxValue(), 0);
    EXPECT_EQ(m->getStrength(), 0);
    EXPECT_EQ(m->getDefense(), 0.0f);
    EXPECT_EQ(m->getSkillDamageCutEffectId(1), 0);
    EXPECT_FALSE(m->isRecoveryByTurn());
}

TEST_F(QuestMonsterTest, TurnsCountDownAndAddTurnDelays) {
    QuestMonster* m = enemy();
    // One turn left: the first call brings it to 0 and counts one attack turn. The second finds 0,
    // so neither number moves; the count does not go below zero and the attack is not counted
    // twice.
    m->setRemainTurnCount(1);
    m->decrementTurnCount();
    EXPECT_EQ(m->getRemainTurnCount(), 0);
    EXPECT_EQ(m->getAttackTurnCount(), 1);
    m->decrementTurnCount();
    EXPECT_EQ(m->getRemainTurnCount(), 0);
    EXPECT_EQ(m->getAttackTurnCount(), 1);

    // Asking about no condition at all counts as guarded, so nothing is ever added for it.
    EXPECT_TRUE(m->checkGuardCondition(kAbnormalConditionNone));
    // An effect of another skill type is refused and leaves nothing behind: the next line finds
    // the enemy still open to an add-turn.
    EXPECT_FALSE(m->addCondition(turnsEffect(15, 2), nullptr, nullptr));
    EXPECT_FALSE(m->checkGuardCondition(turnsEffect(14, 2)));
    EXPECT_TRUE(m->addCondition(turnsEffect(14, 2), nullptr, nullptr));
    EXPECT_TRUE(m->checkGuardCondition(turnsEffect(14, 2))) << "held: a second one is refused";
    EXPECT_FALSE(m->addCondition(turnsEffect(14, 5), nullptr, nullptr));
    int done = 0;
    // There is no view here, so the callback comes at once. The count was 0 and the held condition
    // gives 2 turns; the refused one of 5 must not have replaced it.
    m->addTurnEffect([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(m->getRemainTurnCount(), 2);
    m->onAttackedWithCondition(); // the attack ends the condition
    EXPECT_FALSE(m->checkGuardCondition(kAbnormalConditionAddTurn));
    m->resetTurnCount();
    EXPECT_EQ(m->getRemainTurnCount(), 3);
}

TEST_F(QuestMonsterTest, DamageCutsAndLimitsByAttribute) {
    QuestMonster* m = enemy();
    // Cuts that fit the attribute are multiplied: for attribute 1, 1000.9 x 0.5 x 0.8 = 400.36,
    // truncated to 400. Attribute 2 meets the second record alone and takes 1000 x 0.8 = 800.
    m->applySkillCorrect(0, cut(8, 8, -50, {1}));
    m->applySkillCorrect(3, cut(9, 8, -20, {9999}));
    EXPECT_EQ(m->calcDamageFromPlayerWithValue(1000.9f, 1), 400);
    EXPECT_EQ(m->calcDamageFromPlayerWithValue(1000, 2), 800);
    // Limits do not add up; the lowest that fits wins. Attribute 1 meets 500 and 300, so 1000
    // becomes 300 while 200 passes unchanged. Attribute 3 also meets its own limit of 100.
    m->applySkillCorrect(0, cut(50, 36, 500, {9999}));
    m->applySkillCorrect(3, cut(51, 36, 300, {9999}));
    m->applySkillCorrect(4, cut(52, 36, 100, {3})); // another attribute
    EXPECT_EQ(m->calcDamageCutToParam(1000, 1), 300);
    EXPECT_EQ(m->calcDamageCutToParam(200, 1), 200);
    EXPECT_EQ(m->calcDamageCutToParam(1000, 3), 100);

    // A cut of type 97 breaks at its chain count, taking every cut with it.
    QuestSkill::SkillCorrectInfo breakable = cut(97, 8, -90, {9999});
    // A chain of 4 leaves the record in place and one of 5 breaks it. Afterwards attribute 1 takes
    // the full 1000, so the two older cuts are gone as well.
    breakable.chain = 5;
    m->applySkillCorrect(5, breakable);
    EXPECT_FALSE(m->execRemoveDamageCutUnderChainByTurnResult(4));
    EXPECT_TRUE(m->execRemoveDamageCutUnderChainByTurnResult(5));
    EXPECT_EQ(m->calcDamageFromPlayerWithValue(1000, 1), 1000);
    EXPECT_EQ(m->calcDamageCutToParam(1000, 1), 300); // limits stay
}

TEST_F(QuestMonsterTest, ResumeDataRoundTrip) {
    QuestMonster* m = enemy();
    m->setHPValue(321);
    m->setRemainTurnCount(2);
    // Setting 1 and then counting down leaves 0 turns and one attack turn, a state that has to
    // survive saving.
    m->setRemainTurnCount(1);
    m->decrementTurnCount();
    // This id does not fit into 32 bits, so a save that narrowed it would lose it. The id 7, added
    // twice, must appear once.
    m->addSpotActionOnce(3000000000LL);
    m->addSpotActionOnce(7);
    m->addSpotActionOnce(7);
    m->applySkillCorrect(3, cut(35, 0, 20, {}));
    m->addConditionAddTurn(kAbnormalConditionAddTurn, turnsEffect(14, 2), nullptr, nullptr);
    const engine::ValueMap saved = m->putBack();
    // Ids are saved as text, in numeric order: 7 comes first although it was added later and would
    // sort after "3000000000" as text.
    const engine::ValueVector& spots = saved.at("spotActionOnceList").asValueVector();
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0].asString(), "7");
    EXPECT_EQ(spots[1].asString(), "3000000000");

    QuestMonster* back = enemy();
    int hooked = 0;
    // Counts the calls so that the end of the test can tell that one load runs the hook exactly
    // once.
    back->loadFromDataHook = [&](QuestMonster*) { ++hooked; };
    back->loadFromData(saved);
    EXPECT_EQ(back->getHPValue(), 321);
    EXPECT_EQ(back->getRemainTurnCount(), 0);
    EXPECT_EQ(back->getAttackTurnCount(), 1);
    EXPECT_TRUE(back->hasSpotActionOnce(3000000000LL));
    EXPECT_TRUE(back->hasSpotActionOnce(7));
    // Saving the loaded enemy again must give the same records, which covers their fields without
    // naming them one by one.
    EXPECT_EQ(back->putBack().at("skillCorrect"), saved.at("skillCorrect"));
    // The configured strength of 100 with the loaded +20 record gives 120, so the record takes
    // effect and is not merely stored.
    EXPECT_EQ(back->getStrength(), 120);
    EXPECT_EQ(back->putBack().at("conditionManager"), saved.at("conditionManager"));
    // A null callback is allowed here.
    back->addTurnEffect(nullptr);
    EXPECT_EQ(back->getRemainTurnCount(), 2) << "the loaded condition's two turns";
    EXPECT_EQ(hooked, 1);

    // Counts at the ends of their range, as a resume file may hold them, count on without
    // overflow at the next end of turn.
    QuestMonster* extreme = enemy();
    // One turn left means the next countdown reaches 0 and counts an attack turn. That count is
    // already at the largest int and has to stay there instead of wrapping to a negative number.
    extreme->loadFromData(engine::ValueMap{{"remainTurnCount", engine::Value(1)},
                                           {"attackTurnCount", engine::Value(2147483647)}});
    extreme->decrementTurnCount();
    EXPECT_EQ(extreme->getAttackTurnCount(), 2147483647);
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    // Counting down from it must not wrap round to a large positive number of turns.
    extreme->loadFromData(engine::ValueMap{{"remainTurnCount", engine::Value(-2147483647 - 1)}});
    extreme->decrementTurnCount();
    EXPECT_LE(extreme->getRemainTurnCount(), 0);
    // A negative count (a damaged file) is reported and kept as it is.
    {
        // The capture covers this one load, so exactly one line may appear in it. The value is
        // kept all the same: the report does not repair the data.
        ErrorLines errors;
        extreme->loadFromData(engine::ValueMap{{"attackTurnCount", engine::Value(-5)}});
        EXPECT_EQ(extreme->getAttackTurnCount(), -5);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("\"attackTurnCount\" -5 is negative"), std::string::npos);
    }

    // An empty map is a full load, not a partial update: missing entries become 0 and the one-time
    // action added before is forgotten.
    QuestMonster* empty = enemy();
    empty->addSpotActionOnce(9);
    empty->loadFromData(engine::ValueMap{});
    EXPECT_EQ(empty->getHPValue(), 0);
    EXPECT_EQ(empty->getRemainTurnCount(), 0);
    EXPECT_FALSE(empty->hasSpotActionOnce(9));
}

TEST_F(QuestMonsterTest, ViewFallsBackToTheDefaultPictureAndStillRunsItsMotions) {
    config->_monsterImageId = "no_such_monster.png";
    QuestMonster* m = enemy();
    m->setupView(1.0f, true, 0, "", false);
    scene->addChild(m);
    // Without pictures there is no body: the battle's sequence still goes on.
    int steps = 0;
    // Three calls from the attack and one from the defeat make 4. Each has to come although there
    // is no figure to animate, or the battle would wait for ever.
    m->doAttackAction(
        0, 0.0f, [&] { ++steps; }, [&] { ++steps; }, [&] { ++steps; }, engine::Vec2::ZERO);
    m->doDefeatedAction([&] { ++steps; });
    frames(2);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(m->getHPValue(), 1000);
}

// A figure 40 x 60 (the default picture, as the monster's own is missing).
class QuestMonsterViewTest : public QuestMonsterTest {
protected:
    // The monster's own picture is left unregistered on purpose, so the view takes the default
    // one. The shadow comes in three sizes, and the cases below with a shadow need theirs in the
    // cache.
    void SetUp() override {
        QuestMonsterTest::SetUp();
        config->_monsterImageId = "no_such_monster";
        ASSERT_NE(registerPicture("images/monsters/ch_default.png", 40, 60), nullptr);
        for (const char* shadow :
             {"images/questEffect/shadow_big.png", "images/questEffect/shadow_middle.png",
              "images/questEffect/shadow_small.png"})
            ASSERT_NE(registerPicture(shadow, 20, 8), nullptr);
    }
    // Sets the view up before the enemy joins the scene, as the tests expect body and shadow to be
    // there at once.
    QuestMonster* shown() {
        QuestMonster* m = enemy();
        m->setupView(1.0f, false, 0, "", false);
        scene->addChild(m);
        return m;
    }
};

TEST_F(QuestMonsterViewTest, TheScaleTypeSetsTheFigureAndItsShadow) {
    // Worked out for the 60-point figure: its lower edge is 30 below the centre, so type 0 puts
    // the shadow at -42, type 1 at -37 and type 2 at -35. Type 3 has no shadow, and its HP gauge
    // position stays at zero.
    const struct {
        int type;
        float baseScale, offsetY;
        bool shadow;
        float shadowY; // half the height down, then half the type's drop
    } cases[] = {
        {0, 1.0f, 0.0f, true, -30.0f - 12.0f},
        {1, 1.0f, 0.0f, true, -30.0f - 7.0f},
        {2, 0.7f, -9.0f, true, -30.0f - 5.0f}, // the bottom stays where it was: 60 x 0.5 x (0.7 - 1)
        {3, 1.0f, 0.0f, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        config->_imageScaleType = c.type;
        QuestMonster* m = shown();
        ASSERT_NE(m->getBody(), nullptr);
        EXPECT_FLOAT_EQ(m->getBaseScale(), c.baseScale);
        EXPECT_FLOAT_EQ(m->getBody()->getScaleX(), c.baseScale);
        EXPECT_FLOAT_EQ(m->getBodyOffset().y, c.offsetY);
        ASSERT_EQ(enemyShadowOf(m) != nullptr, c.shadow);
        if (c.shadow) {
            EXPECT_FLOAT_EQ(enemyShadowOf(m)->getPositionY(), c.shadowY);
        } else {
            EXPECT_TRUE(m->getHPGaugePosition().equals(engine::Vec2::ZERO));
        }
        m->removeFromParent();
    }
}

// The battle's sequence goes on from the attack's three calls: the first once the figure has
// flashed (0.55 s after the start, plus the delay), the other two 0.05 s later.
TEST_F(QuestMonsterViewTest, AnAttackCallsOnAfterItsFlash) {
    for (float delay : {0.0f, 0.3f}) {
        SCOPED_TRACE(delay);
        QuestMonster* m = shown();
        // -1 means not called yet, which also ends the loop below as soon as the third call has
        // come.
        int frame = 0, first = -1, second = -1, third = -1;
        m->doAttackAction(
            0, delay, [&] { first = frame; }, [&] { second = frame; }, [&] { third = frame; },
            engine::Vec2::ZERO);
        // The counter goes up after the frame has run, so a callback records the index of the
        // frame it came in, starting at 0. 60 frames are the upper bound if a call never comes.
        for (; frame < 60 && third < 0; ++frame)
            frames(1);
        // Without a delay 0.55 x 30 = 16.5 gives 16; with 0.3 s more, 25.5 gives 25. One frame
        // either way is allowed, as the actions advance in whole frames.
        const int expected = static_cast<int>((0.55f + delay) * 30.0f); // frames of 1/30 s
        EXPECT_GE(first, expected - 1);
        EXPECT_LE(first, expected + 1);
        // 0.05 s are one and a half frames, so the gap may be 1 or 2. The last two calls share one
        // frame.
        EXPECT_GE(second - first, 1);
        EXPECT_LE(second - first, 2);
        EXPECT_EQ(third, second);
        frames(3); // the figure shrinks back in the same 0.05 s, then breathes again
        EXPECT_TRUE(m->isWaitingAction());
        m->removeFromParent();
    }
}

// The front effects show only on a living enemy, and the show event reaches only its own tag.
TEST_F(QuestMonsterViewTest, FrontEffectsFollowTheirEnemysLifeAndTag) {
    QuestMonster* m = shown();
    m->setTag(7);
    ASSERT_NE(frontEffectsOf(m), nullptr);
    m->setFrontEffectVisible(true);
    EXPECT_TRUE(m->isFrontEffectVisible());
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The event carries a pointer to a pair of tag and visibility. The pair is a local here, so a
    // listener has to read it during the dispatch and must not keep the pointer.
    std::pair<int, bool> other{8, false};
    dispatcher->dispatchCustomEvent(QuestMonster::kEventMonsterShow, &other);
    EXPECT_TRUE(m->isFrontEffectVisible());
    std::pair<int, bool> own{7, false};
    dispatcher->dispatchCustomEvent(QuestMonster::kEventMonsterShow, &own);
    EXPECT_FALSE(m->isFrontEffectVisible());
    // With no HP left the request to show is refused, although the tag and the node are still in
    // place.
    m->setHPValue(0);
    m->setFrontEffectVisible(true);
    EXPECT_FALSE(m->isFrontEffectVisible());
}

// A damage limit on the enemy shows one limit mark however many records give it, and the
// mark goes at the refresh after the last of them runs out.
TEST_F(QuestMonsterViewTest, TheDamageLimitMarkShowsOnceAndGoesWhenItRunsOut) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    // The mark comes from a real layout, so this test needs the resources folder and the
    // registered class loaders, which the other tests of this fixture do without.
    engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/");
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    QuestMonster* m = shown();
    engine::Node* front = frontEffectsOf(m);
    ASSERT_NE(front, nullptr);
    // Counts the children with the mark's tag, so that a second mark on top of the first would
    // show up as 2.
    auto marks = [front] {
        int n = 0;
        for (engine::Node* child : front->getChildren())
            n += child->getTag() == 36 ? 1 : 0;
        return n;
    };
    QuestSkill::SkillCorrectInfo limit = cut(50, 36, 300, {9999});
    // This limit lasts one turn and the second lasts two. The mark therefore has to outlive the
    // first turn and vanish with the second.
    limit.countTurn = 1;
    m->applySkillCorrect(3, limit);
    m->updateMonsterFrontEffect();
    EXPECT_EQ(marks(), 1);
    QuestSkill::SkillCorrectInfo second = cut(51, 36, 500, {9999});
    second.countTurn = 2;
    // A further record of the same kind must find the mark already there and add none.
    m->applySkillCorrect(0, second);
    m->updateMonsterFrontEffect();
    EXPECT_EQ(marks(), 1);
    m->execByTurn(); // the first runs out; the second holds the mark
    EXPECT_EQ(marks(), 1);
    m->execByTurn();
    EXPECT_EQ(marks(), 0);
    // The enemy leaves with its effects before the libraries that built them are destroyed.
    m->removeFromParent();
    frames(1);
    engine::NodeLoaderLibrary::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
}

// The waiting motion breathes; an undefeatable enemy also floats up 10 points over the first
// 1.0 s and back.
TEST_F(QuestMonsterViewTest, AnUndefeatableEnemyAlsoFloatsWhileWaiting) {
    for (bool undefeatable : {false, true}) {
        SCOPED_TRACE(undefeatable);
        QuestMonster* m = shown();
        // Set before the motion starts, since the motion is built for the state at that moment.
        m->setUndefeatable(undefeatable);
        m->doWaitingAction();
        engine::Node* body = m->getBody();
        ASSERT_NE(body, nullptr);
        // The float is measured from this height, as the body need not rest at 0.
        const float y = body->getPositionY();
        frames(15); // the breath in is 0.5 s
        // At half a second the breath is at its widest, 5 % larger, whether the enemy floats or
        // not.
        EXPECT_NEAR(body->getScaleX(), 1.05f, 0.01f);
        // 1.0 s in all: the top of the float, 10 points up. The 30 frames after that bring the
        // body back down at 2.0 s.
        frames(15);
        EXPECT_NEAR(body->getPositionY() - y, undefeatable ? 10.0f : 0.0f, 0.5f);
        frames(30);
        EXPECT_NEAR(body->getPositionY(), y, 0.5f);
        EXPECT_TRUE(m->isWaitingAction());
        m->removeFromParent();
    }
}

// A hit shakes the enemy for 0.4 s, then it waits again and the battle goes on; a hook (the
// transformation's) takes the shake over and still ends in the waiting motion and the call.
TEST_F(QuestMonsterViewTest, AKnockBackShakesThenWaitsAndCallsOn) {
    for (bool hooked : {false, true}) {
        SCOPED_TRACE(hooked);
        QuestMonster* m = shown();
        QuestMonster* hookedWith = nullptr;
        QuestMonster::CallFunc then;
        if (hooked)
            m->knockBackHook = [&](QuestMonster* who, QuestMonster::CallFunc next) {
                hookedWith = who;
                then = std::move(next);
            };
        int done = 0;
        m->doKnockBackAction([&] { ++done; });
        // The enemy's own shake ends the waiting motion at once, while with a hook the figure goes
        // on waiting until the continuation runs.
        EXPECT_EQ(m->isWaitingAction(), hooked) << "the hook leaves the figure as it was";
        // 9 frames are 0.3 s, still inside the shake. In the hooked case nothing may come either,
        // because the continuation is still held.
        frames(9);
        EXPECT_EQ(done, 0);
        if (hooked) {
            EXPECT_EQ(hookedWith, m);
            ASSERT_TRUE(then);
            // The continuation does both closing steps: it starts the waiting motion again and
            // then calls the battle's callback.
            then();
        } else {
            frames(6); // past 0.4 s
        }
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(m->isWaitingAction());
        m->removeFromParent();
    }
}

// A stage's enemies leave together and the next stage's enter: the event reaches the new
// enemies only, never one already gone.
TEST_F(QuestMonsterViewTest, TheShowEventReachesTheNextStagesEnemiesOnly) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (int tag : {1, 2}) {
        QuestMonster* old = shown();
        old->setTag(tag);
    }
    // Works on a copy of the list, since removing a child changes the scene's own list during the
    // loop.
    for (engine::Node* child :
         std::vector<engine::Node*>(scene->getChildren().begin(), scene->getChildren().end()))
        child->removeFromParent();
    frames(2); // both freed
    QuestMonster* next = shown();
    // Takes over the tag of an enemy that has just been freed. A listener left behind by that one
    // would match this event and act on a dead object.
    next->setTag(1);
    next->setFrontEffectVisible(true);
    std::pair<int, bool> hide{1, false};
    dispatcher->dispatchCustomEvent(QuestMonster::kEventMonsterShow, &hide);
    EXPECT_FALSE(next->isFrontEffectVisible());
    std::pair<int, bool> show{1, true};
    dispatcher->dispatchCustomEvent(QuestMonster::kEventMonsterShow, &show);
    EXPECT_TRUE(next->isFrontEffectVisible());
}

TEST_F(QuestMonsterTest, SmallFigureEnemyHopsAndReports) {
    QuestSDCharaMonster* m = QuestSDCharaMonster::create(config);
    // Without a body the motions have no figure to move, but the holder node exists and the
    // callbacks still have to come in order.
    m->setupView(1.0f, true, 0, "", false); // no figure files: no body
    scene->addChild(m);
    // 5 is the default when no card names an effect.
    EXPECT_EQ(m->getDamageAtPlayerEffectId(), 5);
    EXPECT_EQ(m->getMonsterObjectContentSize().width, 0);
    ASSERT_NE(testsupport::TestAccess::bodyHolderOf(*m), nullptr);
    std::vector<int> order;
    m->doAttackAction(
        0, 0.0f, [&] { order.push_back(1); }, [&] { order.push_back(2); }, [&] { order.push_back(3); },
        engine::Vec2::ZERO); // a zero target is the skill hop
    frames(13);              // the hop (0.2 s), then 0.2 s into the attack
    // 13 frames are 0.43 s: the two calls due by 0.4 s have come and the third has not.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    frames(30);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m->isWaitMotion());
    EXPECT_TRUE(testsupport::TestAccess::bodyHolderOf(*m)->getPosition().equals(engine::Vec2::ZERO));
    int done = 0;
    m->doDefeatedAction([&] { ++done; });
    // With no body there is nothing to fade, so the report comes inside the call.
    EXPECT_EQ(done, 1);

    // Without a motion the steps still come after the call, in order, up to the first missing.
    order.clear();
    // The steps are put off to the next frame, so the caller can finish its own work before they
    // run. They stop at the first null: with the second one missing, the third is never called
    // even though it is given.
    m->doAttackNoAction([&] { order.push_back(1); }, [&] { order.push_back(2); }, nullptr);
    EXPECT_TRUE(order.empty());
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    order.clear();
    m->doAttackNoAction([&] { order.push_back(1); }, nullptr, [&] { order.push_back(3); });
    frames(2);
    EXPECT_EQ(order, std::vector<int>{1});
}

// An enemy drawn as a small prince figure (card 1 of the test figures), with its shadow.
class QuestSDCharaFigureTest : public QuestMonsterTest {
protected:
    // Adds the folder with the figure files and the one shadow picture, then points the
    // configuration at card 1, so that a figure is built instead of a flat picture.
    void SetUp() override {
        QuestMonsterTest::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") +
                                                        "/tests/fixtures/Classes/parts/");
        ASSERT_NE(registerPicture("images/questEffect/shadow_small.png", 20, 8), nullptr);
        config->_imageCardId = 1;
    }
    // Removes the card rows, which would otherwise stay for tests that expect none.
    void TearDown() override {
        MCardDao::destroyInstance();
        QuestMonsterTest::TearDown();
    }
    // Writes the row for card 1. Tests call it before figure(), so that the enemy reads this
    // motion and effect.
    void card(int motionType, int effectId) {
        MCard row;
        row.cardId = 1;
        row.attackMotionType = motionType;
        row.attackMotionEffectId = effectId;
        MCardDao::updateEntity(row);
    }
    // Places the enemy at (100, 300); the attack test subtracts this position to get the jump in
    // the enemy's own space.
    QuestSDCharaMonster* figure() {
        QuestSDCharaMonster* m = QuestSDCharaMonster::create(config);
        m->setupView(1.0f, true, 0, "", false);
        m->setPosition(engine::Vec2(100, 300));
        scene->addChild(m);
        return m;
    }
    // The shadow is the first child of the node that scales it. Gives null when there is no scaler
    // or it is empty.
    static engine::Node* shadowOf(QuestSDCharaMonster* m) {
        engine::Node* scaler = testsupport::TestAccess::shadowScalerOf(*m);
        return scaler && !scaler->getChildren().empty() ? scaler->getChildren().front() : nullptr;
    }
    // Two levels above the scaler sits the node that moves the shadow along with a hop. Both
    // parents are checked, so a shorter tree gives null.
    static engine::Node* shadowHolderOf(QuestSDCharaMonster* m) {
        engine::Node* scaler = testsupport::TestAccess::shadowScalerOf(*m);
        return scaler && scaler->getParent() ? scaler->getParent()->getParent() : nullptr;
    }
};

// The normal attack jumps to its place before the party and back, the shadow hidden on the
// way; attack motion 2 hops 20 points in place with its shadow, which stays shown.
TEST_F(QuestSDCharaFigureTest, TheAttackRunsToThePartyOrHopsInPlace) {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const struct {
        int motionType;
        bool inPlace;
    } cases[] = {{0, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.motionType);
        card(c.motionType, 0);
        QuestSDCharaMonster* m = figure();
        ASSERT_NE(m->getBody(), nullptr);
        engine::Node* shadow = shadowOf(m);
        ASSERT_NE(shadow, nullptr);
        const engine::Vec2 shadowHome = shadowHolderOf(m)->getPosition();
        int ended = 0;
        // The first two callbacks are null, and the attack must still run to its end and call the
        // third.
        m->doAttackAction(
            0, 0.0f, nullptr, nullptr, [&] { ++ended; }, engine::Vec2(100, 420));
        frames(8); // past the 0.2 s jump
        // The holder's position is relative to the enemy, so the target on the screen has the
        // enemy's position taken off: in height 420 - 300 = 120. For the hop in place the offset
        // is 20 to the side and the given target plays no part.
        const engine::Vec2 reached =
            c.inPlace ? engine::Vec2(20, 0) : engine::Vec2(width - 50 / scale, 420) - m->getPosition();
        EXPECT_NEAR(testsupport::TestAccess::bodyHolderOf(*m)->getPositionX(), reached.x, 0.5f);
        EXPECT_NEAR(testsupport::TestAccess::bodyHolderOf(*m)->getPositionY(), reached.y, 0.5f);
        EXPECT_EQ(shadow->isVisible(), c.inPlace);
        // The shadow's holder moves in the hop in place only; in the long jump it stays at home
        // and the shadow is hidden.
        EXPECT_NEAR(shadowHolderOf(m)->getPositionX() - shadowHome.x, c.inPlace ? 20.0f : 0.0f, 0.5f);
        frames(30);
        EXPECT_EQ(ended, 1);
        // After the attack body and shadow must be exactly where they began, or the enemy would
        // drift a little with each attack.
        EXPECT_TRUE(testsupport::TestAccess::bodyHolderOf(*m)->getPosition().equals(engine::Vec2::ZERO));
        EXPECT_TRUE(shadowHolderOf(m)->getPosition().equals(shadowHome));
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_TRUE(m->isWaitMotion());
        m->removeFromParent();
    }
}

// A hit plays "damage" and shakes body and shadow, then waits again; a defeat without the
// boss's hook turns red, shakes and fades out over 2.5 s before it reports.
TEST_F(QuestSDCharaFigureTest, AHitShakesThenWaitsAndADefeatFadesBeforeItReports) {
    card(0, 0);
    QuestSDCharaMonster* m = figure();
    ASSERT_NE(m->getBody(), nullptr);
    engine::Node* shadow = shadowOf(m);
    ASSERT_NE(shadow, nullptr);
    int hit = 0;
    m->doKnockBackAction([&] { ++hit; });
    frames(1);
    // The motion changes with the hit itself, well before the shake is over.
    EXPECT_EQ(testsupport::TestAccess::motionOf(*m), QuestSDCharaMonster::kDamage);
    frames(4);
    EXPECT_FALSE(testsupport::TestAccess::bodyHolderOf(*m)->getPosition().equals(engine::Vec2::ZERO))
        << "shaking";
    EXPECT_FALSE(shadow->getPosition().equals(engine::Vec2::ZERO)) << "the shadow shakes along";
    // 15 frames since the hit, 0.5 s: the shake is over, the callback has come once and the figure
    // waits again.
    frames(10);
    EXPECT_EQ(hit, 1);
    EXPECT_TRUE(m->isWaitMotion());

    int defeated = 0;
    m->doDefeatedAction([&] { ++defeated; });
    frames(12); // the 0.4 s tint
    EXPECT_EQ(m->getBody()->getColor(), engine::Color3B(255, 0, 0));
    // 72 frames since the defeat, just short of the 2.5 s. The 6 frames that follow bring it to
    // 2.6 s, past the report.
    frames(60); // 2.4 s in all
    EXPECT_EQ(defeated, 0);
    frames(6);
    EXPECT_EQ(defeated, 1);
    EXPECT_EQ(m->getBody()->getOpacity(), 0);
}

// The hit effect on the party is the card's own when it names one; showing the controls
// leaves a hidden shadow hidden.
TEST_F(QuestSDCharaFigureTest, TheCardsHitEffectAndAHiddenShadowStay) {
    // Just a positive id replaces the default: 0 and -3 both give 5, while 7 is used as it stands.
    for (auto [effect, expected] : {std::pair{0, 5}, {-3, 5}, {7, 7}}) {
        card(0, effect);
        QuestSDCharaMonster* m = figure();
        EXPECT_EQ(m->getDamageAtPlayerEffectId(), expected) << effect;
        m->removeFromParent();
    }
    QuestSDCharaMonster* m = figure();
    engine::Node* shadow = shadowOf(m);
    ASSERT_NE(shadow, nullptr);
    // Hidden by hand, as during an attack's jump. Bringing the controls back must not undo that,
    // and hiding them must not take a visible shadow away.
    shadow->setVisible(false);
    m->showControlItem();
    EXPECT_FALSE(shadow->isVisible());
    shadow->setVisible(true);
    m->hideControlItem();
    EXPECT_TRUE(shadow->isVisible());
}

TEST_F(QuestMonsterTest, ResistanceRowsGuardAgainstTheCondition) {
    // Adds one resistance row, found by monster and sequence number.
    auto resist = [](std::int64_t monster, int seq, int type) {
        MMonsterAbnormalConditionResistance r;
        r.monsterId = monster;
        r.seqNo = seq;
        r.abnormalCondition = AbnormalConditionType(type);
        MMonsterAbnormalConditionResistanceDao::updateEntity(r);
    };
    resist(301, 1, 2);
    resist(301, 2, kAbnormalConditionAddTurn);
    resist(302, 1, 2);
    // The rows are read from number 1 upwards until one is missing. For monster 302 number 2 is
    // missing, so the search ends before it reaches 3 and the condition is not guarded.
    resist(302, 3, kAbnormalConditionAddTurn); // after a gap: never seen
    struct Case {
        std::int64_t monsterId;
        bool guarded;
    } cases[] = {{301, true}, {302, false}, {303, false}};
    for (const Case& c : cases) {
        // Set before the enemy is created, so that the enemy looks up this monster's rows. Monster
        // 303 has none and is open to the condition.
        config->_monsterId = c.monsterId;
        QuestMonster* m = enemy();
        EXPECT_EQ(m->checkGuardCondition(kAbnormalConditionAddTurn), c.guarded) << c.monsterId;
        // A guarded enemy refuses the condition, so the result is the opposite of the guard.
        EXPECT_EQ(m->addConditionAddTurn(kAbnormalConditionAddTurn, turnsEffect(14, 2), nullptr, nullptr),
                  !c.guarded)
            << c.monsterId;
    }
    MMonsterAbnormalConditionResistanceDao::destroyInstance();
}

TEST_F(QuestMonsterTest, AResistedAddTurnShowsTheConditionRowsErrorEffectAtTheEnemy) {
    testsupport::TempDir tmp("pelmora-resist");
    // A layout with a bare part and a timeline of 0.3 s, enough to tell the playing effect from
    // the finished one.
    tmp.write("ccbi/parts/test/Resisted.ccbi",
              R"({"pelmoraLayout": 1, "root": {"class": "PartsBase", "id": 1},
        "sequences": [{"name": "Default Timeline", "duration": 0.3, "tracks": []}]})");
    auto* files = engine::FileUtils::getInstance();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->setSearchPaths({tmp.path() + "/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    engine::Node* layer = engine::Node::create();
    // Moved away from the origin so that a position in the wrong space shows up.
    layer->setPosition(30, 40);
    scene->addChild(layer);
    QuestMonster* m = enemy();
    m->setPosition(200, 300);
    scene->addChild(m);
    auto parts = [layer] {
        int n = 0;
        for (engine::Node* child : layer->getChildren())
            n += dynamic_cast<PartsBase*>(child) != nullptr;
        return n;
    };

    int done = 0;
    // With no row there is no effect, and the callback has to come before the call returns.
    m->addTurnResistanceEffect(layer, [&done] { ++done; });
    EXPECT_EQ(done, 1) << "no row: nothing to wait for";
    EXPECT_EQ(parts(), 0);

    MMonsterAbnormalConditionEffect row;
    row.id = 1;
    row.abnormalCondition = kAbnormalConditionAddTurn;
    row.errorEffectCcb = "ccbi/parts/test/Resisted";
    MMonsterAbnormalConditionEffectDao::updateEntity(row);
    // Starts the count again, as the first call has already raised it to 1.
    done = 0;
    m->addTurnResistanceEffect(layer, [&done] { ++done; });
    EXPECT_EQ(done, 0);
    ASSERT_EQ(parts(), 1);
    // The enemy stands at (200, 300) in the scene and the layer at (30, 40), so the effect belongs
    // at (170, 260) inside the layer.
    for (engine::Node* child : layer->getChildren())
        EXPECT_TRUE(child->getPosition().equals(engine::Vec2(170, 260)))
            << "at the enemy, in the layer's space";
    // 20 frames are 0.67 s, past the timeline. The effect calls back first and takes itself out of
    // the layer by the next frame.
    frames(20);
    EXPECT_EQ(done, 1);
    frames(1);
    EXPECT_EQ(parts(), 0);

    // The shared rows, loaders and search paths are put back after the nodes built from them have
    // left the scene.
    m->removeFromParent();
    layer->removeFromParent();
    MMonsterAbnormalConditionEffectDao::destroyInstance();
    engine::NodeLoaderLibrary::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    files->setSearchPaths(oldPaths);
}

// The resisted effect's row names a whole layout path from the master data: only a path under
// the layout folder loads; one that leaves it (though the file is there) ends at once.
TEST_F(QuestMonsterTest, AResistedEffectNamedOutsideTheLayoutFolderLoadsNothing) {
    testsupport::TempDir tmp("pelmora-resist-path");
    const char* layout = R"({"pelmoraLayout": 1, "root": {"class": "PartsBase", "id": 1},
        "sequences": [{"name": "Default Timeline", "duration": 0.3, "tracks": []}]})";
    tmp.write("ccbi/parts/test/Resisted.ccbi", layout);
    // A readable layout outside the folder: if it does not load, the path was refused and not
    // merely missing.
    tmp.write("other/Resisted.ccbi", layout);
    auto* files = engine::FileUtils::getInstance();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->setSearchPaths({tmp.path() + "/"});
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    engine::Node* layer = engine::Node::create();
    scene->addChild(layer);
    QuestMonster* m = enemy();
    scene->addChild(m);
    // Names the very file that the first case loads, so being absolute is the one difference.
    const std::string absolute = tmp.path() + "/ccbi/parts/test/Resisted";
    // loads and refused differ in the last case: an empty path loads nothing but is no error, as
    // it just means that the row names no effect.
    const struct {
        std::string path;
        bool loads;
        bool refused; // an error line names the path
    } cases[] = {
        {"ccbi/parts/test/Resisted", true, false},
        {"ccbi/../other/Resisted", false, true},
        {"../ccbi/parts/test/Resisted", false, true},
        {"other/Resisted", false, true},
        {absolute, false, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        MMonsterAbnormalConditionEffect row;
        row.id = 1;
        row.abnormalCondition = kAbnormalConditionAddTurn;
        row.errorEffectCcb = c.path;
        MMonsterAbnormalConditionEffectDao::updateEntity(row);
        // A new capture for each case, so that an error line from one path is not counted for the
        // next.
        ErrorLines errors;
        int done = 0;
        m->addTurnResistanceEffect(layer, [&done] { ++done; });
        // The layer is empty before each call, so its child count alone tells whether an effect
        // was added.
        EXPECT_EQ(layer->getChildrenCount(), c.loads ? 1u : 0u);
        EXPECT_EQ(done, c.loads ? 0 : 1) << "nothing to wait for when nothing loads";
        bool named = false;
        // The empty path is left out because searching for an empty string succeeds in any line.
        for (const std::string& line : errors.lines)
            named = named || (!c.path.empty() && line.find(c.path) != std::string::npos);
        EXPECT_EQ(named, c.refused);
        // Enough for the loaded effect to end. For the refused paths it shows that no second call
        // follows the immediate one.
        frames(20);
        EXPECT_EQ(done, 1);
        layer->removeAllChildren();
    }
    m->removeFromParent();
    layer->removeFromParent();
    MMonsterAbnormalConditionEffectDao::destroyInstance();
    engine::NodeLoaderLibrary::destroyInstance();
    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    files->setSearchPaths(oldPaths);
}

// Layout names from a monster's data (its transformation, its auras) are read inside their own
// folders under resources/: a plain name loads, one that climbs out or is absolute loads nothing.
class QuestMonsterDataLayoutTest : public BattleLayoutFixture {
protected:
    // Only the figure's picture is supplied here; its own name stays unknown, so the view takes
    // this default.
    void SetUp() override {
        BattleLayoutFixture::SetUp();
        ASSERT_NE(registerPicture("images/monsters/ch_default.png", 40, 60), nullptr); // the figure
    }
};

// A resumed barrier battle puts the transformation back on the idle of its barrier index
// (0 idle3, 1 idle2, 2 idle1, any other none) and shows the status only while alive.
TEST_F(QuestMonsterDataLayoutTest, AResumedBarrierTakesItsIdleAndShowsTheStatusWhileAlive) {
    // Index 0 appears twice, with and without HP: the idle is chosen from the index in both, and
    // only the status depends on the HP.
    const struct {
        int index;
        const char* sequence; // null: the one running before stays
        int hp;
    } cases[] = {
        {0, "idle3", 1000}, {1, "idle2", 1000}, {2, "idle1", 1000}, {3, nullptr, 1000}, {0, "idle3", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SCOPED_TRACE(c.hp);
        auto* config = new ConfigMonster();
        config->_hp = 1000;
        config->_turnCount = 3;
        config->_monsterImageId = "no_such_monster";
        config->_specialBackEffectFile = "SpecialMonsterBackEffect_001";
        QuestMonster* m = QuestMonster::create(config);
        ASSERT_NE(m, nullptr);
        m->resetData();
        m->setupView(1.0f, true, 0, "Transformation_Section2_Chapter12_fllayg2", true);
        scene->addChild(m);
        PartsBase* part = m->getTransformParts();
        ASSERT_NE(part, nullptr);
        ASSERT_NE(backEffectOf(m), nullptr);
        // Starts a sequence that is none of the idles. For index 3 it must still be running
        // afterwards, which shows that an unknown index changes nothing.
        DispUtils::PartsRunSequenceNamed(part, "Transform1");
        // The HP is set before the resume, which reads it to decide whether the status shows.
        m->setHPValue(c.hp);
        m->resumeBarrierCcb(c.index);
        const char* running = part->getAnimationManager()->getRunningSequenceName();
        EXPECT_STREQ(running, c.sequence ? c.sequence : "Transform1");
        EXPECT_EQ(backEffectOf(m)->isVisible(), c.hp > 0);
        m->removeFromParent();
        config->release();
    }
}

TEST_F(QuestMonsterDataLayoutTest, LayoutNamesFromTheDataStayInTheirFolders) {
    // The second set leaves its folder and comes back to the same files. They exist, so a check
    // that merely looked for the file would let them through; the climb itself must be refused.
    const struct {
        const char* transformation;
        const char* back;
        const char* front;
        bool loads;
    } cases[] = {
        {"Transformation_Section2_Chapter12_fllayg2", "SpecialMonsterBackEffect_001",
         "SpecialMonsterFrontEffect_001", true},
        {"../princeTransformedMonsterIn/Transformation_Section2_Chapter12_fllayg2",
         "../specialMonsterBackEffect/SpecialMonsterBackEffect_001",
         "../specialMonsterFrontEffect/SpecialMonsterFrontEffect_001", false},
        {"/Transformation_Section2_Chapter12_fllayg2", "/SpecialMonsterBackEffect_001",
         "/SpecialMonsterFrontEffect_001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transformation);
        auto* config = new ConfigMonster();
        config->_hp = 1000;
        config->_turnCount = 3;
        config->_monsterImageId = "no_such_monster";
        config->_specialBackEffectFile = c.back;
        config->_specialFrontEffectFile = c.front;
        QuestMonster* m = QuestMonster::create(config);
        ASSERT_NE(m, nullptr);
        m->resetData();
        m->setupView(1.0f, true, 0, c.transformation, true);
        scene->addChild(m);
        EXPECT_EQ(m->getTransformParts() != nullptr, c.loads);
        EXPECT_EQ(backEffectOf(m) != nullptr, c.loads);
        // The front effect is asked for directly, and its result says whether one was made. The
        // other two are found on the enemy after setupView().
        EXPECT_EQ(m->createFrontEffectObject(2, 0), c.loads);
        m->removeFromParent();
        config->release();
    }
}

// Defeat and escape take the back and front effects away for good; a defeat turns red, shakes
// and fades, reporting after 0.4 + 3 x 0.2 + 0.5 + 0.8 s; an escape fades in 0.9 s.
TEST_F(QuestMonsterDataLayoutTest, DefeatAndEscapeDropTheEffectsAndReportWhenFaded) {
    // Both actions take the same callback, so one body can test them through a pointer to the
    // method.
    const struct {
        const char* name;
        void (QuestMonster::*action)(QuestMonster::CallFunc);
        float reportAt;
    } cases[] = {
        {"defeat", &QuestMonster::doDefeatedAction, 2.3f},
        {"escape", &QuestMonster::doEscapeAction, 0.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* config = new ConfigMonster();
        config->_hp = 1000;
        config->_turnCount = 3;
        config->_monsterImageId = "no_such_monster";
        config->_specialBackEffectFile = "SpecialMonsterBackEffect_001";
        config->_specialFrontEffectFile = "SpecialMonsterFrontEffect_001";
        QuestMonster* m = QuestMonster::create(config);
        ASSERT_NE(m, nullptr);
        m->resetData();
        m->setupView(1.0f, true, 0, "", false);
        scene->addChild(m);
        engine::Node* body = m->getBody();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(backEffectOf(m), nullptr);
        auto effectParts = [m] { // the back effect at z 1, the front one at 12
            int n = 0;
            for (engine::Node* child : m->getChildren())
                n += dynamic_cast<PartsBase*>(child) &&
                             (child->getLocalZOrder() == 1 || child->getLocalZOrder() == 12)
                         ? 1
                         : 0;
            return n;
        };
        // Makes sure both effects were there to begin with; otherwise finding none after the
        // action would prove nothing.
        ASSERT_EQ(effectParts(), 2);
        m->showTargetMark();
        int done = 0;
        (m->*c.action)([&] { ++done; });
        // The effects go as the action starts, not when the fade ends, so this is checked before
        // any frame runs.
        EXPECT_EQ(backEffectOf(m), nullptr);
        EXPECT_EQ(effectParts(), 0) << "back and front effects";
        EXPECT_FALSE(m->isDispTargetMark());
        if (std::string(c.name) == "defeat") {
            // A defeat begins with a body already slightly transparent and turns it fully red
            // within the first 0.4 s.
            EXPECT_EQ(body->getOpacity(), 196);
            seconds(0.4f);
            EXPECT_EQ(body->getColor(), engine::Color3B(255, 0, 0));
            // 2.3 - 0.4 - 0.1 = 1.8 s more, which stops at 2.2 s, just before the report. The
            // escape stops at 0.8 s in the same way.
            seconds(c.reportAt - 0.4f - 0.1f);
        } else {
            seconds(c.reportAt - 0.1f);
        }
        EXPECT_EQ(done, 0);
        // Crosses the moment of the report, to 2.4 s for the defeat and 1.0 s for the escape. By
        // then the callback has come once and the body is invisible.
        seconds(0.2f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(body->getOpacity(), 0);
        m->removeFromParent();
        config->release();
    }
}

// The back effect: the monster's own special file first, else by the story part (2 and 3
// have their own, placed on the figure's centre; any other the plain one, where its layout
// puts it).
TEST_F(QuestMonsterDataLayoutTest, TheBackEffectComesFromTheSpecialFileOrTheStoryPart) {
    // The first row gives both a special file and part 2, which shows that the special file wins.
    // Parts 1 and 4 have no effect of their own and share the plain one.
    const struct {
        const char* special;
        int kind;
        const char* file;
        bool placed;
    } cases[] = {
        {"SpecialMonsterBackEffect_001", 2, "specialMonsterBackEffect/SpecialMonsterBackEffect_001", true},
        {"", 2, "questEffect/PrinceMonsterBack", true},
        {"", 3, "questEffect/ThirdMonsterBack", true},
        {"", 1, "questEffect/MonsterBack", false},
        {"", 4, "questEffect/MonsterBack", false},
    };
    std::vector<std::string> read;
    // Records the name of each layout that is asked for and still loads the real file, so the
    // enemy is built as usual. The reader is shared and refers to the local list, which is why it
    // is taken out again at the end.
    engine::LayoutReader::setFileReader([&read](const std::string& name, std::string& bytes) {
        read.push_back(name);
        auto* files = engine::FileUtils::getInstance();
        const engine::Data data = files->getDataFromFile(files->fullPathForFilename(name));
        if (data.isNull()) return false;
        bytes.assign(reinterpret_cast<const char*>(data.getBytes()),
                     static_cast<std::size_t>(data.getSize()));
        return true;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto* config = new ConfigMonster();
        config->_hp = 1000;
        config->_turnCount = 3;
        config->_monsterImageId = "no_such_monster";
        config->_specialBackEffectFile = c.special;
        QuestMonster* m = QuestMonster::create(config);
        ASSERT_NE(m, nullptr);
        m->resetData();
        m->setPosition(engine::Vec2(100, 100));
        // Forgets the names of the case before, so that a match can only come from this
        // setupView().
        read.clear();
        m->setupView(1.0f, false, c.kind, "", false);
        scene->addChild(m);
        PartsBase* back = backEffectOf(m);
        ASSERT_NE(back, nullptr);
        bool named = false;
        for (const std::string& name : read)
            named = named || name.find(c.file) != std::string::npos;
        EXPECT_TRUE(named);
        EXPECT_EQ(back->getLocalZOrder(), 1);
        // The plain effect is left out here, as its place comes from its own layout and not from
        // the figure.
        if (c.placed) {
            EXPECT_EQ(back->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
            EXPECT_EQ(back->getPosition(), m->getCenterPos());
        }
        m->removeFromParent();
        config->release();
    }
    engine::LayoutReader::setFileReader(nullptr);
}

// The transformation's "start" (call keyframes at 1.0 and 1.8 s) shows the figure at the first
// and the status with the finish call at the second. The part-two barrier boss keeps its
// figure hidden (the barrier draws it) and goes on from "start" to "idle1".
TEST_F(QuestMonsterDataLayoutTest, TheTransformationShowsTheFigureThenTheStatus) {
    for (bool barrier : {false, true}) {
        SCOPED_TRACE(barrier);
        auto* config = new ConfigMonster();
        config->_hp = 1000;
        config->_turnCount = 3;
        config->_monsterImageId = "no_such_monster";
        QuestMonster* m = QuestMonster::create(config);
        ASSERT_NE(m, nullptr);
        m->resetData();
        // Set before setupView(), so that the view is built for the barrier boss from the start.
        m->setPartTwoBarrierLastBoss(barrier);
        m->setupView(1.0f, true, 0, "Transformation_Section2_Chapter12_fllayg2", true);
        scene->addChild(m);
        int finished = 0;
        // Given before the animation runs, as the finish call comes from one of its keyframes.
        m->setCallbackOnFinishMonsterTransformAnim([&] { ++finished; });
        PartsBase* part = m->getTransformParts();
        engine::Node* body = m->getBody();
        ASSERT_NE(part, nullptr);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(childOfKind<QuestEnemyHP>(m), nullptr);
        // Figure and HP gauge start hidden, and the transformation reveals them step by step.
        EXPECT_FALSE(body->isVisible());
        EXPECT_FALSE(childOfKind<QuestEnemyHP>(m)->isVisible());
        m->runMonsterTransformAnim();
        // The checks stand at 0.9, 1.1, 1.9 and 2.2 s, on either side of the calls at 1.0 and 1.8
        // s and after the end of "start".
        seconds(0.9f);
        EXPECT_FALSE(body->isVisible());
        seconds(0.2f); // past the first call
        EXPECT_EQ(body->isVisible(), !barrier);
        EXPECT_FALSE(childOfKind<QuestEnemyHP>(m)->isVisible());
        EXPECT_EQ(finished, 0);
        seconds(0.8f); // past the second
        EXPECT_TRUE(childOfKind<QuestEnemyHP>(m)->isVisible());
        EXPECT_EQ(finished, 1);
        seconds(0.3f); // "start" has ended
        const char* running = part->getAnimationManager()->getRunningSequenceName();
        // The name may be null when nothing runs, and a std::string must not be built from null;
        // the empty text stands for no sequence.
        EXPECT_EQ(std::string(running ? running : ""), barrier ? "idle1" : "")
            << "the plain one stops after the start";
        EXPECT_EQ(body->isVisible(), !barrier);
        m->removeFromParent();
        config->release();
    }
}

// A picture cut from an atlas page flashes white in its own shape, not the page's.
TEST_F(QuestMonsterTest, TheWhiteSilhouetteKeepsThePicturesOwnFrame) {
    std::vector<unsigned char> pixels(64 * 32 * 4, 255);
    auto* page = new engine::Texture2D();
    ASSERT_TRUE(page->initWithData(pixels.data(), pixels.size(), engine::Texture2D::PixelFormat::RGBA8888, 64,
                                   32, engine::Size(64, 32)));
    // The picture is the part of the 64 x 32 page that begins at x = 32. Its origin and its size
    // both differ from the page's, so using the whole page would fail the checks below.
    const engine::Rect frame(32, 0, 20, 30);
    engine::Sprite* picture = engine::Sprite::createWithTexture(page, frame);
    // The sprite holds its own reference to the page, so the test can give up the one from new.
    page->release();
    auto* clip = dynamic_cast<engine::ClippingNode*>(QuestMonster::createWhiteSprite(picture));
    ASSERT_NE(clip, nullptr);
    auto* stencil = dynamic_cast<engine::Sprite*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    // The stencil must cut the same part out of the page as the picture does.
    EXPECT_EQ(stencil->getTextureRect().origin, frame.origin);
    EXPECT_EQ(stencil->getContentSize(), frame.size);
    // Half of 20 x 30: the clip sits at the picture's centre, counted from its lower left corner.
    EXPECT_EQ(clip->getPosition(), engine::Vec2(10, 15));
}
