// Enemy skills and stage events on a battle built from a small battle-start reply: the
// caster uses its battle skill in its turn, the opener its start skill before the first
// turn, and the stage's scripted events play in order by trigger.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/battle/QuestEnemyHP.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/cutin/QuestSkillMonsterCutIn.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/MonsterSpecialAction.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ParallaxLayer.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneDump.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/SkillCorrections.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TutorialRows.h"

namespace {
// The picture an enemy without its own falls back to.
constexpr const char* kDefaultMonsterPicture = "images/monsters/ch_default.png";

struct SkillRow {
    int seq, type, target, chance;
    const char* param;
    const char* applyParam;
};

void putSkill(std::int64_t id, int phase, const char* name, const std::vector<SkillRow>& rows) {
    MCardSkill skill;
    skill.skillId = id;
    skill.skillActivePhase = phase;
    skill.skillName = name;
    MCardSkillDao::updateEntity(skill);
    for (const SkillRow& r : rows) {
        MCardSkillEffect e;
        e.skillId = id;
        e.skillEffectSeqNo = r.seq;
        e.skillType = r.type;
        e.skillTargetType = r.target;
        e.activeProbability = r.chance;
        e.skillEffectParam = r.param;
        e.effectApplyParam = r.applyParam;
        MCardSkillEffectDao::updateEntity(e);
    }
}

// The battle with its finish command recorded instead of sent, its quest clears counted.
struct RecordingBattle : QuestBattle {
    static RecordingBattle* create() { return engine::createAutoreleased<RecordingBattle>(); }
    using QuestBattle::_alertBackLayer;
    using QuestBattle::_puzzleBoardDim;
    using QuestBattle::allAtOnceSkillMap;
    using QuestBattle::stageStartSkillQueue;
    void showSkillCutIns(bool on) { _showSkillCutIn = on; }
    std::vector<int> commands;
    std::vector<int> cutIns;
    std::set<int> held;    // cut-ins whose end the test gives through `ends`
    std::set<int> instant; // cut-ins that end as they are asked for
    std::map<int, CutInCallback> ends;
    bool showCutIn(int cutInId, CutInCallback callback, float delay) override {
        cutIns.push_back(cutInId);
        if (held.count(cutInId)) {
            ends[cutInId] = std::move(callback);
            return true;
        }
        if (instant.count(cutInId)) {
            if (callback) callback(0);
            return true;
        }
        return QuestBattle::showCutIn(cutInId, std::move(callback), delay);
    }
    // The screen the rooms see, when a test gives one other than the battle.
    engine::RefPtr<PelmoraCoreLayer> otherScreen;
    PelmoraCoreLayer* screenLayer() override {
        return otherScreen ? otherScreen.get() : QuestBattle::screenLayer();
    }
    int clears = 0; // quest-clear commands, passed on
    int executeCommand(int command, void* argument) override {
        if (command == COMMAND_QUEST_CLEAR) ++clears;
        if (command == COMMAND_SEND_FINISH) {
            commands.push_back(command);
            return 0;
        }
        return QuestBattle::executeCommand(command, argument);
    }
};

// The phase the resume file holds; -1 without a readable file.
int savedPhase() {
    engine::ValueMap data;
    if (PelmoraSaveDataManager::getInstance()->loadQuestData(data) != PelmoraSaveDataManager::RESULT_SUCCESS)
        return -1;
    auto it = data.find("restorePhase");
    return it == data.end() ? -2 : it->second.asInt();
}

// A plain picture in the texture cache under the path a view loads.
void registerPicture(const std::string& path, int w, int h) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(4 * w * h), 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h));
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(&image, path), nullptr);
}

// The enemies' transformation layout, written under `name` into `dir` (a search path) with one
// timeline left out, or with the call keyframes of one timeline left out.
void writeTransformationLayout(const testsupport::TempDir& dir, const std::string& name,
                               const std::string& withoutTimeline, const std::string& withoutCallsOf) {
    const std::string folder = "ccbi/parts/anim/questEffect/princeTransformedMonsterIn/";
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/resources/" + folder +
                     "Transformation_Section2_Chapter12_fllayg2.ccbi");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cJSON* root = cJSON_Parse(text.c_str());
    ASSERT_NE(root, nullptr);
    cJSON* sequences = cJSON_GetObjectItem(root, "sequences");
    ASSERT_NE(sequences, nullptr);
    for (int i = cJSON_GetArraySize(sequences) - 1; i >= 0; --i) {
        cJSON* sequence = cJSON_GetArrayItem(sequences, i);
        const std::string named = cJSON_GetStringValue(cJSON_GetObjectItem(sequence, "name"));
        if (named == withoutTimeline)
            cJSON_DeleteItemFromArray(sequences, i);
        else if (named == withoutCallsOf)
            cJSON_DeleteItemFromObject(sequence, "callbacks");
    }
    char* out = cJSON_PrintUnformatted(root);
    dir.write(folder + name, out);
    cJSON_free(out);
    cJSON_Delete(root);
}
// The enemy's HP gauge among its children.
QuestEnemyHP* hpGaugeOf(const QuestMonster* m) {
    for (engine::Node* child : m->getChildren())
        if (auto* gauge = dynamic_cast<QuestEnemyHP*>(child)) return gauge;
    return nullptr;
}

} // namespace

class QuestBattleEnemyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-enemy");
        auto* files = engine::FileUtils::getInstance();
        oldWritable = files->getWritablePath();
        oldPaths = files->getSearchPaths();
        files->setWritablePath(tmp->path() + "/");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string base = src ? src : ".";
        files->setSearchPaths({base + "/resources/", base + "/tests/fixtures/server/",
                               base + "/tests/fixtures/Classes/pelmora/"});
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
        PelmoraSaveDataManager::destroyInstance();
        ConfigQuest::destroyInstance();
    }
    void TearDown() override {
        if (battle) battle->removeFromParent();
        battle = nullptr;
        frames(1);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        for (const std::string& name : listened)
            dispatcher->removeCustomEventListeners(name);
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        MQuestDao::destroyInstance();
        MPanelProbDao::destroyInstance();
        MCardDao::destroyInstance();
        MCardSkillDao::destroyInstance();
        MCardSkillEffectDao::destroyInstance();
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

    // A 500 HP party against the reply's first stage: the caster (strength 120, acts every
    // turn) and the opener (strength 60); the caster's battle skill has the given chances.
    void enter(int defenceChance = 10000, int attackChance = 10000, const std::string& scenario = "enemy",
               int directionType = 0) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->deckNo = 1;
        MQuest q;
        q.questId = 1001;
        q.questGroupId = 101;
        q.directionType = directionType;
        MQuestDao::updateEntity(q);
        for (int type = 0; type < 5; ++type) {
            MPanelProb prob;
            prob.panelProbGroupId = 0;
            prob.panelType = type;
            prob.panelProb = 2000;
            MPanelProbDao::updateEntity(prob);
        }
        MCard card;
        card.cardId = 10001;
        card.name = "prince";
        card.attr = 1;
        MCardDao::updateEntity(card);
        TUserCard owned;
        owned.userCardId = 5000001;
        owned.cardId = 10001;
        owned.hp = 500;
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
        // Defence up on all enemies for 2 turns, then a strong attack of 150 %.
        if (casterSkill.empty())
            putSkill(501, 0, "Iron Roar",
                     {{1, 4, 6, defenceChance, "50", "2"}, {2, 13, 1, attackChance, "50", ""}});
        else
            putSkill(501, 0, "Custom", casterSkill);
        // The opener's start skill: a strong attack of 100 %.
        putSkill(502, 1, "Ambush", openerStartSkill);
        quest->setupBattleStart(
            ConfigQuest::loadFromJson((scenario + "/api/quest/battle/start.json").c_str()));
        ASSERT_FALSE(quest->stageList.empty());
        config = std::make_shared<ConfigQuestBattle>();
        config->setup();
        config->configPanelProbs.clear();
        for (int type = 0; type < 5; ++type)
            config->configPanelProbs.push_back({type, 2000});
        reenter();
    }
    void reenter() {
        recording = RecordingBattle::create();
        battle = recording;
        battle->setConfig(config);
        scene->addChild(battle.get());
        frames(2);
    }

    void seconds(float s) {
        // The battle changes the frame interval; count frames of the interval in force.
        const double interval = engine::Director::getInstance()->getAnimationInterval();
        frames(static_cast<int>(s / interval + 0.5));
    }
    void on(const std::string& event, std::function<void()> then) {
        listened.push_back(event);
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            event, [then](engine::EventCustom*) { then(); });
    }
    int count(const std::string& event) {
        auto n = std::make_shared<int>(0);
        counters.push_back(n);
        on(event, [n] { ++*n; });
        return static_cast<int>(counters.size()) - 1;
    }
    int counted(int counter) const { return *counters[static_cast<size_t>(counter)]; }
    QuestMonster* caster() const { return battle->getMonsterList()[0]; }
    QuestMonster* opener() const { return battle->getMonsterList()[1]; }
    static std::optional<QuestSkill::SkillCorrectInfo> defenceUp(const QuestMonster* m) {
        return testsupport::correctionOf(m, 3, 4);
    }
    std::vector<std::int64_t> pendingUnits() const {
        std::vector<std::int64_t> ids;
        const engine::Value events = ConfigQuest::getInstance()->questStageEvent.putBack();
        for (const engine::Value& e : events.asValueVector())
            ids.push_back(std::stoll(e.asValueMap().at("unitId").asString()));
        return ids;
    }

    std::vector<SkillRow> casterSkill; // the caster's battle skill instead of Iron Roar
    std::vector<SkillRow> openerStartSkill{{1, 13, 1, 10000, "0", ""}};
    std::unique_ptr<testsupport::TempDir> tmp;
    std::string oldWritable;
    std::vector<std::string> oldPaths;
    std::vector<std::string> listened;
    std::vector<std::shared_ptr<int>> counters;
    std::shared_ptr<ConfigQuestBattle> config;
    engine::RefPtr<QuestBattle> battle;
    RecordingBattle* recording = nullptr;
};

