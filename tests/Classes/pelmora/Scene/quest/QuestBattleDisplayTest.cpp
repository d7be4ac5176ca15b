// The party's HP gauge and its overlays, the recovery numbers, the total damage number,
// the target list and the special-action draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {
// Builds a 16 by 4 opaque white sprite in memory, so the gauges need no picture file. The key
// keeps each gauge's texture apart in the cache.
engine::Sprite* bar(const std::string& key) {
    std::vector<unsigned char> rgba(16 * 4 * 4, 255);
    engine::Image image;
    image.initWithRawData(rgba.data(), 16, 4);
    return engine::Sprite::createWithTexture(engine::TextureCache::getInstance()->addImage(&image, key));
}

// The using lines make inherited members public, so the cases can put in hand-made gauge parts and
// read the pending points and lists directly.
struct ShowBattle : QuestBattle {
    static ShowBattle* create() { return engine::createAutoreleased<ShowBattle>(); }
    using QuestBattle::_monsterList;
    using QuestBattle::_playerHPBarMeter;
    using QuestBattle::_playerHPBarMeterDamage;
    using QuestBattle::_playerHPBarMeterRecovery;
    using QuestBattle::_playerHPBarMeterRecoveryPred;
    using QuestBattle::_playerHPMeterBase;
    using QuestBattle::_playerHPText;
    using QuestBattle::_recoveryPoint;
    using QuestBattle::_recoveryPointByTurn;
    using QuestBattle::_recoveryPointParts;
    using QuestBattle::_targetMonsterList;
    using QuestBattle::_touchBeganPoint;
};

// Gives null both for a missing part and for an object that is not a label, so callers can assert
// on one result.
engine::Label* numberLabel(PartsBase* part) {
    return part ? dynamic_cast<engine::Label*>(part->getObject("_txtNumber1")) : nullptr;
}
} // namespace

class QuestBattleDisplayTest : public EngineFixture {
protected:
    // The resource paths, debug parameters and layout loaders are in place before the battle is
    // created. The gauge parts are then made by hand instead of coming from a layout.
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the environment variable the resources are looked for under the current
        // directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        DebugParam::getInstance()->setup(nullptr,
                                         testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>(), 0, 0);
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        config = std::make_shared<ConfigQuestBattle>();
        battle = ShowBattle::create();
        battle->setConfig(config);
        scene->addChild(battle.get());
        battle->_playerHPBarMeter = bar("hp");
        battle->_playerHPBarMeterDamage = bar("damage");
        battle->_playerHPBarMeterRecovery = bar("recovery");
        battle->_playerHPBarMeterRecoveryPred = bar("pred");
        battle->_playerHPText = engine::Label::create();
        // The parts join the battle, which is already in the scene, so that their animations
        // advance with frames().
        for (engine::Node* n : {static_cast<engine::Node*>(battle->_playerHPBarMeter.get()),
                                static_cast<engine::Node*>(battle->_playerHPBarMeterDamage.get()),
                                static_cast<engine::Node*>(battle->_playerHPBarMeterRecovery.get()),
                                static_cast<engine::Node*>(battle->_playerHPBarMeterRecoveryPred.get()),
                                static_cast<engine::Node*>(battle->_playerHPText.get())})
            battle->addChild(n);
        // Made with new, so the fixture owns this reference until TearDown() releases it. The
        // monsters of a case share it.
        monsterConfig = new ConfigMonster();
        monsterConfig->_hp = 100;
    }
    // The battle, with the monsters in it, goes before the monster config and the singletons it
    // works with.
    void TearDown() override {
        battle->removeFromParent();
        battle = nullptr;
        monsterConfig->release();
        DebugParam::destroyInstance();
        ConfigQuest::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        EngineFixture::TearDown();
    }
    // The HP is set after resetData() so that the reset cannot overwrite it. The battle owns the
    // monster; the returned pointer is for use within the case.
    QuestMonster* enemy(int hp) {
        QuestMonster* m = QuestMonster::create(monsterConfig);
        m->resetData();
        m->setHPValue(hp);
        battle->addChild(m);
        return m;
    }

    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<ShowBattle> battle;
    ConfigMonster* monsterConfig = nullptr;
    std::vector<std::string> oldPaths;
};

