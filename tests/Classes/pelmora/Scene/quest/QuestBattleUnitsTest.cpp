// The battle's units beyond the board: small-figure enemies that come and go with an
// effect, the party's HP and recovery, the mission score flights and prince bonus, the
// royal-attack parts, the tuning-table actions and the small effects over the board.
#include <gtest/gtest.h>

#include <limits>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/BattleMemberDataManager.h"
#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSDCharaMonster.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/QuestSkillConfirmPopup.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/jni/JniRegistry.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/TestAccess.h"

namespace {
constexpr int kSmallFigureDirection = 1;

class UnitBattle : public QuestBattle {
public:
    static UnitBattle* make() {
        auto* battle = new UnitBattle();
        battle->init();
        battle->autorelease();
        return battle;
    }
    QuestPlayer* addPrince(ConfigPlayer* config) {
        QuestPlayer* p = QuestPlayer::create(static_cast<int>(getPlayerList().size()), config);
        addChild(p);
        _battleMemberLogicManager->addMember(p);
        return p;
    }
    void addMonster(QuestMonster* monster) {
        addChild(monster);
        _monsterList.push_back(monster);
    }
    void giveScoreLabel(engine::Label* label) { _numScore = label; }
    void setBoardScale(float scale) { _boardScale = scale; }
    void setChain(int n) { _chainCounter = n; }
    void setMaxChain(int n) { _maxChain = n; }
    void erasedIds(int colour, std::vector<int> ids) { _erasedPeaceIdList[colour] = std::move(ids); }
    void addRecord(int turn, int chain) {
        QuestPanelEraseData record;
        record.eraseTurn = turn;
        record.chainCount = chain;
        _panelEraseDataList.push_back(record);
        _panelEraseTurn = turn;
    }
    int panelEraseTurn() const { return _panelEraseTurn; }
    bool timeScaleFixed() const { return _timeScaleFixed; }
    engine::Node* princeBonus() const { return _princeBonusNode.get(); }
    void openConfirm(QuestSkillConfirmPopup* popup) { _skillConfirmPopup = popup; }
    void setMode(int mode) { _questMode = mode; }
    void traceLength(std::size_t n) { _selectedPeaceList.assign(n, nullptr); }
    void giveHPMeterBase() {
        _playerHPMeterBase = engine::Scale9Sprite::create();
        addChild(_playerHPMeterBase.get());
    }
    int shownRecoveryPoint() const { return _recoveryPoint; }
    void giveHPBarBody() {
        _playerHPBarBody = engine::Node::create();
        addChild(_playerHPBarBody.get());
    }
    void setStage(int stage) { _stageCounter = stage; }
};
} // namespace

class QuestBattleUnitsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::clock::useSteppedTime(1000);
        auto* files = engine::FileUtils::getInstance();
        oldPaths = files->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        files->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        DebugParam::getInstance()->setup(nullptr,
                                         testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>(), 0, 0);
        config = std::make_shared<ConfigQuestBattle>();
        config->questId = 4242;
        // A player past the forced tutorial: the battle's speed is not held.
        TAccount account;
        account.accountId = PlatformUtils::getAccountId<long long>();
        account.registerStatus = 1;
        TAccountDao::updateEntity(account);
        battle = UnitBattle::make();
        battle->setConfig(config);
        scene->addChild(battle.get());
    }
    void TearDown() override {
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        config.reset();
        for (ConfigPlayer* c : princes)
            c->release();
        for (ConfigMonster* m : monsters)
            m->release();
        MQuestDao::destroyInstance();
        TAccountDao::destroyInstance();
        DebugParam::destroyInstance();
        ConfigQuest::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        engine::clock::useWallTime();
        EngineFixture::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }
    void direction(int type) {
        MQuest quest;
        quest.questId = 4242;
        quest.directionType = type;
        MQuestDao::updateEntity(quest);
    }
    ConfigPlayer* princeData(int hp, int attack, int recovery, int attr = 1) {
        auto* p = new ConfigPlayer();
        p->hp = hp;
        p->attackPoint = attack;
        p->recoveryPoint = recovery;
        p->attr = attr;
        princes.push_back(p);
        return p;
    }
    ConfigMonster* monsterData(const std::string& transformation = "") {
        auto* m = new ConfigMonster();
        m->_hp = 100;
        m->_transformationEffectFile = transformation;
        monsters.push_back(m);
        return m;
    }
    QuestSDCharaMonster* figure() {
        QuestSDCharaMonster* m = QuestSDCharaMonster::create(monsterData());
        m->setupView(1.0f, true, 0, "", false); // no figure files: no body
        battle->addMonster(m);
        return m;
    }
    void tune(const std::string& name, const std::string& value) {
        std::vector<DebugParamInfo> entries = testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>();
        entries.push_back({name, value, {}});
        DebugParam::getInstance()->setup(nullptr, entries, 0, 0);
    }
    // A small picture in the texture cache under the path the code loads.
    static engine::Texture2D* registerPicture(const std::string& path) {
        std::vector<unsigned char> rgba(4 * 4 * 4, 255);
        engine::Image image;
        if (!image.initWithRawData(rgba.data(), 4, 4)) return nullptr;
        return engine::TextureCache::getInstance()->addImage(&image, path);
    }
    static const char* runningOf(PartsBase* part) {
        engine::LayoutAnimationManager* manager = part ? part->getAnimationManager() : nullptr;
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }

    std::vector<std::string> oldPaths;
    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<UnitBattle> battle;
    std::vector<ConfigPlayer*> princes;
    std::vector<ConfigMonster*> monsters;
};

