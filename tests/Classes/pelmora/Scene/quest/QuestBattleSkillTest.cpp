// A prince's skill in a running battle: each effect type's change to the units, the
// battle state and the board, the run of a skill's effects through the queue with the
// imitate rule, and a skill used by a tap on its skill piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFinish.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CutInLayer.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/SkillCorrections.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {
SkillEffectData effect(int type, int param = 0, int targetType = 1, int targetParam = 0,
                       std::vector<std::int64_t> apply = {0}, int effectId = 0) {
    SkillEffectData e;
    e.skillType = type;
    e.skillEffectParam = param;
    e.skillTargetType = targetType;
    e.skillTargetParam = targetParam;
    e.effectApplyParams = std::move(apply);
    e.skillEffectTargets = {0};
    e.skillEffectApplyParams = {0};
    e.skillEffectId = effectId;
    return e;
}

SkillData skillOf(std::vector<SkillEffectData> effects, const std::string& name = "skill") {
    SkillData s;
    s.name = name;
    s.skillDivision = 1;
    s.effects = std::move(effects);
    return s;
}

int colourCount(const std::vector<PeaceView*>& pieces, int colour, int kind = PIECE_KIND_NORMAL) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [&](const PeaceView* p) {
        return p && !p->erasing && p->colorType == colour && p->kind == kind;
    }));
}

int cutInCount(engine::Node* node) {
    int n = dynamic_cast<CutInLayer*>(node) ? 1 : 0;
    for (engine::Node* child : node->getChildren())
        n += cutInCount(child);
    return n;
}

int kindCount(const std::vector<PeaceView*>& pieces, int kind) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(),
                                          [&](const PeaceView* p) { return p && p->kind == kind; }));
}
} // namespace

class QuestBattleSkillTest : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-skill");
        auto* files = engine::FileUtils::getInstance();
        oldWritable = files->getWritablePath();
        oldPaths = files->getSearchPaths();
        files->setWritablePath(tmp->path() + "/");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string resources = std::string(src ? src : ".") + "/resources/";
        // The skill piece needs the prince's small picture; any picture will do.
        const std::string pictures = tmp->path() + "/res/";
        std::filesystem::create_directories(pictures + "images/prince");
        std::filesystem::copy_file(resources + "pelmora/images/quest/peace_0.png",
                                   pictures + "images/prince/pri_10001_s.png",
                                   std::filesystem::copy_options::overwrite_existing);
        files->setSearchPaths({resources, pictures});
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        PelmoraSaveDataManager::destroyInstance();
        ConfigQuest::destroyInstance();
        QuestBattle::s_random.seed(7);
        std::srand(7);
        enter();
    }
    void TearDown() override {
        if (battle) battle->removeFromParent();
        battle = nullptr;
        frames(1);
        ConfigMypage::getInstance()->getRestrictFunctionList().clear();
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        MQuestDao::destroyInstance();
        MCardDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(oldWritable);
        files->setSearchPaths(oldPaths);
        PlatformUtils::resetForTests();
        engine::NodeLoaderLibrary::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        tmp.reset();
        EngineFixture::TearDown();
    }

    // A red prince with a red friend against one strong enemy; a striped board of the
    // five colours, column x of colour x % 5.
    void enter() {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->deckNo = 1;
        MQuest q;
        q.questId = 1001;
        q.questGroupId = 101;
        q.isAutoBattleFlg = autoOffered ? 1 : 0;
        MQuestDao::updateEntity(q);
        if (autoOffered)
            ConfigMypage::getInstance()->getRestrictFunctionList() = {
                engine::Value(engine::ValueMap{{"functionType", engine::Value(FUNCTION_TYPE_AUTO_BATTLE)},
                                               {"playStatus", engine::Value(2)}})};
        MCard card;
        card.cardId = 10001;
        card.name = "prince";
        card.attr = 1;
        MCardDao::updateEntity(card);
        TUserCard owned;
        owned.userCardId = 5000001;
        owned.cardId = 10001;
        owned.hp = 1000;
        owned.attackPoint = 50;
        owned.recoveryPoint = 10;
        TUserCardDao::updateEntity(owned);
        TUserDeck deck;
        deck.accountId = 42;
        deck.deckNo = 1;
        deck.deckCardList.push_back({});
        deck.deckCardList.back().slotNo = 1;
        deck.deckCardList.back().userCardId = 5000001;
        deck.deckCardList.back().leaderFlg = 1;
        TUserDeckDao::updateEntity(deck);
        quest->configSupporter.supportCardDto.userCardId = 7000001;
        quest->configSupporter.supportCardDto.cardId = 10001;
        quest->supportUserCard = std::make_unique<TUserCard>(quest->configSupporter.supportCardDto);
        quest->monsterList.clear();
        ValueVector stageMonsters;
        for (size_t n = 0; n < enemyImages.size(); ++n) {
            MMonster monster;
            monster.monsterId = 9001 + static_cast<int>(n);
            monster.monsterName = "m";
            monster.monsterImageId = enemyImages[n];
            monster.monsterHp = 1000000;
            monster.monsterStrength = enemyStrength;
            monster.monsterActionTurn = 3;
            quest->monsterList.push_back(monster);
            stageMonsters.push_back(Value(ValueMap{{"seq", Value(static_cast<int>(n) + 1)},
                                                   {"monsterId", Value(std::to_string(monster.monsterId))},
                                                   {"dropList", Value(ValueVector{})}}));
        }
        quest->stageList = {Value(ValueMap{{"playIndex", Value(0)},
                                           {"targetingType", Value(targetingType)},
                                           {"monsterList", Value(stageMonsters)}})};
        config = std::make_shared<ConfigQuestBattle>();
        config->setup();
        config->configPanelProbs.clear();
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        battle = dynamic_cast<QuestBattle*>(
            reader->readNodeGraphFromFile(QuestBattle::kLayout, nullptr, engine::Size()));
        reader->release();
        ASSERT_TRUE(battle);
        battle->setConfig(config);
        scene->addChild(battle.get());
        frames(2);
        std::string text;
        for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk())
            text += std::to_string(c.x % 5) + "0";
        std::vector<int> ids;
        for (int id = 1; id <= 39; ++id)
            ids.push_back(id);
        battle->loadPuzzlePeaceFromData(text, ids, {});
        ASSERT_EQ(battle->getPlayerList().size(), 2u);
        ASSERT_EQ(battle->getPeaceViewList().size(), 39u);
    }

    // Automatic play offered for the fixture's quest and switched on.
    void enableAutoPlay() {
        MQuest q = MQuestDao::selectById(1001);
        q.isAutoBattleFlg = 1;
        MQuestDao::updateEntity(q);
        ConfigMypage::getInstance()->getRestrictFunctionList() = {engine::Value(engine::ValueMap{
            {"functionType", engine::Value(FUNCTION_TYPE_AUTO_BATTLE)}, {"playStatus", engine::Value(2)}})};
        PelmoraOptionManager::getInstance()->setAutoStatus(AutoBattleController::AUTO_MODE_NORMAL, true);
    }

    // Fever on, its cut-in over.
    void startFever() {
        battle->executeCommand(QuestBattle::COMMAND_FEVER_START, nullptr);
        for (int i = 0; i < 600 && battle->isWaitAuto(); ++i)
            frames(1);
        ASSERT_TRUE(battle->isGroupSelect());
        ASSERT_FALSE(battle->isWaitAuto());
    }

    // Colours every piece so that no two neighbours share one: no group of two or more.
    void scatterColours() {
        for (PeaceView* p : battle->getPeaceViewList())
            p->colorType = (2 * p->column + p->row) % 5;
    }

    // The pieces of the automatic player's target group.
    static std::set<const PeaceView*> targetGroup(AutoBattleController& controller,
                                                  const std::vector<PeaceView*>& board) {
        std::set<const PeaceView*> group;
        for (const int cell : testsupport::TestAccess::boardTargetGroupOf(controller, board))
            for (const PeaceView* p : board)
                if (controller.getPieceIndex(p) == cell) group.insert(p);
        return group;
    }

    QuestPlayer* leader() { return battle->getPlayerList()[0]; }
    QuestPlayer* other() { return battle->getPlayerList()[1]; }
    QuestMonster* enemy() { return battle->getMonsterList()[0]; }

    // Runs one effect of the leader's and counts its completions over the given frames.
    int run(const SkillEffectData& e, int frameCount = 200, SkillSlotKind slot = SKILL_SLOT_ACTIVE,
            bool skip = false) {
        auto calls = std::make_shared<int>(0);
        battle->execSkillEffect(slot, leader(), e, skip, [calls] { ++*calls; });
        frames(frameCount);
        return *calls;
    }

    // The stage's enemies by picture (its third part names the attribute), its targeting and
    // the enemies' strength.
    std::vector<std::string> enemyImages = {""};
    bool autoOffered = false; // the battle's own automatic play offered from the start
    int targetingType = 0;
    int enemyStrength = 1;
    std::unique_ptr<testsupport::TempDir> tmp;
    std::string oldWritable;
    std::vector<std::string> oldPaths;
    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<QuestBattle> battle;
};

// Entering the battle passes each cut-in of the party once through the scene so that its
// first showing does not stall; none of them is left over the board.
TEST_F(QuestBattleSkillTest, TheWarmedUpCutInsLeaveNothingOnTheScene) {
    EXPECT_EQ(cutInCount(scene), 0);
}

// Each effect type's change to units and battle state; every effect completes exactly once.
TEST_F(QuestBattleSkillTest, UnitAndStateEffectsChangeWhatTheirTypeNames) {
    struct Case {
        const char* name;
        SkillEffectData data;
        std::function<void(QuestBattleSkillTest&)> before;
        std::function<void(QuestBattleSkillTest&)> check;
    };
    const Case cases[] = {
        {"attack up on the caster", effect(1, 50, 1, 0, {3}), nullptr,
         [](QuestBattleSkillTest& t) {
             const auto r = t.leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 1);
             EXPECT_EQ(r.targetKind, 0);
             EXPECT_EQ(r.val, 50);
             EXPECT_EQ(r.countTurn, 3);
             EXPECT_EQ(t.other()->getSkillCorrect(SKILL_SLOT_ACTIVE, 1).skillType, 0);
         }},
        {"recovery up on the whole party", effect(2, 30, 2, 0, {2}), nullptr,
         [](QuestBattleSkillTest& t) {
             for (QuestPlayer* p : t.battle->getPlayerList())
                 EXPECT_EQ(p->getSkillCorrect(SKILL_SLOT_ACTIVE, 2).targetKind, 2);
         }},
        {"attack up on the enemy side", effect(1, 40, 3, 0, {2}), nullptr,
         [](QuestBattleSkillTest& t) {
             EXPECT_EQ(t.leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 1).skillType, 0);
             EXPECT_TRUE(testsupport::correctionOf(t.enemy(), SKILL_SLOT_ACTIVE, 1));
         }},
        {"ignore-defence keeps the value as its effect id", effect(64, 77, 1, 0, {2}, 5), nullptr,
         [](QuestBattleSkillTest& t) {
             const auto r = t.leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 64);
             EXPECT_EQ(r.targetKind, 24);
             EXPECT_EQ(r.skillEffectId, 77);
         }},
        {"many attributes needed, party has one", effect(56, 20, 2, 2, {2}), nullptr,
         [](QuestBattleSkillTest& t) {
             EXPECT_EQ(t.leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 56).skillType, 0);
         }},
        {"maximum hp up keeps the party's share of hp", effect(3, 50, 2, 0, {2}),
         [](QuestBattleSkillTest& t) { t.battle->setPlayerHP(t.battle->getPlayerHPMax() / 2); },
         [](QuestBattleSkillTest& t) {
             float total = 0;
             for (QuestPlayer* p : t.battle->getPlayerList())
                 total += static_cast<float>(p->getHPMaxValue());
             EXPECT_GT(t.leader()->getHPMaxValue(), 1000);
             EXPECT_FLOAT_EQ(t.battle->getPlayerHPMax(), total);
             EXPECT_FLOAT_EQ(t.battle->getPlayerHP(), t.battle->getPlayerHPMax() / 2);
         }},
        {"hp hold rate", effect(6, 40), nullptr,
         [](QuestBattleSkillTest& t) { EXPECT_EQ(t.config->getHPHoldRate(), 40); }},
        {"fixed recovery heals once, never above the maximum", effect(15, 300, 2),
         [](QuestBattleSkillTest& t) { t.battle->setPlayerHP(t.battle->getPlayerHPMax() - 500); },
         [](QuestBattleSkillTest& t) {
             EXPECT_FLOAT_EQ(t.battle->getPlayerHP(), t.battle->getPlayerHPMax() - 200);
         }},
        // 2900 of 10000 HP is 28 % in double precision (29 % in single): a correction for 28 %
        // or less counts.
        {"a prince's recovery at 29 % of the party's HP reads 28 %", effect(16, 0, 1),
         [](QuestBattleSkillTest& t) {
             QuestSkill::SkillCorrectInfo low;
             low.skillType = 2;
             low.targetKind = 2;
             low.val = 100;
             low.rangeType = 2;
             low.rangeVal = 28;
             low.countTurn = 3;
             t.leader()->applySkillCorrect(SKILL_SLOT_ACTIVE, low);
             ASSERT_GT(t.leader()->getRecoveryPoint(28), t.leader()->getRecoveryPoint(29));
             t.battle->setPlayerHPMax(10000);
             t.battle->setPlayerHP(2900);
         },
         [](QuestBattleSkillTest& t) {
             ASSERT_LT(t.leader()->getRecoveryPoint(28), 7100);
             EXPECT_FLOAT_EQ(t.battle->getPlayerHP(),
                             2900.0f + static_cast<float>(t.leader()->getRecoveryPoint(28)));
         }},
        {"gauge of the others only, the caster's kept", effect(31, -1),
         [](QuestBattleSkillTest& t) {
             for (QuestPlayer* p : t.battle->getPlayerList())
                 p->setSkillValue(p->getSkillMaxValue());
         },
         [](QuestBattleSkillTest& t) {
             EXPECT_FLOAT_EQ(t.leader()->getSkillValue(), t.leader()->getSkillMaxValue());
             EXPECT_FLOAT_EQ(t.other()->getSkillValue(), t.other()->getSkillMaxValue() - 1);
         }},
        {"recovery by stage stores the rate", effect(55, -20, 1, 0, {2}), nullptr,
         [](QuestBattleSkillTest& t) {
             EXPECT_TRUE(t.config->isRecoveryByStage());
             // A negative rate is stored as its complement, for the stages applied plus this one.
             const auto& r = t.config->skillCorrect[SKILL_SLOT_ACTIVE][55];
             EXPECT_EQ(r.val, 80);
             EXPECT_EQ(r.countStage, 3);
         }},
        {"recovery by stage without stages lasts the battle", effect(55, 30, 1, 0, {0}), nullptr,
         [](QuestBattleSkillTest& t) {
             const auto& r = t.config->skillCorrect[SKILL_SLOT_ACTIVE][55];
             EXPECT_EQ(r.val, 30);
             EXPECT_EQ(r.countStage, QuestSkill::kUnlimited);
         }},
        // Counts at and past the int range in the master: the longest count, never 0 (no limit)
        // or a negative one.
        {"recovery by stage for the int limit of stages", effect(55, 30, 1, 0, {2147483647}), nullptr,
         [](QuestBattleSkillTest& t) {
             EXPECT_EQ(t.config->skillCorrect[SKILL_SLOT_ACTIVE][55].countStage, 2147483647);
         }},
        {"recovery by stage for stages past the int range", effect(55, 30, 1, 0, {4294967296LL}), nullptr,
         [](QuestBattleSkillTest& t) {
             EXPECT_EQ(t.config->skillCorrect[SKILL_SLOT_ACTIVE][55].countStage, 2147483647);
         }},
        {"damage to the own party", effect(74, 10), nullptr,
         [](QuestBattleSkillTest& t) { EXPECT_LT(t.battle->getPlayerHP(), t.battle->getPlayerHPMax()); }},
        {"skill attack hits the marked enemy", effect(13, 100, 3), nullptr,
         [](QuestBattleSkillTest& t) { EXPECT_LT(questparty::hpOf(t.enemy()), 1000000); }},
        {"gauge maximum up keeps every gauge's value", effect(51, 20, 2),
         [](QuestBattleSkillTest& t) {
             for (QuestPlayer* p : t.battle->getPlayerList())
                 p->setSkillValue(p->getSkillMaxValue()); // 1: the princes have no own condition
         },
         [](QuestBattleSkillTest& t) {
             for (QuestPlayer* p : t.battle->getPlayerList()) {
                 EXPECT_FLOAT_EQ(p->getSkillMaxValue(), 20);
                 EXPECT_FLOAT_EQ(p->getSkillValue(), 1);
             }
         }},
        {"dispel takes the skills' records, not the leader skill's", effect(61, 0, 2),
         [](QuestBattleSkillTest& t) {
             QuestSkill::SkillCorrectInfo up;
             up.skillType = 1;
             up.targetKind = 0;
             up.val = 50;
             up.countTurn = 3;
             t.leader()->applySkillCorrect(SKILL_SLOT_LEADER, up);
             t.leader()->applySkillCorrect(SKILL_SLOT_ACTIVE, up);
         },
         [](QuestBattleSkillTest& t) {
             EXPECT_FALSE(testsupport::inForce(t.leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 1)));
             EXPECT_TRUE(testsupport::inForce(t.leader()->getSkillCorrect(SKILL_SLOT_LEADER, 1)));
         }},
        {"an unknown type changes nothing", effect(102, 10), nullptr,
         [](QuestBattleSkillTest& t) {
             EXPECT_FLOAT_EQ(t.battle->getPlayerHP(), t.battle->getPlayerHPMax());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.before) c.before(*this);
        EXPECT_EQ(run(c.data), 1);
        c.check(*this);
    }
}

