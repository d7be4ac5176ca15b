// A turn of the battle with its units: the party attacks with the pieces of its colour,
// a defeated enemy ends the stage, and an enemy whose turn has come hits the party.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/Scene/quest/BattleScreenSetup.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class QuestBattleAttackTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-attack");
        auto* files = engine::FileUtils::getInstance();
        oldWritable = files->getWritablePath();
        oldPaths = files->getSearchPaths();
        files->setWritablePath(tmp->path() + "/");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        files->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        PelmoraSaveDataManager::destroyInstance();
        ConfigQuest::destroyInstance();
    }
    void TearDown() override {
        if (battle) battle->removeFromParent();
        battle = nullptr;
        frames(1);
        // Only a loader this test added goes: one the run registered before stays.
        if (addedPartsLoader) engine::NodeLoaderLibrary::getInstance()->unregisterNodeLoader("PartsBase");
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
        tmp.reset();
        EngineFixture::TearDown();
    }

    // One red prince of the given HP against one enemy (or more); the battle entered on the scene.
    void enter(int princeHp, int monsterHp, int monsterStrength, int actionTurn, ValueVector drops = {},
               int stages = 1, int enemies = 1) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->deckNo = 1;
        MQuest q;
        q.questId = 1001;
        q.questGroupId = 101;
        MQuestDao::updateEntity(q);
        MCard card;
        card.cardId = 10001;
        card.name = "prince";
        card.attr = 1;
        card.criticalDamageRate = 150;
        MCardDao::updateEntity(card);
        TUserCard owned;
        owned.userCardId = 5000001;
        owned.cardId = 10001;
        owned.hp = princeHp;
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
        // A friend with a card of its own, as the supporter screen leaves it.
        quest->configSupporter.supportCardDto.userCardId = 7000001;
        quest->configSupporter.supportCardDto.cardId = 10001;
        quest->configSupporter.supportCardDto.hp = 0;
        quest->supportUserCard = std::make_unique<TUserCard>(quest->configSupporter.supportCardDto);
        MMonster monster;
        monster.monsterId = 9001;
        monster.monsterName = "m";
        monster.monsterImageId = monsterImage;
        monster.monsterHp = monsterHp;
        monster.monsterStrength = monsterStrength;
        monster.monsterActionTurn = actionTurn;
        quest->monsterList = {monster};
        quest->stageList.clear();
        for (int stage = 0; stage < stages; ++stage) {
            ValueVector monsters;
            for (int seq = 1; seq <= enemies; ++seq)
                monsters.push_back(Value(
                    ValueMap{{"seq", Value(seq)}, {"monsterId", Value("9001")}, {"dropList", Value(drops)}}));
            quest->stageList.push_back(
                Value(ValueMap{{"playIndex", Value(stage)}, {"monsterList", Value(monsters)}}));
        }
        config = std::make_shared<ConfigQuestBattle>();
        config->setup();
        config->configPanelProbs.clear();
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        battle = QuestBattle::create();
        battlescreen::bindFeverBackLayer(battle.get());
        battle->setConfig(config);
        scene->addChild(battle.get());
        frames(2);
    }

    // Traces the red column 0 as a chain, so the red prince is prepared to attack.
    void traceRedColumn() {
        std::string text;
        for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk()) {
            text += std::to_string(c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
        }
        battle->loadPuzzlePeaceFromData(text, {}, {});
        battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
        auto pos = [this](int x, int y) { return battle->getPeacePosition(battle->getPeaceFromCell(x, y)); };
        ASSERT_TRUE(battle->touchBeganOnBoard(pos(0, 0)));
        battle->touchMovedOnBoard(pos(0, 4));
        battle->touchEndedOnBoard(pos(0, 4));
        ASSERT_EQ(battle->getChainCounter(), 1);
        ASSERT_EQ(battle->getErasePeaceCount()[0], 3);
    }

    static constexpr const char* kRingPanel = "q101_ringpanel.png";
    // The ring's picture, which the test resources lack.
    void giveRingPicture() {
        std::vector<unsigned char> rgba(4 * 4 * 4, 255);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), 4, 4));
        engine::Texture2D* sheet =
            engine::TextureCache::getInstance()->addImage(&image, "test/ring_panel.png");
        ASSERT_NE(sheet, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 4, 4)), kRingPanel);
    }
    // Parts load as parts (the app registers this loader at start-up).
    void usePartsLoader() {
        addedPartsLoader = engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "PartsBase", PartsBaseLoader::loader());
    }
    bool addedPartsLoader = false;
    std::string monsterImage; // its third part names the enemy's attribute
    std::unique_ptr<testsupport::TempDir> tmp;
    std::string oldWritable;
    std::vector<std::string> oldPaths;
    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<QuestBattle> battle;
};

TEST_F(QuestBattleAttackTest, EntryBuildsPartyEnemiesAndBoard) {
    enter(500, 10, 1, 3);
    ASSERT_FALSE(battle->getPlayerList().empty());
    ASSERT_EQ(battle->getMonsterList().size(), 1u);
    EXPECT_EQ(battle->getPeaceViewList().size(), 39u);
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 500);
    EXPECT_FALSE(battle->isDefeatAll());
    EXPECT_EQ(battle->getTargetMonster(), battle->getMonsterList()[0]);
}