TEST_F(QuestBattleEnemyTest, ReplyBuildsBothEnemies) {
    enter();
    EXPECT_EQ(battle->getMonsterList().size(), 2u);
}

TEST_F(QuestBattleEnemyTest, EnemyTurnUsesTheBattleSkillOrFallsBackToTheNormalAttack) {
    struct Case {
        const char* name;
        int defenceChance, attackChance;
        float hpAfter;
        bool defenceUp;
    };
    for (const Case& c : {
             Case{"both effects taken", 10000, 10000, 500 - 180, true},
             Case{"only the defence effect", 10000, 0, 500, true},
             Case{"no effect taken: a normal attack", 0, 0, 500 - 120, false},
         }) {
        SCOPED_TRACE(c.name);
        enter(c.defenceChance, c.attackChance);
        battle->onTurnTimeUp(); // nobody prepared: the enemies' turn follows
        frames(450);
        // A normal attack varies by up to 5 % of the strength.
        EXPECT_NEAR(battle->getPlayerHP(), c.hpAfter, 6);
        const std::optional<QuestSkill::SkillCorrectInfo> info = defenceUp(caster());
        ASSERT_EQ(info.has_value(), c.defenceUp);
        if (info) {
            EXPECT_EQ(info->val, 50);
            EXPECT_EQ(info->targetKind, 1);
            EXPECT_EQ(info->countTurn, 2); // two turns: the end of the enemy turn used the extra one
            EXPECT_EQ(battle->getMonsterSkillName(), "Iron Roar");
        }
        // The stage has its target mark off: an all-enemies effect reaches only its caster.
        EXPECT_FALSE(defenceUp(opener()));
        EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 0u);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
    }
}

// An enemy's damage cut by its type: the attribute it cuts (one per type from 8 to 12, every
// attribute for 62, the target parameter's for 101), its value and its turns; it lasts the
// whole stage, and the step goes on once its effects have played.
TEST_F(QuestBattleEnemyTest, AnEnemysDamageCutCutsTheAttributeOfItsType) {
    enter();
    struct Case {
        int type, targetParam;
        std::int32_t attr;
    } cases[] = {{8, 0, 1},  {9, 0, 2},     {10, 0, 3},  {11, 0, 4},
                 {12, 0, 5}, {62, 0, 9999}, {101, 3, 3}, {101, 0, 9999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.targetParam));
        ConfigMonster::SkillEffect effect;
        effect._skillType = c.type;
        effect._skillTargetType = 3; // the caster
        effect._skillTargetParam = c.targetParam;
        effect._skillEffectParam = 40;
        effect._effectApplyParamList = {2};
        int done = 0;
        battle->execDamageCutSkill(3, caster(), effect, [&done] { ++done; });
        frames(120);
        EXPECT_EQ(done, 1);
        const SkillCorrectMap slot = testsupport::correctionsOf(caster())[3];
        auto it = slot.find(c.type);
        ASSERT_NE(it, slot.end());
        EXPECT_EQ(it->second.targetKind, 8);
        EXPECT_EQ(it->second.val, 40);
        EXPECT_EQ(it->second.countTurn, 2);
        EXPECT_EQ(it->second.countStage, 9999);
        EXPECT_EQ(it->second.attrList, std::vector<std::int32_t>{c.attr});
    }
}

TEST_F(QuestBattleEnemyTest, EnemySkillEffectsRunThroughTheSharedSkillExecutors) {
    struct Case {
        const char* name;
        int type, targetType;
        bool casterCut, openerCut;
        int guardCount;
    };
    for (const Case& c : {
             Case{"damage cut on the caster", 62, 3, true, false, 0},
             Case{"change guard of two turns", 83, 1, false, false, 2},
         }) {
        SCOPED_TRACE(c.name);
        enter();
        ConfigMonster::SkillEffect effect;
        effect._skillType = c.type;
        effect._skillTargetType = c.targetType;
        effect._skillEffectParam = 50;
        effect._effectApplyParamList = {2};
        int done = 0;
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(caster(), 0, 3, effect, [&done] { ++done; }));
        frames(300);
        EXPECT_EQ(done, 1);
        for (auto [m, cut] : {std::pair{caster(), c.casterCut}, std::pair{opener(), c.openerCut}}) {
            const SkillCorrectMap slot = testsupport::correctionsOf(m)[3];
            auto it = slot.find(c.type);
            ASSERT_EQ(it != slot.end(), cut);
            if (cut) {
                EXPECT_EQ(it->second.targetKind, 8);
            }
        }
        EXPECT_EQ(config->getChangeGuardCount(83), c.guardCount);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
    }
}

TEST_F(QuestBattleEnemyTest, PreemptiveAttacksRunEachLivingEnemyBeforeTheFirstTurn) {
    enter();
    // The controller's answers to the sequence's view events.
    on("ViewEventEndEnemySkillCutIn", [this] { battle->beginEnemySkillEffect(); });
    on("ViewEventEndEnemySkillEffectOne", [this] { battle->beginEnemySkillEffect(); });
    on("ViewEventEndEnemySkillEffectAll", [this] { battle->beginEnemySkillEffectTutorial(); });
    on("ViewEventEndEnemySkillEffectTutorialOne", [this] { battle->beginEnemySkillEffectTutorial(); });
    on("ViewEventEndEnemySkillEffectTutorialAll", [this] { battle->endEnemyPreemptiveAttack(); });
    const int cutIns = count("ViewEventEndEnemySkillCutIn");
    const int done = count("ViewEventEndEnemiesPreemptiveAttack");

    battle->beginEnemiesPreemptiveAttack();
    // The caster has no start skill and ends at once; the opener's cut-in waits 0.5 s.
    EXPECT_EQ(counted(cutIns), 0);
    bool cutInShown = false;
    for (int i = 0; i < 400 && counted(done) == 0; ++i) {
        frames(1);
        cutInShown |= engine::dumpSceneText(battle.get()).find("QuestSkillMonsterCutIn") != std::string::npos;
    }
    EXPECT_TRUE(cutInShown);
    EXPECT_EQ(counted(cutIns), 1);
    EXPECT_EQ(counted(done), 1);
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), 500 - 60);
    EXPECT_EQ(battle->getMonsterSkillName(), "Ambush");
    EXPECT_EQ(opener()->getRemainTurnCount(), opener()->getDefaultTurnCount());
}

// A start skill takes every effect, whatever its chance; the target lists hold living
// enemies only.
TEST_F(QuestBattleEnemyTest, StartSkillsTakeEveryEffectAndTargetsAreTheLiving) {
    openerStartSkill = {{1, 13, 1, 0, "0", ""}, {2, 13, 1, 0, "50", ""}};
    enter(0, 0);
    QuestBattleEnemySkill::MonsterPriority priority;
    QuestBattleEnemySkill::MonsterSkill skill;
    std::vector<QuestBattleEnemySkill::MonsterSkillEffect> effects;
    battle->getEnemyActionSkillEffect(opener(), true, 0, 0, priority, skill, effects);
    EXPECT_EQ(effects.size(), 2u);

    const int attr = caster()->getAttr();
    const int noAttr = std::max(attr, opener()->getAttr()) + 1;
    struct Case {
        int targetType;
        int param;
        bool casterDead;
        std::vector<QuestMonster*> expected;
    };
    for (const Case& c : {Case{5, noAttr, false, {}}, Case{3, 0, true, {}}, Case{3, 0, false, {caster()}},
                          Case{6, 0, true, {opener()}}}) {
        caster()->setHPValue(c.casterDead ? 0 : 100);
        EXPECT_EQ(battle->getAllMonsterListWithSkillParam(caster(), c.targetType, c.param), c.expected)
            << c.targetType << " " << c.param << " " << c.casterDead;
    }
}