TEST_F(QuestBattleSkillTest, CompletionTimingFollowsTheType) {
    // Idle types wait half a second; skipped corrections complete before returning; a
    // turn-time effect from the skill button in the player's turn moves the timer back.
    int calls = 0;
    battle->execSkillEffect(SKILL_SLOT_ACTIVE, leader(), effect(29), false, [&calls] { ++calls; });
    frames(10);
    EXPECT_EQ(calls, 0);
    frames(30);
    EXPECT_EQ(calls, 1);

    calls = 0;
    battle->execSkillEffect(SKILL_SLOT_LEADER, leader(), effect(1, 10, 2, 0, {9999}), true,
                            [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(leader()->getSkillCorrect(SKILL_SLOT_LEADER, 1).val, 10);

    // A leader skill's turn time raises the maximum interval for the battle.
    const int before = battle->getIntervalMax();
    EXPECT_EQ(run(effect(27, 5), 10, SKILL_SLOT_LEADER), 1);
    EXPECT_EQ(battle->getIntervalMax(), before + 5);
}

// A skill's turn time in the player's turn gives the running turn its seconds back (never
// past the whole turn); outside the turn it lengthens the next turn up to the maximum.
TEST_F(QuestBattleSkillTest, ASkillsTurnTimeTurnsTheRunningTimerBackOrLengthensTheNextTurn) {
    TurnTimer* timer = battle->getTurnTimer();
    ASSERT_NE(timer, nullptr);
    const int max = battle->getIntervalMax();
    timer->setTurnTime(max - 3);
    engine::clock::useSteppedTime(1000000);
    timer->startTurn();
    timer->resetPrevFrameRealTime();
    engine::clock::advance(4.0);
    timer->update();
    const int left = timer->getRemainingFrames();
    ASSERT_EQ(left, (max - 7) * 30);
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    run(effect(27, 2), 0); // read before a frame lets the turn run on
    EXPECT_EQ(timer->getRemainingFrames(), left + 60);
    run(effect(27, 5), 0);
    EXPECT_EQ(timer->getRemainingFrames(), (max - 3) * 30); // the whole turn at most
    engine::clock::useWallTime();

    battle->setQuestMode(QUEST_MODE_READY);
    timer->setTurnTime(max - 3);
    EXPECT_EQ(run(effect(27, 2), 60), 1);
    EXPECT_DOUBLE_EQ(timer->getTurnTime(), max - 1);
    EXPECT_EQ(run(effect(27, 2), 60), 1);
    EXPECT_DOUBLE_EQ(timer->getTurnTime(), max);
}

// Board effects on the striped board: which pieces change and how many.
TEST_F(QuestBattleSkillTest, BoardEffectsChangeTheirPieces) {
    struct Case {
        const char* name;
        SkillEffectData data;
        std::function<void(QuestBattleSkillTest&)> check;
    };
    const Case cases[] = {
        {"red to blue (attribute 1 to 2)",
         [] {
             auto e = effect(19, 2, 0, 1, {0});
             return e;
         }(),
         [](QuestBattleSkillTest& t) {
             EXPECT_EQ(colourCount(t.battle->getPeaceViewList(), 0), 0);
             EXPECT_GT(colourCount(t.battle->getPeaceViewList(), 1), 0);
         }},
        {"three to five recovery pieces", effect(21, 3, 1, 0, {5}),
         [](QuestBattleSkillTest& t) {
             const int n = kindCount(t.battle->getPeaceViewList(), PIECE_KIND_RECOVERY);
             EXPECT_GE(n, 3);
             EXPECT_LE(n, 5);
         }},
        {"two bombs", effect(20, 2, 1, 0, {2}),
         [](QuestBattleSkillTest& t) {
             EXPECT_EQ(kindCount(t.battle->getPeaceViewList(), PIECE_KIND_BOMB), 2);
         }},
        {"active skill with a deferred timing does nothing",
         [] {
             auto e = effect(19, 2, 0, 1, {0});
             e.skillEffectTargets = {1};
             return e;
         }(),
         [](QuestBattleSkillTest& t) { EXPECT_GT(colourCount(t.battle->getPeaceViewList(), 0), 0); }},
        {"column recolour of the left edge to green", effect(84, 1, 1, 3, {0}),
         [](QuestBattleSkillTest& t) {
             for (const PeaceView* p : t.battle->getPeaceViewList())
                 if (p->column == 0) {
                     EXPECT_EQ(p->colorType, 2);
                 }
         }},
        {"erase the left column, booked for the party", effect(22, 1, 1, 0, {0}),
         [](QuestBattleSkillTest& t) {
             EXPECT_GT(t.battle->getErasePeaceCount()[0], 0);
             EXPECT_EQ(t.battle->getChainCounter(), 1);
             EXPECT_EQ(t.battle->getPeaceViewList().size(), 39u); // refilled
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EXPECT_EQ(run(c.data, 240), 1);
        c.check(*this);
    }
}

// A counted bomb or fast erase brings the recovery of the hearted pieces it erases, as a
// traced chain does; an enemy's (uncounted) erase brings none.
TEST_F(QuestBattleSkillTest, CountedSkillErasesBringTheRecoveryOfTheirHeartPieces) {
    struct Case {
        const char* name;
        bool bomb; // else the fast erase
        bool counted;
        bool recovers;
    };
    const Case cases[] = {
        {"bombs, counted", true, true, true},
        {"bombs, an enemy's", true, false, false},
        {"fast erase, counted", false, true, true},
        {"fast erase, an enemy's", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        battle->onAssignCCBMemberVariable(battle.get(), "_playerHPMeterBase", engine::Scale9Sprite::create());
        PeaceView* bomb = battle->getPeaceFromCell(3, 5);
        ASSERT_NE(bomb, nullptr);
        battle->changePeace(bomb, battle->getPeaceLibWithKind(PIECE_KIND_BOMB), false);
        const std::vector<PeaceView*> range = battle->getBombRangePeaceList(bomb);
        ASSERT_FALSE(range.empty());
        PeaceView* hearted = range.front();
        config->configPeaceSkillStatus.applySkillStatus(hearted->getID(), ConfigPeaceSkillStatus::Heart, 5000,
                                                        SKILL_SLOT_ACTIVE, true, 0, 0);
        int done = 0;
        if (c.bomb)
            battle->applySkillEraseBombPeace(0, nullptr, c.counted, [&done] { ++done; });
        else
            battle->applySkillEraseFastPeace(
                0, {engine::Vec2(static_cast<float>(hearted->column), static_cast<float>(hearted->row))},
                nullptr, c.counted, leader(), [&done] { ++done; });
        frames(200);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(battle->recoveryPointValue(false) > 0, c.recovers);
    }
}

// In a puzzle mission a skill's erase sorts the erase records highest turn first.
TEST_F(QuestBattleSkillTest, MissionSkillErasesSortTheRecordsHighestTurnFirst) {
    config->isPuzzleMission = true;
    int done = 0;
    for (const int row : {5, 7}) {
        ASSERT_NE(battle->getPeaceFromCell(3, row), nullptr);
        battle->applySkillEraseFastPeace(0, {engine::Vec2(3, static_cast<float>(row))}, nullptr, true,
                                         leader(), [&done] { ++done; });
    }
    const auto& records = battle->getPanelEraseDataList();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].eraseTurn, 2);
    EXPECT_EQ(records[1].eraseTurn, 1);
    frames(200);
    EXPECT_EQ(done, 2);
}

TEST_F(QuestBattleSkillTest, ChangeGuardBlocksARecolourAndLosesOneCount) {
    config->setChangeGuard(83, 595, 0, 2);
    ASSERT_TRUE(config->hasChangeGuard(83, -1));
    EXPECT_EQ(run(effect(19, 2, 0, 1, {0}), 120), 1);
    EXPECT_GT(colourCount(battle->getPeaceViewList(), 0), 0); // unchanged
    EXPECT_EQ(config->getChangeGuardCount(83), 1);
    // Recovery pieces are not guarded against.
    EXPECT_EQ(run(effect(21, 2, 1, 0, {2}), 120), 1);
    EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_RECOVERY), 2);
    EXPECT_EQ(config->getChangeGuardCount(83), 1);
}

// Each board skill answers to its own guard: an area recolour to the recolour guard, not the
// panel-rate one; the panel-rate skill to the panel-rate guard. A guard that blocks loses a count.
TEST_F(QuestBattleSkillTest, BoardSkillsAreBlockedOnlyByTheirOwnGuard) {
    struct Case {
        const char* name;
        int type, guard;
        bool blocked;
    };
    const Case cases[] = {
        {"area recolour, recolour guard", 90, 83, true},
        {"area recolour, panel-rate guard", 90, 82, false},
        {"panel rate, panel-rate guard", 28, 82, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        config->setChangeGuard(c.guard, 595, 0, 2);
        EXPECT_EQ(run(effect(c.type, 2, 0, 1, {1}), 200), 1);
        EXPECT_EQ(config->getChangeGuardCount(c.guard), c.blocked ? 1 : 2);
    }
}

// The entraining erase and the erase of a line by flick exclude each other: the one used last
// holds alone.
TEST_F(QuestBattleSkillTest, TheEntrainingEraseAndTheFlickLineEraseReplaceEachOther) {
    for (const int first : {79, 94}) {
        const int second = first == 79 ? 94 : 79;
        SCOPED_TRACE(::testing::Message() << first << " then " << second);
        TearDown();
        SetUp();
        EXPECT_EQ(run(effect(first, 0, 1, 0, {3}), 120), 1);
        EXPECT_EQ(config->isEraseEntrainment(), first == 79);
        EXPECT_EQ(config->isEraseLineByFlick(), first == 94);
        EXPECT_EQ(run(effect(second, 0, 1, 0, {3}), 120), 1);
        EXPECT_EQ(config->isEraseEntrainment(), second == 79);
        EXPECT_EQ(config->isEraseLineByFlick(), second == 94);
    }
}

TEST_F(QuestBattleSkillTest, SkillRunsItsEffectsInOrderAndImitatesTheLastUser) {
    // An empty skill ends at once.
    int done = 0;
    battle->execPlayerSkill(SKILL_SLOT_ACTIVE, leader(), false, skillOf({}), [&done] { ++done; });
    EXPECT_EQ(done, 1);

    // The other prince's skill is recorded as the last one used.
    leader()->getConfig()->skills.push_back(skillOf({effect(1, 25, 1, 0, {2})}));
    other()->getConfig()->skills.push_back(skillOf({effect(2, 15, 1, 0, {2})}));
    done = 0;
    battle->execPlayerSkill(SKILL_SLOT_ACTIVE, other(), false,
                            testsupport::TestAccess::activeSkillFor<QuestBattle>(other()),
                            [&done] { ++done; });
    frames(120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(battle->getPlayerIndexForImitatePrev(), other()->getPlayerIndex());

    // Two imitating skills in a row both replay the other prince's skill, on the caster.
    for (int i = 0; i < 2; ++i) {
        done = 0;
        battle->execPlayerSkill(SKILL_SLOT_ACTIVE, leader(), false, skillOf({effect(78)}),
                                [&done] { ++done; });
        frames(120);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 2).val, 15);
        EXPECT_EQ(battle->getPlayerIndexForImitatePrev(), other()->getPlayerIndex());
    }
    EXPECT_EQ(leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 1).skillType, 0);
}

TEST_F(QuestBattleSkillTest, TapOnTheSkillPieceRunsTheSkill) {
    leader()->getConfig()->skills.push_back(skillOf({effect(1, 25, 1, 0, {2}), effect(6, 30)}, "strike"));
    battle->setShowSkillCutIn(false);
    battle->setupReadyMode();
    QuestSkillPeace* piece = leader()->getSkillMeterNode();
    ASSERT_NE(piece, nullptr);
    leader()->setSkillValue(leader()->getSkillMaxValue());
    leader()->applyDispSkillRatio(true);
    frames(30); // the gauge's fill shows the tap mark
    ASSERT_TRUE(testsupport::TestAccess::skillFullOf(*piece));
    const std::int64_t usesBefore = config->getUseSkillCntSum();

    const engine::Vec2 at = piece->getParent()->convertToWorldSpace(piece->getPosition());
    engine::input::touchBegan(0, at.x, at.y);
    // The gauge resets and the use counts before the first effect starts.
    EXPECT_FLOAT_EQ(leader()->getSkillValue(), 0);
    EXPECT_EQ(config->getUseSkillCntSum(), usesBefore + 1);
    EXPECT_GT(battle->getPauseCount(), 0);
    EXPECT_EQ(leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 1).skillType, 0);
    frames(120);
    EXPECT_EQ(leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 1).val, 25);
    EXPECT_EQ(config->getHPHoldRate(), 30);
    EXPECT_EQ(battle->getPauseCount(), 0);
    EXPECT_TRUE(piece->getTapEnable());
    engine::input::touchEnded(0, at.x, at.y);
}

TEST_F(QuestBattleSkillTest, PersonalCutInStillEndsTheSkillWithoutItsPart) {
    // The cut-in layout of this card is absent; the skill must run and end all the same.
    battle->setShowSkillCutIn(true);
    battle->onExecPlayerSkill(leader(), skillOf({effect(6, 20)}));
    frames(240);
    EXPECT_EQ(config->getHPHoldRate(), 20);
    EXPECT_EQ(battle->getPauseCount(), 0);
}

TEST_F(QuestBattleSkillTest, TenthUseInAnUltimateBattleLocksOnlyThatPrince) {
    battle->setShowSkillCutIn(false);
    testsupport::TestAccess::setScoremodeUltimate(*battle, true);
    for (int i = 0; i < 10; ++i) {
        battle->onExecPlayerSkill(leader(), skillOf({effect(5)}));
        frames(5);
    }
    EXPECT_EQ(battle->getCardSkillCountMap().at(leader()->getPlayerIndex()), 10);
    ASSERT_NE(leader()->getSkillMeterNode(), nullptr);
    EXPECT_TRUE(leader()->getSkillMeterNode()->isLocked());
    EXPECT_FALSE(other()->getSkillMeterNode()->isLocked());
}

// A resumed ultimate battle keeps each prince's skill uses where the file put them: the
// prince at the limit stays locked, the one below it does not.
TEST_F(QuestBattleSkillTest, AResumedUltimateBattleKeepsEachPrincesSkillUses) {
    battle->setShowSkillCutIn(false);
    testsupport::TestAccess::setScoremodeUltimate(*battle, true);
    for (int i = 0; i < 9; ++i) { // only the second prince uses its skill
        battle->onExecPlayerSkill(other(), skillOf({effect(5)}));
        frames(5);
    }
    engine::ValueMap saved = battle->serializeForData(RESTORE_PHASE_READY);
    const engine::ValueVector& written = saved.at("CardSkillCount").asValueVector();
    ASSERT_EQ(written.size(), 2u); // one per member in slot order, 0 for none
    EXPECT_EQ(written[0].asInt(), 0);
    EXPECT_EQ(written[1].asInt(), 9);
    struct Case {
        int leaderUses;
        bool locked;
    };
    for (const Case c : {Case{10, true}, Case{9, false}}) {
        SCOPED_TRACE(c.leaderUses);
        engine::ValueMap data = saved;
        data["CardSkillCount"] =
            engine::Value(engine::ValueVector{engine::Value(c.leaderUses), engine::Value(9)});
        ASSERT_TRUE(battle->restoreQuestData(data));
        EXPECT_EQ(battle->getCardSkillCountMap().at(leader()->getPlayerIndex()), c.leaderUses);
        EXPECT_EQ(battle->getCardSkillCountMap().at(other()->getPlayerIndex()), 9);
        ASSERT_NE(leader()->getSkillMeterNode(), nullptr);
        EXPECT_EQ(leader()->getSkillMeterNode()->isLocked(), c.locked);
        EXPECT_FALSE(other()->getSkillMeterNode()->isLocked());
    }
}

// The stages cleared, from a resume file, stay within the quest's stages.
TEST_F(QuestBattleSkillTest, AResumedStageCountOutOfRangeIsHeldInRange) {
    const engine::ValueMap saved = battle->serializeForData(RESTORE_PHASE_READY);
    const int stages = battle->getStageNum();
    const struct {
        int saved, kept;
    } cases[] = {{0, 0}, {stages, stages}, {-4, 0}, {INT_MAX, stages}, {stages + 1, stages}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        engine::ValueMap data = saved;
        data["stageCounter"] = engine::Value(c.saved);
        ASSERT_TRUE(battle->restoreQuestData(data));
        EXPECT_EQ(battle->getStageCounter(), c.kept);
    }
}

// A continue brings the party back with its full HP and every skill gauge full.
TEST_F(QuestBattleSkillTest, AContinueFillsThePartysSkillGauges) {
    MQuestGroup group;
    group.questGroupId = 101;
    group.continueEnableFlg = 1;
    MQuestGroupDao::updateEntity(group);
    for (QuestPlayer* player : battle->getPlayerList())
        player->setSkillValue(0);
    battle->setPlayerHP(0);
    battle->setLoseModeWithContinueConfirm(false);
    for (QuestPlayer* player : battle->getPlayerList())
        EXPECT_TRUE(player->isSkillMax());
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), battle->getPlayerHPMax());
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_READY);
    MQuestGroupDao::destroyInstance();
}