TEST_F(QuestBattleAttackTest, PartyAttackDefeatsTheEnemyAndClearsTheStage) {
    enter(500, 1, 1, 3);
    traceRedColumn();
    battle->onTurnTimeUp();
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_TURN_RESULT);
    // The turn result (its cut-in and the attack points) comes first, bounded in time.
    for (int frame = 0; battle->getQuestMode() != QUEST_MODE_ATTACK && frame < 600; ++frame)
        frames(1);
    ASSERT_EQ(battle->getQuestMode(), QUEST_MODE_ATTACK);
    // Both red members (the deck's and the friend) go in.
    EXPECT_EQ(testsupport::TestAccess::pendingAttackCountOf(*battle),
              static_cast<int>(battle->getPlayerList().size()));
    frames(150); // the attack, the knock-back and the defeat, each bounded in time
    EXPECT_EQ(testsupport::TestAccess::pendingAttackCountOf(*battle), 0);
    EXPECT_TRUE(battle->isDefeatAll());
    EXPECT_EQ(battle->getTargetMonster(), nullptr);
}

// The turn's end counts a turn down on every enemy, a defeated one too.
TEST_F(QuestBattleAttackTest, TheTurnsEndCountsDownEveryEnemy) {
    for (const bool alive : {true, false}) {
        enter(500, 1000, 1, 3);
        QuestMonster* enemy = battle->getMonsterList()[0];
        if (!alive) enemy->setHPValue(0);
        const int before = enemy->getRemainTurnCount();
        const int stageTurns = battle->getStageTurnCount();
        battle->onTurnTimeUp();
        EXPECT_EQ(enemy->getRemainTurnCount(), before - 1) << alive;
        EXPECT_EQ(battle->getStageTurnCount(), stageTurns + 1) << alive;
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
}

TEST_F(QuestBattleAttackTest, EnemyWhoseTurnHasComeHitsTheParty) {
    enter(500, 1000000, 120, 1);
    battle->onTurnTimeUp(); // nobody prepared: no attack, the enemy's turn follows
    frames(450);            // the turn result, then the enemy's turn
    EXPECT_FALSE(battle->isDefeatAll());
    EXPECT_NEAR(battle->getPlayerHP(), 380, 6); // the strength, give or take 5 %
    EXPECT_EQ(battle->getChainCounter(), 0);
}

TEST_F(QuestBattleAttackTest, AFatalHitEndsTheTurnWithTheLoss) {
    enter(100, 1000000, 1000, 1);
    battle->onTurnTimeUp();
    frames(450); // the turn result, then the enemy's turn
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 0);
    EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 0u);
}

TEST_F(QuestBattleAttackTest, TheHpHoldKeepsAFullPartyAliveOnce) {
    struct Case {
        const char* what;
        int holdRate;
        float hpAfterFirstHit;
    } cases[] = {
        {"rule off", 999, 0},
        {"full party at a rate of 50", 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(100, 1000000, 1000, 1);
        config->setHPHoldRate(c.holdRate);
        battle->onTurnTimeUp();
        frames(450); // the turn result, then the enemy's turn
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), c.hpAfterFirstHit);
        if (c.hpAfterFirstHit > 0) {
            EXPECT_EQ(config->getHPHoldRate(), 999); // spent: the next fatal hit is fatal
        }
        // A lost battle goes on to its retire (no server here): its tries end before the next
        // battle starts.
        testsupport::runFramesUntil([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 600);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        // The next battle starts from a fresh quest and without this one's resume data.
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        ConfigQuest::destroyInstance();
    }
}

TEST_F(QuestBattleAttackTest, BoardAndUnitsComeBackFromTheResumeFile) {
    enter(500, 1000000, 1, 3);
    traceRedColumn();
    frames(30); // the refill lands
    battle->onTurnTimeUp();
    frames(400);
    const int hp = questparty::hpOf(battle->getMonsterList()[0]);
    ASSERT_LT(hp, 1000000);
    battle->setQuestMode(QUEST_MODE_READY);
    battle->saveQuestData(RESTORE_PHASE_READY);
    const std::string board = battle->serializePuzzlePeace();
    std::vector<int> ids;
    // Each piece keeps its id at its place: the ids are filed in the board text's order.
    std::map<std::pair<int, int>, int> idAtPlace;
    for (const PeaceView* p : battle->getPeaceViewList()) {
        ids.push_back(p->getID());
        idAtPlace[{p->column, p->row}] = p->getID();
    }
    std::sort(ids.begin(), ids.end());
    battle->setKeepSaveDataOnExit(true); // as when the process ends mid-battle
    battle->removeFromParent();

    battle = QuestBattle::create();
    battlescreen::bindFeverBackLayer(battle.get());
    battle->setConfig(config);
    scene->addChild(battle.get());
    frames(2);
    EXPECT_EQ(battle->getRestorePhase(), RESTORE_PHASE_READY);
    EXPECT_EQ(battle->serializePuzzlePeace(), board);
    std::vector<int> restored;
    std::map<std::pair<int, int>, int> restoredAtPlace;
    for (const PeaceView* p : battle->getPeaceViewList()) {
        restored.push_back(p->getID());
        restoredAtPlace[{p->column, p->row}] = p->getID();
    }
    std::sort(restored.begin(), restored.end());
    EXPECT_EQ(restored, ids);
    EXPECT_EQ(restoredAtPlace, idAtPlace);
    EXPECT_TRUE(battle->isBoardShown());
    ASSERT_EQ(battle->getMonsterList().size(), 1u);
    EXPECT_EQ(questparty::hpOf(battle->getMonsterList()[0]), hp);
}