// The monster cut-in takes the first style that fits; a later twelfth last-boss battle with a
// complete priority plays the skill without one. Styles: 2 cut-in data, 3 last boss, 4 small
// character, 5 skill effect, 6 plain text; 0 no cut-in.
TEST_F(QuestBattleEnemyTest, TheMonsterSkillCutInTakesTheFirstStyleThatFits) {
    struct Case {
        const char* what;
        const char* scenario;
        int direction;
        bool princeCard, option;
        std::int64_t skillId;
        const char* picture;
        std::int64_t voice;
        const char* effect;
        int style;
    } cases[] = {
        {"effect file and picture, even for the last boss", "lastboss", 100, true, true, 7, "pic", 9, "fx",
         2},
        {"part two first form before the effect", "lastboss", 201, true, true, 7, "", 9, "fx", 6},
        {"twelfth with a complete priority", "lastboss", 100, true, true, 7, "pic", 9, "", 3},
        {"twelfth without a voice is a prince card", "lastboss", 100, true, true, 7, "pic", 0, "", 4},
        {"later twelfth, complete: no cut-in", "lastboss", 101, true, true, 7, "pic", 9, "", 0},
        {"later twelfth without a skill plays one", "lastboss", 101, false, true, 0, "pic", 9, "", 6},
        {"prince card with the option off", "enemy", 0, true, false, 0, "", 0, "fx", 5},
        {"prince card with the option on", "enemy", 0, true, true, 0, "", 0, "fx", 4},
        {"no prince card", "enemy", 0, false, true, 0, "", 0, "fx", 5},
        {"nothing but the name", "enemy", 0, false, true, 0, "", 0, "", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(10000, 10000, c.scenario, c.direction);
        recording->showSkillCutIns(c.option);
        QuestMonster* monster = battle->getMonsterList().front();
        monster->getConfig()->_imageCardId = c.princeCard ? 10001 : 0;
        MonsterSpecialAction::MonsterActionPriority priority;
        priority.skillId = c.skillId;
        priority.cutinImage = c.picture;
        priority.voiceId = c.voice;
        priority.skillEffectFile = c.effect;
        int ended = 0;
        battle->playEnemySkillCutIn(monster, priority, "Skill", [&ended] { ++ended; });
        auto* cutIn =
            dynamic_cast<QuestSkillMonsterCutIn*>(battle->getChildByTag(QuestBattleIds::CUTIN_LEADER_SKILL));
        if (c.style == 0) {
            EXPECT_EQ(cutIn, nullptr);
            EXPECT_EQ(ended, 1) << "the skill goes on at once";
        } else {
            ASSERT_NE(cutIn, nullptr);
            EXPECT_EQ(testsupport::TestAccess::presentationOf(*cutIn), c.style);
            EXPECT_EQ(ended, 0) << "the skill waits for the cut-in";
            cutIn->removeFromParent();
        }
        battle->removeFromParent();
        battle = nullptr;
        recording = nullptr;
        frames(1);
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
    }
}

// Every living enemy acts once, in stage order, a defeated one not at all; a start skill's
// effects run in the skill's order.
TEST_F(QuestBattleEnemyTest, PreemptiveAttacksGoInStageOrderAndEffectsInSkillOrder) {
    const char* names[] = {"First", "Fallen", "Second", "Third"};
    std::string monsters, rows, skills;
    for (int i = 0; i < 4; ++i) {
        const std::string id = std::to_string(9201 + i);
        monsters += std::string(i ? "," : "") + R"({"seq":)" + std::to_string(i + 1) + R"(,"monsterId":")" +
                    id + R"(","dropList":[]})";
        rows += std::string(i ? "," : "") + R"({"monsterId":")" + id +
                R"(","monsterName":"m","monsterHp":1000,)" +
                R"("monsterStrength":10,"monsterDefence":0,"monsterActionTurn":3,"monsterImageId":")" + id +
                R"("})";
        skills += std::string(i ? "," : "") + R"({"monsterId":")" + id + R"(","skillId":)" +
                  std::to_string(601 + i) + "}";
    }
    // Strong attacks of 100, 200 and 300 % for the second; one of 100 % for the others. The
    // rows go in out of order.
    putSkill(603, 1, names[2],
             {{3, 13, 1, 10000, "200", ""}, {1, 13, 1, 10000, "0", ""}, {2, 13, 1, 10000, "100", ""}});
    for (int i : {0, 1, 3})
        putSkill(601 + i, 1, names[i], {{1, 13, 1, 10000, "0", ""}});
    const std::string dir = tmp->path() + "/order";
    std::filesystem::create_directories(dir + "/api/quest/battle");
    engine::FileUtils::getInstance()->writeStringToFile(
        R"({"status":0,"result":{"stageList":[{"playIndex":0,"monsterList":[)" + monsters +
            R"(]}],"monsterList":[)" + rows + R"(],"monsterSkillList":[)" + skills + R"(],)" +
            R"("supportCard":{"userCardId":"7000001","cardId":"10001","hp":1}}})",
        dir + "/api/quest/battle/start.json");
    enter(10000, 10000, dir);
    ASSERT_EQ(battle->getMonsterList().size(), 4u);
    battle->getMonsterList()[1]->setHPValue(0);
    std::vector<std::string> order;
    std::vector<float> hits;
    float hp = battle->getPlayerHP();
    on("ViewEventEndEnemySkillCutIn", [&] {
        order.push_back(battle->getMonsterSkillName());
        battle->beginEnemySkillEffect();
    });
    on("ViewEventEndEnemySkillEffectOne", [&] {
        hits.push_back(hp - battle->getPlayerHP());
        hp = battle->getPlayerHP();
        battle->beginEnemySkillEffect();
    });
    on("ViewEventEndEnemySkillEffectAll", [this] { battle->beginEnemySkillEffectTutorial(); });
    on("ViewEventEndEnemySkillEffectTutorialOne", [this] { battle->beginEnemySkillEffectTutorial(); });
    on("ViewEventEndEnemySkillEffectTutorialAll", [this] { battle->endEnemyPreemptiveAttack(); });
    const int done = count("ViewEventEndEnemiesPreemptiveAttack");

    battle->beginEnemiesPreemptiveAttack();
    for (int i = 0; i < 2000 && counted(done) == 0; ++i)
        frames(1);
    EXPECT_EQ(counted(done), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(hits, (std::vector<float>{10, 10, 20, 30, 10}));
}

// A full stage of enemies without a start skill: each ends within the events its turn posts,
// and the next turn is taken by the loop, not one call deeper per enemy (a resumed stage
// has no bound on its enemies).
TEST_F(QuestBattleEnemyTest, PreemptiveTurnsWithoutSkillsRunAsALoop) {
    std::string monsters;
    for (std::size_t i = 0; i < replylimits::kMaxStageMonsters; ++i)
        monsters += std::string(i ? "," : "") + R"({"seq":)" + std::to_string(i + 1) +
                    R"(,"monsterId":"9001","dropList":[]})";
    const std::string dir = tmp->path() + "/crowd";
    std::filesystem::create_directories(dir + "/api/quest/battle");
    engine::FileUtils::getInstance()->writeStringToFile(
        R"({"status":0,"result":{"stageList":[{"playIndex":0,"monsterList":[)" + monsters +
            R"(]}],"monsterList":[{"monsterId":"9001","monsterName":"m","monsterHp":100,"monsterStrength":1,)"
            R"("monsterActionTurn":3,"monsterImageId":"9001"}],"monsterSkillList":[],)"
            R"("supportCard":{"userCardId":"7000001","cardId":"10001","hp":1}}})",
        dir + "/api/quest/battle/start.json");
    enter(10000, 10000, dir);
    ASSERT_EQ(battle->getMonsterList().size(), replylimits::kMaxStageMonsters);
    auto depth = std::make_shared<int>(0);
    auto deepest = std::make_shared<int>(0);
    on("ViewEventEndEnemySkillEffectAll", [this] { battle->beginEnemySkillEffectTutorial(); });
    on("ViewEventEndEnemySkillEffectTutorialAll", [this, depth, deepest] {
        *deepest = std::max(*deepest, ++*depth);
        battle->endEnemyPreemptiveAttack();
        --*depth;
    });
    const int done = count("ViewEventEndEnemiesPreemptiveAttack");

    battle->beginEnemiesPreemptiveAttack();
    EXPECT_EQ(counted(done), 1);
    EXPECT_EQ(*deepest, 1);
    for (QuestMonster* m : battle->getMonsterList())
        EXPECT_EQ(m->getRemainTurnCount(), m->getDefaultTurnCount());
}

TEST_F(QuestBattleEnemyTest, StageEventsPlayInListOrderAndOnlyInTheirStage) {
    enter();
    const int started = count("ViewEventEndStageStartEvent");
    const int beforeStart = count("ViewEventEndBeforeStartCutInTalkPhase");
    const bool lock = battle->isTimeScaleFixed();

    battle->playStageEventBeforeStageStart(); // its event belongs to the second stage
    EXPECT_EQ(counted(beforeStart), 1);

    battle->playStageEventStageStart();
    EXPECT_EQ(pendingUnits(), (std::vector<std::int64_t>{803, 802, 804})); // 801 played first
    EXPECT_EQ(counted(started), 0);
    frames(30);
    EXPECT_EQ(pendingUnits(), (std::vector<std::int64_t>{803, 804}));
    EXPECT_EQ(counted(started), 1); // after the second, not before
    EXPECT_EQ(battle->isTimeScaleFixed(), lock);

    // The HP trigger fires at the end of the player's turn while the caster stands.
    battle->onTurnTimeUp();
    frames(450);
    EXPECT_EQ(pendingUnits(), (std::vector<std::int64_t>{803}));
}

// A boss form asked for on a screen that is not the battle is not built, and says so.
TEST_F(QuestBattleEnemyTest, ABossFormOffTheBattleIsLogged) {
    enter(10000, 10000, "lastboss", 101);
    ASSERT_TRUE(battle->isTwelfthLastBossFirstForm());
    battle->destroyBossObjectView();
    recording->otherScreen = PelmoraCoreLayer::create();
    ErrorLines errors;
    EXPECT_FALSE(battle->setupBossObjectView(1.0f));
    recording->otherScreen = nullptr;
    EXPECT_EQ(battle->getBossObjectNode(), nullptr);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("not a battle"), std::string::npos);
}

// One story unit listed at the stage end and at the stage start: the start plays it once and
// the stage end keeps its own row.
TEST_F(QuestBattleEnemyTest, AUnitListedAtTwoTriggersPlaysOnceAtEach) {
    enter();
    auto row = [](int seq, int trigger) {
        return engine::Value(engine::ValueMap{{"stageSeq", engine::Value(seq)},
                                              {"stageSeqNo", engine::Value(1)},
                                              {"unitId", engine::Value("801")},
                                              {"triggerType", engine::Value(trigger)},
                                              {"triggerParam", engine::Value("0")},
                                              {"triggerSubParam", engine::Value(0)}});
    };
    QuestStageEvent& events = ConfigQuest::getInstance()->questStageEvent;
    events.setup(engine::ValueMap{
        {QuestStageEvent::kListKey, engine::Value(engine::ValueVector{row(0, 3), row(1, 4)})}});
    const int started = count("ViewEventEndStageStartEvent");
    battle->playStageEventStageStart();
    frames(30);
    EXPECT_EQ(counted(started), 1);
    const engine::ValueVector kept = events.putBack().asValueVector();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].asValueMap().at("unitId").asString(), "801");
    EXPECT_EQ(kept[0].asValueMap().at("triggerType").asString(), "3") << "the stage end's row is kept";
}