TEST_F(QuestBattleSkillTest, SkillLinesAndStreaksPickTheirColumnsAndRows) {
    // 7 columns, 11 rows.
    EXPECT_EQ(testsupport::TestAccess::skillVerticalColumnsOf(*battle, QuestBattle::SKILL_VERTICAL_CENTER, 4),
              (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(testsupport::TestAccess::skillVerticalColumnsOf(*battle, QuestBattle::SKILL_VERTICAL_RIGHT, 6),
              (std::vector<int>{6, 5, 4, 3}));
    EXPECT_TRUE(testsupport::TestAccess::skillVerticalColumnsOf(*battle, 7, 2).empty());
    EXPECT_EQ(
        testsupport::TestAccess::skillStreakHorizonRowsOf(*battle, QuestBattle::SKILL_HORIZON_MIDDLE, 5),
        (std::vector<int>{5, 7}));
    const auto [rows, offset] =
        testsupport::TestAccess::skillLineHorizonRowsOf(*battle, QuestBattle::SKILL_HORIZON_MIDDLE, 5);
    EXPECT_EQ(rows, (std::vector<int>{5, 7, 3}));
    EXPECT_FLOAT_EQ(offset, -1.0f);
    // A circle whose part is missing calls back at once.
    bool called = false;
    EXPECT_EQ(battle->createSkillCircleWithFile("ccbi/none/missing", 1.0f,
                                                [&called](PartsBase* p) { called = p == nullptr; }),
              nullptr);
    EXPECT_TRUE(called);
}

TEST_F(QuestBattleSkillTest, SealGuardRollsByItsChance) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> params; // empty: an unconditional guard
        bool guarded;
    };
    const Case cases[] = {
        {"no params always guards", {}, true},
        {"a sure chance", {10000}, true},
        {"no chance", {0}, false},
    };
    EXPECT_FALSE(battle->isSealSkillGuarded(other())); // no guard at all
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestSkill::SkillCorrectInfo guard;
        guard.skillType = 41;
        guard.targetKind = 14;
        guard.params = c.params;
        other()->applySkillCorrect(SKILL_SLOT_ACTIVE, guard);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(battle->isSealSkillGuarded(other()), c.guarded);
    }
}

TEST_F(QuestBattleSkillTest, EnemySealSparesTheGuardedPrinceAndGuardSkillCuresIt) {
    // The leader's guard skill on the other prince: a sure paralysis-free seal guard.
    auto guard = effect(41, 2, 1, 0, {2});
    guard.effectApplyProbability = 10000;
    battle->execSkillEffect(SKILL_SLOT_ACTIVE, other(), guard, false, nullptr);
    frames(30);
    ASSERT_TRUE(other()->hasSkillTargetKind(14));

    ConfigMonster::SkillEffect seal;
    seal._skillType = 39;
    seal._skillTargetType = 2;
    seal._skillEffectParam = 2;
    seal._effectApplyParamList = {2};
    seal._effectApplyProbability = 10000;
    int done = 0;
    battle->playerFunctionWithSkillOnPlyaerPeace(
        seal, SKILL_SLOT_ACTIVE, [&done] { ++done; }, false);
    frames(60);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(leader()->hasSkillTargetKind(13));
    // In the enemy's turn the seal counts one more turn than it shows.
    EXPECT_EQ(leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 39).countTurn, 3);
    EXPECT_FALSE(other()->hasSkillTargetKind(13));

    // A guard skill cures a seal it finds.
    battle->execSkillEffect(SKILL_SLOT_ACTIVE, leader(), guard, false, nullptr);
    frames(30);
    EXPECT_FALSE(leader()->hasSkillTargetKind(13));
}

// The enemy effect on the party row loads its parts first and plays its sound after: with no
// part to show, the step is done before the sound starts.
TEST_F(QuestBattleSkillTest, AnEnemyEffectOnThePartyRowSoundsAfterItsParts) {
    SoundCues cues({{1, "12003", 500, false, 1, 0}});
    ConfigMonster::SkillEffect seal;
    seal._skillType = 39;
    seal._skillTargetType = 2;
    seal._skillEffectParam = 2;
    seal._skillEffectId = 47; // its parts are not among the layouts; its sound is "12003"
    seal._effectApplyParamList = {2};
    seal._effectApplyProbability = 10000;
    std::vector<std::string> atDone;
    int done = 0;
    battle->playerFunctionWithSkillOnPlyaerPeace(
        seal, SKILL_SLOT_ACTIVE,
        [&] {
            ++done;
            atDone = cues.started();
        },
        false);
    frames(60);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(atDone.empty());
    EXPECT_EQ(cues.started(), std::vector<std::string>{"12003"});
}

// A seal that an enemy casts in its turn counts the turn it is cast in; one cast as the
// stage starts does not. Either way the meter shows the turns the player will see.
TEST_F(QuestBattleSkillTest, EnemySealCountsItsTurnsByWhatStartedIt) {
    struct Case {
        const char* name;
        SkillSlotKind startedAs;
        int turns;
        const char* shown;
    };
    const Case cases[] = {
        {"in the enemy turn", SKILL_SLOT_ACTIVE, 3, "2"},
        {"as the stage starts", SKILL_SLOT_LEADER, 2, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ConfigMonster::SkillEffect paralysis;
        paralysis._skillType = 43;
        paralysis._skillTargetType = 2;
        paralysis._skillEffectParam = 2;
        paralysis._effectApplyParamList = {2};
        paralysis._effectApplyProbability = 10000;
        int done = 0;
        EXPECT_TRUE(
            battle->execMonsterSkillWithSkill(enemy(), 0, c.startedAs, paralysis, [&done] { ++done; }));
        frames(60);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 43).countTurn, c.turns);
        QuestSkillPeace* meter = leader()->getSkillMeterNode();
        ASSERT_NE(meter, nullptr);
        ASSERT_TRUE(testsupport::TestAccess::sealedOf(*meter));
        std::string remain;
        // The seal's own part beside the meter carries the count.
        std::function<void(engine::Node*)> find = [&](engine::Node* node) {
            for (engine::Node* child : node->getChildren()) {
                if (auto* part = dynamic_cast<PartsBase*>(child);
                    part && dynamic_cast<engine::Label*>(part->getObject("_txtRemainNum")) &&
                    !part->getText("_txtRemainNum").empty())
                    remain = part->getText("_txtRemainNum");
                find(child);
            }
        };
        find(scene);
        EXPECT_EQ(remain, c.shown);
    }
}

// Turn counts from the skill tables are held at the int limit: a seal of the largest count cast
// in the enemy's turn, and a guard whose count passes 32 bits, neither wrap nor overflow.
TEST_F(QuestBattleSkillTest, TurnCountsFromTheTablesStayWithinTheirRange) {
    ConfigMonster::SkillEffect seal;
    seal._skillType = 39;
    seal._skillTargetType = 2;
    seal._skillEffectParam = 2147483647;
    seal._effectApplyParamList = {2};
    seal._effectApplyProbability = 10000;
    int done = 0;
    EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, SKILL_SLOT_ACTIVE, seal, [&done] { ++done; }));
    frames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(leader()->getSkillCorrect(SKILL_SLOT_ACTIVE, 39).countTurn, 2147483647);

    ConfigMonster::SkillEffect raise;
    raise._skillType = 83;
    raise._skillTargetType = 2;
    raise._effectApplyParamList = {4294967298LL}; // 2 once cut to 32 bits
    done = 0;
    battle->execGuardSkill(SKILL_SLOT_ACTIVE, enemy(), raise, false, [&done] { ++done; });
    frames(150);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(config->getChangeGuardCount(83), 2147483647);
}

TEST_F(QuestBattleSkillTest, EnemyChangeGuardIsShortenedByThePartysReduction) {
    // A reduction of exactly 3 against turn-counted guards (guard type 2).
    battle->execSkillEffect(SKILL_SLOT_LEADER, leader(), effect(99, 3, 2, 0, {3}), false, nullptr);
    ConfigMonster::SkillEffect raise;
    raise._skillType = 83;
    raise._skillTargetType = 2;
    raise._effectApplyParamList = {3};
    int done = 0;
    battle->execGuardSkill(SKILL_SLOT_ACTIVE, enemy(), raise, false, [&done] { ++done; });
    frames(150); // the raise's circle, then the reduction's: a second each
    EXPECT_EQ(done, 1);
    // Stored as 4 (one extra turn in the enemy's turn), then lowered by 3 and the extra one.
    EXPECT_EQ(config->getChangeGuardCount(83), 0);
}

TEST_F(QuestBattleSkillTest, AddedTurnsDelayTheMarkedEnemy) {
    const int before = enemy()->getRemainTurnCount();
    EXPECT_EQ(run(effect(14, 2, 3), 120), 1);
    EXPECT_EQ(enemy()->getRemainTurnCount(), before + 2);
    // No enemy left to delay: done at once, nothing changes.
    enemy()->setHPValue(0);
    EXPECT_EQ(run(effect(14, 2, 3), 0), 1);
    EXPECT_EQ(enemy()->getRemainTurnCount(), before + 2);
}

// An enemy already delayed resists a second delay: over the whole side only the others wait
// longer, and with every enemy resisting no count changes and the skill still ends once.
TEST_F(QuestBattleSkillTest, AddedTurnsPassOverTheEnemiesThatResist) {
    TearDown();
    enemyImages = {"", ""};
    SetUp();
    QuestMonster* first = battle->getMonsterList()[0];
    QuestMonster* second = battle->getMonsterList()[1];
    const int a = first->getRemainTurnCount(), b = second->getRemainTurnCount();
    EXPECT_EQ(run(effect(14, 2, 3), 120), 1); // the marked enemy only
    ASSERT_EQ(first->getRemainTurnCount() - a + second->getRemainTurnCount() - b, 2);
    QuestMonster* delayed = first->getRemainTurnCount() != a ? first : second;
    QuestMonster* other = delayed == first ? second : first;
    const int delayedTurns = delayed->getRemainTurnCount(), otherTurns = other->getRemainTurnCount();
    EXPECT_EQ(run(effect(14, 3, 6), 200), 1); // the whole side: the delayed one resists
    EXPECT_EQ(delayed->getRemainTurnCount(), delayedTurns);
    EXPECT_EQ(other->getRemainTurnCount(), otherTurns + 3);
    EXPECT_EQ(run(effect(14, 3, 6), 200), 1); // both resist now
    EXPECT_EQ(delayed->getRemainTurnCount(), delayedTurns);
    EXPECT_EQ(other->getRemainTurnCount(), otherTurns + 3);
}

TEST_F(QuestBattleSkillTest, StartSkillsStoreDeferredBoardChangesAndStatuses) {
    auto change = effect(21, 2, 1, 0, {2});
    change.skillEffectTargets = {1};
    EXPECT_EQ(run(change, 5, SKILL_SLOT_LEADER), 1);
    EXPECT_TRUE(config->isChangePanelWhenMoveStage());
    EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_RECOVERY), 0);

    auto status = effect(68, 50, 2, 0, {3});
    status.skillEffectTargets = {5};
    EXPECT_EQ(run(status, 5, SKILL_SLOT_LEADER), 1);
    EXPECT_TRUE(config->isApplyPeaceStatusWhenMoveStage());
    // Laid at once it marks between the least and the most pieces.
    status.skillEffectTargets = {0};
    EXPECT_EQ(run(status, 120), 1);
    const size_t marked = testsupport::peaceStatusesOf(*config).size();
    EXPECT_GE(marked, 2u);
    EXPECT_LE(marked, 3u);
    for (const auto& [id, value] : testsupport::peaceStatusesOf(*config))
        EXPECT_EQ(value, 1) << id; // the attack status
}

// Type 65 lays the recovery status, 68 the attack status; an active skill with a timing
// only calls its completion and stores nothing.
TEST_F(QuestBattleSkillTest, StatusSkillsByTypeSlotAndTiming) {
    struct Case {
        int type, timing;
        SkillSlotKind slot;
        bool deferred;
        int status; // marked at once, 0 for none
    } cases[] = {
        {65, 0, SKILL_SLOT_ACTIVE, false, 2},
        {68, 0, SKILL_SLOT_ACTIVE, false, 1},
        {65, 5, SKILL_SLOT_ACTIVE, false, 0},
        {65, 5, SKILL_SLOT_LEADER, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.timing << "/" << c.slot);
        config->configPeaceSkillStatus = ConfigPeaceSkillStatus();
        config->skillCorrect = {};
        auto status = effect(c.type, 50, 2, 0, {3});
        status.skillEffectTargets = {c.timing};
        EXPECT_EQ(run(status, 120, c.slot), 1);
        EXPECT_EQ(config->isApplyPeaceStatusWhenMoveStage(), c.deferred);
        const auto marks = testsupport::peaceStatusesOf(*config);
        EXPECT_EQ(marks.empty(), c.status == 0);
        for (const auto& [id, value] : marks)
            EXPECT_EQ(value, c.status) << id;
    }
}

// Skipping the effects skips neither the enemies' defence change nor the seal cure; the cure
// leaves an unsealed prince as it was.
TEST_F(QuestBattleSkillTest, TheDefenceChangeAndTheSealCureIgnoreSkippedEffects) {
    EXPECT_EQ(run(effect(4, 30, 3, 0, {2}), 120, SKILL_SLOT_ACTIVE, true), 1);
    EXPECT_TRUE(testsupport::correctionOf(enemy(), SKILL_SLOT_ACTIVE, 4));

    QuestSkill::SkillCorrectInfo seal;
    seal.skillType = 86;
    seal.targetKind = 13;
    leader()->applySkillCorrect(SKILL_SLOT_ACTIVE, seal);
    ASSERT_TRUE(leader()->hasSkillTargetKind(13));
    EXPECT_EQ(run(effect(40, 0, 2), 120, SKILL_SLOT_ACTIVE, true), 1);
    EXPECT_FALSE(leader()->hasSkillTargetKind(13));
    EXPECT_FALSE(other()->hasSkillTargetKind(13));
}

// A skill attack on an enemy with a damage limit deals no more than the limit; a limit above
// the hit leaves it whole.
TEST_F(QuestBattleSkillTest, ASkillAttackStopsAtTheEnemysDamageLimit) {
    EXPECT_EQ(run(effect(13, 100, 3)), 1);
    const int whole = 1000000 - questparty::hpOf(enemy());
    ASSERT_GT(whole, 50);
    struct Case {
        int limit, loss;
    };
    for (const Case c : {Case{50, 50}, Case{whole + 1000, whole}}) {
        SCOPED_TRACE(::testing::Message() << "limit " << c.limit);
        TearDown();
        SetUp();
        QuestSkill::SkillCorrectInfo limit;
        limit.skillType = 36;
        limit.targetKind = 36;
        limit.val = c.limit;
        limit.attrList = {9999}; // every attribute
        enemy()->applySkillCorrect(SKILL_SLOT_ACTIVE, limit);
        EXPECT_EQ(run(effect(13, 100, 3)), 1);
        EXPECT_EQ(1000000 - questparty::hpOf(enemy()), c.loss);
    }
}

// The fever skill fills the gauge and starts fever mode; the gauge it found is given back when
// the fever ends, also after a second use during the fever it started.
TEST_F(QuestBattleSkillTest, TheFeverSkillGivesBackTheGaugeItFoundWhenTheFeverEnds) {
    for (const int uses : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << uses << " uses");
        TearDown();
        SetUp();
        battle->setFeverLevel(30, true);
        for (int n = 0; n < uses; ++n) {
            EXPECT_EQ(run(effect(95, 0, 1, 0, {0}, 1), 200), 1);
            EXPECT_TRUE(battle->isGroupSelect());
            EXPECT_GT(battle->getFeverLevel(), 30);
        }
        battle->executeCommand(QuestBattle::COMMAND_FEVER_END, nullptr);
        EXPECT_FALSE(battle->isGroupSelect());
        EXPECT_FLOAT_EQ(battle->getFeverLevel(), 30);
    }
}

// Which enemies a prince's skill and an added-turn skill reach, by target type, over a stage
// of a red and two blue enemies with one of them dead; the target is the first living enemy.
TEST_F(QuestBattleSkillTest, EnemyTargetsFollowTheTargetTypeAndTheTarget) {
    struct Case {
        int targetType, targetParam, dead;
        bool markOff;                      // the stage shows no target mark
        std::vector<int> reached, delayed; // enemy indices: attack up, added turns
    };
    const Case cases[] = {
        {3, 0, 2, false, {0}, {0}},       // the target alone
        {3, 0, 0, false, {1}, {1}},       // ... the next living one when the first is dead
        {5, 2, 2, false, {1}, {1}},       // living blue ones
        {5, 1, 2, false, {0}, {0}},       // living red ones
        {6, 0, 2, false, {0, 1}, {0, 1}}, // every living enemy
        {6, 0, 2, true, {0}, {0, 1}},     // without the mark only the target, when it leads the list
        {5, 2, 2, true, {}, {1}},         // ... and nobody when another leads it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.targetType << " param " << c.targetParam << " dead "
                                          << c.dead << (c.markOff ? " mark off" : ""));
        TearDown();
        enemyImages = {"mon_01_RE_1", "mon_02_BL_1", "mon_03_BL_1"};
        targetingType = c.markOff ? 1 : 0;
        SetUp();
        const std::vector<QuestMonster*>& enemies = battle->getMonsterList();
        ASSERT_EQ(enemies.size(), 3u);
        ASSERT_EQ(enemies[0]->getAttr(), 1);
        ASSERT_EQ(enemies[1]->getAttr(), 2);
        enemies[static_cast<size_t>(c.dead)]->setHPValue(0);
        std::vector<int> before;
        for (QuestMonster* m : enemies)
            before.push_back(m->getRemainTurnCount());

        EXPECT_EQ(run(effect(1, 40, c.targetType, c.targetParam, {2})), 1);
        std::vector<int> reached;
        for (int n = 0; n < 3; ++n)
            if (testsupport::correctionOf(enemies[n], SKILL_SLOT_ACTIVE, 1)) reached.push_back(n);
        EXPECT_EQ(reached, c.reached);

        EXPECT_EQ(run(effect(14, 2, c.targetType, c.targetParam), 120), 1);
        std::vector<int> delayed;
        for (int n = 0; n < 3; ++n)
            if (enemies[n]->getRemainTurnCount() == before[n] + 2) delayed.push_back(n);
        EXPECT_EQ(delayed, c.delayed);
    }
    enemyImages = {""};
    targetingType = 0;
}