// A second hit while the first one's overlay still shrinks: the overlay follows the second
// alone, so it stays shown, from the second hit's start down to its rate, until that ends.
TEST_F(QuestBattleDisplayTest, ASecondHitWithinTheAnimationKeepsTheOverlayShownToItsEnd) {
    battle->setPlayerHPMax(1000);
    battle->setPlayerHP(700);
    battle->updatePlayerHP(-300);
    frames(60); // 1 s into the first hit's 2.2 s
    battle->setPlayerHP(500);
    battle->updatePlayerHP(-200);
    // The second overlay starts at the HP before the second hit, (500 + 200) / 1000 = 0.7,
    // wherever the first one had got to.
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeterDamage->getScaleX(), 0.7f);
    // Now 150 frames, 2.5 s, after the first hit and 1.5 s after the second. The first would have
    // ended at 2.2 s; the second still has 0.7 s to go, so its scale lies between 0.7 and 0.5.
    frames(90); // past the first hit's end, inside the second's
    EXPECT_TRUE(battle->_playerHPBarMeterDamage->isVisible()) << "the first hit's end must not hide it";
    const float mid = battle->_playerHPBarMeterDamage->getScaleX();
    EXPECT_LT(mid, 0.7f);
    EXPECT_GT(mid, 0.5f);
    frames(60);
    EXPECT_FALSE(battle->_playerHPBarMeterDamage->isVisible());
    EXPECT_NEAR(battle->_playerHPBarMeterDamage->getScaleX(), 0.5f, 1e-4);
}

TEST_F(QuestBattleDisplayTest, DamageDropsTheGaugeAtOnceAndTheOverlayFollows) {
    battle->setPlayerHPMax(1000);
    battle->setPlayerHP(700);
    // A leftover prediction, put there to show that damage sets it back to 0.
    battle->_playerHPBarMeterRecoveryPred->setScaleX(0.9f);
    battle->updatePlayerHP(-300);
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeter->getScaleX(), 0.7f);
    EXPECT_TRUE(battle->_playerHPBarMeterDamage->isVisible());
    // The overlay starts from the HP before the hit, (700 + 300) / 1000, while the gauge itself is
    // already at 0.7.
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeterDamage->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeterRecoveryPred->getScaleX(), 0.0f);
    EXPECT_EQ(battle->_playerHPText->getString(), "700/1000");
    frames(10); // still waiting its 0.2 s
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeterDamage->getScaleX(), 1.0f);
    // 150 frames in all are 2.5 s, past the 2.2 s the overlay takes to wait and shrink.
    frames(140); // 0.2 s + 2 s
    EXPECT_FALSE(battle->_playerHPBarMeterDamage->isVisible());
    EXPECT_NEAR(battle->_playerHPBarMeterDamage->getScaleX(), 0.7f, 1e-4);

    // No change: the recovery overlay at the rate, the prediction left alone.
    battle->_playerHPBarMeterRecoveryPred->setScaleX(0.8f);
    // A change of 0 takes the recovery path, not the damage path, which is why the prediction
    // keeps its 0.8.
    battle->updatePlayerHP(0);
    EXPECT_TRUE(battle->_playerHPBarMeterRecovery->isVisible());
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeterRecovery->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeterRecoveryPred->getScaleX(), 0.8f);
    frames(150);
    EXPECT_FALSE(battle->_playerHPBarMeterRecovery->isVisible());
}

TEST_F(QuestBattleDisplayTest, PredictedRecoveryAddsThePendingPointsWithinTheGauge) {
    battle->setPlayerHPMax(1000);
    battle->setPlayerHP(500);
    // With 500 of 1000 HP: a negative sum counts as nothing and leaves 0.5, 200 + 100 gives 800 /
    // 1000 = 0.8, and 400 + 300 would be 1.2 but stops at the full gauge.
    struct Case {
        int chain, turn;
        float scale;
    } cases[] = {{-10, 0, 0.5f}, {200, 100, 0.8f}, {400, 300, 1.0f}, {0, 0, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chain) + "+" + std::to_string(c.turn));
        battle->_recoveryPoint = c.chain;
        battle->_recoveryPointByTurn = c.turn;
        battle->updatePlayerHPBarMeterRecoveryPred();
        EXPECT_FLOAT_EQ(battle->_playerHPBarMeterRecoveryPred->getScaleX(), c.scale);
    }
    // A maximum of 0 must give a rate of 0 instead of dividing by it.
    battle->setPlayerHPMax(0);
    battle->updatePlayerHPBarMeterRecoveryPred();
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeterRecoveryPred->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(battle->getPlayerCurrentHPByRate(), 0.0f);
}