// A resume file the record refuses (here one without its stages) leaves the record as it was:
// the battle starts anew from a record set up in full, as with no file, and what it saves is
// a sound phase-0 file, not the half-built state.
TEST_F(QuestBattleAttackTest, ARefusedResumeFileStartsASoundNewBattle) {
    enter(500, 1000000, 1, 3);
    battle->saveQuestData(RESTORE_PHASE_READY);
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    engine::ValueMap file;
    ASSERT_EQ(saves->loadQuestData(file), PelmoraSaveDataManager::RESULT_SUCCESS);
    file.erase("configStage");
    battle->setKeepSaveDataOnExit(true);
    battle->removeFromParent();
    ASSERT_EQ(saves->saveQuestData(file), PelmoraSaveDataManager::RESULT_SUCCESS);

    // As the battle's model leaves the record when a resume file is there.
    auto halfSet = std::make_shared<ConfigQuestBattle>();
    halfSet->setupQuestSetting();
    halfSet->setupPuzzleLib();
    battle = QuestBattle::create();
    battlescreen::bindFeverBackLayer(battle.get());
    battle->setConfig(halfSet);
    scene->addChild(battle.get());
    frames(2);
    EXPECT_EQ(battle->getRestorePhase(), RESTORE_PHASE_NEW);
    EXPECT_FALSE(halfSet->getPlayerList().empty()) << "the party";
    EXPECT_EQ(battle->getMonsterList().size(), 1u) << "the enemies of stage 0";
    engine::ValueMap written;
    ASSERT_EQ(saves->loadQuestData(written), PelmoraSaveDataManager::RESULT_SUCCESS);
    EXPECT_EQ(written["restorePhase"].asInt(), RESTORE_PHASE_NEW);
    ASSERT_EQ(written["configStage"].getType(), engine::Value::Type::VECTOR) << "a file that resumes";
    EXPECT_FALSE(written["configStage"].asValueVector().empty());
}

// A resume file without its phase resumes in phase 0, the phase of a battle just begun, with
// its saved board.
TEST_F(QuestBattleAttackTest, AResumeFileWithoutItsPhaseResumesInPhaseZero) {
    enter(500, 1000000, 1, 3);
    battle->setQuestMode(QUEST_MODE_READY);
    battle->saveQuestData(RESTORE_PHASE_READY);
    const std::string board = battle->serializePuzzlePeace();
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    engine::ValueMap file;
    ASSERT_EQ(saves->loadQuestData(file), PelmoraSaveDataManager::RESULT_SUCCESS);
    file.erase("restorePhase");
    battle->setKeepSaveDataOnExit(true);
    battle->removeFromParent();
    ASSERT_EQ(saves->saveQuestData(file), PelmoraSaveDataManager::RESULT_SUCCESS);

    battle = QuestBattle::create();
    battlescreen::bindFeverBackLayer(battle.get());
    battle->setConfig(config);
    scene->addChild(battle.get());
    frames(2);
    EXPECT_EQ(battle->getRestorePhase(), RESTORE_PHASE_NEW);
    EXPECT_EQ(battle->serializePuzzlePeace(), board) << "resumed, not built anew";
}

TEST_F(QuestBattleAttackTest, PartyRunsInOnceAndReportsItsArrival) {
    enter(500, 10, 1, 3);
    int arrived = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("ViewEventEndEntryPartyAfterQuestStartPhase",
                                       [&arrived](engine::EventCustom*) { ++arrived; });
    battle->entryPartyAfterQuestStartPhase();
    EXPECT_EQ(arrived, 0); // still running in
    frames(240);
    EXPECT_EQ(arrived, 1);
    // A second call after the run-in only reports.
    battle->entryPartyAfterQuestStartPhase();
    frames(2);
    EXPECT_EQ(arrived, 2);
    dispatcher->removeCustomEventListeners("ViewEventEndEntryPartyAfterQuestStartPhase");
}

// A new battle is entered from the file its start wrote: the party read from it is placed at
// once, so the start's run-in only reports.
TEST_F(QuestBattleAttackTest, ANewBattlesFilePlacesThePartyAtOnce) {
    enter(500, 10, 1, 3);
    ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_NEW);
    battle->setKeepSaveDataOnExit(true);
    battle->removeFromParent();
    battle = QuestBattle::create();
    battlescreen::bindFeverBackLayer(battle.get());
    battle->setConfig(config);
    scene->addChild(battle.get());
    frames(240); // long enough for a run-in the file's reading might have started
    ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_NEW);
    int arrived = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("ViewEventEndEntryPartyAfterQuestStartPhase",
                                       [&arrived](engine::EventCustom*) { ++arrived; });
    battle->entryPartyAfterQuestStartPhase();
    frames(2);
    EXPECT_EQ(arrived, 1);
    for (QuestPlayer* player : battle->getPlayerList())
        EXPECT_TRUE(player->isVisible());
    dispatcher->removeCustomEventListeners("ViewEventEndEntryPartyAfterQuestStartPhase");
}

namespace {
engine::Touch* touchAt(const engine::Vec2& at) {
    auto* touch = new engine::Touch();
    touch->autorelease();
    touch->setTouchInfo(1, at);
    return touch;
}

int countInDump(const std::string& dump, const std::string& needle) {
    int n = 0;
    for (size_t at = dump.find(needle); at != std::string::npos; at = dump.find(needle, at + 1))
        ++n;
    return n;
}
} // namespace