// The board effects an enemy's attack motion carries: the pieces they erase, the recovery-piece
// explosion without a recovery piece, and the chain damage cut with its circle; each ends the
// queue's step once and none hits the party.
// An enemy's turn-time cut in its own turn holds for two turns and waits for the next turn;
// from a start-of-battle skill it holds for the stage and shortens the turn at once. Its
// fever correction counts the turn it was cast in.
TEST_F(QuestBattleSkillTest, EnemyTurnTimeAndFeverCorrectionsLastByWhatStartedThem) {
    for (const SkillSlotKind slot : {SKILL_SLOT_ACTIVE, SKILL_SLOT_LEADER}) {
        const bool enemyTurn = slot == SKILL_SLOT_ACTIVE;
        SCOPED_TRACE(enemyTurn ? "the enemy's turn" : "a start skill");
        TearDown();
        SetUp();
        TurnTimer* timer = battle->getTurnTimer();
        ASSERT_NE(timer, nullptr);
        const int max = battle->getIntervalMax();
        timer->setTurnTime(max);
        ConfigMonster::SkillEffect e;
        e._skillType = 30;
        e._skillTargetType = 1;
        e._skillEffectParam = 3;
        int done = 0;
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, slot, e, [&done] { ++done; }));
        frames(120);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(battle->getIntervalMax(), max - 3);
        EXPECT_DOUBLE_EQ(timer->getTurnTime(), enemyTurn ? max : max - 3);
        config->execByTurn();
        EXPECT_EQ(battle->getIntervalMax(), max - 3);
        config->execByTurn();
        EXPECT_EQ(battle->getIntervalMax(), enemyTurn ? max : max - 3);

        // A fever correction counts the enemy's own turn as one more.
        ConfigMonster::SkillEffect fever;
        fever._skillType = 47;
        fever._skillTargetType = 1;
        fever._skillEffectParam = 20;
        fever._effectApplyParamList = {3};
        done = 0;
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, slot, fever, [&done] { ++done; }));
        frames(120);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(config->skillCorrect[SKILL_SLOT_ACTIVE][47].countTurn, enemyTurn ? 4 : 3);
    }
}

// An enemy's damage over turns is recorded for the party and its effect (44 without one of its
// own) plays over the party's bodies; the step ends with that effect.
TEST_F(QuestBattleSkillTest, AnEnemysDamageOverTurnsPlaysItsEffectOverTheParty) {
    const std::string dir = tmp->path() + "/res/ccbi/parts/anim/questEffect/";
    std::filesystem::create_directories(dir);
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::filesystem::copy_file(std::string(src ? src : ".") +
                                   "/resources/ccbi/parts/anim/questEffect/qef_00001.ccbi",
                               dir + "qef_00044.ccbi", std::filesystem::copy_options::overwrite_existing);
    std::set<engine::Node*> before;
    for (engine::Node* child : battle->getChildren())
        before.insert(child);
    ConfigMonster::SkillEffect e;
    e._skillType = 66;
    e._skillTargetType = 2;
    e._skillEffectParam = 7;
    e._effectApplyParamList = {3};
    int done = 0;
    EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, SKILL_SLOT_ACTIVE, e, [&done] { ++done; }));
    const QuestSkill::SkillCorrectInfo& recorded = config->skillCorrect[SKILL_SLOT_ACTIVE][66];
    EXPECT_EQ(recorded.countTurn, 3);
    EXPECT_EQ(recorded.val, 7);
    std::vector<engine::Vec2> parts;
    for (engine::Node* child : battle->getChildren())
        if (!before.count(child) && dynamic_cast<PartsBase*>(child)) parts.push_back(child->getPosition());
    EXPECT_EQ(parts, std::vector<engine::Vec2>{battle->getPlayerMiddlePoint()});
    EXPECT_EQ(done, 0);
    frames(180);
    EXPECT_EQ(done, 1);
}

// An enemy's skill-gauge change: a gain passes over a prince whose gains are blocked, a loss
// reaches him; one random prince for target type 1, the whole party for type 2.
TEST_F(QuestBattleSkillTest, AnEnemysGaugeChangePassesOverABlockedPrinceOnlyForAGain) {
    struct Case {
        const char* name;
        int amount, targetType;
        float leaderAfter, otherAfter; // -1: either this prince or the other changes
    };
    const Case cases[] = {
        {"a gain to the party", 5, 2, 15, 10},
        {"a loss to the party", -5, 2, 5, 5},
        {"a gain to one random prince", 5, 1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        QuestSkill::SkillCorrectInfo room;
        room.skillType = 51;
        room.targetKind = 21;
        room.val = 20;
        for (QuestPlayer* p : battle->getPlayerList()) {
            p->applySkillCorrect(SKILL_SLOT_ACTIVE, room);
            p->setSkillValue(10);
        }
        if (c.targetType == 2) {
            QuestSkill::SkillCorrectInfo block;
            block.skillType = 86;
            block.targetKind = 13;
            other()->applySkillCorrect(SKILL_SLOT_ACTIVE, block);
        }
        ConfigMonster::SkillEffect e;
        e._skillType = 31;
        e._skillTargetType = c.targetType;
        e._skillEffectParam = c.amount;
        int done = 0;
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, 3, e, [&done] { ++done; }));
        EXPECT_EQ(done, 1); // at once
        frames(30);
        EXPECT_EQ(done, 1);
        if (c.leaderAfter >= 0) {
            EXPECT_FLOAT_EQ(leader()->getSkillValue(), c.leaderAfter);
            EXPECT_FLOAT_EQ(other()->getSkillValue(), c.otherAfter);
        } else {
            const float sum = leader()->getSkillValue() + other()->getSkillValue();
            EXPECT_FLOAT_EQ(sum, 25); // one of them 15, the other still 10
            EXPECT_TRUE(leader()->getSkillValue() == 10 || other()->getSkillValue() == 10);
        }
    }
}

// An enemy's multiple attack draws its number of hits between the skill's two bounds; each
// hit takes the enemy's strength from the party.
TEST_F(QuestBattleSkillTest, AnEnemysMultipleAttackHitsBetweenItsBounds) {
    struct Case {
        const char* name;
        int low;
        std::int64_t high;
        std::set<int> hits; // every count the seeds below must show, and no other
    };
    const Case cases[] = {
        {"two to four", 2, 4, {2, 3, 4}},
        {"exactly three", 3, 3, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            TearDown();
            enemyStrength = 100;
            SetUp();
            QuestBattle::s_random.seed(seed);
            const float hp = battle->getPlayerHP();
            ConfigMonster::SkillEffect e;
            e._skillType = 67;
            e._skillTargetType = 1;
            e._skillTargetParam = c.low;
            e._effectApplyParamList = {c.high};
            int done = 0;
            EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, 3, e, [&done] { ++done; }));
            frames(300);
            EXPECT_EQ(done, 1);
            const float lost = hp - battle->getPlayerHP();
            const int hits = static_cast<int>(std::lround(lost / 100));
            EXPECT_NEAR(lost, hits * 100.0f, hits * 5.0f); // the strength, give or take 5 % a hit
            seen.insert(hits);
        }
        EXPECT_EQ(seen, c.hits);
    }
    enemyStrength = 1;
}

// An enemy's skills one by one: a defeated enemy casts nothing and lets the queue go on; each
// type changes what it names and ends its step once; a hit that defeats the party ends no step
// and leads to the lose mode.
TEST_F(QuestBattleSkillTest, AnEnemysSkillsChangeWhatTheirTypeNamesAndEndOnce) {
    struct Before {
        float hp, enemyHp, fever, skill;
    };
    struct Case {
        const char* name;
        int type, param, targetType;
        std::function<void(QuestBattleSkillTest&)> prepare;
        bool cast;      // the answer
        int doneAtOnce; // steps ended before any frame; -1: either
        int done;       // steps ended in the end
        std::function<void(QuestBattleSkillTest&, const Before&)> check;
    };
    const Case cases[] = {
        {"a defeated enemy casts nothing", 13, 100, 1,
         [](QuestBattleSkillTest& t) { t.enemy()->setHPValue(0); }, false, 1, 1,
         [](QuestBattleSkillTest& t, const Before& b) { EXPECT_FLOAT_EQ(t.battle->getPlayerHP(), b.hp); }},
        {"88 does nothing", 88, 0, 1, nullptr, true, 1, 1,
         [](QuestBattleSkillTest& t, const Before& b) { EXPECT_FLOAT_EQ(t.battle->getPlayerHP(), b.hp); }},
        {"13 strikes with the corrected strength", 13, 100, 1, nullptr, true, -1, 1,
         [](QuestBattleSkillTest& t, const Before& b) {
             EXPECT_FLOAT_EQ(b.hp - t.battle->getPlayerHP(), 200);
         }},
        {"63 strikes with a share of the party's HP", 63, -50, 1, nullptr, true, -1, 1,
         [](QuestBattleSkillTest& t, const Before& b) {
             EXPECT_FLOAT_EQ(t.battle->getPlayerHP(), b.hp / 2); // -50 takes half
         }},
        {"29 drains what it strikes", 29, 100, 1,
         [](QuestBattleSkillTest& t) { t.enemy()->setHPValue(500000); }, true, -1, 1,
         [](QuestBattleSkillTest& t, const Before& b) {
             const float lost = b.hp - t.battle->getPlayerHP();
             EXPECT_GT(lost, 0.0f);
             EXPECT_FLOAT_EQ(static_cast<float>(t.enemy()->getHPValue()) - b.enemyHp, lost);
         }},
        {"46 lowers the fever", 46, 20, 1, [](QuestBattleSkillTest& t) { t.battle->setFeverLevel(30, true); },
         true, -1, 1,
         [](QuestBattleSkillTest& t, const Before&) { EXPECT_FLOAT_EQ(t.battle->getFeverLevel(), 10); }},
        {"46 stops the fever at 0", 46, 50, 1,
         [](QuestBattleSkillTest& t) { t.battle->setFeverLevel(30, true); }, true, -1, 1,
         [](QuestBattleSkillTest& t, const Before&) { EXPECT_FLOAT_EQ(t.battle->getFeverLevel(), 0); }},
        {"51 changes the gauge's maximum, not its value", 51, 30, 2,
         [](QuestBattleSkillTest& t) { t.leader()->setSkillValue(5); }, true, 1, 1,
         [](QuestBattleSkillTest& t, const Before& b) {
             EXPECT_FLOAT_EQ(t.leader()->getSkillValue(), b.skill);
             EXPECT_EQ(t.leader()->getSkillCorrect(3, 51).targetKind, 21);
             EXPECT_EQ(t.leader()->getSkillCorrect(3, 51).val, 30);
         }},
        {"a hit that defeats the party", 13, 100000, 1, nullptr, true, -1, 0,
         [](QuestBattleSkillTest& t, const Before&) {
             EXPECT_FLOAT_EQ(t.battle->getPlayerHP(), 0);
             EXPECT_TRUE(t.battle->isScheduled(QuestBattleFinish::kLoseModeKey));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        enemyStrength = 100;
        SetUp();
        if (c.prepare) c.prepare(*this);
        const Before before{battle->getPlayerHP(), static_cast<float>(enemy()->getHPValue()),
                            battle->getFeverLevel(), leader()->getSkillValue()};
        ConfigMonster::SkillEffect e;
        e._skillType = c.type;
        e._skillTargetType = c.targetType;
        e._skillEffectParam = c.param;
        int done = 0;
        EXPECT_EQ(battle->execMonsterSkillWithSkill(enemy(), 0, 3, e, [&done] { ++done; }), c.cast);
        if (c.doneAtOnce >= 0) {
            EXPECT_EQ(done, c.doneAtOnce);
        }
        frames(40); // under the lose mode's two seconds
        EXPECT_EQ(done, c.done);
        c.check(*this, before);
    }
    enemyStrength = 1;
}

// An enemy's recovery-piece explosion erases every recovery piece and takes the skill's share
// of the party's HP for each of them, ending once the hit has ended.
TEST_F(QuestBattleSkillTest, AnEnemysRecoveryPieceExplosionTakesAShareOfTheHpForEachPiece) {
    struct Case {
        int pieces, percent;
    };
    for (const Case c : {Case{1, 10}, Case{3, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.pieces << " pieces at " << c.percent << " %");
        TearDown();
        SetUp();
        ConfigPeaceLib* recovery = battle->getPeaceLibWithKind(PIECE_KIND_RECOVERY);
        ASSERT_NE(recovery, nullptr);
        std::set<int> hearts, others;
        for (int n = 0; n < c.pieces; ++n) {
            PeaceView* piece = battle->getPeaceViewList()[static_cast<size_t>(n) * 7];
            ASSERT_NE(piece, nullptr);
            battle->changePeace(piece, recovery, false);
            hearts.insert(piece->getID());
        }
        ASSERT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_RECOVERY), c.pieces);
        for (PeaceView* piece : battle->getPeaceViewList())
            if (!hearts.count(piece->getID())) others.insert(piece->getID());
        const float hp = battle->getPlayerHP();
        ConfigMonster::SkillEffect e;
        e._skillType = 75;
        e._skillTargetType = 3;
        e._skillEffectParam = c.percent;
        int done = 0;
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, 3, e, [&done] { ++done; }));
        EXPECT_EQ(done, 0); // the pieces burst first
        frames(300);
        EXPECT_EQ(done, 1);
        // Only the recovery pieces left the board (the refill may bring new ones).
        std::set<int> left = others;
        for (PeaceView* piece : battle->getPeaceViewList()) {
            EXPECT_EQ(hearts.count(piece->getID()), 0u) << piece->column << "," << piece->row;
            left.erase(piece->getID());
        }
        EXPECT_TRUE(left.empty());
        EXPECT_EQ(battle->getPeaceViewList().size(), 39u); // no erased piece left behind
        const int share = static_cast<int>(static_cast<float>(c.pieces) * hp) * c.percent / 100;
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), hp - static_cast<float>(share));
    }
}

TEST_F(QuestBattleSkillTest, EnemyBoardEffectsEraseTheirPiecesAndEndOnce) {
    struct Case {
        const char* name;
        int type, param;
        std::vector<std::int64_t> apply;
        size_t erased;       // SIZE_MAX: some
        int targetParam = 0; // the attribute of a colour effect
    };
    const size_t some = SIZE_MAX;
    const Case cases[] = {
        {"a vertical line", 22, 1, {0}, some},
        {"a horizontal line", 23, 1, {0}, some},
        {"a cross", 24, 1, {0}, some},
        {"the centre", 25, 1, {0}, some},
        {"every piece", 72, 0, {0}, 39},
        {"no recovery piece to burst", 75, 10, {0}, 0},
        {"a chain damage cut", 97, 50, {2}, 0},
        {"random pieces (an attribute of no colour)", 26, 3, {3}, 3, 7},
        {"pieces of the attribute's colour", 26, 1, {5}, some, 1},
        {"the odds", 28, 1, {50}, 0},
        {"an area recoloured", 90, 0, {1111000000000000}, 0},
        {"an area erased", 91, 0, {1111000000000000}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::set<int> before;
        for (PeaceView* piece : battle->getPeaceViewList())
            before.insert(piece->getID());
        const float hp = battle->getPlayerHP();
        ConfigMonster::SkillEffect e;
        e._skillType = c.type;
        e._skillTargetType = 3;
        e._skillEffectParam = c.param;
        e._skillTargetParam = c.targetParam;
        e._effectApplyParamList = c.apply;
        e._skillEffectTargetList = {1, 2};
        e._skillEffectApplyParamList = {4};
        int done = 0;
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, 3, e, [&done] { ++done; }));
        frames(300);
        EXPECT_EQ(done, 1);
        size_t erased = 0;
        std::set<int> after;
        for (PeaceView* piece : battle->getPeaceViewList())
            after.insert(piece->getID());
        for (int id : before)
            erased += after.count(id) == 0;
        if (c.erased == some) {
            EXPECT_GT(erased, 0u);
            EXPECT_LT(erased, before.size());
        } else {
            EXPECT_EQ(erased, c.erased);
        }
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), hp);
        if (c.type == 97) {
            const auto record = testsupport::correctionOf(enemy(), 3, 97);
            ASSERT_TRUE(record);
            EXPECT_EQ(record->chain, 4);
        }
    }
}