TEST_F(QuestBattleDisplayTest, RecoveryNumberAppearsAtZeroThenCountsUp) {
    battle->_playerHPMeterBase = engine::Scale9Sprite::create();
    battle->addChild(battle->_playerHPMeterBase.get());
    battle->setPlayerHPMax(1000);
    battle->setPlayerHP(500);
    // Zero points still create the number, without a plus sign and without an animation.
    battle->popRecoveryPointEffect(0);
    PartsBase* part = battle->_recoveryPointParts;
    ASSERT_NE(part, nullptr);
    ASSERT_NE(numberLabel(part), nullptr);
    EXPECT_EQ(numberLabel(part)->getString(), "0");
    EXPECT_EQ(numberLabel(part)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(part->getNumberOfRunningActions(), 0u);

    battle->popRecoveryPointEffect(25);
    EXPECT_EQ(battle->_recoveryPointParts, part); // the same number, counting again
    EXPECT_EQ(part->getNumberOfRunningActions(), 1u);
    // Half a second is enough for the count to reach its end, where the plus sign is shown.
    frames(30);
    EXPECT_EQ(numberLabel(part)->getString(), "+25");
    EXPECT_EQ(battle->_recoveryPoint, 25);
    // The new points enter the prediction at once: (500 + 25) / 1000.
    EXPECT_FLOAT_EQ(battle->_playerHPBarMeterRecoveryPred->getScaleX(), 0.525f);

    // Clears the pending points as well as the number, so a later prediction does not count them
    // again.
    battle->removeRecoveryPointEffects();
    EXPECT_EQ(battle->_recoveryPointParts, nullptr);
    EXPECT_EQ(battle->_recoveryPoint, 0);
}

TEST_F(QuestBattleDisplayTest, TotalDamageSlidesAcrossItsPlaceAndHidesWithoutDamage) {
    const engine::Vec2 at(160, 300);
    battle->showTotalDamageNumText(1234, at, -1);
    // The number is found by its tag, 16. It starts 50 to the right of its place and leaves 50 to
    // the left.
    engine::Node* number = battle->getChildByTag(16);
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->getPosition().equals(at + engine::Vec2(50, 0)));
    frames(15); // the 0.2 s growth
    EXPECT_LT(number->getPosition().distance(at), 0.01f);
    // The number removes itself from the battle when it is done, so a reference is needed to read
    // its last position.
    engine::RefPtr<engine::Node> keep(number);
    // 89 frames are about 1.48 s: 0.2 s of growth and 1 s of rest are over, and it is already left
    // of its place but not gone.
    frames(74); // the second before it leaves, and most of the way out
    EXPECT_LT(number->getPositionX(), at.x);
    frames(30);
    EXPECT_EQ(number->getParent(), nullptr);
    EXPECT_LT(number->getPosition().distance(at - engine::Vec2(50, 0)), 0.01f);

    // The first number has left by now, so finding nothing under the tag means that none was
    // created.
    ConfigQuest::getInstance()->isNoDamage = true;
    battle->showTotalDamageNumText(1234, at, 0);
    EXPECT_EQ(battle->getChildByTag(16), nullptr);
}

TEST_F(QuestBattleDisplayTest, TheTargetListDropsItsHeadOnlyForAKillWithOthersLeft) {
    QuestMonster* a = enemy(50);
    QuestMonster* b = enemy(80);
    battle->_targetMonsterList = {a, b};
    // The damage must exceed the HP: 50 against 50 keeps the head of the list, 51 drops it.
    EXPECT_FALSE(battle->applyDamageForTargetMonsterList(50)); // exactly its HP: not below it
    EXPECT_TRUE(battle->applyDamageForTargetMonsterList(51));
    ASSERT_EQ(battle->_targetMonsterList.size(), 1u);
    EXPECT_EQ(battle->_targetMonsterList.front(), b);
    // 1000 is far above b's 80 HP, but the list is not emptied by a kill.
    EXPECT_FALSE(battle->applyDamageForTargetMonsterList(1000)); // the last one stays

    battle->_monsterList = {a, b};
    // With a at 0 HP the middle point is taken from the living alone, which here is b's own
    // position.
    a->setHPValue(0);
    EXPECT_TRUE(battle->getMonsterMiddlePoint().equals(b->getMonsterPos()));
}