TEST_F(QuestBattleUnitsTest, SmallFiguresCountOnlyInSmallFigureBattlesTransformersInAny) {
    figure();
    battle->addMonster(QuestMonster::create(monsterData("ccbi/parts/anim/transform")));
    battle->addMonster(QuestMonster::create(monsterData()));
    direction(0);
    int seen = 0;
    battle->eachSDCharaMonster([&seen](QuestSDCharaMonster*) { ++seen; });
    EXPECT_EQ(battle->getSDCharaMonsterCount(), 0);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(battle->getSDCharaTransformedMonsterCount(), 1);
    direction(kSmallFigureDirection);
    EXPECT_EQ(battle->getSDCharaMonsterCount(), 1);
    EXPECT_EQ(battle->getSDCharaTransformedMonsterCount(), 1);
}

TEST_F(QuestBattleUnitsTest, SmallFiguresAppearAtTheEffectAndTheFlowGoesOnWhenAllHaveEnded) {
    direction(kSmallFigureDirection);
    int done = 0;
    battle->appearSDCharaMonster([&done] { ++done; }); // no figure on this stage
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(battle->timeScaleFixed());

    QuestSDCharaMonster* a = figure();
    QuestSDCharaMonster* b = figure();
    battle->setSDCharaMonsterVisible(false);
    battle->appearSDCharaMonster([&done] { ++done; });
    EXPECT_TRUE(battle->timeScaleFixed());
    EXPECT_FALSE(a->isVisible());
    frames(60);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(done, 2); // once, for both effects
    EXPECT_FALSE(battle->timeScaleFixed());
}

TEST_F(QuestBattleUnitsTest, TwoFiguresDefeatedTogetherHoldTheTurnUntilTheSecondEffectEnds) {
    direction(kSmallFigureDirection);
    QuestSDCharaMonster* a = figure();
    QuestSDCharaMonster* b = figure();
    battle->setupDefeatSDCharaMonsterBattle();
    int finished = 0;
    a->doDefeatedAction([&finished] { ++finished; });
    frames(6);
    b->doDefeatedAction([&finished] { ++finished; });
    EXPECT_EQ(battle->getPendingSdCharaActionCount(), 2);
    EXPECT_TRUE(battle->timeScaleFixed());
    frames(34); // the first effect (0.6 s) has ended, the second not yet
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(battle->timeScaleFixed());
    frames(20);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(battle->getPendingSdCharaActionCount(), 0);
    EXPECT_FALSE(battle->timeScaleFixed());
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
}

TEST_F(QuestBattleUnitsTest, PartyHpStaysWithinZeroAndItsMaximum) {
    battle->addPrince(princeData(600, 10, 10));
    battle->addPrince(princeData(400, 10, 10));
    battle->setPlayerHPMax(1000);
    struct Case {
        float start;
        float damage;
        float recovery;
        float hp;
    } cases[] = {
        {500, 800, 0, 0},                             // more damage than HP
        {500, 0, 0, 500},                             // nothing
        {900, 0, 300, 1000},                          // capped
        {300, 100, 50, 250},  {300, 0.5f, 0, 299.5f}, // a fraction of a point still counts
        {300, -200, 0, 500},                          // a negative damage heals
        {900, -300, 0, 1000},                         // but not above the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        battle->setPlayerHP(c.start);
        battle->applyDamageToPlayerHP(c.damage);
        battle->applyRecoveryToPlayerHP(c.recovery);
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), c.hp);
    }
    EXPECT_EQ(battle->getPlayerTotalHP(), 1000);

    // A new maximum keeps the HP's share, unless the HP is above it.
    battle->setPlayerHPMax(2000);
    battle->setPlayerHP(1000);
    battle->updatePlayerHPMax(0);
    EXPECT_FLOAT_EQ(battle->getPlayerHPMax(), 1000);
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 500);
    battle->setPlayerHPMax(4000);
    battle->setPlayerHP(3000);
    battle->updatePlayerHPMax(0);
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 1000);
}

// A recovery heals the party up to its maximum and answers when its burst has played; without
// the HP bar there is nothing to show and it answers at once, the HP untouched; a puzzle
// mission turns it into score instead of HP.
TEST_F(QuestBattleUnitsTest, ARecoveryHealsUpToTheMaximumAndAnswersOnce) {
    battle->addPrince(princeData(1000, 10, 10));
    battle->setPlayerHPMax(1000);
    struct Case {
        const char* name;
        bool bar, mission;
        float start, amount, hp;
        bool doneAtOnce;
    } cases[] = {
        {"no HP bar", false, false, 300, 200, 300, true},
        {"healed", true, false, 300, 200, 500, false},
        {"capped", true, false, 900, 500, 1000, false},
        {"a mission scores it", true, true, 300, 200, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bar) battle->giveHPBarBody();
        config->isPuzzleMission = c.mission;
        battle->setPlayerHP(c.start);
        const std::int64_t score = battle->getScore();
        int done = 0;
        battle->execRecoveryToPlayerHP(c.amount, [&done] { ++done; });
        EXPECT_FLOAT_EQ(battle->getPlayerHP(), c.hp);
        EXPECT_EQ(done, c.doneAtOnce ? 1 : 0);
        frames(120);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(battle->getScore() > score, c.mission);
    }
    config->isPuzzleMission = false;
}