// A skill's hit on its own party takes the share of the party's HP and shows the hit of the
// effect id over the whole party; without an effect id it shows the strike (effect 5) on each
// prince instead. The skill ends a second after the hit.
TEST_F(QuestBattleSkillTest, ASkillsHitOnThePartyShowsItsEffectOverThePartyOrAStrikeOnEach) {
    struct Case {
        const char* name;
        int effectId;
        bool overTheParty; // one part at the party's middle, else a strike on each prince
    };
    const Case cases[] = {
        {"an effect id: its hit over the party", 3, true},
        {"no effect id: a strike on each prince", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The shipped layouts have no whole-party hit of effect 3 or 5: a copy of another effect
        // stands in for both, so that only the flag keeps effect 5 off the whole party.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string dir = tmp->path() + "/res/ccbi/parts/anim/questEffect/";
        std::filesystem::create_directories(dir);
        for (const char* name : {"qef_00003.ccbi", "qef_00005.ccbi"})
            std::filesystem::copy_file(std::string(src ? src : ".") +
                                           "/resources/ccbi/parts/anim/questEffect/qef_00001.ccbi",
                                       dir + name, std::filesystem::copy_options::overwrite_existing);
        engine::Node* princes = leader()->getParent();
        ASSERT_NE(princes, nullptr);
        std::set<engine::Node*> before;
        for (engine::Node* parent : {static_cast<engine::Node*>(battle.get()), princes})
            for (engine::Node* child : parent->getChildren())
                before.insert(child);
        const float hp = battle->getPlayerHP();
        auto done = std::make_shared<int>(0);
        // A negative value: half the party's HP, so the party lives on to be read.
        battle->execSkillEffect(SKILL_SLOT_ACTIVE, leader(), effect(74, -50, 2, 0, {0}, c.effectId), false,
                                [done] { ++*done; });
        std::vector<engine::Vec2> parts, strikes;
        for (int i = 0; i < 30 && parts.empty() && strikes.empty(); ++i) {
            frames(1);
            for (engine::Node* child : battle->getChildren())
                if (!before.count(child) && dynamic_cast<PartsBase*>(child))
                    parts.push_back(child->getPosition());
            for (engine::Node* child : princes->getChildren())
                if (!before.count(child) && child->getTag() == 2 && dynamic_cast<engine::Sprite*>(child))
                    strikes.push_back(child->getPosition());
        }
        if (c.overTheParty) {
            EXPECT_EQ(parts, std::vector<engine::Vec2>{battle->getPlayerMiddlePoint()});
            EXPECT_TRUE(strikes.empty());
        } else {
            EXPECT_TRUE(parts.empty());
            const engine::Vec2 above(0, 65);
            EXPECT_EQ(strikes, (std::vector<engine::Vec2>{leader()->getPosition() + above,
                                                          other()->getPosition() + above}));
        }
        frames(30);
        EXPECT_LT(battle->getPlayerHP(), hp);
        EXPECT_GT(battle->getPlayerHP(), 0.f);
        EXPECT_EQ(*done, 0); // a second after the hit
        frames(120);
        EXPECT_EQ(*done, 1);
    }
}

// The other board effects of an enemy's hit: pieces of the attribute's colour (random ones
// for an attribute without a colour), an area recoloured by its digits or erased, bombs laid,
// and the odds of new pieces changed with the board's backdrop; each ends the step once.
TEST_F(QuestBattleSkillTest, EnemyBoardEffectsChangeWhatTheirTypeNames) {
    struct Board {
        std::map<int, int> colourOf; // piece id -> colour, before the hit
        std::vector<int> walkIds;    // ids in the board's walk order, before the hit
        std::string text;            // the board before the hit
        std::set<int> erased;        // ids gone after the hit
    };
    struct Case {
        const char* name;
        int type, targetParam, param;
        std::vector<std::int64_t> apply;
        std::function<void(QuestBattleSkillTest&, const Board&)> check;
        int effectId = 0; // 99999: an effect whose area picture cannot be read
    };
    const Case cases[] = {
        {"pieces of the attribute's colour",
         26,
         2,
         2,
         {3},
         [](QuestBattleSkillTest&, const Board& b) {
             EXPECT_GE(b.erased.size(), 2u);
             EXPECT_LE(b.erased.size(), 3u);
             for (int id : b.erased)
                 EXPECT_EQ(b.colourOf.at(id), 1) << id; // attribute 2 is the second colour
         }},
        {"an attribute without a colour: random pieces",
         26,
         0,
         2,
         {3},
         [](QuestBattleSkillTest&, const Board& b) {
             EXPECT_GE(b.erased.size(), 2u);
             EXPECT_LE(b.erased.size(), 3u);
         }},
        {"an area of two colours recolours only those",
         90,
         0,
         0,
         {2300000000000000LL},
         [](QuestBattleSkillTest& t, const Board& b) {
             EXPECT_TRUE(b.erased.empty());
             std::string expected = b.text;
             expected[0] = '1'; // digit 2: the second colour
             expected[2] = '2'; // digit 3: the third
             EXPECT_EQ(t.battle->serializePuzzlePeace(), expected);
         }},
        {"an area erased",
         91,
         0,
         0,
         {1100000000000000LL},
         [](QuestBattleSkillTest&, const Board& b) {
             EXPECT_EQ(b.erased, (std::set<int>{b.walkIds[0], b.walkIds[1]}));
         }},
        // Without the area picture the board changes at once, and the step still ends once.
        {"an area recoloured without its area picture",
         90,
         0,
         0,
         {2300000000000000LL},
         [](QuestBattleSkillTest& t, const Board& b) {
             EXPECT_TRUE(b.erased.empty());
             std::string expected = b.text;
             expected[0] = '1';
             expected[2] = '2';
             EXPECT_EQ(t.battle->serializePuzzlePeace(), expected);
         },
         99999},
        {"an area erased without its area picture",
         91,
         0,
         0,
         {1100000000000000LL},
         [](QuestBattleSkillTest&, const Board& b) {
             EXPECT_EQ(b.erased, (std::set<int>{b.walkIds[0], b.walkIds[1]}));
         },
         99999},
        {"bombs laid",
         20,
         0,
         2,
         {2},
         [](QuestBattleSkillTest& t, const Board&) {
             EXPECT_EQ(kindCount(t.battle->getPeaceViewList(), PIECE_KIND_BOMB), 2);
         }},
        {"the odds of new pieces and the backdrop",
         28,
         3,
         7,
         {2},
         [](QuestBattleSkillTest& t, const Board& b) {
             EXPECT_TRUE(b.erased.empty());
             EXPECT_EQ(t.config->panelProbChangeCounter, 2);
             ASSERT_EQ(t.config->configPanelProbs.size(), 5u);
             EXPECT_EQ(t.config->configPanelProbs[1].panelProb, 1001);
             EXPECT_EQ(t.battle->getBoardBgEffect(), 3);
         }},
    };
    for (int type = 0; type < 5; ++type)
        MPanelProbDao::updateEntity({7, type, 1000 + type});
    // Frames until an effect of the type ends the step, and how many times it did.
    auto runFor = [this](int type, int targetParam, int param, const std::vector<std::int64_t>& apply,
                         int& frameCount, int effectId = 0) {
        ConfigMonster::SkillEffect e;
        e._skillEffectId = effectId;
        e._skillType = type;
        e._skillTargetType = 3;
        e._skillTargetParam = targetParam;
        e._skillEffectParam = param;
        e._effectApplyParamList = apply;
        e._skillEffectTargetList = {0}; // now, not at the next stage
        auto done = std::make_shared<int>(0);
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, 3, e, [done] { ++*done; }));
        frameCount = 0;
        while (*done == 0 && frameCount < 600) {
            frames(1);
            ++frameCount;
        }
        frames(120);
        return *done;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Board b;
        b.text = battle->serializePuzzlePeace();
        for (PeaceView* piece : battle->getPeaceViewList())
            b.colourOf[piece->getID()] = piece->colorType;
        for (const PeaceBoardLayer::Cell& cell : battle->getPieceBoard()->columnWalk())
            b.walkIds.push_back(battle->getPeaceFromCell(cell.x, cell.y)->getID());
        const float hp = battle->getPlayerHP();
        int frameCount = 0;
        EXPECT_EQ(runFor(c.type, c.targetParam, c.param, c.apply, frameCount, c.effectId), 1);
        std::set<int> after;
        for (PeaceView* piece : battle->getPeaceViewList())
            after.insert(piece->getID());
        for (const auto& [id, colour] : b.colourOf)
            if (!after.count(id)) b.erased.insert(id);
        EXPECT_EQ(battle->getPeaceViewList().size(), 39u);
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), hp);
        c.check(*this, b);
    }
    // The odds change ends the step half a second after the motion, which alone ends it
    // for a type without a step of its own.
    TearDown();
    SetUp();
    int plain = 0, odds = 0;
    EXPECT_EQ(runFor(32, 0, 0, {0}, plain), 1);
    EXPECT_EQ(runFor(28, 0, 7, {1}, odds), 1);
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    EXPECT_NEAR((odds - plain) * interval, 0.5, 0.05);
    MPanelProbDao::destroyInstance();
}

// An enemy's effects on units at the end of its motion: corrections on enemies or princes
// by the type, turns counted by what started the skill, its recovery by the caster's HP
// maximum and never above the enemy's own, the removal of enemy-slot corrections only, and
// the damage cap; each ends the step once and none hits the party.
TEST_F(QuestBattleSkillTest, EnemyUnitEffectsChangeWhatTheirTypeNames) {
    using Info = QuestSkill::SkillCorrectInfo;
    auto record = [](int type, int kind) {
        Info info;
        info.skillType = type;
        info.targetKind = kind;
        info.val = 10;
        info.countTurn = 2;
        return info;
    };
    // The record of the type in a slot of a unit's table, null without one.
    auto in = [](const auto* unit, SkillSlotKind slot, int type) {
        return testsupport::correctionOf(unit, slot, type);
    };
    struct Case {
        const char* name;
        int type, targetType, param;
        std::int64_t turns;
        SkillSlotKind startedAs; // the enemy slot: in the enemy turn; the leader slot: a start skill
        std::function<void(QuestBattleSkillTest&)> before;
        std::function<void(QuestBattleSkillTest&)> check;
    };
    const SkillSlotKind turn = SKILL_SLOT_ACTIVE, start = SKILL_SLOT_LEADER;
    const Case cases[] = {
        {"attack change on the enemy", 1, 3, 30, 2, turn, nullptr,
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 1);
             ASSERT_TRUE(r);
             EXPECT_EQ(r->targetKind, 0);
             EXPECT_EQ(r->val, 30);
             EXPECT_EQ(r->countTurn, 2);
             EXPECT_FALSE(in(t.leader(), SKILL_SLOT_ACTIVE, 1));
         }},
        {"recovery change on the party", 2, 2, -20, 2, turn, nullptr,
         [in](QuestBattleSkillTest& t) {
             for (QuestPlayer* p : t.battle->getPlayerList()) {
                 const std::optional<Info> r = in(p, SKILL_SLOT_ACTIVE, 2);
                 ASSERT_TRUE(r);
                 EXPECT_EQ(r->targetKind, 2);
                 EXPECT_EQ(r->val, -20);
                 EXPECT_EQ(r->countTurn, 2);
             }
             EXPECT_FALSE(in(t.enemy(), SKILL_SLOT_ACTIVE, 2));
         }},
        {"defence in the enemy turn counts that turn", 4, 3, 50, 2, turn, nullptr,
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 4);
             ASSERT_TRUE(r);
             EXPECT_EQ(r->targetKind, 1);
             EXPECT_EQ(r->countTurn, 3);
         }},
        {"defence from a start skill", 4, 3, 50, 2, start, nullptr,
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 4);
             ASSERT_TRUE(r);
             EXPECT_EQ(r->countTurn, 2);
         }},
        {"regeneration by the caster's HP maximum", 18, 3, -90, 3, turn, nullptr,
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 18);
             ASSERT_TRUE(r);
             EXPECT_EQ(r->targetKind, 9);
             EXPECT_EQ(r->val, 100000); // a tenth of 1 000 000
             EXPECT_EQ(r->countTurn, 3);
             EXPECT_EQ(t.enemy()->getHPValue(), 1000000); // nothing at once
         }},
        {"recovery of a wounded enemy", 54, 3, -90, 0, turn,
         [](QuestBattleSkillTest& t) { t.enemy()->setHPValue(100000); },
         [in](QuestBattleSkillTest& t) {
             EXPECT_EQ(t.enemy()->getHPValue(), 200000);
             EXPECT_FALSE(in(t.enemy(), SKILL_SLOT_ACTIVE, 54));
         }},
        {"recovery at full HP stays at the maximum", 54, 3, 10, 0, turn, nullptr,
         [](QuestBattleSkillTest& t) { EXPECT_EQ(t.enemy()->getHPValue(), 1000000); }},
        {"removal on the party takes only the enemy slot's", 61, 2, 0, 0, turn,
         [record](QuestBattleSkillTest& t) {
             for (QuestPlayer* p : t.battle->getPlayerList())
                 p->applySkillCorrect(SKILL_SLOT_ACTIVE, record(1, 0));
             t.leader()->applySkillCorrect(SKILL_SLOT_LEADER, record(1, 0));
         },
         [in](QuestBattleSkillTest& t) {
             for (QuestPlayer* p : t.battle->getPlayerList()) {
                 const std::optional<Info> r = in(p, SKILL_SLOT_ACTIVE, 1);
                 EXPECT_TRUE(!r || !testsupport::inForce(*r));
             }
             const std::optional<Info> own = in(t.leader(), SKILL_SLOT_LEADER, 1);
             ASSERT_TRUE(own);
             EXPECT_TRUE(testsupport::inForce(*own));
         }},
        {"removal on the enemy", 61, 3, 0, 0, turn,
         [record](QuestBattleSkillTest& t) { t.enemy()->applySkillCorrect(SKILL_SLOT_ACTIVE, record(4, 1)); },
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 4);
             EXPECT_TRUE(!r || !testsupport::inForce(*r));
         }},
        {"damage cap without turns in the enemy turn", 98, 3, 500, 0, turn, nullptr,
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 98);
             ASSERT_TRUE(r);
             EXPECT_EQ(r->targetKind, 36);
             EXPECT_EQ(r->val, 500);
             // No turns, and no turn added for the enemy turn: an enemy keeps it for good.
             EXPECT_EQ(r->countTurn, QuestSkill::kUnlimited);
         }},
        {"damage cap without turns from a start skill", 98, 3, 500, 0, start, nullptr,
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 98);
             ASSERT_TRUE(r);
             EXPECT_EQ(r->countTurn, QuestSkill::kUnlimited);
         }},
        {"damage cap in the enemy turn counts that turn", 98, 3, 500, 2, turn, nullptr,
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 98);
             ASSERT_TRUE(r);
             EXPECT_EQ(r->countTurn, 3);
         }},
        {"damage cap from a start skill", 98, 3, 500, 2, start, nullptr,
         [in](QuestBattleSkillTest& t) {
             const std::optional<Info> r = in(t.enemy(), SKILL_SLOT_ACTIVE, 98);
             ASSERT_TRUE(r);
             EXPECT_EQ(r->countTurn, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.before) c.before(*this);
        const float hp = battle->getPlayerHP();
        ConfigMonster::SkillEffect e;
        e._skillType = c.type;
        e._skillTargetType = c.targetType;
        e._skillEffectParam = c.param;
        e._effectApplyParamList = {c.turns};
        int done = 0;
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(enemy(), 0, c.startedAs, e, [&done] { ++done; }));
        frames(300);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), hp);
        c.check(*this);
    }
}