TEST_F(QuestBattleDisplayTest, TheSpecialActionIsTheFirstRunningSumAboveTheDraw) {
    // The running sums are 30, 50 and then 50 to the end. A draw of 29 is below 30 and gives index
    // 0, 30 is not and gives 1, and 50 or more finds no sum above it and gives -1.
    const int odds[7] = {30, 20, 0, 0, 0, 0, 0};
    struct Case {
        int r, index;
    } cases[] = {{0, 0}, {29, 0}, {30, 1}, {49, 1}, {50, -1}, {99, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::pickSpecialLogicSkillFor<QuestBattle>(odds, c.r), c.index) << c.r;
    // Entries with odds of 0 cannot be picked even by a draw of 0, as their sum of 0 is not above
    // it; the seventh takes it.
    const int full[7] = {0, 0, 0, 0, 0, 0, 100};
    EXPECT_EQ(testsupport::TestAccess::pickSpecialLogicSkillFor<QuestBattle>(full, 0), 6);
}

namespace {

// A touch marks the living monster whose body it hits; a second touch takes the mark off. A
// stage without marks takes only the first living monster and explains itself for the others.
TEST_F(QuestBattleDisplayTest, ATouchMarksTheMonsterItHitsWhereTheStageAllowsMarks) {
    // One 40 by 60 picture, cached under the names of the default monster and the target mark, so
    // both can be shown without their files.
    std::vector<unsigned char> rgba(40 * 60 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 40, 60));
    for (const char* picture : {"images/monsters/ch_default.png", "pelmora/images/quest/q015_targetmark.png"})
        engine::TextureCache::getInstance()->addImage(&image, picture);
    monsterConfig->_monsterImageId = "no_such_monster";
    auto shownAt = [&](float x, int hp) {
        QuestMonster* m = enemy(hp);
        m->setupView(1.0f, false, 0, "", false);
        m->setHPValue(hp); // the view starts the monster at full HP
        m->setPosition(engine::Vec2(x, 300));
        return m;
    };
    // The dead monster stands first in the list, so the first living one is not simply the head.
    // The three are at least 60 apart and their pictures 40 wide, so one touch point cannot hit
    // two bodies.
    QuestMonster* dead = shownAt(40, 0);
    QuestMonster* a = shownAt(100, 50);
    QuestMonster* b = shownAt(220, 50);
    battle->_monsterList = {dead, a, b};
    // The body's box is relative to its monster, so the monster's position is added to get the
    // centre as a touch point.
    auto touch = [&](QuestMonster* m) {
        ASSERT_NE(m->getBody(), nullptr);
        const engine::Rect box = m->getBody()->getBoundingBox();
        battle->_touchBeganPoint = m->getPosition() + engine::Vec2(box.getMidX(), box.getMidY());
    };
    // Puts a single stage into the config, 0 allowing marks and 1 not, and clears both marks so
    // that the next checks start unmarked.
    auto stage = [&](int targeting) {
        config->configStage.clear();
        auto* info = new ConfigQuestBattle::StageInfo({}, targeting);
        config->configStage.emplace_back(info);
        // The stage list holds its own reference, so the one from new is given up here.
        info->release();
        for (QuestMonster* m : {a, b})
            m->hideTargetMark();
    };

    stage(0);
    touch(b);
    EXPECT_TRUE(battle->checkMonsterOnTouchBegan());
    EXPECT_TRUE(b->isDispTargetMark());
    touch(a);
    EXPECT_TRUE(battle->checkMonsterOnTouchBegan());
    EXPECT_TRUE(a->isDispTargetMark());
    EXPECT_FALSE(b->isDispTargetMark()) << "one mark at a time";
    EXPECT_TRUE(battle->checkMonsterOnTouchBegan());
    EXPECT_FALSE(a->isDispTargetMark()) << "a second touch takes it off";
    // The point lies on the dead monster's body, so it is its HP of 0 that refuses the touch.
    touch(dead);
    EXPECT_FALSE(battle->checkMonsterOnTouchBegan());
    battle->_touchBeganPoint = engine::Vec2(5000, 5000);
    EXPECT_FALSE(battle->checkMonsterOnTouchBegan());

    stage(1);
    // b is living but second in line, so on this stage the touch is refused, no mark appears and a
    // popup is put on the scene.
    touch(b);
    EXPECT_FALSE(battle->checkMonsterOnTouchBegan());
    EXPECT_FALSE(b->isDispTargetMark());
    EXPECT_NE(scene->getChildByName("pelmora-popup-TargetMarkDisable"), nullptr);
    touch(a);
    EXPECT_TRUE(battle->checkMonsterOnTouchBegan());
    EXPECT_TRUE(a->isDispTargetMark()) << "the first living monster takes its mark";
}

} // namespace