// The recovery at a stage's start: none on the first stage or without it, the event at once;
// on a later stage the party heals first and the event follows.
TEST_F(QuestBattleUnitsTest, RecoveryByStageWaitsForItsHealOnlyAfterTheFirstStage) {
    battle->addPrince(princeData(1000, 10, 10));
    battle->setPlayerHPMax(1000);
    battle->giveHPBarBody();
    int events = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener("ViewEventEndRecoveryByStage",
                                                        [&events](engine::EventCustom*) { ++events; });
    struct Case {
        int stage;
        bool recovery;
        bool healed;
    } cases[] = {{0, true, false}, {1, false, false}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.recovery ? " with" : " without"));
        events = 0;
        battle->setStage(c.stage);
        config->skillCorrect[3].clear();
        if (c.recovery) {
            QuestSkill::SkillCorrectInfo info; // recovery by stage, half the party's HP
            info.skillType = 23;
            info.targetKind = 23;
            info.val = 50;
            config->skillCorrect[3][23] = info;
        }
        battle->setPlayerHP(100);
        battle->beginRecoveryByStage();
        EXPECT_EQ(events, c.healed ? 0 : 1);
        frames(120);
        EXPECT_EQ(events, 1);
        EXPECT_EQ(battle->getPlayerHP() > 100, c.healed);
    }
    dispatcher->removeEventListener(listener);
}

TEST_F(QuestBattleUnitsTest, ChainRecoveryFromHeartPiecesAndAPoisonedBalance) {
    battle->addPrince(princeData(1000, 10, 1000));
    battle->setPlayerHPMax(1000);
    battle->setPlayerHP(1000);
    battle->addRecoveryPeaceCounter(3);
    bool shown = false;
    EXPECT_EQ(battle->getPopRecoveryPointValue(1, &shown), 990); // 1000 × 0.33 × 3
    EXPECT_TRUE(shown);

    // A poisoned piece outweighs the rest: the loss comes back as it is.
    auto fresh = UnitBattle::make();
    fresh->setConfig(config);
    fresh->addPrince(princeData(1000, 10, 0));
    fresh->erasedIds(0, {7});
    ConfigPlayer* member = princeData(1000, 10, 0); // the poison takes a share of the party's HP
    member->retain();
    config->_battleMemberDataManager->addMember(member);
    config->configPeaceSkillStatus.applySkillStatus(7, ConfigPeaceSkillStatus::Poison, 10, 3, false, 0, 0);
    const int value = fresh->getPopRecoveryPointValue(1, &shown);
    EXPECT_LT(value, 0);
    EXPECT_TRUE(shown);
    shown = true;
    config->configPeaceSkillStatus.removeSkillStatus(7);
    EXPECT_EQ(fresh->getPopRecoveryPointValue(1, &shown), 0);
    EXPECT_FALSE(shown);
}