// The automatic player's order of steps on a board without a traced chain in progress:
// below 70 % HP a full, free skill goes first (a sealed or paralysed prince is passed over)
// and a recovery piece next; a hideout piece before a bomb; of two bombs the enhanced one;
// otherwise the chain search starts tracing.
TEST_F(QuestBattleSkillTest, AutoPlayTakesItsStepsInOrder) {
    enum Taken { CHAIN, LEADER_SKILL, OTHER_SKILL, RECOVERY, HIDEOUT, BOMB, ENHANCED_BOMB };
    struct Case {
        const char* name;
        int hpPercent;
        int sealKind; // on the leader; 0 for none
        bool recovery, hideout, bomb, enhancedBomb;
        Taken taken;
    };
    const Case cases[] = {
        {"71 %: the chain, not the skill or the recovery", 71, 0, true, false, false, false, CHAIN},
        {"70 %: the skill before the recovery", 70, 0, true, false, false, false, LEADER_SKILL},
        {"70 %, the leader sealed: the other's skill", 70, 13, true, false, false, false, OTHER_SKILL},
        {"70 %, the leader paralysed: the other's skill", 70, 16, true, false, false, false, OTHER_SKILL},
        {"a hideout piece before a bomb", 100, 0, true, true, true, false, HIDEOUT},
        {"a bomb at full HP", 100, 0, true, false, true, false, BOMB},
        {"the enhanced of two bombs", 100, 0, false, false, true, true, ENHANCED_BOMB},
    };
    PelmoraOptionManager::getInstance()->setAutoSkill(true, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PelmoraOptionManager::getInstance()->setAutoSkill(true, true);
        const auto place = [this](int x, int y, int kind, bool enhanced) {
            PeaceView* p = battle->getPeaceFromCell(x, y);
            p->kind = kind;
            p->setEnhancedBomb(enhanced);
            return p;
        };
        PeaceView* recovery = c.recovery ? place(1, 1, PIECE_KIND_RECOVERY, false) : nullptr;
        PeaceView* hideout = c.hideout ? place(2, 4, PIECE_KIND_HIDEOUT, false) : nullptr;
        PeaceView* bomb = c.bomb ? place(3, 1, PIECE_KIND_BOMB, false) : nullptr;
        PeaceView* enhanced = c.enhancedBomb ? place(5, 5, PIECE_KIND_BOMB, true) : nullptr;
        for (QuestPlayer* p : battle->getPlayerList())
            p->setSkillValue(p->getSkillMaxValue());
        if (c.sealKind) {
            QuestSkill::SkillCorrectInfo seal;
            seal.skillType = 40;
            seal.targetKind = c.sealKind;
            seal.val = 10;
            leader()->applySkillCorrect(SKILL_SLOT_ACTIVE, seal);
        }
        battle->setPlayerHP(battle->getPlayerHPMax() * static_cast<float>(c.hpPercent) / 100.0f);
        const int recovered = battle->getRecoveryPeaceCounter();

        AutoBattleController controller(battle.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
        const float next = controller.updatePuzzle();
        EXPECT_EQ(next > 0.0f, c.taken == CHAIN); // a traced chain goes on next frame
        EXPECT_EQ(battle->getSelTargetPeaceCount(), c.taken == CHAIN ? 1 : 0);
        EXPECT_EQ(battle->getRecoveryPeaceCounter() - recovered, c.taken == RECOVERY ? 1 : 0);
        EXPECT_EQ(hideout && hideout->erasing, c.taken == HIDEOUT);
        EXPECT_EQ(bomb && bomb->erasing, c.taken == BOMB);
        EXPECT_EQ(enhanced && enhanced->erasing, c.taken == ENHANCED_BOMB);
        frames(30);
        EXPECT_EQ(leader()->isSkillMax(), c.taken != LEADER_SKILL);
        EXPECT_EQ(other()->isSkillMax(), c.taken != OTHER_SKILL);
        if (c.taken != LEADER_SKILL) continue;
        // Once the skill is spent, the recovery piece is the next step.
        frames(600);
        AutoBattleController after(battle.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
        other()->setSkillValue(0);
        after.updatePuzzle();
        EXPECT_EQ(battle->getRecoveryPeaceCounter() - recovered, 1);
        EXPECT_TRUE(recovery->erasing || !recovery->getParent());
    }
}

// The automatic player traces its chain a piece a frame and judges it after the last; a
// turn down to its last frame judges the pieces traced so far.
TEST_F(QuestBattleSkillTest, AutoPlayTracesAPieceAFrameUntilTheChainOrTheTurnEnds) {
    struct Case {
        const char* name;
        int turnFrames;
        std::vector<int> traced; // pieces selected after each frame
        int chain;
    };
    const Case cases[] = {
        {"the whole column", 1800, {1, 2, 3, 4, 5, 0, 0}, 6},
        {"the turn's last frame at the third piece", 4, {1, 2, 0, 0, 0, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::clock::useSteppedTime(1000000);
        enableAutoPlay();
        battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
        TurnTimer timer(c.turnFrames / 30.0, 4, 4);
        timer.startTurn();
        AutoBattleController controller(battle.get(), &timer, nullptr, nullptr, nullptr, nullptr);
        std::vector<int> traced;
        for (std::size_t i = 0; i < c.traced.size(); ++i) {
            engine::clock::advance(1.0 / 30);
            timer.update();
            controller.update();
            traced.push_back(battle->getSelTargetPeaceCount());
        }
        EXPECT_EQ(traced, c.traced);
        EXPECT_EQ(battle->getChainCounter(), 1);
        // The judged pieces leave the board (the board's first pieces have ids 1 to 39).
        int kept = 0;
        for (const PeaceView* p : battle->getPeaceViewList())
            kept += p && !p->erasing && p->getID() <= 39;
        EXPECT_EQ(39 - kept, c.chain);
        engine::clock::useWallTime();
    }
}

// In a fever the automatic player acts 6 frames after its last action even when it had set 14
// before, passes over a due skill, and takes the target group whole in one step with no chain
// sound. Without a group of three it takes a recovery piece whatever the HP, else it has the
// board shuffled.
TEST_F(QuestBattleSkillTest, AutoPlayInAFeverTakesTheTargetGroupWholeSixFramesAfterItsLastAction) {
    enum Taken { TARGET_GROUP, RECOVERY, SHUFFLE };
    struct Case {
        const char* name;
        bool scattered; // no group of two or more
        bool recovery;
        int hpPercent;
        Taken taken;
    };
    const Case cases[] = {
        {"the target group, the skill passed over", false, false, 50, TARGET_GROUP},
        {"no group of three: the recovery piece at full HP", true, true, 100, RECOVERY},
        {"no group of three, no recovery piece: the shuffle", true, false, 50, SHUFFLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SoundCues cues({{1, "13003", 300, false, 1, 0}, {2, "13004", 300, false, 1, 0}});
        enableAutoPlay();
        PelmoraOptionManager::getInstance()->setAutoSkill(true, true);
        if (c.scattered) scatterColours();
        PeaceView* recovery = nullptr;
        if (c.recovery) {
            recovery = battle->getPeaceFromCell(2, 4);
            recovery->kind = PIECE_KIND_RECOVERY;
        }
        for (QuestPlayer* p : battle->getPlayerList())
            p->setSkillValue(p->getSkillMaxValue());
        battle->setPlayerHP(battle->getPlayerHPMax() * static_cast<float>(c.hpPercent) / 100.0f);
        const std::vector<PeaceView*> board = battle->getPeaceViewList();
        const int recovered = battle->getRecoveryPeaceCounter();
        AutoBattleController controller(battle.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
        // An action outside the player's turn sets the next one 14 frames on.
        battle->setQuestMode(QUEST_MODE_TURN_RESULT);
        controller.update();
        startFever();
        battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
        const std::set<const PeaceView*> group = targetGroup(controller, board);
        EXPECT_EQ(group.size() >= 3, c.taken == TARGET_GROUP);
        const auto erasing = [&board] {
            std::set<const PeaceView*> out;
            for (const PeaceView* p : board)
                if (p->erasing) out.insert(p);
            return out;
        };
        const auto shuffled = [this] { return battle->getChildByTag(QuestBattle::CUTIN_SHUFFLE) != nullptr; };
        int due = 0;
        for (int frame = 1; frame <= 14 && !due; ++frame) {
            controller.update();
            if (!erasing().empty() || shuffled()) due = frame;
        }
        EXPECT_EQ(due, 6);
        const std::set<const PeaceView*> erased = erasing();
        EXPECT_EQ(shuffled(), c.taken == SHUFFLE);
        switch (c.taken) {
        case TARGET_GROUP:
            EXPECT_EQ(erased, group);
            break;
        case RECOVERY:
            EXPECT_EQ(erased, std::set<const PeaceView*>{recovery});
            EXPECT_EQ(battle->getRecoveryPeaceCounter() - recovered, 1);
            break;
        case SHUFFLE:
            EXPECT_TRUE(erased.empty());
            break;
        }
        EXPECT_TRUE(cues.started().empty());
        frames(30);
        EXPECT_TRUE(leader()->isSkillMax());
        EXPECT_TRUE(other()->isSkillMax());
    }
}

// The battle's automatic play switched on while a finger traces: the half-built chain goes,
// and neither the finger's moves nor its lift (nor a trace begun under automatic play)
// extends or judges a chain.
TEST_F(QuestBattleSkillTest, AutoPlayTakesTheBoardFromATracingFinger) {
    TearDown();
    autoOffered = true;
    SetUp();
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    auto pos = [this](int x, int y) { return battle->getPeacePosition(battle->getPeaceFromCell(x, y)); };
    auto touchAt = [](const engine::Vec2& at) {
        auto* touch = new engine::Touch();
        touch->autorelease();
        touch->setTouchInfo(1, at);
        return touch;
    };
    ASSERT_TRUE(battle->onTouchBegan(touchAt(pos(0, 0)), nullptr));
    battle->onTouchMoved(touchAt(pos(0, 2)), nullptr);
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 2);
    battle->toggleAutoMode();
    ASSERT_NE(PelmoraOptionManager::getInstance()->getAutoStatus(),
              static_cast<unsigned>(AutoBattleController::AUTO_MODE_OFF));
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0);
    struct Step {
        const char* name;
        std::function<void()> run;
    } steps[] = {
        {"the finger moves on", [&] { battle->onTouchMoved(touchAt(pos(0, 4)), nullptr); }},
        {"the finger lifts", [&] { battle->onTouchEnded(touchAt(pos(0, 4)), nullptr); }},
        {"a board move under automatic play", [&] { battle->touchMovedOnBoard(pos(0, 6)); }},
        {"a board lift under automatic play", [&] { battle->touchEndedOnBoard(pos(0, 6)); }},
    };
    // A chain the automatic player holds is not the finger's to extend or to end.
    battle->selectPiece(battle->getPeaceFromCell(0, 0));
    battle->selectPiece(battle->getPeaceFromCell(0, 2));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.run();
        EXPECT_EQ(battle->getSelTargetPeaceCount(), 2);
        EXPECT_EQ(battle->getChainCounter(), 0);
        for (PeaceView* p : battle->getPeaceViewList())
            EXPECT_FALSE(p->erasing);
    }
    PelmoraOptionManager::getInstance()->setAutoStatus(AutoBattleController::AUTO_MODE_OFF, true);
}

// A chain being traced when a fever starts is dropped: the next step takes the fever's
// target group, not the rest of that chain.
TEST_F(QuestBattleSkillTest, AutoPlayDropsItsTracedChainWhenAFeverStarts) {
    enableAutoPlay();
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    AutoBattleController controller(battle.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
    controller.update();
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 1);
    const int traced = battle->getSelectedPeaceList().front()->column;
    // The traced column breaks into single pieces, so the fever's target is another column.
    const std::vector<PeaceView*> board = battle->getPeaceViewList();
    for (PeaceView* p : board)
        if (p->column == traced) p->colorType = (traced + 2 + p->row / 2 % 2) % 5;
    startFever();
    const std::set<const PeaceView*> group = targetGroup(controller, board);
    ASSERT_GE(group.size(), 3u);
    ASSERT_NE((*group.begin())->column, traced);
    controller.update();
    std::set<const PeaceView*> erased;
    for (const PeaceView* p : board)
        if (p->erasing) erased.insert(p);
    EXPECT_EQ(erased, group);
}

// A bomb that comes onto the board while a chain is traced is taken at the next step: the
// trace ends there instead of running to the chain's last piece.
TEST_F(QuestBattleSkillTest, AutoPlayTakesABombThatAppearsDuringATrace) {
    enableAutoPlay();
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    AutoBattleController controller(battle.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
    controller.update();
    ASSERT_EQ(battle->getSelTargetPeaceCount(), 1);
    const int traced = battle->getSelectedPeaceList().front()->column;
    PeaceView* bomb = nullptr;
    for (PeaceView* p : battle->getPeaceViewList())
        if (p && p->column != traced && !bomb) bomb = p;
    ASSERT_NE(bomb, nullptr);
    battle->changePeace(bomb, battle->getPeaceLibWithKind(PIECE_KIND_BOMB), false);
    ASSERT_EQ(battle->getBombPeaceNum(), 1);
    controller.update();
    EXPECT_EQ(battle->getSelTargetPeaceCount(), 0) << "the trace ended with the bomb";
    frames(120);
    EXPECT_EQ(battle->getBombPeaceNum(), 0);
}

// A puzzle mission's turn ends with the bombs left on the board paid into the score by the
// turn's highest chain, then every enemy knocked out and the stage cleared.
TEST_F(QuestBattleSkillTest, TheMissionTurnsEndPaysTheBombsAndDefeatsEveryEnemy) {
    for (const int bombs : {0, 2}) {
        SCOPED_TRACE(bombs);
        TearDown();
        SetUp();
        config->isPuzzleMission = true;
        config->damageRateMap[ConfigQuestBattle::DAMAGE_RATE_PANEL_MISSION] = {{1, 100}, {2, 250}};
        for (int i = 0; i < bombs; ++i)
            battle->changePeace(battle->getPeaceFromCell(1 + 2 * i, 5),
                                battle->getPeaceLibWithKind(PIECE_KIND_BOMB), false);
        ASSERT_EQ(battle->getBombPeaceNum(), bombs);
        for (int i = 0; i < 3; ++i)
            battle->applyChainCounter(engine::Vec2::ZERO);
        // Chain 3 in a mission counts 1.02, two bombs 2.5, for each member's attack.
        double bonus = 0;
        if (bombs)
            for (QuestPlayer* p : battle->getPlayerList())
                bonus += 1.02f * 2.5f * p->getAttackPoint(3, 100);
        const std::int64_t before = battle->getScore();
        battle->doPuzzleMissionResult();
        EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_TURN_RESULT);
        // Score flights, pause, bombs, chain grade, attacks, prince bonus, knock-outs, then the
        // defeat sequence.
        for (int i = 0;
             i < 1200 && !(battle->isDefeatAll() && testsupport::TestAccess::queueSizeOf(*battle) == 0); ++i)
            frames(1);
        EXPECT_TRUE(battle->isDefeatAll());
        EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 0u);
        EXPECT_EQ(battle->getBombPeaceNum(), 0);
        EXPECT_EQ(battle->getScore() - before, static_cast<std::int64_t>(bonus));
        for (QuestMonster* m : battle->getMonsterList())
            EXPECT_LE(m->getHPValue(), 0);
    }
}

// The mission's last attack: each member with a prepared attack hits, in party order, and
// its number lands by the enemy, a random step to the side and 20 points above the one
// before on the same enemy; a member without a prepared attack does not attack.
TEST_F(QuestBattleSkillTest, TheMissionsLastAttackNumbersLandByTheEnemyInSteps) {
    struct Case {
        bool leaderPrepared, friendPrepared;
        std::vector<float> rises;
    } cases[] = {
        {true, true, {0, 20}},
        {false, true, {0}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rises.size());
        TearDown();
        SetUp();
        config->isPuzzleMission = true;
        leader()->setPreparedAttack(c.leaderPrepared);
        other()->setPreparedAttack(c.friendPrepared);
        ASSERT_FALSE(battle->getMonsterList().empty());
        QuestMonster* enemy = battle->getMonsterList().front();
        const engine::Vec2 base = enemy->getMonsterPos();
        battle->doPuzzleMissionResult();
        // The numbers of the last attack, in the order they appear.
        std::vector<engine::Vec2> numbers;
        for (int i = 0; i < 1200 && battle->getQuestMode() == QUEST_MODE_TURN_RESULT; ++i) {
            frames(1);
            for (engine::Node* child : battle->getChildren()) {
                auto* part = dynamic_cast<PartsBase*>(child);
                if (!part || part->getTag() == 4242 || !part->getObject("_txtNumber")) continue;
                part->setTag(4242); // seen
                numbers.push_back(part->getPosition() - base);
            }
        }
        ASSERT_EQ(numbers.size(), c.rises.size());
        for (size_t n = 0; n < numbers.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_GE(numbers[n].x, -20.0f);
            EXPECT_LT(numbers[n].x, 20.0f);
            EXPECT_FLOAT_EQ(numbers[n].y, c.rises[n]);
        }
    }
}

// The rectangle of a slot's skill piece, as the tutorials point at it: empty outside the six
// slots, for an empty slot and for a slot whose first child is something else.
TEST_F(QuestBattleSkillTest, TheSkillPieceRectIsThePieceAroundItsCentre) {
    QuestSkillPeace* piece = leader()->getSkillMeterNode();
    ASSERT_NE(piece, nullptr);
    engine::Node* holder = piece->getParent();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().front(), piece);
    piece->setContentSize(engine::Size(80, 60)); // the piece's picture is not loaded here
    const engine::Rect rect = battle->getSkillPeaceRect(1);
    const engine::Vec2 centre = holder->convertToWorldSpace(piece->getPosition());
    EXPECT_FLOAT_EQ(rect.getMidX(), centre.x);
    EXPECT_FLOAT_EQ(rect.getMidY(), centre.y);
    EXPECT_FLOAT_EQ(rect.size.width, 80);
    EXPECT_FLOAT_EQ(rect.size.height, 60);

    for (const int slot : {0, 3, 7}) // outside, and a slot without a prince
        EXPECT_TRUE(battle->getSkillPeaceRect(slot).equals(engine::Rect())) << slot;
    engine::RefPtr<QuestSkillPeace> kept(piece);
    holder->removeChild(piece, false);
    holder->addChild(engine::Node::create());
    holder->addChild(piece);
    EXPECT_TRUE(battle->getSkillPeaceRect(1).equals(engine::Rect()));
}

// The leader skill counts only with a name; the victory voice remembers the speaker by the
// card it shows, or by its own card when it stands in for another.
TEST_F(QuestBattleSkillTest, TheLeaderSkillNeedsANameAndTheVictoryVoiceKeepsItsSpeaker) {
    // The configuration's leader skill decides, not the first leader entry of the skill list.
    for (const char* name : {"", "Crown"}) {
        SkillData lead;
        lead.name = name;
        lead.skillDivision = static_cast<int>(SkillDivisionType::Leader);
        SkillData unnamed = lead;
        unnamed.name.clear();
        leader()->getConfig()->skills = {unnamed, lead};
        leader()->getConfig()->leaderSkill = lead;
        EXPECT_EQ(battle->hasLeaderSkill(), *name != 0) << name;
        // The skill run and shown is the one checked.
        EXPECT_EQ(questparty::leaderSkillOf(leader()).name, name);
    }
    for (const bool twinkle : {false, true}) {
        for (QuestPlayer* p : battle->getPlayerList()) {
            p->getConfig()->princeStyleId = 20001;
            p->getConfig()->isTwinkleAvatar = twinkle;
        }
        ConfigQuest::getInstance()->setVictoryVoiceCardId(0);
        battle->playRandomPlayerVoice(CardVoiceType(15));
        EXPECT_EQ(ConfigQuest::getInstance()->getVictoryVoiceCardId(), twinkle ? 10001 : 20001) << twinkle;
    }
}

// The opening cut-ins: the leader's at once, the friend's half a second after it (at once
// alone); with both the leader's is lifted by 40 and the friend's lowered by 140; the step
// ends once, when the last of them ends.
TEST_F(QuestBattleSkillTest, TheOpeningCutInsOfLeaderAndFriendFollowEachOtherAndEndOnce) {
    struct Case {
        const char* name;
        bool leader, friendSkill;
        float friendStart; // seconds after the call
        float leaderShift, friendShift;
    };
    const Case cases[] = {
        {"both", true, true, 0.5f, 40, -140},
        {"the leader alone", true, false, 0, 0, 0},
        {"the friend alone", false, true, 0, 0, 0},
        {"neither", false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto name = [](bool on) {
            SkillData lead;
            lead.name = on ? "Crown" : "";
            lead.skillDivision = static_cast<int>(SkillDivisionType::Leader);
            return std::vector<SkillData>{lead};
        };
        ASSERT_NE(battle->getFriendPlayer(), nullptr);
        for (auto [player, on] : {std::pair{battle->getLeaderPlayer(), c.leader},
                                  std::pair{battle->getFriendPlayer(), c.friendSkill}}) {
            player->getConfig()->skills = name(on);
            player->getConfig()->leaderSkill = player->getConfig()->skills.front();
        }
        battle->setShowSkillCutIn(true);
        auto ended = std::make_shared<int>(0);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addCustomEventListener("ViewEventEndLeaderAndFriendSkillCutIn",
                                           [ended](engine::EventCustom*) { ++*ended; });
        battle->playLeaderAndFriendSkillCutIn();
        engine::Node* lead = battle->getChildByTag(QuestBattle::CUTIN_LEADER_SKILL);
        EXPECT_EQ(lead != nullptr, c.leader);
        if (lead) {
            EXPECT_FLOAT_EQ(lead->getPositionY(), c.leaderShift);
        }
        if (!c.leader && !c.friendSkill) {
            EXPECT_EQ(*ended, 1); // at once
        }
        // Frame by frame: when the friend's cut-in comes, and nothing ends the step early.
        double t = 0;
        float friendSeen = -1;
        for (int i = 0; i < 1200 && *ended == 0; ++i) {
            engine::Node* mate = battle->getChildByTag(QuestBattle::CUTIN_FRIEND_SKILL);
            if (mate && friendSeen < 0) {
                friendSeen = static_cast<float>(t);
                EXPECT_FLOAT_EQ(mate->getPositionY(), c.friendShift);
            }
            frames(1);
            t += engine::Director::getInstance()->getAnimationInterval();
            if (*ended) {
                EXPECT_EQ(battle->getChildByTag(QuestBattle::CUTIN_LEADER_SKILL), nullptr);
                EXPECT_EQ(battle->getChildByTag(QuestBattle::CUTIN_FRIEND_SKILL), nullptr);
            }
        }
        if (c.friendSkill) {
            EXPECT_NEAR(friendSeen, c.friendStart, 0.05f);
        } else {
            EXPECT_LT(friendSeen, 0);
        }
        frames(60);
        EXPECT_EQ(*ended, 1);
        dispatcher->removeCustomEventListeners("ViewEventEndLeaderAndFriendSkillCutIn");
    }
}

// A cut-in refused because one of its tag is still on the view counts as ended: the opening
// step still ends, once, instead of waiting for ever.
TEST_F(QuestBattleSkillTest, AnOpeningCutInLeftOnTheViewDoesNotHoldTheStart) {
    struct Case {
        const char* name;
        bool friendSkill;
    };
    for (const Case c : {Case{"the leader alone", false}, Case{"leader and friend", true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (auto [player, on] : {std::pair{battle->getLeaderPlayer(), true},
                                  std::pair{battle->getFriendPlayer(), c.friendSkill}}) {
            SkillData lead;
            lead.name = on ? "Crown" : "";
            lead.skillDivision = static_cast<int>(SkillDivisionType::Leader);
            player->getConfig()->skills = {lead};
            player->getConfig()->leaderSkill = lead;
        }
        battle->setShowSkillCutIn(true);
        battle->addChild(engine::Node::create(), 0, QuestBattle::CUTIN_LEADER_SKILL); // left over
        auto ended = std::make_shared<int>(0);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addCustomEventListener("ViewEventEndLeaderAndFriendSkillCutIn",
                                           [ended](engine::EventCustom*) { ++*ended; });
        battle->playLeaderAndFriendSkillCutIn();
        EXPECT_EQ(*ended, c.friendSkill ? 0 : 1);
        for (int i = 0; i < 1200 && *ended == 0; ++i)
            frames(1);
        frames(60);
        EXPECT_EQ(*ended, 1);
        dispatcher->removeCustomEventListeners("ViewEventEndLeaderAndFriendSkillCutIn");
    }
}

// The memory-piece cut-in shows when a member holds memory-piece skills and the step ends at
// its end; without such skills, or with one of its tag left on the view, the step ends at once.
TEST_F(QuestBattleSkillTest, TheMemoryPieceCutInEndsItsStepOnce) {
    struct Case {
        const char* name;
        bool withSkill, leftOver;
        bool shown;
    };
    for (const Case c : {Case{"with a skill", true, false, true}, Case{"without", false, false, false},
                         Case{"one left on the view", true, true, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        battle->setShowSkillCutIn(true);
        if (c.withSkill) {
            SkillData self = skillOf({effect(7, 10, 1, 0, {2}, 1)});
            self.memopiSkillDivision = 0;
            leader()->getConfig()->memopiSkills.push_back(self);
        }
        if (c.leftOver) battle->addChild(engine::Node::create(), 0, QuestBattle::CUTIN_MEMOPI_SKILL);
        auto ended = std::make_shared<int>(0);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addCustomEventListener("ViewEventEndMemoryPieceSkillCutIn",
                                           [ended](engine::EventCustom*) { ++*ended; });
        battle->playMemoryPieceSkillCutIn();
        EXPECT_EQ(*ended, c.shown ? 0 : 1);
        EXPECT_EQ(c.shown || c.leftOver, battle->getChildByTag(QuestBattle::CUTIN_MEMOPI_SKILL) != nullptr);
        for (int i = 0; i < 1200 && *ended == 0; ++i)
            frames(1);
        frames(60);
        EXPECT_EQ(*ended, 1);
        dispatcher->removeCustomEventListeners("ViewEventEndMemoryPieceSkillCutIn");
    }
}

// The ring piece enters only at the start of a last stage outside score mode; the stage goes
// on by its end event in every case, at once when no ring enters.
TEST_F(QuestBattleSkillTest, TheRingPieceEntersOnlyTheLastStageOutsideScoreMode) {
    struct Case {
        const char* name;
        int clearedStages; // the quest has one stage
        bool scoreMode;
        bool ring;
    };
    const Case cases[] = {
        {"before the first stage is counted", 0, false, false},
        {"the last stage in score mode", 1, true, false},
        {"the last stage", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto ended = std::make_shared<int>(0);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addCustomEventListener("ViewEventEndRingPieceAppearAnimation",
                                           [ended](engine::EventCustom*) { ++*ended; });
        battle->setStageIndex(c.clearedStages);
        config->scoreModeInfo.isScoreMode = c.scoreMode;
        battle->setShowSkillCutIn(false); // no jewel; the panel's picture is not loaded here
        battle->playRingPieceAppearAnimation();
        if (!c.ring) {
            EXPECT_EQ(*ended, 1); // at once, before any frame
        }
        frames(120);
        EXPECT_EQ(*ended, 1);
        EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_RING), c.ring ? 1 : 0);
        dispatcher->removeCustomEventListeners("ViewEventEndRingPieceAppearAnimation");
    }
}

// With skill cut-ins on, the jewel plays at the top of the screen with its sound; a tap on it
// or its timeline's end starts the ring panel's flight, which runs once: a tap during the
// flight or after it changes nothing, and the stage goes on by one end event after the flight.
TEST_F(QuestBattleSkillTest, TheRingJewelStartsTheFlightOnceByATapOrItsEnd) {
    struct Case {
        const char* name;
        bool tap;
    };
    const Case cases[] = {{"a tap on the jewel", true}, {"the jewel's timeline ends", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The ring panel's picture, so that the flight takes its 0.5 s.
        const std::string pictures = tmp->path() + "/res/";
        std::filesystem::create_directories(pictures + "pelmora/images/quest");
        std::filesystem::copy_file(pictures + "images/prince/pri_10001_s.png",
                                   pictures + "pelmora/images/quest/q101_ringpanel.png");
        SoundCues cues({{1, "13027", 500, false, 1, 0}});
        auto ended = std::make_shared<int>(0);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addCustomEventListener("ViewEventEndRingPieceAppearAnimation",
                                           [ended](engine::EventCustom*) { ++*ended; });
        const auto jewel = [this]() -> PartsBase* {
            for (engine::Node* child : scene->getChildren())
                if (auto* part = dynamic_cast<PartsBase*>(child); part && part->getObject("btn_jewel"))
                    return part;
            return nullptr;
        };
        const auto panels = [this] {
            int n = 0;
            for (engine::Node* child : scene->getChildren())
                n += dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == 100;
            return n;
        };
        const auto seconds = [this](double s) {
            frames(
                static_cast<int>(std::lround(s / engine::Director::getInstance()->getAnimationInterval())));
        };
        const engine::Vec2 start(engine::Director::getInstance()->getVisibleSize().width / 2, 470);
        battle->setStageIndex(1);
        battle->setShowSkillCutIn(true);
        battle->playRingPieceAppearAnimation();
        ASSERT_NE(jewel(), nullptr);
        EXPECT_EQ(jewel()->getPosition(), start);
        EXPECT_EQ(cues.started(), std::vector<std::string>{"13027"});
        EXPECT_TRUE(battle->isRingSequenceRunning());
        EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_RING), 0);
        if (c.tap) {
            engine::input::tap(start.x, start.y);
        } else {
            seconds(0.4); // the timeline lasts 0.5 s
            EXPECT_NE(jewel(), nullptr);
            EXPECT_EQ(panels(), 0);
            seconds(0.15);
        }
        // The flight has started: the jewel is gone, the cell is the ring, hidden under the panel.
        EXPECT_EQ(jewel(), nullptr);
        EXPECT_FALSE(battle->isRingSequenceRunning());
        EXPECT_EQ(panels(), 1);
        EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_RING), 1);
        PeaceView* ring = nullptr;
        for (PeaceView* p : battle->getPeaceViewList())
            if (p && p->kind == PIECE_KIND_RING) ring = p;
        ASSERT_NE(ring, nullptr);
        EXPECT_FALSE(ring->isVisible());
        engine::input::tap(start.x, start.y);
        seconds(0.1);
        EXPECT_EQ(panels(), 1);
        EXPECT_EQ(*ended, 0);
        seconds(0.45);
        EXPECT_EQ(*ended, 1);
        EXPECT_EQ(panels(), 0);
        EXPECT_TRUE(ring->isVisible());
        engine::input::tap(start.x, start.y);
        seconds(1);
        EXPECT_EQ(*ended, 1);
        EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_RING), 1);
        EXPECT_TRUE(cues.started().empty());
        dispatcher->removeCustomEventListeners("ViewEventEndRingPieceAppearAnimation");
    }
}