TEST_F(QuestBattleEnemyTest, TwelfthLastBossWithdrawsUntilItsLastFormIsDefeated) {
    enter(10000, 10000, "lastboss", 101);
    const int moved = count("ViewEventEndMoveNextStage");
    auto bodyId = [this] { return battle->getTwelfthLastBossBody()->getConfig()->getMonsterId(); };
    ASSERT_TRUE(battle->isTwelfthLastBossFirstForm());
    EXPECT_EQ(bodyId(), 9101);

    battle->showStageClear(); // the first form withdraws
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_STAGE_END);
    EXPECT_TRUE(pendingUnits().empty()); // the stage-end event plays within the withdrawal
    seconds(2.0f);
    EXPECT_EQ(counted(moved), 0); // the party is still running on
    seconds(2.5f);
    EXPECT_EQ(counted(moved), 1);
    EXPECT_EQ(battle->getStageCounter(), 1);
    EXPECT_TRUE(battle->isTwelfthLastBossFirstForm());

    battle->showStageClear(); // withdraws again; the last stage brings the last form
    seconds(4.5f);
    EXPECT_EQ(counted(moved), 2);
    EXPECT_EQ(battle->getStageCounter(), 2);
    EXPECT_TRUE(battle->isTwelfthLastBossLastForm());
    EXPECT_EQ(bodyId(), 9102);

    battle->showStageClear(); // the last form is defeated and the finish is sent
    frames(5);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_CLEAR);
    EXPECT_EQ(recording->commands, std::vector<int>{QuestBattle::COMMAND_SEND_FINISH});
    EXPECT_EQ(counted(moved), 2);
}

// The stage counter's text: the coming stage of the stage count, never past it; the twelfth
// chapter's last boss battle shows "1/1" whatever its stage count.
TEST_F(QuestBattleEnemyTest, TheStageTextShowsTheComingStageOfTheCount) {
    struct Case {
        const char* name;
        const char* scenario;
        int directionType;
        int clearedStages;
        const char* text;
        int index;
    };
    const Case cases[] = {
        {"first stage", "enemy", 0, 0, "1/2", 1},
        {"last stage", "enemy", 0, 1, "2/2", 2},
        {"after the last clear", "enemy", 0, 2, "2/2", 2},
        {"twelfth last boss", "lastboss", 101, 1, "1/1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (battle) battle->removeFromParent();
        enter(10000, 10000, c.scenario, c.directionType);
        // The layout's label, as the battle screen's file binds it.
        engine::Label* status = engine::Label::create();
        ASSERT_TRUE(battle->onAssignCCBMemberVariable(battle.get(), "_stageStatus", status));
        battle->setStageIndex(c.clearedStages);
        EXPECT_EQ(battle->getStageCounter(), c.clearedStages);
        EXPECT_EQ(config->getCurrentStageIndex(), c.index);
        EXPECT_EQ(status->getString(), c.text);
    }
}

// After a stage clear the next stage starts when the stage step cut-in ends or 2.0 s after it
// was asked for, whichever comes first, and only once; a cut-in that ends as it is asked for
// leaves the start to the 2.0 s step rather than stalling the battle.
TEST_F(QuestBattleEnemyTest, TheNextStageStartsOnceAtTheCutInsEndOrAfterTwoSeconds) {
    struct Case {
        const char* name;
        int endsAt;   // tenths of a second after the cut-in is asked for; -1 at once
        int startsAt; // tenths of a second
    };
    const Case cases[] = {
        {"the cut-in ends first", 10, 10},
        {"the 2.0 s step overtakes the cut-in", 30, 20},
        {"the cut-in ends at once", -1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (battle) battle->removeFromParent();
        enter(10000, 10000, "quest");
        ASSERT_FALSE(battle->getMonsterList().empty());
        const int moved = count("ViewEventEndMoveNextStage");
        (c.endsAt < 0 ? recording->instant : recording->held).insert(QuestBattle::CUTIN_STAGE_STEP);
        auto asked = [this] {
            return std::count(recording->cutIns.begin(), recording->cutIns.end(),
                              QuestBattle::CUTIN_STAGE_STEP) > 0;
        };
        battle->showStageClear();
        for (int i = 0; i < 600 && !asked(); ++i)
            frames(1);
        ASSERT_TRUE(asked());
        EXPECT_EQ(battle->getStageCounter(), 1);
        int startedAt = -1;
        for (int tenth = 0; tenth <= 50; ++tenth) {
            if (tenth == c.endsAt) recording->ends.at(QuestBattle::CUTIN_STAGE_STEP)(0);
            if (startedAt < 0 && !battle->getMonsterList().empty()) startedAt = tenth;
            seconds(0.1f);
        }
        EXPECT_NEAR(startedAt, c.startsAt, 1);
        EXPECT_EQ(counted(moved), 1);
        seconds(3.0f);
        EXPECT_EQ(counted(moved), 1);
    }
}

// The transformation phase ends once: at once in a stage where no enemy transforms, and, here
// where no enemy's picture loads and so no transformation layout either, at once rather than
// waiting for ever for layouts that never report their end. Enemies that do not transform are
// given no finish callback.
TEST_F(QuestBattleEnemyTest, TheTransformationPhaseEndsOnceAndNeverWaitsForAMissingLayout) {
    const char* file = "Transformation_Section2_Chapter12_fllayg2.ccbi";
    struct Case {
        const char* name;
        std::vector<const char*> files; // per enemy; "" does not transform
    };
    const Case cases[] = {
        {"no enemy transforms", {"", ""}},
        {"both transform", {file, file}},
        {"one of two transforms", {"", file}},
        {"a file outside its folder", {"../../QuestBattleImproved.ccbi", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (battle) battle->removeFromParent();
        enter();
        ASSERT_EQ(battle->getMonsterList().size(), c.files.size());
        // The transformation layouts are made as the first stage's enemies come in.
        for (size_t i = 0; i < c.files.size(); ++i)
            config->getMonsterList(0)[i]->_transformationEffectFile = c.files[i];
        battle->setupMonsterView(0);
        const int ended = count("ViewEventEndTransformEnemyBeforeQuestStartPhase");
        battle->transformEnemyBeforeQuestStartPhase();
        EXPECT_EQ(counted(ended), 1);
        for (size_t i = 0; i < c.files.size(); ++i)
            EXPECT_EQ(static_cast<bool>(battle->getMonsterList()[i]->finishTransformAnimCallback),
                      *c.files[i] != '\0');
        frames(2);
        EXPECT_EQ(counted(ended), 1);
    }
}

// An enemy's node carries its place on the stage: resetting its body (after a knock-back, an
// attack, a wait) keeps the figure where it stood, and the aim points with it.
TEST_F(QuestBattleEnemyTest, AnEnemysBodyStaysInPlaceWhenItsMotionIsReset) {
    registerPicture(kDefaultMonsterPicture, 40, 40);
    enter();
    battle->setupMonsterView(0);
    ASSERT_FALSE(battle->getMonsterList().empty());
    for (QuestMonster* monster : battle->getMonsterList()) {
        SCOPED_TRACE(monster->getPositionIndex());
        ASSERT_NE(monster->getBody(), nullptr);
        const engine::Vec2 aimed = monster->getMonsterPos();
        monster->stopBodyAction();
        EXPECT_EQ(monster->getMonsterPos(), aimed);
        EXPECT_EQ(monster->getBody()->getPosition(), monster->getBodyOffset());
    }
    engine::TextureCache::getInstance()->removeTextureForKey(kDefaultMonsterPicture);
}

// Cleared and interrupted before the finish: the resume rebuilds the last form for its defeat.
TEST_F(QuestBattleEnemyTest, AResumedTwelfthClearDefeatsTheLastFormItRebuilt) {
    enter(10000, 10000, "lastboss", 101);
    for (int stage = 0; stage < 2; ++stage) {
        battle->showStageClear();
        seconds(4.5f);
    }
    ASSERT_TRUE(battle->isTwelfthLastBossLastForm());
    battle->showStageClear();
    frames(1);
    ASSERT_EQ(savedPhase(), RESTORE_PHASE_QUEST_CLEAR);
    battle->setKeepSaveDataOnExit(true);
    battle->removeFromParent();
    frames(1);

    reenter();
    ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_QUEST_CLEAR);
    QuestMonster* body = battle->getTwelfthLastBossBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getConfig()->getMonsterId(), 9102);
    battle->resumeQuestBattle();
    seconds(12.0f);
    EXPECT_EQ(recording->commands, std::vector<int>{QuestBattle::COMMAND_SEND_FINISH});
}

// A twelfth last-boss battle saved at its clear goes to the boss's defeat whatever stage its
// counter shows, not to the ordinary clear.
TEST_F(QuestBattleEnemyTest, AResumedTwelfthClearBeforeTheLastStageStillDefeatsTheBoss) {
    enter(10000, 10000, "lastboss", 101);
    ASSERT_FALSE(battle->isTwelfthLastBossLastForm());
    battle->saveQuestData(RESTORE_PHASE_QUEST_CLEAR);
    battle->setKeepSaveDataOnExit(true);
    battle->removeFromParent();
    frames(1);

    reenter();
    ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_QUEST_CLEAR);
    ASSERT_EQ(battle->getStageCounter(), 0);
    battle->resumeQuestBattle();
    seconds(12.0f);
    EXPECT_EQ(recording->clears, 0);
    EXPECT_EQ(recording->commands, std::vector<int>{QuestBattle::COMMAND_SEND_FINISH});
}

namespace {

// The battle with its resume steps recorded instead of run.
struct StepBattle : RecordingBattle {
    static StepBattle* create() { return engine::createAutoreleased<StepBattle>(); }
    std::vector<std::string> steps;
    void resumeQuestBattleReady() override { steps.push_back("ready"); }
    void resumeQuestBattleEnemyTurn() override { steps.push_back("enemy turn"); }
    void resumeQuestBattleStageEnd() override { steps.push_back("stage end"); }
    void resumeQuestBattleQuestClear() override { steps.push_back("clear"); }
    void resumeQuestBattleQuestLose() override { steps.push_back("lose"); }
};

} // namespace

// The restored phase picks the step through the battle's table, so a kind of battle that
// replaces a step has its own run.
TEST_F(QuestBattleEnemyTest, TheRestoredPhasePicksTheResumeStep) {
    enter();
    battle->removeFromParent();
    StepBattle* stepped = StepBattle::create();
    recording = stepped;
    battle = stepped;
    battle->setConfig(config);
    scene->addChild(battle.get());
    frames(2);
    const struct {
        int phase;
        const char* step; // none for ""
    } cases[] = {{0, "ready"},     {1, "ready"}, {2, "enemy turn"}, {3, "clear"}, {4, "lose"},
                 {5, "stage end"}, {6, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        stepped->steps.clear();
        config->restorePhase = static_cast<RestorePhase>(c.phase);
        battle->resumeQuestBattle();
        EXPECT_EQ(stepped->steps, *c.step ? std::vector<std::string>{c.step} : std::vector<std::string>{});
    }
}

TEST_F(QuestBattleEnemyTest, AnInterruptedWithdrawalRunsAgainFromItsStart) {
    enter(10000, 10000, "lastboss", 101);
    const int moved = count("ViewEventEndMoveNextStage");
    battle->showStageClear();
    seconds(1.0f); // mid-run
    ASSERT_EQ(savedPhase(), RESTORE_PHASE_STAGE_END);
    battle->setKeepSaveDataOnExit(true); // as when the process ends mid-battle
    battle->removeFromParent();
    frames(1);

    reenter();
    ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_STAGE_END);
    EXPECT_EQ(battle->getStageCounter(), 0);
    battle->resumeQuestBattle();
    seconds(4.5f);
    EXPECT_EQ(counted(moved), 1);
    EXPECT_EQ(battle->getStageCounter(), 1);
    EXPECT_TRUE(battle->isTwelfthLastBossFirstForm());
}

// The part-two boss: each first-form clear saves the stage end and transforms the next
// stage's monsters; the last stage comes with its own cut-in; the last form's defeat saves the
// clear and sends the finish. The barrier boss is defeated at its first clear.
TEST_F(QuestBattleEnemyTest, PartTwoLastBossesTransformAndTheirDefeatSendsTheFinish) {
    enter(10000, 10000, "lastboss", 201);
    ASSERT_TRUE(battle->isPartTwoLastBossFirstForm());
    battle->showStageClear();
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_STAGE_END);
    seconds(6.0f);
    EXPECT_EQ(battle->getStageCounter(), 1);
    EXPECT_TRUE(recording->cutIns.empty()) << "not yet the last form";
    battle->showStageClear();
    seconds(6.0f);
    EXPECT_EQ(battle->getStageCounter(), 2);
    EXPECT_TRUE(battle->isPartTwoLastBossLastForm());
    EXPECT_EQ(recording->cutIns, std::vector<int>{10019});
    EXPECT_TRUE(recording->commands.empty());
    battle->showStageClear();
    seconds(6.0f);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_CLEAR);
    EXPECT_EQ(recording->commands, std::vector<int>{QuestBattle::COMMAND_SEND_FINISH});

    battle->removeFromParent();
    frames(1);
    MQuest barrier = MQuestDao::selectById(1001);
    barrier.directionType = 202;
    MQuestDao::updateEntity(barrier);
    PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
    reenter();
    battle->showStageClear();
    seconds(6.0f);
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_CLEAR);
    EXPECT_EQ(recording->commands, std::vector<int>{QuestBattle::COMMAND_SEND_FINISH});
}