TEST_F(QuestBattleAttackTest, ChainTracedByTouchesShowsInTheSceneDump) {
    enter(500, 1000000, 1, 3);
    std::string text;
    for (const PeaceBoardLayer::Cell& c : battle->getPieceBoard()->columnWalk()) {
        text += std::to_string(c.x == 0 ? 0 : 1 + (c.x * 2 + c.y) % 4) + "0";
    }
    battle->loadPuzzlePeaceFromData(text, {}, {});
    EXPECT_EQ(countInDump(engine::dumpSceneText(scene), "PeaceView"), 39);
    battle->setQuestMode(QUEST_MODE_PLAYER_TURN);
    auto pos = [this](int x, int y) { return battle->getPeacePosition(battle->getPeaceFromCell(x, y)); };
    ASSERT_TRUE(battle->onTouchBegan(touchAt(pos(0, 0)), nullptr));
    battle->onTouchMoved(touchAt(pos(0, 2)), nullptr);
    battle->onTouchMoved(touchAt(pos(0, 4)), nullptr);
    EXPECT_EQ(countInDump(engine::dumpSceneText(scene), "selected=true"), 3);
    battle->onTouchEnded(touchAt(pos(0, 4)), nullptr);
    EXPECT_EQ(countInDump(engine::dumpSceneText(scene), "erasing=true"), 3);
    frames(60);
    const std::string after = engine::dumpSceneText(scene);
    EXPECT_EQ(countInDump(after, "PeaceView"), 39);
    EXPECT_EQ(countInDump(after, "erasing=true"), 0);
    EXPECT_EQ(battle->getChainCounter(), 1);
}

TEST_F(QuestBattleAttackTest, AttackUpByChainAddsUpWithinTheTurnAndReachesTheShownAttackPoint) {
    enter(500, 1000000, 1, 3);
    config->damageRateMap[ConfigQuestBattle::DAMAGE_RATE_PANEL] = {{1, 100}};
    QuestSkill::SkillCorrectInfo bonus;
    bonus.targetKind = 28; // attack up by chain
    bonus.skillType = 7;
    bonus.skillEffectId = 0;
    bonus.val = 20;
    bonus.chain = 2;
    config->applySkillCorrect(SKILL_SLOT_LEADER, bonus);
    bonus.val = 99; // the active skill's slot is not among the chain bonuses
    config->applySkillCorrect(SKILL_SLOT_ACTIVE, bonus);
    traceRedColumn();
    QuestPlayer* prince = battle->getPlayerList().front();
    const int rate = static_cast<int>(battle->getPlayerHpRate() * 100);
    const int before = prince->getAttackPoint(battle->getChainCounter(), rate);
    EXPECT_EQ(testsupport::TestAccess::popAttackPointValueOf(*battle, prince),
              before); // one piece rate of 1.0

    struct Step {
        int chain;
        int val;
    } steps[] = {{1, 0}, {2, 20}, {3, 20}, {4, 40}};
    for (const Step& step : steps) {
        while (battle->getChainCounter() < step.chain)
            battle->applyChainCounter(engine::Vec2::ZERO);
        battle->applyAttackUpByChainEffect();
        for (QuestPlayer* p : battle->getPlayerList()) {
            const QuestSkill::SkillCorrectInfo held = p->getSkillCorrect(SKILL_SLOT_LEADER, 1);
            EXPECT_EQ(held.val, step.val) << "chain " << step.chain;
            if (step.val > 0) {
                EXPECT_EQ(held.targetKind, 0);
                EXPECT_EQ(held.countTurn, 1);
            }
            EXPECT_EQ(p->getSkillCorrect(SKILL_SLOT_ACTIVE, 1).skillType, 0);
        }
    }
    const int after = prince->getAttackPoint(battle->getChainCounter(), rate);
    EXPECT_GT(after, before);
    EXPECT_EQ(testsupport::TestAccess::popAttackPointValueOf(*battle, prince), after);
}

TEST_F(QuestBattleAttackTest, ADefeatedEnemyLeavesItsBoxWhichFliesInBeforeTheClear) {
    usePartsLoader();
    enter(500, 1, 1, 3, {Value(ValueMap{{"o", Value(2)}, {"i", Value(77)}, {"c", Value(3)}})});
    traceRedColumn();
    battle->onTurnTimeUp();
    int frame = 0;
    while (battle->getItemDropCount() == 0 && frame++ < 450)
        frames(1);
    ASSERT_EQ(battle->getItemDropCount(), 1u);
    EXPECT_EQ(battle->getItemCounter(), 0); // counted when it lands
    frames(300);                            // the clear's 1.25 s wait and the flight
    EXPECT_EQ(battle->getItemDropCount(), 0u);
    EXPECT_EQ(battle->getItemCounter(), 1);

    // Without its layout there is no box and no record.
    engine::FileUtils::getInstance()->setSearchPaths({tmp->path() + "/"});
    EXPECT_EQ(battle->createItemDrop(9, engine::Vec2(10, 10), 2, 0, 0, 0), nullptr);
    EXPECT_EQ(battle->getItemDropCount(), 0u);
}