// Automatic play ends an action as a lifted finger does: the recovery points of what it
// took show over the HP gauge.
TEST_F(QuestBattleUnitsTest, AnAutomaticActionShowsItsRecoveryPoints) {
    battle->giveHPMeterBase();
    battle->addPrince(princeData(1000, 10, 1000));
    battle->setPlayerHPMax(1000);
    battle->setPlayerHP(500);
    battle->addRecoveryPeaceCounter(1);
    bool shown = false;
    const int expected = battle->getPopRecoveryPointValue(1, &shown);
    ASSERT_TRUE(shown);
    ASSERT_GT(expected, 0);
    AutoBattleController controller(battle.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
    controller.finalizePuzzle();
    EXPECT_EQ(battle->shownRecoveryPoint(), expected);
}

TEST_F(QuestBattleUnitsTest, ScoreFlightsConsumeTheRecordsUpToTheTurnAndCallDoneWithoutAFlight) {
    battle->addPrince(princeData(100, 50, 10));
    battle->addRecord(1, 3);
    battle->addRecord(2, 10);
    battle->addRecord(3, 4);
    int done = 0;
    battle->runScoreAddSkillPeaceAnimation(2, [&done] { ++done; });
    EXPECT_EQ(done, 1); // no skill meter: nothing flies
    ASSERT_EQ(battle->getPanelEraseDataList().size(), 1u);
    EXPECT_EQ(battle->getPanelEraseDataList()[0].eraseTurn, 3);
    EXPECT_EQ(battle->panelEraseTurn(), 3);
    battle->runScoreAddSkillPeaceAnimation(0, nullptr); // nothing at or below 0
    EXPECT_EQ(battle->getPanelEraseDataList().size(), 1u);
    battle->runScoreAddSkillPeaceAnimation(5, nullptr);
    EXPECT_TRUE(battle->getPanelEraseDataList().empty());
    EXPECT_EQ(battle->panelEraseTurn(), 0);
}

// A prince with points but without a meter, or whose attack point cannot be copied, has no
// flight: its sum is dropped and its records are consumed all the same.
TEST_F(QuestBattleUnitsTest, AScoreFlightThatCannotStartDropsThePrincesSum) {
    struct Case {
        const char* name;
        bool meter;
    };
    const Case cases[] = {{"no meter", false}, {"a meter without its attack point", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->addPrince(princeData(100, 50, 10));
        QuestPlayer* prince = battle->getPlayerList().back();
        engine::RefPtr<QuestSkillPeace> meter(engine::createAutoreleased<QuestSkillPeace>());
        prince->setSkillMeterNode(c.meter ? meter.get() : nullptr);
        auto* label = engine::Label::createWithSystemFont("0", "Arial", 12);
        battle->addChild(label);
        battle->giveScoreLabel(label);
        battle->addRecord(1, 3);
        battle->princeScore(prince) = 500;
        ASSERT_GT(battle->calcMissionAttackPoint(prince, 1), 0.f);
        const std::int64_t before = battle->getScore();
        int done = 0;
        battle->runScoreAddSkillPeaceAnimation(1, [&done] { ++done; });
        frames(60);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(battle->getScore(), before);
        EXPECT_TRUE(battle->getPanelEraseDataList().empty());
        EXPECT_EQ(battle->princeScore(prince), 0);
        prince->setSkillMeterNode(nullptr);
    }
}

// A prince's mission points past what an int holds count at the limit: the score grows,
// never drops through a wrapped sum.
TEST_F(QuestBattleUnitsTest, MissionPointsPastTheIntLimitCountAtTheLimit) {
    battle->addPrince(princeData(100, 50, 10));
    battle->addRecord(1, 3);
    // The skills' own points at the limit: as a float the sum is 2^31, one past it.
    battle->princeScore(battle->getPlayerList()[0]) = std::numeric_limits<int>::max();
    ASSERT_GT(battle->calcMissionAttackPoint(battle->getPlayerList()[0], 1), 2.0e9f);
    // A meter without its art; without the score label the points count at once.
    engine::RefPtr<QuestSkillPeace> meter(engine::createAutoreleased<QuestSkillPeace>());
    battle->getPlayerList()[0]->setSkillMeterNode(meter.get());
    const std::int64_t before = battle->getScore();
    int done = 0;
    battle->runScoreAddSkillPeaceAnimation(1, [&done] { ++done; });
    frames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(battle->getScore(), before + std::numeric_limits<int>::max());
    battle->getPlayerList()[0]->setSkillMeterNode(nullptr);
}

TEST_F(QuestBattleUnitsTest, PrinceBonusSkipsWhenEmptyAndOtherwiseFliesIntoTheScore) {
    battle->addPrince(princeData(100, 50, 10));
    battle->setPlayerHPMax(100);
    battle->setPlayerHP(100);
    auto* label = engine::Label::createWithSystemFont("0", "Arial", 12);
    label->setPosition(engine::Vec2(100, 500));
    battle->addChild(label);
    battle->giveScoreLabel(label);
    battle->settingPrinceBonus();
    auto* banner = dynamic_cast<PartsBase*>(battle->princeBonus());
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());

    int done = 0;
    battle->runPrinceBonus([&done] { ++done; }); // no chain: nothing to show
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(banner->isVisible());

    battle->setChain(2); // 2 × (100 + 50 + 10) × 0.05 × 10
    battle->runPrinceBonus([&done] { ++done; });
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getText("score"), "160");
    frames(30); // 0.5 s: too early to skip
    banner->invokeButtonEvent("_btnSkip");
    EXPECT_STREQ(runningOf(banner), "start");
    frames(18); // 0.8 s
    banner->invokeButtonEvent("_btnSkip");
    EXPECT_STREQ(runningOf(banner), "score");
    frames(90); // the score timeline, the 0.1 s wait and the 0.3 s flight
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(battle->getScore(), 160);
}

// A banner whose layout lacks "start" or "score" still flies, or the battle would wait on it.
TEST_F(QuestBattleUnitsTest, PrinceBonusWithoutItsTimelinesStillFliesIntoTheScore) {
    battle->addPrince(princeData(100, 50, 10));
    battle->setPlayerHPMax(100);
    battle->setPlayerHP(100);
    auto* label = engine::Label::createWithSystemFont("0", "Arial", 12);
    battle->addChild(label);
    battle->giveScoreLabel(label);
    battle->setChain(2);
    std::int64_t score = 0;
    for (const char* dropped : {"start", "score"}) {
        SCOPED_TRACE(dropped);
        const testsupport::LayoutWithoutTimelines layout("ccbi/parts/quest/puzzleMission/PrinceBonus",
                                                         {dropped});
        ASSERT_TRUE(layout.ok());
        battle->settingPrinceBonus();
        auto* banner = dynamic_cast<PartsBase*>(battle->princeBonus());
        ASSERT_NE(banner, nullptr);
        int done = 0;
        battle->runPrinceBonus([&done] { ++done; });
        for (int i = 0; i < 600 && done == 0; ++i)
            frames(1);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(banner->isVisible());
        score += 160;
        EXPECT_EQ(battle->getScore(), score);
    }
}