// A transformation layout that cannot play the timeline the battle waits on never holds the
// battle: the transformation phase and the stage change go on without "start" (the enemy shows
// as transformed), and the barrier boss's defeat sends the finish without "Transform3" or
// without that timeline's third call. All on the barrier battle, whose enemies take their
// transformation part at every stage.
TEST_F(QuestBattleEnemyTest, ATransformationLayoutMissingItsTimelineNeverHoldsTheBattle) {
    enum class Road { TransformationPhase, StageChange, BarrierDefeat };
    struct Case {
        const char* name;
        Road road;
        const char* withoutTimeline;
        const char* withoutCallsOf;
    };
    const Case cases[] = {
        {"transformation phase, the whole layout", Road::TransformationPhase, "", ""},
        {"transformation phase, no start", Road::TransformationPhase, "start", ""},
        {"stage change, the whole layout", Road::StageChange, "", ""},
        {"stage change, no start", Road::StageChange, "start", ""},
        {"barrier defeat, the whole layout", Road::BarrierDefeat, "", ""},
        {"barrier defeat, no Transform3", Road::BarrierDefeat, "Transform3", ""},
        {"barrier defeat, Transform3 without its calls", Road::BarrierDefeat, "", "Transform3"},
    };
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader(); // the layouts are parts
    testsupport::TempDir layouts("pelmora-transform-layouts");
    engine::FileUtils::getInstance()->addSearchPath(layouts.path() + "/", true);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "Transformation" + std::to_string(n++) + ".ccbi";
        writeTransformationLayout(layouts, file, c.withoutTimeline, c.withoutCallsOf);
        if (battle) battle->removeFromParent();
        battle = nullptr;
        frames(1);
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        // Without a figure an enemy takes no transformation part; the battle's end purges it.
        registerPicture(kDefaultMonsterPicture, 40, 60);
        enter(10000, 10000, "lastboss", 202);
        // The story overlay of the stage-end event would wait for the server here.
        ConfigQuest::getInstance()->questStageEvent.eraseStageEvent(901);
        switch (c.road) {
        case Road::TransformationPhase: {
            config->getMonsterList(0)[0]->_transformationEffectFile = file;
            battle->setupMonsterView(0);
            QuestMonster* boss = battle->getMonsterList()[0];
            ASSERT_NE(boss->getTransformParts(), nullptr);
            const int ended = count("ViewEventEndTransformEnemyBeforeQuestStartPhase");
            battle->transformEnemyBeforeQuestStartPhase();
            seconds(3.0f);
            EXPECT_EQ(counted(ended), 1);
            ASSERT_NE(hpGaugeOf(boss), nullptr);
            EXPECT_TRUE(hpGaugeOf(boss)->isVisible());
            break;
        }
        case Road::StageChange: {
            config->getMonsterList(1)[0]->_transformationEffectFile = file;
            const int moved = count("ViewEventEndMoveNextStage");
            battle->setupPartTwoLastBossNextStage();
            seconds(6.0f);
            EXPECT_EQ(battle->getStageCounter(), 1);
            ASSERT_NE(battle->getMonsterList()[0]->getTransformParts(), nullptr);
            EXPECT_EQ(counted(moved), 1);
            ASSERT_NE(hpGaugeOf(battle->getMonsterList()[0]), nullptr);
            EXPECT_TRUE(hpGaugeOf(battle->getMonsterList()[0])->isVisible());
            break;
        }
        case Road::BarrierDefeat:
            config->getMonsterList(0)[0]->_transformationEffectFile = file;
            battle->setupMonsterView(0);
            ASSERT_NE(battle->getMonsterList()[0]->getTransformParts(), nullptr);
            battle->showStageClear();
            seconds(6.0f);
            EXPECT_EQ(savedPhase(), RESTORE_PHASE_QUEST_CLEAR);
            EXPECT_EQ(recording->commands, std::vector<int>{QuestBattle::COMMAND_SEND_FINISH});
            break;
        }
    }
}

TEST_F(QuestBattleEnemyTest, BackgroundLeavesOutTheStripsWithoutAPicture) {
    enter();
    struct Case {
        const char* id;
        size_t strips;
    };
    for (const Case& c : {Case{"bgq_full", 4}, Case{"bgq_two", 2}, Case{"bgq_none", 0}}) {
        SCOPED_TRACE(c.id);
        battle->setupBackground(c.id);
        auto* layer = dynamic_cast<ParallaxLayer*>(testsupport::TestAccess::backgroundLayerOf(*battle));
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(layer->getChildLayers().size(), c.strips);
        if (c.strips == 4) {
            // Only the reflection of the near strip is upside down.
            auto flipped = [](ParallaxChildLayer* strip) {
                auto* sprite = dynamic_cast<engine::Sprite*>(strip->getChildList().front());
                return sprite && sprite->isFlippedY();
            };
            EXPECT_FALSE(flipped(layer->getChildLayers()[2]));
            EXPECT_TRUE(flipped(layer->getChildLayers()[3]));
        }
    }
    // Fever swaps the backgrounds and back. This battle has no layout, so its view (and with it
    // the fever background) was never set up.
    battle->setupFeverBackground();
    ASSERT_NE(testsupport::TestAccess::feverBackgroundLayerOf(*battle), nullptr);
    battle->startBackgroundFeverMode();
    battle->startFeverBackgroundFeverMode();
    EXPECT_FALSE(testsupport::TestAccess::backgroundLayerOf(*battle)->isVisible());
    EXPECT_TRUE(testsupport::TestAccess::feverBackgroundLayerOf(*battle)->isVisible());
    battle->stopFeverBackgroundFeverMode();
    battle->stopBackgroundFeverMode();
    EXPECT_TRUE(testsupport::TestAccess::backgroundLayerOf(*battle)->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::feverBackgroundLayerOf(*battle)->isVisible());
}