// A defeat moves the targets on at once, and books its box before the knock-back and death,
// which end at once here (their motions call straight back): the last enemy's done comes
// with the box already on the ground, for the clear to collect.
TEST_F(QuestBattleAttackTest, ADefeatMovesTheTargetOnAndItsBoxIsMadeBeforeItsDone) {
    usePartsLoader();
    enter(500, 10, 1, 3, {Value(ValueMap{{"o", Value(2)}, {"i", Value(77)}, {"c", Value(3)}})}, 1, 2);
    ASSERT_EQ(battle->getMonsterList().size(), 2u);
    QuestMonster* first = battle->getMonsterList()[0];
    QuestMonster* second = battle->getMonsterList()[1];
    ASSERT_EQ(battle->getTargetMonster(), first);
    for (QuestMonster* enemy : {first, second}) {
        enemy->knockBackHook = [](QuestMonster*, QuestMonster::CallFunc then) { then(); };
        enemy->defeatedHook = [](QuestMonster*, QuestMonster::CallFunc then) { then(); };
    }
    std::vector<std::size_t> boxesAtDone;
    auto fell = [&](QuestMonster* enemy) {
        battle->doKnockBackMonsterWithCallback(
            enemy, 0, 0, 0, 1, engine::Vec2::ZERO, 10, false, true,
            [&] { boxesAtDone.push_back(battle->getItemDropCount()); }, true);
    };
    fell(first);
    EXPECT_EQ(battle->getTargetMonster(), second);
    fell(second);
    EXPECT_EQ(battle->getTargetMonster(), nullptr);
    EXPECT_EQ(boxesAtDone, (std::vector<std::size_t>{1u, 2u}));
}

// An enemy whose box cannot be made (no layout to load) leaves no box and counts nothing;
// with no box on the ground the stage clear comes 0.2 s after the collection.
TEST_F(QuestBattleAttackTest, AnEnemyWhoseBoxCannotBeMadeLeavesNoneAndTheClearFollows02sAfterTheCollection) {
    enter(500, 1, 1, 3, {Value(ValueMap{{"o", Value(2)}, {"i", Value(77)}, {"c", Value(3)}})}, 2);
    engine::FileUtils::getInstance()->setSearchPaths({tmp->path() + "/"});
    QuestMonster* enemy = battle->getMonsterList()[0];
    int done = 0;
    battle->doKnockBackMonsterWithCallback(
        enemy, 0, 0, 0, 1, engine::Vec2::ZERO, 10, false, true, [&done] { ++done; }, true);
    ASSERT_TRUE(battle->isDefeatAll());
    EXPECT_EQ(battle->getItemDropCount(), 0u);
    EXPECT_EQ(battle->getItemCounter(), 0);
    frames(240);
    EXPECT_EQ(done, 1) << "the defeat goes on";
    battle->onDefeatAll(0);
    const double frame = engine::Director::getInstance()->getAnimationInterval();
    frames(static_cast<int>(0.15 / frame));
    EXPECT_EQ(battle->getStageCounter(), 0) << "not before 0.2 s";
    frames(static_cast<int>(0.15 / frame) + 1);
    EXPECT_EQ(battle->getStageCounter(), 1);
    EXPECT_EQ(battle->getItemCounter(), 0);
}

TEST_F(QuestBattleAttackTest, HitNumbersShowTheDamageByAttributeAndStayOnScreen) {
    usePartsLoader();
    monsterImage = "m_01_GR_a"; // green, which the red prince beats
    enter(500, 1000000, 1, 3);
    const float top = engine::Director::getInstance()->getVisibleSize().height;
    struct Case {
        QuestBattle::DamageDispType type;
        engine::Vec2 at;
    } cases[] = {
        {QuestBattle::DAMAGE_DISP_NORMAL, engine::Vec2(100, 100)},
        {QuestBattle::DAMAGE_DISP_ADVANTAGE, engine::Vec2(-50, 100)},         // off the left edge
        {QuestBattle::DAMAGE_DISP_DISADVANTAGE, engine::Vec2(100, top + 40)}, // above the top
    };
    for (const Case& c : cases) {
        PartsBase* part = battle->showDamageNumText(1234, c.at, c.type, 1);
        ASSERT_NE(part, nullptr) << c.type;
        auto* number = dynamic_cast<engine::Label*>(part->getObject("_txtNumber"));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), "1234");
        const engine::Rect box = number->getBoundingBox();
        EXPECT_GE(part->getPositionX() + box.getMinX(), -0.5f) << c.type;
        EXPECT_LE(part->getPositionY() + box.getMaxY(), top + 0.5f) << c.type;
    }
    EXPECT_EQ(
        battle->showDamageNumText(1, engine::Vec2::ZERO, static_cast<QuestBattle::DamageDispType>(7), 1),
        nullptr);

    // A prince's hit on an enemy he beats counts as a weak attack.
    const std::int64_t weak = config->scoreModeInfo.weakAttackCnt;
    QuestMonster* enemy = battle->getMonsterList()[0];
    QuestPlayer* prince = battle->getPlayerList().front();
    ASSERT_TRUE(QuestBattle::isAdvantageAttr(prince->getPlayerAttr(), enemy->getAttr()));
    battle->doKnockBackMonster(enemy, prince, engine::Vec2::ZERO, 5, false, 0, 0);
    EXPECT_EQ(config->scoreModeInfo.weakAttackCnt, weak + 1);
    EXPECT_EQ(enemy->getHPValue(), 1000000 - 5);
}

TEST_F(QuestBattleAttackTest, PrincePicturesAreCutToTheirCentreInTheCache) {
    const std::string path = PelmoraResourceUtil::getCardImagePath(10001, 0);
    const int w = 400, h = 300;
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4), 200);
    engine::Image image;
    image.initWithRawData(rgba.data(), w, h);
    engine::TextureCache::getInstance()->addImage(&image, path);
    enter(500, 1000000, 1, 3);
    battle->resizePrinceTexture(); // the deck's prince and the friend share the card: cut once
    engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 368);
    EXPECT_EQ(texture->getPixelsHigh(), 256);
    engine::TextureCache::getInstance()->removeTexture(texture);
}