TEST_F(QuestBattleUnitsTest, RoyalAttackFillsOneSlotPerOwnPrinceAndLeavesTheSupporterOut) {
    engine::Texture2D* shared = registerPicture("images/prince/pri_10001_full.png");
    ASSERT_NE(shared, nullptr);
    for (std::int64_t card : {10001, 10001, 10002}) {
        ConfigPlayer* own = princeData(100, 10, 10);
        own->cardId = card;
    }
    for (ConfigPlayer* p : princes)
        battle->addPrince(p);
    ConfigPlayer* supporter = princeData(100, 10, 10);
    supporter->cardId = 10001;
    supporter->friendFlg = true;
    battle->addPrince(supporter);
    battle->settingRoyalAttack();
    ASSERT_EQ(testsupport::TestAccess::royalAttackLayoutListOf(*battle).size(), 3u); // plain, silver, gold
    // Two princes of one card load its picture once; the card without a picture none.
    EXPECT_EQ(testsupport::TestAccess::royalAttackTextureListOf(*battle),
              (std::vector<engine::Texture2D*>{shared}));
    for (PartsBase* part : testsupport::TestAccess::royalAttackLayoutListOf(*battle)) {
        EXPECT_FALSE(part->isVisible());
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(part->getNodeVisible("_charaSlot" + std::to_string(n)), n <= 3);
            EXPECT_EQ(part->getNodeVisible("princeFull" + std::to_string(n)), n <= 3);
        }
    }
}

// The grade's part by the turn's longest chain (up to 40 plain, up to 80 silver, then gold),
// showing that chain; it answers once at the end of its sequence, still shown while the answer
// runs, and hides after.
TEST_F(QuestBattleUnitsTest, RoyalAttackGradeByTheLongestChain) {
    for (ConfigPlayer* p : {princeData(100, 10, 10)})
        battle->addPrince(p);
    int early = 0;
    battle->showRoyalAttackGrade([&early](int) { ++early; }); // no parts loaded: answered at once
    EXPECT_EQ(early, 1);
    battle->settingRoyalAttack();
    const std::vector<PartsBase*>& parts = testsupport::TestAccess::royalAttackLayoutListOf(*battle);
    ASSERT_EQ(parts.size(), 3u);
    const struct {
        int chain;
        std::size_t grade;
    } cases[] = {{1, 0}, {40, 0}, {41, 1}, {80, 1}, {81, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chain);
        battle->setMaxChain(c.chain);
        int answers = 0;
        bool shownWhileAnswering = false;
        battle->showRoyalAttackGrade([&, grade = c.grade](int) {
            ++answers;
            shownWhileAnswering = parts[grade]->isVisible();
        });
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i]->isVisible(), i == c.grade) << i;
        EXPECT_EQ(parts[c.grade]->getText("txt_chain_count"), std::to_string(c.chain));
        for (int i = 0; i < 600 && answers == 0; ++i)
            frames(1);
        EXPECT_EQ(answers, 1);
        EXPECT_TRUE(shownWhileAnswering);
        EXPECT_FALSE(parts[c.grade]->isVisible());
    }
}

TEST_F(QuestBattleUnitsTest, TuningActionsRebuildThePartyAndTheEnemiesFromTheirFirstEntries) {
    ConfigPlayer* first = princeData(100, 10, 10);
    ConfigPlayer* second = princeData(100, 10, 10);
    for (ConfigPlayer* p : {first, second}) {
        p->retain(); // the member list owns one reference
        config->_battleMemberDataManager->addMember(p);
    }
    struct Case {
        const char* value;
        size_t members;
    } cases[] = {{"0009.0000", 6}, {"0000.0000", 0}, {"0002.0000", 2}};
    std::vector<engine::RefPtr<QuestPlayer>> before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        tune("PlayerNum", c.value);
        testsupport::TestAccess::debugParamChanged(*battle, "PlayerNum");
        ASSERT_EQ(battle->getPlayerList().size(), c.members);
        static const int kSlotZOrder[] = {8, 6, 10, 9, 7, 11};
        for (QuestPlayer* p : battle->getPlayerList()) {
            EXPECT_EQ(p->getConfig(), first);
            // Built as a battle's own party row, slot by slot.
            EXPECT_EQ(p->getLocalZOrder(), kSlotZOrder[p->getPlayerIndex()]);
        }
        for (const engine::RefPtr<QuestPlayer>& old : before)
            EXPECT_EQ(old->getParent(), nullptr); // the old row left the field
        const std::vector<QuestPlayer*> party = battle->getPlayerList();
        before.assign(party.begin(), party.end());
    }

    ConfigMonster* enemy = monsterData();
    ConfigMonster* other = monsterData();
    enemy->_imageCardId = 10001; // a small figure
    enemy->retain();             // the stage owns one reference of each
    other->retain();
    auto* stage = new ConfigQuestBattle::StageInfo({enemy, other}, 0);
    config->configStage.emplace_back(stage);
    stage->release();
    engine::RefPtr<QuestMonster> old(QuestMonster::create(monsterData()));
    battle->addMonster(old.get());
    tune("MonsterNum", "0005.0000");
    testsupport::TestAccess::debugParamChanged(*battle, "MonsterNum");
    EXPECT_EQ(old->getParent(), nullptr);
    ASSERT_EQ(battle->getMonsterList().size(), 3u);
    int n = 0;
    for (QuestMonster* m : battle->getMonsterList()) {
        SCOPED_TRACE(n);
        EXPECT_EQ(m->getConfig(), enemy);
        // Made as a stage's enemies are: a small figure, at its z-order, tagged by its place.
        EXPECT_NE(dynamic_cast<QuestSDCharaMonster*>(m), nullptr);
        EXPECT_EQ(m->getLocalZOrder(), 5);
        EXPECT_EQ(m->getTag(), n + 10000 * config->getCurrentStageIndex());
        ++n;
    }
}