// With no stage-start record stored the all-records step ends half a second later, and the
// all-at-once step at once after it.
TEST_F(QuestBattleEnemyTest, AStageStartWithNothingStoredEndsAfterHalfASecond) {
    enter();
    on("ViewEventEndPlayerStageSkillEffectAll",
       [this] { battle->beginPlayerStageStartSkillEffectAllAtOnce(); });
    const int all = count("ViewEventEndPlayerStageSkillEffectAll");
    const int done = count("ViewEventEndPlayerStageSkillEffectAllAtOnce");
    battle->beginPlayerStageStartSkillEffectAll();
    seconds(0.4f);
    EXPECT_EQ(counted(all), 0);
    EXPECT_EQ(counted(done), 0);
    seconds(0.2f);
    EXPECT_EQ(counted(all), 1);
    EXPECT_EQ(counted(done), 1);
}

TEST_F(QuestBattleEnemyTest, StageStartRecordsPlayBySlotThenTypeAndBombsAllAtOnce) {
    enter();
    auto record = [](int type, std::vector<std::int64_t> params = {}) {
        QuestSkill::SkillCorrectInfo info;
        info.skillType = type;
        info.targetKind = 37;
        info.params = std::move(params);
        return info;
    };
    config->setChangePanelWhenMoveStage(4, record(53));
    config->setChangePanelWhenMoveStage(0, record(92));
    config->setChangePanelWhenMoveStage(0, record(19));
    config->setChangePanelWhenMoveStage(2, record(20, {0, 2, 0, 0}));
    config->setChangePanelWhenMoveStage(6, record(20, {0, 3, 0, 0}));
    config->setChangePanelWhenMoveStage(3, record(22)); // a prince's own slot is never collected
    // An attack status on 2 to 3 pieces of any colour, stored by the leader's slot.
    QuestSkill::SkillCorrectInfo status = record(68, {0, 0, 30, 2, 3, 0, 1, 1, 0});
    status.targetKind = 38;
    config->setApplyPeaceStatusWhenMoveStage(0, status);
    on("ViewEventEndPlayerStageSkillEffectOne", [this] { battle->beginPlayerStageStartSkillEffect(); });
    on("ViewEventEndPlayerStageSkillEffectAll",
       [this] { battle->beginPlayerStageStartSkillEffectAllAtOnce(); });
    const int ones = count("ViewEventEndPlayerStageSkillEffectOne");
    const int done = count("ViewEventEndPlayerStageSkillEffectAllAtOnce");
    // The board skills mark their cells on the board's dim, as the shipped layout has it.
    recording->_puzzleBoardDim = engine::Sprite::create();
    battle->addChild(recording->_puzzleBoardDim.get());
    const int bombsBefore = battle->getBombPeaceNum();
    ASSERT_EQ(battle->getPeaceViewList().size(), 39u);
    ASSERT_NE(battle->getPeaceLibWithKind(PIECE_KIND_BOMB), nullptr);

    battle->beginPlayerStageStartSkillEffectAll();
    std::vector<int> queued;
    for (const auto& info : recording->stageStartSkillQueue)
        queued.push_back(info.skillType);
    EXPECT_EQ(queued, (std::vector<int>{53, 92, 19})); // the next one last
    ASSERT_EQ(recording->allAtOnceSkillMap.count(20), 1u);
    EXPECT_EQ(recording->allAtOnceSkillMap.at(20).size(), 2u);

    seconds(0.3f);
    EXPECT_EQ(counted(ones), 0); // the first record waits half a second
    seconds(1.5f);
    EXPECT_EQ(counted(ones), 3);
    EXPECT_EQ(counted(done), 1);
    EXPECT_TRUE(recording->allAtOnceSkillMap.empty());
    EXPECT_EQ(battle->getBombPeaceNum(), bombsBefore + 5); // 2 and 3 bombs laid in one go
    // The status pieces are recorded in the battle's piece-status store, off the new bombs.
    const auto statuses = testsupport::peaceStatusesOf(*config);
    EXPECT_GE(statuses.size(), 2u);
    EXPECT_LE(statuses.size(), 3u);
    for (const auto& [id, value] : statuses) {
        EXPECT_EQ(value, ConfigPeaceSkillStatus::Strengthening) << id;
        EXPECT_EQ(config->configPeaceSkillStatus.getRateParams(id, ConfigPeaceSkillStatus::Strengthening),
                  std::vector<int>{30})
            << id;
    }
}

TEST_F(QuestBattleEnemyTest, PoisonLaysOnTheChosenPiecesLessWhatTheGuardBlocks) {
    struct Case {
        const char* name;
        int guardCount; // -1: no guard, 0: a guard against all poison
        size_t poisoned;
        std::vector<int> tutorials;
    };
    for (const Case& c : {
             Case{"no guard", -1, 3, {}},
             Case{"a guard of two", 2, 1, {69}},
             Case{"a guard against all", 0, 0, {}},
         }) {
        SCOPED_TRACE(c.name);
        enter();
        QuestBattle::s_random.seed(7);
        if (c.guardCount >= 0) config->setSkillSlotPoisonByPeaceGuard(0, 71, 3, c.guardCount);
        ConfigMonster::SkillEffect effect;
        effect._skillType = 69;
        effect._skillTargetType = 3; // three pieces of any colour
        effect._skillEffectParam = 40;
        effect._effectApplyParamList = {3};
        EXPECT_EQ(battle->getPoisonPieceNum(effect), 3);
        int done = 0;
        EXPECT_TRUE(battle->execMonsterSkillWithSkill(caster(), 0, 3, effect, [&done] { ++done; }));
        frames(300);
        EXPECT_EQ(done, 1);
        size_t poisoned = 0;
        for (const auto& [id, status] : testsupport::peaceStatusesOf(*config))
            if (status == ConfigPeaceSkillStatus::Poison) {
                ++poisoned;
                EXPECT_EQ(config->configPeaceSkillStatus.getRateParams(id, ConfigPeaceSkillStatus::Poison),
                          std::vector<int>{40});
            }
        EXPECT_EQ(poisoned, c.poisoned);
        EXPECT_EQ(testsupport::TestAccess::monsterSkillTutorialTypesOf(*battle), c.tutorials);
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
    }
}

// The poisoned pieces are recorded before the effect hands on: without the board's dim layer
// the effect ends at once, and what runs next (the save among it) already finds the poison.
TEST_F(QuestBattleEnemyTest, PoisonIsRecordedBeforeTheBattleGoesOn) {
    enter();
    if (battle->puzzleBoardDim()) battle->puzzleBoardDim()->removeFromParent();
    QuestBattle::s_random.seed(7);
    ConfigMonster::SkillEffect effect;
    effect._skillType = 69;
    effect._skillTargetType = 3;
    effect._skillEffectParam = 40;
    effect._effectApplyParamList = {3};
    std::size_t poisonedAtDone = 0;
    int done = 0;
    EXPECT_TRUE(battle->execMonsterSkillWithSkill(caster(), 0, 3, effect, [&] {
        ++done;
        for (const auto& [id, status] : testsupport::peaceStatusesOf(*config))
            poisonedAtDone += status == ConfigPeaceSkillStatus::Poison;
    }));
    frames(300);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(poisonedAtDone, 3u);
}

// A poison partly guarded in the enemy turn brings up its section tutorial; the turn goes on
// when the tutorial closes (here at once: the tutorial has no text), whether or not an
// earlier tutorial's continuation was set.
TEST_F(QuestBattleEnemyTest, EnemyTurnGoesOnAfterTheMonsterSkillTutorialCloses) {
    casterSkill = {{1, 69, 3, 10000, "40", "3"}};
    enter();
    MTutorial row;
    row.tutorialId = 132;
    MTutorialDao::updateEntity(row);
    fixture::setSectionTutorialStatus(132, ConfigTutorialState::kStatusStarted);
    config->setSkillSlotPoisonByPeaceGuard(0, 71, 3, 2);
    QuestBattle::s_random.seed(7);
    const int battleStartEnd = count("viewEventEndBattleStartSectionTutorial");

    battle->onTurnTimeUp(); // the enemies' turn follows
    frames(600);
    EXPECT_FALSE(battle->isSectionTutorialCandidate(132));        // it was shown (and ended)
    EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 0u); // the steps after the tutorial ran
    EXPECT_EQ(caster()->getRemainTurnCount(), caster()->getDefaultTurnCount());
    EXPECT_EQ(counted(battleStartEnd), 0);
    EXPECT_TRUE(testsupport::TestAccess::monsterSkillTutorialTypesOf(*battle).empty());
}