namespace {
int totalDamageNumbers(engine::Node* battle) {
    int n = 0;
    for (engine::Node* child : battle->getChildren())
        n += child->getTag() == 16 ? 1 : 0; // the total-damage number's tag
    return n;
}
} // namespace

TEST_F(QuestBattleAttackTest, AHitWithoutAttackerTakesItsDamageOnceOrHitByHitAsARush) {
    struct Case {
        const char* what;
        int damage;
        int hits;
        float hpAfter;
        int numbers;
        bool defeated;
    } cases[] = {
        {"one hit", 120, 1, 380, 1, false},
        {"a rush of three shows three numbers", 50, 3, 350, 3, false},
        {"damage equal to the HP is fatal", 500, 1, 0, 1, true},
        {"a fatal rush", 200, 3, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(500, 1000000, 1, 3);
        config->setHPHoldRate(999);
        int done = 0, defeated = 0, numbers = 0;
        QuestBattle* b = battle.get();
        battle->execMonsterAttackAttr(
            nullptr, 1, 0.1f, c.damage, 34, true, c.hits,
            [&done, &numbers, b] {
                ++done;
                numbers = totalDamageNumbers(b);
                return true;
            },
            [&defeated, &numbers, b] {
                ++defeated;
                numbers = totalDamageNumbers(b);
            });
        frames(150);
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), c.hpAfter);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(done, c.defeated ? 0 : 1);
        EXPECT_EQ(defeated, c.defeated ? 1 : 0);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
}

TEST_F(QuestBattleAttackTest, TheNoDamageFlagKeepsTheHpAndEveryHitSurvives) {
    enter(100, 1000000, 1, 3);
    ConfigQuest::getInstance()->isNoDamage = true;
    int done = 0;
    battle->execMonsterAttackAttr(
        nullptr, 1, 0, 1000, 5, false, 2,
        [&done] {
            ++done;
            return true;
        },
        nullptr);
    frames(60);
    ConfigQuest::getInstance()->isNoDamage = false;
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 100);
    EXPECT_EQ(done, 1);
}

TEST_F(QuestBattleAttackTest, TheAttackersTurnResetsOnlyAfterBothItsEndAndItsAnimationEnd) {
    for (bool animationFirst : {false, true}) {
        SCOPED_TRACE(animationFirst ? "animation end first" : "end step first");
        enter(500, 1000000, 1, 3);
        QuestMonster* enemy = battle->getMonsterList()[0];
        int givenKind = 0;
        QuestMonster::CallFunc end, animationEnd;
        enemy->attackHook = [&](QuestMonster*, int kind, float, QuestMonster::CallFunc hit,
                                QuestMonster::CallFunc e, QuestMonster::CallFunc a) {
            givenKind = kind;
            hit();
            end = e;
            animationEnd = a;
        };
        enemy->decrementTurnCount();
        const int lowered = enemy->getRemainTurnCount();
        ASSERT_LT(lowered, enemy->getDefaultTurnCount());
        int done = 0;
        battle->execMonsterAttackAttr(
            enemy, enemy->getAttr(), 0, 10, 77, true, 1,
            [&done] {
                ++done;
                return true;
            },
            nullptr);
        ASSERT_TRUE(end && animationEnd);
        EXPECT_EQ(givenKind, 77);
        (animationFirst ? animationEnd : end)();
        EXPECT_EQ(enemy->getRemainTurnCount(), lowered);
        EXPECT_EQ(done, 0);
        (animationFirst ? end : animationEnd)();
        EXPECT_EQ(enemy->getRemainTurnCount(), enemy->getDefaultTurnCount());
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), 490);
        frames(240); // the time-outs of the two completions come to nothing now
        EXPECT_EQ(done, 1);
        enemy->attackHook = nullptr;
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
}

// A battle skill whose every effect misses its roll is an ordinary attack in the same turn.
TEST_F(QuestBattleAttackTest, ABattleSkillThatMissesAllItsRollsIsAnOrdinaryAttack) {
    enter(500, 1000000, 120, 3);
    QuestMonster* enemy = battle->getMonsterList()[0];
    ASSERT_NE(enemy->getConfig(), nullptr);
    ConfigMonster::SkillEffect never;
    never._activeProbability = 0;
    enemy->getConfig()->_battleSkill._skillName = "never";
    enemy->getConfig()->_battleSkill._skillEffectList = {never, never};
    int givenKind = 0;
    enemy->attackHook = [&](QuestMonster*, int kind, float, QuestMonster::CallFunc hit,
                            QuestMonster::CallFunc end, QuestMonster::CallFunc animationEnd) {
        givenKind = kind;
        hit();
        end();
        animationEnd();
    };
    int done = 0;
    battle->attackToCharacter(
        enemy, 0,
        [&done] {
            ++done;
            return true;
        },
        nullptr);
    EXPECT_EQ(givenKind, 5) << "the ordinary attack";
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(battle->getPlayerHP(), 380, 6);
    EXPECT_TRUE(battle->getMonsterSkillName().empty());
    enemy->attackHook = nullptr;
}