// A replace marks its cells after the delay and changes them all together at 0.6 s; with an
// effect id the cells change one by one over 0.6 s, a missing cell taking no turn. Either way
// it ends at 1.2 s.
TEST_F(QuestBattleSkillTest, ReplacedPiecesChangeOnTheirTimeline) {
    struct Sample {
        float at;
        int selected, changed, done;
    };
    struct Case {
        const char* name;
        int effectId;
        QuestBattle::Cells cells;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {"marked, then all at once",
         0,
         {{1, 1}, {3, 1}, {5, 1}},
         {{0.05f, 0, 0, 0},
          {0.15f, 3, 0, 0},
          {0.55f, 3, 0, 0},
          {0.65f, 0, 3, 0},
          {1.15f, 0, 3, 0},
          {1.25f, 0, 3, 1}}},
        {"one by one, the empty cell skipped",
         7,
         {{1, 1}, {2, 1}, {3, 1}, {5, 1}},
         {{0.05f, 0, 1, 0}, {0.2f, 0, 2, 0}, {0.35f, 0, 3, 0}, {1.15f, 0, 3, 0}, {1.25f, 0, 3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_EQ(battle->getPeaceFromCell(2, 1), nullptr);
        ConfigPeaceLib* recovery = battle->getPeaceLibWithKind(PIECE_KIND_RECOVERY);
        ASSERT_NE(recovery, nullptr);
        int done = 0;
        battle->applySkillReplacePeace(0.1f, c.cells, recovery, false, c.effectId, [&done] { ++done; });
        double elapsed = 0;
        for (const Sample& s : c.samples) {
            while (elapsed < s.at) {
                frames(1);
                elapsed += engine::Director::getInstance()->getAnimationInterval();
            }
            SCOPED_TRACE(s.at);
            int selected = 0;
            for (const PeaceView* p : battle->getPeaceViewList())
                selected += p->isSelected();
            EXPECT_EQ(selected, s.selected);
            EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_RECOVERY), s.changed);
            EXPECT_EQ(done, s.done);
        }
    }
}

// A skill's erase books only what it counts: an enemy's erase clears the counts, moves no chain
// and books nothing, yet refills the board; a hideout piece is tallied either way. A mission's
// bombs going off in the turn result take only themselves.
TEST_F(QuestBattleSkillTest, SkillErasesBookOnlyWhatTheyCount) {
    struct Case {
        const char* name;
        bool bombs, counted, turnResult;
        int chainRise, counts, hideouts;
        bool blastErased;
    };
    const Case cases[] = {
        {"counted, a hideout piece among them", false, true, false, 1, 2, 1, false},
        {"an enemy's, a hideout piece among them", false, false, false, 0, 0, 1, false},
        {"mission bombs in the player's turn", true, true, false, 1, -1, 0, true},
        {"mission bombs in the turn result", true, true, true, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const QuestBattle::Cells cells = {{1, 1}, {3, 1}, {5, 1}};
        std::vector<PeaceView*> watched;
        PeaceView* bomb = nullptr;
        if (c.bombs) {
            config->isPuzzleMission = true;
            bomb = battle->getPeaceFromCell(3, 5);
            ASSERT_NE(bomb, nullptr);
            battle->changePeace(bomb, battle->getPeaceLibWithKind(PIECE_KIND_BOMB), false);
            watched = battle->getBombRangePeaceList(bomb);
            ASSERT_FALSE(watched.empty());
            battle->setQuestMode(c.turnResult ? QUEST_MODE_TURN_RESULT : QUEST_MODE_PLAYER_TURN);
        } else {
            for (const engine::Vec2& cell : cells)
                watched.push_back(battle->getPeaceFromMatrix(cell));
            ASSERT_EQ(std::count(watched.begin(), watched.end(), nullptr), 0);
            watched[1]->kind = PIECE_KIND_HIDEOUT;
        }
        std::vector<int> ids;
        for (const PeaceView* p : watched)
            ids.push_back(p->getID());
        const int chain = battle->getChainCounter();
        const int hideouts = config->_hideoutPieceInfo._eraseCount;
        const std::int64_t bombsUsed = config->scoreModeInfo.bombUseCnt;
        int done = 0;
        if (c.bombs)
            battle->applySkillEraseBombPeace(0, nullptr, c.counted, [&done] { ++done; });
        else
            battle->applySkillErasePeace(0, cells, nullptr, c.counted, leader(), false, [&done] { ++done; });
        frames(200);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(battle->getChainCounter() - chain, c.chainRise);
        EXPECT_EQ(config->_hideoutPieceInfo._eraseCount - hideouts, c.hideouts);
        const int* counts = battle->getErasePeaceCount();
        // -1: every piece of the blast range.
        EXPECT_EQ(std::accumulate(counts, counts + 6, 0),
                  c.counts >= 0 ? c.counts : static_cast<int>(watched.size()));
        if (c.bombs) {
            EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_BOMB), 0);
            EXPECT_EQ(config->scoreModeInfo.bombUseCnt - bombsUsed, 1);
        }
        // Erased cells hold new pieces again; a blast range that was spared keeps its pieces.
        std::set<int> onBoard;
        for (const PeaceView* p : battle->getPeaceViewList())
            onBoard.insert(p->getID());
        if (!c.bombs) {
            for (const engine::Vec2& cell : cells)
                EXPECT_NE(battle->getPeaceFromMatrix(cell), nullptr);
        }
        if (!c.bombs || !c.blastErased) {
            for (const int id : ids)
                EXPECT_EQ(onBoard.count(id), c.bombs ? 1u : 0u) << id;
        }
    }
}