TEST_F(QuestBattleUnitsTest, APlaceEntryMovesOnlyTheMemberOfItsSlot) {
    for (int i = 0; i < 3; ++i)
        battle->addPrince(princeData(100, 10, 10));
    const std::vector<QuestPlayer*> party = battle->getPlayerList();
    for (QuestPlayer* p : party)
        p->setPosition(engine::Vec2(1, 1));
    tune("Player5", "0100.0100"); // slot 3: nobody there
    testsupport::TestAccess::debugParamChanged(*battle, "Player5");
    for (QuestPlayer* p : party)
        EXPECT_EQ(p->getPosition(), engine::Vec2(1, 1));
    tune("Player1", "0100.0200"); // slot 1: the second member
    testsupport::TestAccess::debugParamChanged(*battle, "Player1");
    EXPECT_EQ(party[0]->getPosition(), engine::Vec2(1, 1));
    EXPECT_EQ(party[1]->getPosition(), battle->getGameObjectPosition(1, 100, 200));
    EXPECT_EQ(party[2]->getPosition(), engine::Vec2(1, 1));
}

// The run-in places: fixed on short screens and with a navigation bar, from the tuning
// table on every other screen ("Player2" feeds slot 0, "Player1" slot 1); the place is
// scaled by the board scale before it is taken from the right edge.
TEST_F(QuestBattleUnitsTest, PartyRunsInToThePlacesOfItsScreen) {
    for (int i = 0; i < 2; ++i)
        battle->addPrince(princeData(100, 10, 10));
    tune("PlayerBaseX.-X", "0010.0003");
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    const engine::Size design = view->getDesignResolutionSize();
    const engine::ResolutionPolicy policy = view->getResolutionPolicy();
    struct Case {
        const char* name;
        float height;
        float hiddenHeight;
        engine::Vec2 slot0, slot1;
    } cases[] = {
        {"tuning table", 568, 0, {262, 770}, {202, 840}},
        {"short screen", 480, 0, {255, 710}, {195, 760}},
        {"navigation bar", 568, 48, {255, 740}, {195, 800}},
        {"short screen with a bar", 480, 48, {255, 710}, {195, 760}},
    };
    for (const float scale : {1.0f, 0.5f})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(scale);
            battle->setBoardScale(scale);
            view->setDesignResolutionSize(design.width, c.height, policy);
            engine::JniRegistry::getInstance()->clear();
            const float hidden = c.hiddenHeight;
            engine::JniRegistry::getInstance()->registerStaticMethod(
                "com/kolvex/pelmora/android/AppInfo", "getViewHiddenHeight", "()F",
                [hidden](const engine::JniCall&) { return engine::JniValue(hidden); });
            battle->entryPlayer("PartyArrived");
            const std::vector<QuestPlayer*> party = battle->getPlayerList();
            EXPECT_EQ(party[0]->getBasePos(),
                      battle->getGameObjectPosition(1, c.slot0.x * scale, c.slot0.y * scale));
            EXPECT_EQ(party[1]->getBasePos(),
                      battle->getGameObjectPosition(1, c.slot1.x * scale, c.slot1.y * scale));
            // The tuning table's own action puts a member where the run-in did.
            if (c.height == 568 && c.hiddenHeight == 0) {
                const engine::Vec2 ranIn = party[0]->getBasePos();
                testsupport::TestAccess::debugParamChanged(*battle, "Player2");
                EXPECT_EQ(party[0]->getBasePos(), ranIn);
            }
        }
    engine::JniRegistry::getInstance()->clear();
    view->setDesignResolutionSize(design.width, design.height, policy);
}

// The event, by the name given, comes once when the last member placed has arrived; a list
// longer than the six places (a restored or malformed party) still ends its run-in.
TEST_F(QuestBattleUnitsTest, ThePartyInEventComesOnceAfterTheLastPlacedMember) {
    int posted = 0;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::EventListenerCustom* listener =
        dispatcher->addCustomEventListener("PartyArrived", [&posted](engine::EventCustom*) { ++posted; });
    for (const std::size_t members : {std::size_t{1}, std::size_t{6}, std::size_t{8}}) {
        SCOPED_TRACE(members);
        while (battle->getPlayerList().size() < members)
            battle->addPrince(princeData(100, 10, 10));
        posted = 0;
        battle->entryPlayer("PartyArrived");
        frames(30); // still running in
        EXPECT_EQ(posted, 0);
        frames(60);
        EXPECT_EQ(posted, 1);
        frames(60);
        EXPECT_EQ(posted, 1);
    }
    dispatcher->removeEventListener(listener);
}