TEST_F(QuestBattleAttackTest, AnEnemysDefeatBooksItsEventPointsAndScoreModeCountsTheDamage) {
    enter(500, 10, 1, 3);
    QuestMonster* enemy = battle->getMonsterList()[0];
    enemy->getConfig()->_point = 7;
    const std::int64_t base = config->getRankingPointBase();
    int done = 0;
    battle->doKnockBackMonsterWithCallback(
        enemy, 0, 0, 0, 1, engine::Vec2::ZERO, 10, true, true, [&done] { ++done; }, true);
    EXPECT_EQ(config->getRankingPointBase(), base + 7);
    EXPECT_FALSE(questparty::isAlive(battle->getTargetMonster()));
    frames(240);
    EXPECT_EQ(done, 1); // after the death animation, bounded in time
    // A later hit on the enemy already down still counts its damage and, in score mode, its
    // score; it books no second defeat.
    config->scoreModeInfo.isScoreMode = true;
    const std::int64_t score = battle->getScore();
    const int damageSum = battle->monsterDamageSum();
    battle->doKnockBackMonsterWithCallback(
        enemy, 0, 0, 0, 1, engine::Vec2::ZERO, 10, false, true, [&done] { ++done; }, true);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(config->getRankingPointBase(), base + 7);
    EXPECT_EQ(battle->monsterDamageSum(), damageSum + 10);
    frames(60);
    EXPECT_EQ(battle->getScore(), score + config->calcScoreByDamage(10));
    config->scoreModeInfo.isScoreMode = false;
}

TEST_F(QuestBattleAttackTest, AClearedStageBringsTheNextOnesEnemiesInOnceAndReportsItReady) {
    enter(500, 1, 1, 3, {}, 2);
    int ready = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("ViewEventEndMoveNextStage",
                                       [&ready](engine::EventCustom*) { ++ready; });
    QuestMonster* first = battle->getMonsterList()[0];
    // Held, so that the next stage's enemy cannot be made where this one was.
    engine::RefPtr<QuestMonster> heldFirst(first);
    questparty::damageMonster(first, 1);
    ASSERT_TRUE(battle->isDefeatAll());
    battle->onDefeatAll(0);
    // The clear, its cut-in, the stage step (at most 2.0 s) and the 1.0 s ready wait. The
    // stage-clear cut-in leaves the scene playing.
    bool clearShown = false;
    for (int frame = 0; ready == 0 && frame < 900; ++frame) {
        frames(1);
        if (battle->getChildByTag(QuestBattle::CUTIN_STAGE_CLEAR)) {
            clearShown = true;
            EXPECT_EQ(battle->getPauseCount(), 0);
        }
    }
    EXPECT_TRUE(clearShown);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(battle->getStageCounter(), 1);
    EXPECT_EQ(config->getCurrentStageIndex(), 2);
    ASSERT_EQ(battle->getMonsterList().size(), 1u);
    EXPECT_NE(battle->getMonsterList()[0], first);
    EXPECT_FALSE(battle->isDefeatAll());
    EXPECT_EQ(battle->getTargetMonster(), battle->getMonsterList()[0]);
    frames(300); // neither the cut-in's end nor the 2.0 s step starts the stage twice
    EXPECT_EQ(ready, 1);
    dispatcher->removeCustomEventListeners("ViewEventEndMoveNextStage");
}

TEST_F(QuestBattleAttackTest, DamageByTurnHitsThePartyInTheEnemyTurnAndAFatalOneStopsTheTurn) {
    struct Case {
        const char* what;
        int damage;
        float hpAfter;
    } cases[] = {
        {"a hit the party survives", 50, 450},
        {"a fatal hit", 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(500, 1000000, 1, 3); // the enemy does not act this turn
        config->setHPHoldRate(999);
        config->setDamagePlayerByTurn(3, 66, 0, 2, 1, c.damage);
        ASSERT_TRUE(config->isDamagePlayerByTurn());
        battle->onTurnTimeUp();
        frames(450);
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), c.hpAfter);
        EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 0u);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
    }
}

// The ring's cut-in: a tap in its first 0.7 s does nothing; the ring damage is dealt once
// and the battle goes on once, by the tap or by the cut-in's end, even when the cut-in ends
// without its damage beat.
TEST_F(QuestBattleAttackTest, TheRingCutInIgnoresAnEarlyTapAndHitsOnce) {
    usePartsLoader();
    enter(500, 1000000, 1, 3);
    battle->setShowSkillCutIn(true);
    giveRingPicture();
    ASSERT_FALSE(HasFatalFailure());
    battle->moveRingPeaceToTopLeft(engine::Vec2(0, 0));
    QuestMonster* enemy = battle->getMonsterList()[0];
    const int before = questparty::hpOf(enemy);
    const int ring = battle->calcRingAttackDamage();
    ASSERT_GT(ring, 0);
    int done = 0;
    battle->attackRingAction([&done] { ++done; });
    ASSERT_TRUE(battle->isRingSequenceRunning()) << "the cut-in's layout did not load";

    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    auto tap = [&] {
        engine::Touch touch;
        std::vector<engine::Touch*> touches{&touch};
        engine::EventTouch event;
        event.setTouches(touches);
        for (auto code : {engine::EventTouch::EventCode::BEGAN, engine::EventTouch::EventCode::ENDED}) {
            touch.setTouchInfo(0, engine::Vec2(size.width / 2, size.height / 2));
            event.setEventCode(code);
            engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
    };
    frames(2);
    tap();
    EXPECT_EQ(done, 0) << "a tap inside the guard time";
    EXPECT_TRUE(battle->isRingSequenceRunning());
    frames(50); // past 0.7 s
    tap();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(battle->isRingSequenceRunning());
    frames(240);
    tap();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(questparty::hpOf(enemy), before - ring);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kRingPanel);
}