// A section tutorial's end puts the time-scale lock back and runs the step that waited while
// its overlay is still on the screen; the overlay goes after.
TEST_F(QuestBattleEnemyTest, ATutorialsContinuationRunsBeforeItsOverlayGoes) {
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    enter();
    MTutorial row;
    row.tutorialId = 132;
    MTutorialDao::updateEntity(row);
    fixture::setSectionTutorialStatus(132, ConfigTutorialState::kStatusStarted);
    const bool lockBefore = battle->isTimeScaleFixed();
    int ran = 0;
    bool overlayUp = false, lockBack = false;
    battle->setAfterSectionTutorialCallback([&] {
        ++ran;
        overlayUp = battle->getChildByTag(20) != nullptr;
        lockBack = battle->isTimeScaleFixed() == lockBefore;
    });
    ASSERT_TRUE(battle->showSectionTutorial(static_cast<TutorialId>(132)));
    frames(30);
    EXPECT_EQ(1, ran);
    EXPECT_TRUE(overlayUp);
    EXPECT_TRUE(lockBack);
    EXPECT_EQ(nullptr, battle->getChildByTag(20));
    // Ended without its text: skipped, never shown again and not reported as finished.
    EXPECT_FALSE(battle->isSectionTutorialCandidate(132));
    EXPECT_FALSE(battle->finishedSectionTutorial());
}

// The battle-start tutorials: the quest's own from the tutorial table in its order, then the
// hideout piece's when such pieces can come, one after another; the step ends after the
// last. None before the first-run tutorial is over, and none the account has finished.
TEST_F(QuestBattleEnemyTest, TheBattleStartTutorialsShowInTurnAndThenTheStepEnds) {
    struct Case {
        const char* name;
        bool firstRunOver;
        int finished; // a tutorial the account has finished, 0: none
        int hideoutMax;
        std::vector<int> log; // tutorials as they end, 0 for the step's end
    };
    const Case cases[] = {
        {"the quest's two in table order", true, 0, 0, {201, 202, 0}},
        {"hideout pieces can come", true, 0, 2, {201, 202, 148, 0}},
        {"one finished earlier", true, 201, 0, {202, 0}},
        {"the first-run tutorial not over", false, 0, 2, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        TAccount account;
        account.accountId = 42;
        account.registerStatus = c.firstRunOver ? 1 : 0;
        TAccountDao::updateEntity(account);
        // Another quest's tutorial and the hideout one (no quest) in the table too.
        for (auto [id, quest] :
             {std::pair{202, 1001}, std::pair{148, 0}, std::pair{201, 1001}, std::pair{203, 1002}}) {
            MTutorial row;
            row.tutorialId = id;
            row.questId = quest;
            MTutorialDao::updateEntity(row);
            // Started earlier: the overlay opens without a start request, and closes at once
            // for want of a text.
            fixture::setSectionTutorialStatus(id, ConfigTutorialState::kStatusStarted);
        }
        if (c.finished) fixture::setSectionTutorialFinished(c.finished, true);
        config->_hideoutPieceInfo._max = c.hideoutMax;
        config->_hideoutPieceInfo._probTable = {10000};
        auto log = std::make_shared<std::vector<int>>();
        auto poll = std::make_shared<std::function<void()>>();
        auto open = std::make_shared<std::set<int>>(std::set<int>{148, 201, 202, 203});
        *poll = [this, log, open] {
            for (auto it = open->begin(); it != open->end();)
                if (!battle->isSectionTutorialCandidate(*it)) {
                    log->push_back(*it);
                    it = open->erase(it);
                } else {
                    ++it;
                }
        };
        on("viewEventEndBattleStartSectionTutorial", [log, poll] {
            (*poll)();
            log->push_back(0);
        });
        battle->playBattleStartSectionTutorial();
        for (int i = 0; i < 300; ++i) {
            (*poll)();
            frames(1);
        }
        EXPECT_EQ(*log, c.log);
        EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 0u);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->removeCustomEventListeners("viewEventEndBattleStartSectionTutorial");
        battle->removeFromParent();
        battle = nullptr;
        frames(1);
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        MTutorialDao::destroyInstance();
        TAccountDao::destroyInstance();
        TTutorialDao::destroyInstance();
        ConfigTutorialState::destroyInstance();
    }
}

// A battle left during the player's turn resumes with the enemies' turn: the interrupted
// turn counts down for every enemy, so the caster (one turn) acts at once and the opener
// is one turn nearer.
TEST_F(QuestBattleEnemyTest, AResumedPlayerTurnCountsDownAndTheEnemiesAct) {
    enter();
    const int openerBefore = opener()->getRemainTurnCount();
    battle->saveQuestData(RESTORE_PHASE_ENEMY_TURN);
    battle->setKeepSaveDataOnExit(true); // as when the process ends mid-turn
    battle->removeFromParent();
    frames(1);

    reenter();
    ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_ENEMY_TURN);
    const float hpBefore = battle->getPlayerHP();
    battle->resumeQuestBattle();
    EXPECT_EQ(opener()->getRemainTurnCount(), openerBefore - 1);
    EXPECT_LE(caster()->getRemainTurnCount(), 0);
    seconds(12.0f);
    // Iron Roar: defence up on the caster, then a strong attack of 150 %.
    EXPECT_NEAR(battle->getPlayerHP(), hpBefore - 180, 6);
    ASSERT_TRUE(defenceUp(caster()));
    EXPECT_EQ(caster()->getRemainTurnCount(), caster()->getDefaultTurnCount());
    EXPECT_EQ(testsupport::TestAccess::queueSizeOf(*battle), 0u);
}

// The resume fades the dark cover out and hides it; a cut-in that shows it later (the
// undefeatable loss) shows it dark, not at the faded-out opacity.
TEST_F(QuestBattleEnemyTest, AResumedBattleShowsItsNextDarkCoverDark) {
    enter();
    battle->saveQuestData(RESTORE_PHASE_ENEMY_TURN);
    battle->setKeepSaveDataOnExit(true);
    battle->removeFromParent();
    frames(1);

    // The dark cover is built with the battle's layout.
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    battle = dynamic_cast<QuestBattle*>(
        reader->readNodeGraphFromFile(QuestBattle::kLayout, nullptr, engine::Size()));
    reader->release();
    ASSERT_NE(battle, nullptr);
    battle->setConfig(config);
    scene->addChild(battle.get());
    frames(2);
    engine::LayerColor* cover = battle->dimLayer();
    ASSERT_NE(cover, nullptr);
    cover->setVisible(true);
    battle->resumeQuestBattle();
    seconds(0.2f);
    EXPECT_FALSE(cover->isVisible());
    ASSERT_TRUE(battle->showCutIn(
        QuestBattle::CUTIN_LOSE_UNDEFEATABLE, [](int) {}, 0));
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->getOpacity(), 128);
}

// The battle finish of a score attack carries the play's totals; other battles leave them.
TEST_F(QuestBattleEnemyTest, AScoreAttackFinishCarriesThePlaysTotals) {
    enter();
    ConfigQuest* quest = ConfigQuest::getInstance();
    testsupport::TestAccess::setScoreAttackResult(*battle, quest);
    EXPECT_EQ(quest->getTotalScore(), 0); // not a score attack
    config->isScoreAttack = true;
    config->addScoreAttackDamage(700, 650);
    config->addScoreAttackDamage(300, 300);
    config->addScoreAttackTurnCount(3);
    testsupport::TestAccess::setScoreAttackResult(*battle, quest);
    EXPECT_EQ(quest->getTotalScore(), config->getScoreAttackTotalScore());
    EXPECT_GT(quest->getTotalScore(), 0);
    EXPECT_EQ(quest->getTotalDamage(), 950);
    EXPECT_EQ(quest->getTurnCount(), 3);
    EXPECT_EQ(quest->getMaxDamage(), 700);
}

// The start-up's stage step: the pieces slide in with the step cut-in, once; a battle that
// is no puzzle mission has no boost-item banner and goes on at once.
TEST_F(QuestBattleEnemyTest, ThePiecesSlideInWithTheStageStepCutIn) {
    enter();
    const int steps = count("ViewEventEndStageStepCutIn");
    const int boosts = count("ViewEventEndBoostItemCutIn");
    battle->playBoostItemCutIn();
    EXPECT_EQ(counted(boosts), 1);
    ASSERT_FALSE(battle->isBoardShown());
    battle->playStageStepCutIn();
    EXPECT_TRUE(battle->isBoardShown());
    for (int i = 0; i < 600 && counted(steps) == 0; ++i)
        frames(1);
    EXPECT_EQ(counted(steps), 1);
}

// The boss cut-in comes 0.2 s after its call, and with it the alert look: switched on, or
// switched off when app setting 125 is true.
TEST_F(QuestBattleEnemyTest, TheBossCutInSwitchesTheAlertOnOrOffBySetting125) {
    struct Case {
        const char* setting; // none: no row
        bool alertBefore, alertAfter;
    };
    const Case cases[] = {
        {nullptr, false, true}, {"0", false, true}, {"1", true, false}, {"true", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "none");
        if (battle) battle->removeFromParent();
        MAppConfigDao::destroyInstance();
        if (c.setting) {
            MAppConfig row;
            row.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_CHINESIZE);
            row.val = c.setting;
            MAppConfigDao::updateEntity(row);
        }
        enter();
        recording->_alertBackLayer = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255));
        battle->addChild(recording->_alertBackLayer.get());
        recording->_alertBackLayer->setVisible(c.alertBefore);
        int ended = 0;
        ASSERT_TRUE(battle->showCutIn(
            QuestBattle::CUTIN_BOSS_BATTLE, [&ended](int) { ++ended; }, 0));
        seconds(0.1f);
        EXPECT_EQ(recording->_alertBackLayer->isVisible(), c.alertBefore); // 0.2 s to go
        seconds(0.15f);
        EXPECT_EQ(recording->_alertBackLayer->isVisible(), c.alertAfter);
        for (int i = 0; i < 900 && ended == 0; ++i)
            frames(1);
        EXPECT_EQ(ended, 1);
    }
    MAppConfigDao::destroyInstance();
}