// Small-figure enemies meet the party already on the field: it runs in before the
// quest-start cut-in, and the phase after the cut-in only reports; other parties run in
// after the cut-in.
TEST_F(QuestBattleUnitsTest, SmallFigureStagesBringThePartyInBeforeTheCutIn) {
    direction(kSmallFigureDirection);
    battle->addPrince(princeData(100, 10, 10));
    std::vector<std::string> events;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    std::vector<engine::EventListenerCustom*> listeners;
    for (const char* name :
         {"ViewEventEndEntryPartyBeforeQuestStartPhase", "ViewEventEndEntryPartyAfterQuestStartPhase"})
        listeners.push_back(dispatcher->addCustomEventListener(
            name, [&events, name](engine::EventCustom*) { events.emplace_back(name); }));
    for (const bool figures : {false, true}) {
        SCOPED_TRACE(figures);
        events.clear();
        if (figures) figure();
        QuestPlayer* member = battle->getPlayerList().front();
        member->setPosition(engine::Vec2::ZERO);
        battle->entryPartyBeforeQuestStartPhase();
        frames(60);
        EXPECT_EQ(events.size(), 1u);
        EXPECT_EQ(member->getPosition() == member->getBasePos() && member->getBasePos() != engine::Vec2::ZERO,
                  figures); // ran in
        battle->entryPartyAfterQuestStartPhase();
        if (!figures) frames(60);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1], "ViewEventEndEntryPartyAfterQuestStartPhase");
    }
    for (engine::EventListenerCustom* listener : listeners)
        dispatcher->removeEventListener(listener);
}

TEST_F(QuestBattleUnitsTest, ChainCountsStayOnScreenAndTheGoSignIsReplaced) {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    struct Case {
        float x;
        bool shifted;
    } cases[] = {{2, true}, {width / 2, false}, {width - 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        battle->showHitResultEffect(12, engine::Vec2(c.x, 300));
        engine::Node* number = battle->getChildByTag(16);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getPositionX() != c.x, c.shifted);
        if (c.shifted) {
            EXPECT_GT(number->getPositionX(), 0);
            EXPECT_LT(number->getPositionX(), width);
        }
        number->removeFromParent();
    }

    registerPicture("pelmora/images/quest/q100_go.png");
    const size_t before = battle->getChildrenCount();
    battle->showGoEffect();
    battle->showGoEffect();
    EXPECT_EQ(battle->getChildrenCount(), before + 1);
}

TEST_F(QuestBattleUnitsTest, MenuAndPauseCloseAnOpenSkillConfirmationSilently) {
    for (bool byPause : {false, true}) {
        SCOPED_TRACE(byPause);
        if (byPause) { // a fresh battle: the menu opened before is held by the first
            battle->removeFromParent();
            battle = UnitBattle::make();
            battle->setConfig(config);
            scene->addChild(battle.get());
        }
        QuestSkillConfirmPopup* popup = QuestSkillConfirmPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        int answers = 0, closes = 0;
        popup->setCallback([&answers](int) {
            ++answers;
            return true;
        });
        popup->setOnCloseCallback([&closes] { ++closes; });
        popup->show(battle.get());
        ASSERT_NE(popup->getParent(), nullptr);
        battle->openConfirm(popup);
        battle->setMode(QUEST_MODE_PLAYER_TURN);
        if (byPause)
            battle->onGamePause();
        else
            battle->showPopup(11001, nullptr, 0, true);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(testsupport::TestAccess::skillConfirmPopupOf(*battle), nullptr);
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(closes, 0);
        if (battle->getPauseCount() > 0) battle->resumeInternal(0);
    }
}

// A pause while a battle popup is held changes nothing: an open skill confirmation stays.
TEST_F(QuestBattleUnitsTest, APauseUnderAHeldPopupLeavesTheSkillConfirmationOpen) {
    battle->setMode(QUEST_MODE_PLAYER_TURN);
    ASSERT_TRUE(battle->showPopup(11001, nullptr, 0, true));
    QuestSkillConfirmPopup* popup = QuestSkillConfirmPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->show(battle.get());
    battle->openConfirm(popup);
    const int paused = battle->getPauseCount();
    battle->onGamePause();
    EXPECT_NE(popup->getParent(), nullptr);
    EXPECT_EQ(testsupport::TestAccess::skillConfirmPopupOf(*battle), popup);
    EXPECT_EQ(battle->getPauseCount(), paused);
}

// A confirmation that its own buttons closed is gone from the scene; the menu that opens
// later still finds it (kept alive) and leaves it alone.
TEST_F(QuestBattleUnitsTest, AConfirmationThatClosedItselfIsLeftAloneByTheMenu) {
    QuestSkillConfirmPopup* popup = QuestSkillConfirmPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->show(battle.get());
    battle->openConfirm(popup);
    popup->close(true);
    frames(2); // the frame's pool would free a popup nobody holds
    battle->setMode(QUEST_MODE_PLAYER_TURN);
    battle->showPopup(11001, nullptr, 0, true);
    EXPECT_EQ(testsupport::TestAccess::skillConfirmPopupOf(*battle), nullptr);
}