// Each stored or monster board change picks its own cells and lays its own piece; the stage
// timing lets a change through only at its stage, and a monster's change is never blocked by
// the recolour guard.
TEST_F(QuestBattleSkillTest, BoardChangeRecordsPickTheirCellsAndPieces) {
    using Counts = std::vector<int>;
    struct Case {
        const char* name;
        int type;
        std::vector<std::int64_t> params;
        int stage;
        bool byPlayer, guard;
        std::function<void(const Counts& before, const std::vector<PeaceView*>& board)> check;
    };
    const auto colours = [](const std::vector<PeaceView*>& board) {
        Counts n;
        for (int c = 0; c < 5; ++c)
            n.push_back(colourCount(board, c));
        return n;
    };
    const auto unchanged = [colours](const Counts& before, const std::vector<PeaceView*>& board) {
        EXPECT_EQ(colours(board), before);
    };
    const Case cases[] = {
        {"53: every blue piece turns green",
         53,
         {0, 2, 3, 0, 0},
         1,
         true,
         false,
         [colours](const Counts& before, const std::vector<PeaceView*>& board) {
             EXPECT_EQ(colours(board)[1], 0);
             EXPECT_EQ(colours(board)[2], before[2] + before[1]);
         }},
        {"53 from no colour: two pieces not yet red turn red",
         53,
         {0, 0, 1, 2, 2},
         1,
         true,
         false,
         [colours](const Counts& before, const std::vector<PeaceView*>& board) {
             EXPECT_EQ(colours(board)[0], before[0] + 2);
         }},
        {"92: every red piece turns purple",
         92,
         {3, 1, 5},
         1,
         true,
         false,
         [colours](const Counts& before, const std::vector<PeaceView*>& board) {
             EXPECT_EQ(colours(board)[0], 0);
             EXPECT_EQ(colours(board)[4], before[4] + before[0]);
         }},
        {"93: three pieces of other colours turn red",
         93,
         {3, 1, 3, 3},
         1,
         true,
         false,
         [colours](const Counts& before, const std::vector<PeaceView*>& board) {
             EXPECT_EQ(colours(board)[0], before[0] + 3);
         }},
        {"96: a bomb and a recovery piece from the second and third digits; the library has no rainbow "
         "piece, so the first cell stays",
         96,
         {0, 1230000000000000, 0, 0},
         1,
         true,
         false,
         [colours](const Counts& before, const std::vector<PeaceView*>& board) {
             EXPECT_EQ(kindCount(board, PIECE_KIND_RAINBOW), 0);
             EXPECT_EQ(kindCount(board, PIECE_KIND_BOMB), 1);
             EXPECT_EQ(kindCount(board, PIECE_KIND_RECOVERY), 1);
             int normal = 0;
             for (int n : colours(board))
                 normal += n;
             EXPECT_EQ(normal, std::accumulate(before.begin(), before.end(), 0) - 2);
         }},
        {"timing 4 past the first stage", 92, {4, 1, 5}, 2, true, false, unchanged},
        {"timing 5 before the last stage", 92, {5, 1, 5}, 0, true, false, unchanged},
        {"timing 5 at the last stage",
         92,
         {5, 1, 5},
         1,
         true,
         false,
         [colours](const Counts&, const std::vector<PeaceView*>& board) { EXPECT_EQ(colours(board)[0], 0); }},
        {"a prince's recolour under the guard", 53, {0, 2, 3, 0, 0}, 1, true, true, unchanged},
        {"a monster's recolour under the guard",
         19,
         {0, 1, 2, 0, 0},
         1,
         false,
         true,
         [colours](const Counts& before, const std::vector<PeaceView*>& board) {
             EXPECT_EQ(colours(board)[0], 0);
             EXPECT_EQ(colours(board)[1], before[1] + before[0]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_EQ(battle->getStageNum(), 1);
        config->setCurrentStageIndex(c.stage);
        if (c.guard) config->setChangeGuard(83, 595, 0, 2);
        const Counts before = colours(battle->getPeaceViewList());
        QuestSkill::SkillCorrectInfo record;
        record.skillType = c.type;
        record.targetKind = 37; // change pieces at the stage starts
        record.params = c.params;
        int done = 0;
        battle->invokeChangePanelSkill(
            record, [&done] { ++done; }, c.byPlayer);
        frames(240);
        EXPECT_EQ(done, 1);
        c.check(before, battle->getPeaceViewList());
        if (c.guard) {
            EXPECT_EQ(config->getChangeGuardCount(83), c.byPlayer ? 1 : 2);
        }
    }
}

// A stored board change shorter than its type needs (damaged resume data) changes nothing, still
// completes once, and is reported with its type and lengths.
TEST_F(QuestBattleSkillTest, ADamagedBoardChangeRecordIsReportedAndSkipped) {
    struct Case {
        int type;
        std::vector<std::int64_t> params;
        const char* report;
    };
    const Case cases[] = {
        {19, {0, 1, 2, 0}, "board change 19: 4 params, 5 needed; skipped"},
        {20, {0, 2, 0}, "board change 20: 3 params, 4 needed; skipped"},
        {21, {0, 1}, "board change 21: 2 params, 3 needed; skipped"},
        {53, {0, 2, 3, 0}, "board change 53: 4 params, 5 needed; skipped"},
        {92, {3, 1}, "board change 92: 2 params, 3 needed; skipped"},
        {93, {3, 1, 3}, "board change 93: 3 params, 4 needed; skipped"},
        {96, {}, "board change 96: 0 params, 1 needed; skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        std::vector<int> before;
        for (int colour = 0; colour < 5; ++colour)
            before.push_back(colourCount(battle->getPeaceViewList(), colour));
        QuestSkill::SkillCorrectInfo record;
        record.skillType = c.type;
        record.targetKind = 37;
        record.params = c.params;
        ErrorLines errors;
        int done = 0;
        battle->invokeChangePanelSkill(
            record, [&done] { ++done; }, true);
        frames(240);
        EXPECT_EQ(done, 1);
        for (int colour = 0; colour < 5; ++colour)
            EXPECT_EQ(colourCount(battle->getPeaceViewList(), colour),
                      before[static_cast<std::size_t>(colour)]);
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find(c.report), std::string::npos) << errors.lines[0];
    }
}

// The bombs of the special cards land one by one with the skill's own effect and no wait for
// a circle; any other card's bombs are marked and change together later.
TEST_F(QuestBattleSkillTest, SpecialCardBombsLandAtOnceWithTheSkillsEffect) {
    struct Case {
        std::int64_t card;
        int bombsSoon;
    };
    for (const Case& c : {Case{10097, 1}, Case{97, 1}, Case{10001, 0}}) {
        SCOPED_TRACE(c.card);
        TearDown();
        SetUp();
        QuestSkill::SkillCorrectInfo record;
        record.skillType = 20;
        record.skillEffectId = 1;
        record.targetKind = 37; // change pieces at the stage starts
        record.params = {0, 2, 0, c.card};
        int done = 0;
        battle->invokeChangePanelSkill(
            record, [&done] { ++done; }, true);
        frames(6); // 0.1 s
        EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_BOMB), c.bombsSoon);
        frames(240);
        EXPECT_EQ(kindCount(battle->getPeaceViewList(), PIECE_KIND_BOMB), 2);
        EXPECT_EQ(done, 1);
    }
}

// The piece library look-ups: a normal piece by a type inside the list only, the first entry of
// a kind, and the hideout piece drawn by the chance of its turn, at most as often as allowed.
TEST_F(QuestBattleSkillTest, PieceLibraryLookUpsAndTheHideoutDraw) {
    testsupport::TempDir library{"pelmora-library"};
    library.write(ConfigPuzzle::kLibraryFile,
                  R"({"peaceBoard": {"column": 7, "row": 11, "boardWidth": 640.0, "boardHeight": 475.0,
    "peaceWidth": 72.0, "peaceHeight": 72.0, "peaceContentWidth": 98.0, "peaceContentHeight": 98.0,
    "peaceStartBaseX": 80.0, "peaceStartBaseY": 420.0, "peaceRowHeight": 36.0, "peaceColumnWidth": 80.0,
    "headerAdjustX": 0.0, "headerAdjustY": 0.0, "oddRowStartIndex": 1, "oddRowColumnUnit": 2,
    "evenRowStartIndex": 0, "evenRowColumnUnit": 2, "oddColumnStartIndex": 1, "oddColumnRowUnit": 2,
    "evenColumnStartIndex": 0, "evenColumnRowUnit": 1},
  "peacelist": [{"colorType": 0, "attr": 1, "kind": 0}, {"colorType": 1, "attr": 2, "kind": 0},
                {"colorType": 6, "attr": 0, "kind": 3}, {"colorType": 7, "attr": 0, "kind": 3},
                {"colorType": 6, "attr": 0, "kind": 5}]})");
    auto* files = engine::FileUtils::getInstance();
    const std::vector<std::string> before = files->getSearchPaths();
    std::vector<std::string> paths = before;
    paths.insert(paths.begin(), library.path() + "/");
    files->setSearchPaths(paths);
    files->purgeCachedEntries();
    config->setupPuzzleLib();
    ASSERT_NE(config->puzzleLib.get(), nullptr);

    EXPECT_EQ(battle->getNormalPeaceLib(-1), nullptr);
    EXPECT_EQ(battle->getNormalPeaceLib(5), nullptr); // one past the list
    ASSERT_NE(battle->getNormalPeaceLib(4), nullptr);
    EXPECT_EQ(battle->getNormalPeaceLib(4)->kind, 5);
    ASSERT_NE(battle->getPeaceLibWithKind(PIECE_KIND_RECOVERY), nullptr);
    EXPECT_EQ(battle->getPeaceLibWithKind(PIECE_KIND_RECOVERY)->colorType, 6); // the first listed
    EXPECT_EQ(battle->getPeaceLibWithKind(PIECE_KIND_RAINBOW), nullptr);

    // The first hideout piece comes for sure, the second never; none past the maximum.
    config->_hideoutPieceInfo = {2, 0, 0, {10000, 0}};
    ConfigPeaceLib* first = battle->getHideoutPieceLib();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, PIECE_KIND_HIDEOUT);
    EXPECT_EQ(config->_hideoutPieceInfo._appearCount, 1);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(battle->getHideoutPieceLib(), nullptr);
    EXPECT_EQ(config->_hideoutPieceInfo._appearCount, 1);
    config->_hideoutPieceInfo = {1, 1, 0, {10000, 10000}};
    EXPECT_EQ(battle->getHideoutPieceLib(), nullptr);
    files->setSearchPaths(before);
}

// The step queue runs one step at a time, each on the continuation of the one before: a step
// that continues at once runs the next at once, a second call of one continuation runs
// nothing, and a step that clears the queue ends the run there.
TEST_F(QuestBattleSkillTest, TheStepQueueRunsEachStepOnItsPredecessorsContinuation) {
    battle->clearQueue();
    std::string ran;
    QuestBattleSkill::Done held;
    battle->pushQueue([&](QuestBattleSkill::Done done) {
        ran += "a";
        held = done;
        return true;
    });
    battle->pushQueue([&](QuestBattleSkill::Done done) {
        ran += "b";
        done();
        done();
        return true;
    });
    battle->pushQueue([&](QuestBattleSkill::Done done) {
        ran += "c";
        battle->clearQueue();
        done();
        return true;
    });
    battle->pushQueue([&](QuestBattleSkill::Done) {
        ran += "d";
        return true;
    });
    battle->executeQueue();
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 3u);
    held();
    EXPECT_EQ(ran, "abc");
    held();
    EXPECT_EQ(ran, "abc");
    EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 0u);
    // The continuation answers true.
    bool answered = false;
    battle->pushQueue([&](QuestBattleRooms::QueueDone done) {
        answered = done();
        return true;
    });
    battle->executeQueue();
    EXPECT_TRUE(answered);
}

// A delay below zero runs on the frame a zero delay does; an empty callback only waits.
TEST_F(QuestBattleSkillTest, ANegativeDelayRunsAsAZeroOne) {
    std::vector<std::string> ran;
    battle->execDelay(-1, [&ran] { ran.push_back("negative"); });
    battle->execDelay(0, [&ran] { ran.push_back("zero"); });
    battle->execDelay(0, nullptr);
    EXPECT_TRUE(ran.empty()) << "not inside the call";
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"negative", "zero"}));
    frames(2);
    EXPECT_EQ(ran.size(), 2u);
}

// The memory-piece effects at a battle's start run at once, not one after another: two counted
// effects with lasting parts (one on the member, one on the party) each complete, and the end
// event comes once, after both.
TEST_F(QuestBattleSkillTest, OpeningMemoryPieceEffectsThatOverlapEachComplete) {
    ASSERT_GE(battle->getPlayerList().size(), 2u);
    int ended = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("ViewEventEndMemoryPieceSkillEffectAll",
                                       [&ended](engine::EventCustom*) { ++ended; });
    SkillData self = skillOf({effect(7, 10, 1, 0, {2}, 1)});
    self.memopiSkillDivision = 0;
    SkillData party = skillOf({effect(7, 10, 2, 0, {2}, 1)});
    party.memopiSkillDivision = 0;
    leader()->getConfig()->memopiSkills.push_back(self);
    other()->getConfig()->memopiSkills.push_back(party);
    battle->beginMemoryPieceSkillEffectAll();
    EXPECT_EQ(ended, 0) << "the parts last";
    frames(300);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(battle->pendingSkillEffectCount(), 0);
    dispatcher->removeCustomEventListeners("ViewEventEndMemoryPieceSkillEffectAll");
}

// The leader's and the friend's skills run from slots 0 and 2, and each end event comes once
// its skill has run.
TEST_F(QuestBattleSkillTest, TheLeaderAndFriendSkillsRunFromTheirOwnSlots) {
    QuestPlayer* supporter = battle->getFriendPlayer();
    ASSERT_NE(supporter, nullptr);
    std::map<std::string, int> ended;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const char* name : {"ViewEventEndLeaderSkillEffect", "ViewEventEndFriendSkillEffect"})
        dispatcher->addCustomEventListener(name, [&ended, name](engine::EventCustom*) { ++ended[name]; });
    auto deferred = effect(21, 2, 1, 0, {2});
    deferred.skillEffectTargets = {1};
    for (QuestPlayer* player : {leader(), supporter}) {
        SkillData skill = skillOf({deferred});
        skill.name = "Crown";
        skill.skillDivision = static_cast<int>(SkillDivisionType::Leader);
        player->getConfig()->skills = {skill};
        player->getConfig()->leaderSkill = skill;
    }
    battle->beginLeaderSkillEffect();
    battle->beginFriendSkillEffect();
    frames(60);
    EXPECT_EQ(ended["ViewEventEndLeaderSkillEffect"], 1);
    EXPECT_EQ(ended["ViewEventEndFriendSkillEffect"], 1);
    for (int slot = 0; slot < QuestSkill::kSlotKindCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(config->getChangePanelWhenMoveStageSkillCorrect(slot).empty(), slot != 0 && slot != 2);
    }
    for (const char* name : {"ViewEventEndLeaderSkillEffect", "ViewEventEndFriendSkillEffect"})
        dispatcher->removeCustomEventListeners(name);
}

// The party's opening skills: without leader and friend skills both end events come at once;
// the memory pieces' normal and extra skills run from the slots of their member (special
// ones wait for their turn), and their end event comes once, after the last effect.
TEST_F(QuestBattleSkillTest, OpeningSkillsRunFromTheirSlotsAndEndOnce) {
    std::map<std::string, int> ended;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const char* name : {"ViewEventEndLeaderSkillEffect", "ViewEventEndFriendSkillEffect",
                             "ViewEventEndMemoryPieceSkillEffectAll"})
        dispatcher->addCustomEventListener(name, [&ended, name](engine::EventCustom*) { ++ended[name]; });

    battle->beginLeaderSkillEffect();
    battle->beginFriendSkillEffect();
    EXPECT_EQ(ended["ViewEventEndLeaderSkillEffect"], 1);
    EXPECT_EQ(ended["ViewEventEndFriendSkillEffect"], 1);

    battle->beginMemoryPieceSkillEffectAll(); // no memory piece skill: at once
    EXPECT_EQ(ended["ViewEventEndMemoryPieceSkillEffectAll"], 1);

    // A deferred board change leaves its record in the slot it ran from.
    auto deferred = effect(21, 2, 1, 0, {2});
    deferred.skillEffectTargets = {1};
    QuestPlayer* member = other();
    const int index = member->getPlayerIndex();
    for (int division : {0, 1, 2}) {
        SkillData skill = skillOf({deferred, deferred});
        skill.memopiSkillDivision = division;
        member->getConfig()->memopiSkills.push_back(skill);
    }
    battle->beginMemoryPieceSkillEffectAll();
    frames(60);
    EXPECT_EQ(ended["ViewEventEndMemoryPieceSkillEffectAll"], 2);
    for (int slot = 0; slot < QuestSkill::kSlotKindCount; ++slot) {
        SCOPED_TRACE(slot);
        const bool expected = slot == 4 + index || slot == 10 + index;
        EXPECT_EQ(config->getChangePanelWhenMoveStageSkillCorrect(slot).empty(), !expected);
    }
    for (const char* name : {"ViewEventEndLeaderSkillEffect", "ViewEventEndFriendSkillEffect",
                             "ViewEventEndMemoryPieceSkillEffectAll"})
        dispatcher->removeCustomEventListeners(name);
}