// The boost-item banner opens only the first stage of a puzzle mission that took boosts: 1.5 s
// in, and the start-up goes on when it ends; otherwise the start-up goes on at once.
TEST_F(QuestBattleEnemyTest, TheBoostBannerOpensOnlyAMissionsFirstStageWithBoosts) {
    struct Case {
        const char* name;
        bool mission;
        std::vector<int> boosts;
        int clearedStages;
        bool banner;
    };
    const Case cases[] = {
        {"mission, two boosts", true, {4, 2}, 0, true},
        {"mission, no boost", true, {}, 0, false},
        {"mission, second stage", true, {4, 2}, 1, false},
        {"ordinary battle", false, {4, 2}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (battle) battle->removeFromParent();
        enter();
        config->isPuzzleMission = c.mission;
        ConfigQuest::getInstance()->isPuzzleMission = c.mission;
        ConfigQuest::getInstance()->bonusEffectIdList = c.boosts;
        battle->setStageIndex(c.clearedStages);
        const int ended = count("ViewEventEndBoostItemCutIn");
        recording->cutIns.clear();
        battle->playBoostItemCutIn();
        EXPECT_EQ(counted(ended), c.banner ? 0 : 1);
        seconds(1.4f);
        EXPECT_TRUE(recording->cutIns.empty());
        seconds(0.2f);
        EXPECT_EQ(recording->cutIns,
                  c.banner ? std::vector<int>{QuestBattle::CUTIN_BOOST_ITEM} : std::vector<int>{});
        for (int i = 0; i < 600 && counted(ended) == 0; ++i)
            frames(1);
        EXPECT_EQ(counted(ended), 1);
    }
}

// A puzzle mission and the twelfth chapter's last boss battle have no stage-step cut-in: the
// step ends once the pieces are in, 0.1 s later when they already are.
TEST_F(QuestBattleEnemyTest, MissionsAndTheTwelfthLastBossSkipTheStageStepCutIn) {
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind == 0 ? "puzzle mission" : "twelfth last boss");
        if (battle) battle->removeFromParent();
        ConfigQuest::getInstance()->isPuzzleMission = false;
        enter(10000, 10000, "enemy", kind == 1 ? 100 : 0);
        if (kind == 0) {
            config->isPuzzleMission = true;
            ConfigQuest::getInstance()->isPuzzleMission = true;
        }
        const int steps = count("ViewEventEndStageStepCutIn");
        recording->cutIns.clear();
        battle->playStageStepCutIn();
        for (int i = 0; i < 600 && counted(steps) == 0; ++i)
            frames(1);
        EXPECT_EQ(counted(steps), 1);
        EXPECT_TRUE(battle->isBoardShown());
        // Again with the pieces in: 0.1 s.
        battle->playStageStepCutIn();
        EXPECT_EQ(counted(steps), 1);
        seconds(0.15f);
        EXPECT_EQ(counted(steps), 2);
        EXPECT_TRUE(recording->cutIns.empty());
    }
    // An ordinary battle shows it.
    battle->removeFromParent();
    ConfigQuest::getInstance()->isPuzzleMission = false;
    enter();
    recording->cutIns.clear();
    battle->playStageStepCutIn();
    EXPECT_EQ(recording->cutIns, std::vector<int>{QuestBattle::CUTIN_STAGE_STEP});
}

// Before the enemies transform, only the barrier battle of the second part's last boss plays
// its ring: the start-up goes on at the ring's callback (1.0 s), and the ring leaves with its
// timeline (1.5 s). Every other battle goes on at once.
TEST_F(QuestBattleEnemyTest, OnlyTheBarrierBattlePlaysItsRingBeforeTheEnemiesTransform) {
    struct Case {
        const char* name;
        int directionType;
        bool ring;
    };
    const Case cases[] = {
        {"the barrier battle", 202, true},
        {"the second part's last battle", 201, false},
        {"an ordinary battle", 0, false},
    };
    LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader(); // the ring is a part
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (battle) battle->removeFromParent();
        enter(10000, 10000, "lastboss", c.directionType);
        const auto rings = [this] {
            int n = 0;
            for (engine::Node* child : battle->getChildren())
                n += dynamic_cast<PartsBase*>(child) && child->getLocalZOrder() == 33;
            return n;
        };
        ASSERT_EQ(rings(), 0);
        const int ended = count("ViewEventEndPlayEffectBeforeTransformEnemyStartPhase");
        battle->beforeTransformEffectPhase();
        if (!c.ring) {
            EXPECT_EQ(counted(ended), 1);
            EXPECT_EQ(rings(), 0);
            continue;
        }
        EXPECT_EQ(rings(), 1);
        seconds(0.9f);
        EXPECT_EQ(counted(ended), 0);
        seconds(0.2f);
        EXPECT_EQ(counted(ended), 1);
        EXPECT_EQ(rings(), 1);
        seconds(0.5f);
        EXPECT_EQ(rings(), 0);
        seconds(2.0f);
        EXPECT_EQ(counted(ended), 1);
    }
}

// A battle resumed after its clear was saved ends again half a second later: an ordinary
// battle with the quest clear, a puzzle mission with its finish.
TEST_F(QuestBattleEnemyTest, AResumedClearEndsTheQuestHalfASecondLaterByItsMode) {
    for (bool mission : {false, true}) {
        SCOPED_TRACE(mission ? "puzzle mission" : "ordinary");
        if (battle) battle->removeFromParent();
        enter();
        config->isPuzzleMission = mission;
        ConfigQuest::getInstance()->isPuzzleMission = mission;
        battle->saveQuestData(RESTORE_PHASE_QUEST_CLEAR);
        battle->setKeepSaveDataOnExit(true);
        battle->removeFromParent();
        frames(1);
        reenter();
        ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_QUEST_CLEAR);
        ASSERT_EQ(battle->isPuzzleMissionBattle(), mission);
        battle->resumeQuestBattle();
        seconds(0.4f);
        EXPECT_EQ(recording->clears, 0);
        EXPECT_TRUE(recording->commands.empty());
        seconds(0.2f);
        EXPECT_EQ(recording->clears, mission ? 0 : 1);
        EXPECT_EQ(recording->commands,
                  mission ? std::vector<int>{QuestBattle::COMMAND_SEND_FINISH} : std::vector<int>{});
    }
}

// A stage end resumed on the last stage ends the quest half a second after its stage-end events;
// before the last stage it goes on to the next stage and sends nothing.
TEST_F(QuestBattleEnemyTest, AResumedStageEndFinishesOnlyOnTheLastStage) {
    struct Case {
        int stagesCleared;
        bool mission;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{1, true}}) {
        SCOPED_TRACE(testing::Message() << "cleared " << c.stagesCleared << (c.mission ? " mission" : ""));
        if (battle) battle->removeFromParent();
        enter();
        config->isPuzzleMission = c.mission;
        ConfigQuest::getInstance()->isPuzzleMission = c.mission;
        for (int i = 0; i < c.stagesCleared; ++i) {
            battle->showStageClear();
            seconds(4.5f);
        }
        ASSERT_EQ(battle->getStageCounter(), c.stagesCleared);
        battle->saveQuestData(RESTORE_PHASE_STAGE_END);
        battle->setKeepSaveDataOnExit(true);
        battle->removeFromParent();
        frames(1);
        reenter();
        ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_STAGE_END);
        battle->resumeQuestBattle();
        const bool last = c.stagesCleared == 1;
        if (last) {
            seconds(0.4f);
            EXPECT_EQ(recording->clears, 0);
            EXPECT_TRUE(recording->commands.empty());
            seconds(0.2f);
            EXPECT_EQ(battle->getStageCounter(), 1) << "the last stage's end does not count on";
        } else {
            seconds(4.5f);
            EXPECT_EQ(battle->getStageCounter(), 1);
        }
        EXPECT_EQ(recording->clears, last && !c.mission ? 1 : 0);
        EXPECT_EQ(recording->commands, last && c.mission ? std::vector<int>{QuestBattle::COMMAND_SEND_FINISH}
                                                         : std::vector<int>{});
    }
}

// A battle resumed at its ready phase waits for the player again: the file still says ready
// and nobody acts.
TEST_F(QuestBattleEnemyTest, AResumedReadyPhaseWaitsForThePlayerAgain) {
    enter();
    battle->saveQuestData(RESTORE_PHASE_READY);
    battle->setKeepSaveDataOnExit(true);
    battle->removeFromParent();
    frames(1);
    reenter();
    ASSERT_EQ(battle->getRestorePhase(), RESTORE_PHASE_READY);
    const float hp = battle->getPlayerHP();
    battle->resumeQuestBattle();
    EXPECT_EQ(savedPhase(), RESTORE_PHASE_READY);
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_READY);
    seconds(3.0f);
    EXPECT_EQ(battle->getQuestMode(), QUEST_MODE_READY);
    EXPECT_FLOAT_EQ(battle->getPlayerHP(), hp);
    EXPECT_TRUE(recording->commands.empty());
}

// The barrier battle's transform goes on once, after every enemy's transform has ended, however
// many enemies there are; any other battle goes on at once.
TEST_F(QuestBattleEnemyTest, TheBarrierTransformGoesOnOnceForAllItsEnemies) {
    for (int directionType : {202, 201}) {
        SCOPED_TRACE(directionType);
        if (battle) battle->removeFromParent();
        enter(10000, 10000, "enemy", directionType);
        ASSERT_GE(battle->getMonsterList().size(), 2u);
        for (int stageSeq : {1, 2, 3}) {
            SCOPED_TRACE(stageSeq);
            int done = 0;
            battle->transformBarrierLastBoss(stageSeq, [&done] { ++done; });
            seconds(3);
            EXPECT_EQ(done, 1);
        }
    }
}