// The guide count is made again on every trace step, from the digits of the one before: each
// step shows one count of the chain's length, and a count another number put aside keeps its own.
TEST_F(QuestBattleUnitsTest, TheGuideCountShowsEachStepsLength) {
    std::vector<unsigned char> rgba(4 * 4 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 4, 4));
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage(&image, "test/guide_digits.png");
    ASSERT_NE(sheet, nullptr);
    std::vector<std::string> names{"chain_17.png"};
    for (int d = 1; d <= 10; ++d)
        names.push_back("chain_" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ".png");
    for (const std::string& name : names)
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 4, 4)), name);
    // The number's drawn sprites: its sprite children, in the order they were drawn.
    auto spritesOf = [](const HitImageNumber* number) {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : number->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite);
        return out;
    };
    auto digitsOf = [&spritesOf](const HitImageNumber* number) {
        std::string text;
        for (engine::Sprite* s : spritesOf(number)) {
            EXPECT_EQ(s->getParent(), number);
            const std::string& frame = s->getSpriteFrameName();
            if (frame == "chain_17.png") {
                text += 'c';
                continue;
            }
            const int d = std::atoi(frame.c_str() + 6);
            text += static_cast<char>('0' + d % 10);
        }
        EXPECT_EQ(number->getChildrenCount(), spritesOf(number).size());
        return text;
    };
    auto numbers = [this] {
        std::vector<HitImageNumber*> out;
        for (engine::Node* child : battle->getChildren())
            if (child->getTag() == 16)
                if (auto* n = dynamic_cast<HitImageNumber*>(child)) out.push_back(n);
        return out;
    };

    // How a count starts: a count made again must start as the first, new one did.
    struct Look {
        engine::Vec2 position;
        float scale;
        unsigned char opacity, shown;
        bool cascade, visible;
        int z;
        std::size_t actions;
        bool operator==(const Look&) const = default;
    };
    auto lookOf = [](const HitImageNumber* n) {
        return Look{n->getPosition(),
                    n->getScale(),
                    n->getOpacity(),
                    n->getDisplayedOpacity(),
                    n->isCascadeOpacityEnabled(),
                    n->isVisible(),
                    n->getLocalZOrder(),
                    n->getNumberOfRunningActions()};
    };
    std::optional<Look> first;
    for (int n : {2, 3, 9, 10, 11, 10, 2, 100, 7}) {
        SCOPED_TRACE(n);
        battle->traceLength(static_cast<std::size_t>(n));
        battle->showHitGuideEffect();
        const std::vector<HitImageNumber*> shown = numbers();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(digitsOf(shown[0]), std::to_string(n));
        if (!first) first = lookOf(shown[0]);
        EXPECT_TRUE(lookOf(shown[0]) == *first);
        frames(2);
    }

    // A chain count over the guide: the next step takes the guide down and keeps the count;
    // the step after takes the count down and leaves that guide as it is.
    battle->showHitResultEffect(12, engine::Vec2(160, 300));
    battle->traceLength(4);
    battle->showHitGuideEffect();
    std::vector<HitImageNumber*> shown = numbers();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(digitsOf(shown[0]), "12c");
    EXPECT_EQ(digitsOf(shown[1]), "4");
    battle->traceLength(5);
    battle->showHitGuideEffect();
    shown = numbers();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(digitsOf(shown[0]), "4");
    EXPECT_EQ(digitsOf(shown[1]), "5");
    battle->traceLength(6);
    battle->showHitGuideEffect();
    shown = numbers();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(digitsOf(shown[0]), "5");
    EXPECT_EQ(digitsOf(shown[1]), "6");
    frames(120); // every count has played out and gone
    EXPECT_TRUE(numbers().empty());
    // The next step's count, after the last one played out to its end, starts as new.
    battle->traceLength(3);
    battle->showHitGuideEffect();
    shown = numbers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(digitsOf(shown[0]), "3");
    EXPECT_TRUE(lookOf(shown[0]) == *first);
    frames(120);
    EXPECT_TRUE(numbers().empty());
}

// The simple battle-start cut-in: a layout that does not load calls back at once; a part sits
// at z-order 34 under its tag, calls back when its animation ends and then leaves.
TEST_F(QuestBattleUnitsTest, TheSimpleStartCutInCallsBackAtOnceWithoutItsPartAndElseAtTheEnd) {
    int done = 0;
    battle->showBattleStartCutInSimply("ccbi/parts/quest/animationText/NoSuchPart", 10017,
                                       [&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(battle->getChildByTag(10017), nullptr);

    battle->showBattleStartCutInSimply("ccbi/parts/quest/animationText/QuestFinalBattle", 10017,
                                       [&done] { ++done; });
    engine::Node* part = battle->getChildByTag(10017);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getLocalZOrder(), 34);
    EXPECT_EQ(done, 1);
    for (int i = 0; i < 900 && done == 1; ++i)
        frames(1);
    EXPECT_EQ(done, 2);
    frames(2);
    EXPECT_EQ(battle->getChildByTag(10017), nullptr);
}

TEST_F(QuestBattleUnitsTest, TheSimpleStartCutInWhoseLayoutPlaysNoTimelineStillCallsBack) {
    const testsupport::LayoutWithoutTimelines layout("ccbi/parts/quest/animationText/QuestFinalBattle",
                                                     {"Default Timeline"});
    ASSERT_TRUE(layout.ok());
    int done = 0;
    battle->showBattleStartCutInSimply("ccbi/parts/quest/animationText/QuestFinalBattle", 10017,
                                       [&done] { ++done; });
    ASSERT_NE(battle->getChildByTag(10017), nullptr);
    EXPECT_EQ(done, 0);
    frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(battle->getChildByTag(10017), nullptr);
}