// A ring cut-in whose layout cannot be read takes the road without the cut-in: the damage at
// once, the battle going on after 2 s.
TEST_F(QuestBattleAttackTest, ARingCutInThatCannotBeReadWaitsAsWithoutTheCutIn) {
    enter(500, 1000000, 1, 3);
    battle->setShowSkillCutIn(true);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    testsupport::TempDir damaged("ring-cut-in");
    damaged.write("ccbi/parts/quest/juelEffects/BigJuel_inori.ccbi", "{\"pelmoraLayout\":");
    files->addSearchPath(damaged.path() + "/", true);
    files->purgeCachedEntries();
    giveRingPicture();
    ASSERT_FALSE(HasFatalFailure());
    battle->moveRingPeaceToTopLeft(engine::Vec2(0, 0));
    QuestMonster* enemy = battle->getMonsterList()[0];
    const int before = questparty::hpOf(enemy);
    const int ring = battle->calcRingAttackDamage();
    int done = 0;
    battle->attackRingAction([&done] { ++done; });
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kRingPanel);
    EXPECT_EQ(questparty::hpOf(enemy), before - ring);
    EXPECT_EQ(done, 0) << "the battle waits as on the road without the cut-in";
    frames(60); // 1 s
    EXPECT_EQ(done, 0);
    frames(90); // 2.5 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(questparty::hpOf(enemy), before - ring) << "the damage is dealt once";
    files->setSearchPaths(searchPaths);
    files->purgeCachedEntries();
}

// Score attack: the ring empties the last enemy and leaves it to the princes; their first hit
// books its defeat (its event points) once.
TEST_F(QuestBattleAttackTest, TheEnemyTheRingEmptiesInScoreAttackIsFinishedByThePrinces) {
    enter(500, 5, 1, 3);
    config->isScoreAttack = true;
    QuestMonster* enemy = battle->getMonsterList()[0];
    enemy->getConfig()->_point = 7;
    const std::int64_t base = config->getRankingPointBase();
    traceRedColumn();
    ASSERT_GT(battle->calcRingAttackDamage(), 5);
    giveRingPicture();
    ASSERT_FALSE(HasFatalFailure());
    battle->moveRingPeaceToTopLeft(engine::Vec2(0, 0));
    battle->attackRingAction(nullptr);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kRingPanel);
    EXPECT_EQ(questparty::hpOf(enemy), 0);
    EXPECT_EQ(config->getRankingPointBase(), base) << "the ring leaves the defeat to the princes";
    const std::int64_t ringScore = config->totalDamage;
    frames(150);
    battle->attackToEnemy(0);
    frames(240);
    EXPECT_EQ(testsupport::TestAccess::pendingAttackCountOf(*battle), 0);
    EXPECT_EQ(config->getRankingPointBase(), base + 7);
    EXPECT_GE(config->totalDamage, ringScore);
    EXPECT_TRUE(battle->isDefeatAll());
}

// A battle resumed in the enemies' turn: each enemy counts one turn down, and the enemies'
// check comes after 0.5 s when one is due (it hits), else after 0.2 s (nobody hits).
TEST_F(QuestBattleAttackTest, AResumedEnemyTurnCountsDownOnceAndChecksByWhetherAnEnemyIsDue) {
    const struct {
        int actionTurn;
        int remainAfter;
        bool checkedBy03;
        bool hit;
    } cases[] = {{1, 0, false, true}, {3, 2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actionTurn);
        if (battle) battle->removeFromParent();
        enter(500, 1000000, 120, c.actionTurn);
        ASSERT_EQ(battle->getMonsterList().size(), 1u);
        battle->resumeQuestBattleEnemyTurn();
        EXPECT_EQ(battle->getMonsterList()[0]->getRemainTurnCount(), c.remainAfter);
        EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_ATTACK);
        EXPECT_EQ(testsupport::TestAccess::pendingAttackCountOf(*battle), 0);
        const double step = engine::Director::getInstance()->getAnimationInterval();
        frames(static_cast<int>(0.3 / step));
        EXPECT_EQ(!battle->isScheduled("QuestBattle::updateForCheckToMonsterAttack"), c.checkedBy03);
        frames(450);
        if (c.hit)
            EXPECT_LT(battle->getPlayerHP(), 500.0f);
        else
            EXPECT_FLOAT_EQ(battle->getPlayerHP(), 500.0f);
    }
}

// The whole party's gauges filled at once (a continue): seals and paralysis go, other records
// stay, and every gauge is full, also of a member without a skill button on the screen.
TEST_F(QuestBattleAttackTest, FillingEveryGaugeLiftsSealsAndParalysisOnly) {
    enter(500, 1000000, 1, 3);
    ASSERT_FALSE(battle->getPlayerList().empty());
    auto record = [](int type, int kind) {
        QuestSkill::SkillCorrectInfo r;
        r.skillType = type;
        r.targetKind = kind;
        r.val = 10;
        return r;
    };
    for (QuestPlayer* p : battle->getPlayerList()) {
        p->applySkillCorrect(0, record(40, 13));
        p->applySkillCorrect(1, record(41, 16));
        p->applySkillCorrect(3, record(20, 0));
        p->setSkillValue(0);
        ASSERT_TRUE(p->hasSkillTargetKind(13));
    }
    battle->applySkillGaugeFull();
    for (QuestPlayer* p : battle->getPlayerList()) {
        EXPECT_FALSE(p->hasSkillTargetKind(13));
        EXPECT_FALSE(p->hasSkillTargetKind(16));
        EXPECT_TRUE(p->hasSkillTargetKind(0));
        EXPECT_FLOAT_EQ(p->getSkillValue(), p->getSkillMaxValue());
    }
}
