/*
 * Builds the record of one quest battle: its stages of monsters, party, piece chances, piece
 * library, mode counters and damage tables. A battle starts through setup(), which reads the
 * loaded ConfigQuest and master tables, through setupTutorialBattleData(), which uses stages built
 * into the code, or through loadFromData(), which takes back the map made by putBack(). All three
 * empty the record with destroy() before filling it. During play, getPeaceTypeWithProb() draws
 * pieces from the current chances, and the damage methods turn piece counts and chains into
 * factors from tables that are filled on first use. Stages and monsters are reference counted, and
 * the pointers handed out belong to the record.
 */
#include "Classes/pelmora/Config/ConfigQuestBattle.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "Classes/pelmora/Config/BattleMemberDataManager.h"
#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/SavedMembers.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/data/quest/MDamageRateDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"

namespace {

// The recovery piece's type in the piece library.
constexpr int kRecoveryPanelType = 5;

} // namespace

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using savedmembers::readIntMember;
using savedmembers::readSerializableObjectMember;
using savedmembers::readVectorOfIntMember;
using savedmembers::writeIntMember;
using savedmembers::writeVectorOfIntMember;
using valuemapof::mapOf;

namespace {

// A missing key and a value of another type both give null, so callers need one check. The pointer
// leads into the given map and is good only while that map lives and the entry stays in it.
const ValueMap* mapAt(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end() || it->second.getType() != Value::Type::MAP) return nullptr;
    return &it->second.asValueMap();
}
const ValueVector* vectorAt(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end() || it->second.getType() != Value::Type::VECTOR) return nullptr;
    return &it->second.asValueVector();
}
// A missing key reads as 0 and can't be told from a saved 0. Where the difference matters,
// loadFromData uses find() or the result of readIntMember instead, as it does for hpHoldRate.
int intOf(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second.asInt();
}
// Wide numbers are saved as decimal text by int64ToValue, so they must be read through
// valueToInt64. Reading them with intOf would squeeze them into an int.
std::int64_t int64Of(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : ConfigQuestBattle::valueToInt64(it->second);
}
std::string textOf(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? std::string() : it->second.asString();
}

// The pieces come from the app's one random source.
engine::Random& randomSource() {
    return engine::random::shared();
}

} // namespace

// --- stages ---

ConfigQuestBattle::StageInfo::StageInfo(std::vector<ConfigMonster*> list, int targeting)
    : monsters(std::move(list)), targetingType(targeting) {}

// The stage owns one reference to each monster in its list, the one the monster was created with.
// Code that puts a monster into a stage therefore must not release it as well.
ConfigQuestBattle::StageInfo::~StageInfo() {
    for (ConfigMonster* m : monsters)
        if (m) m->release();
}

// --- lifetime ---

ConfigQuestBattle::ConfigQuestBattle() : _battleMemberDataManager(BattleMemberDataManager::create()) {
    // Gives every rate type an entry, empty for now, which cacheForDamageRateMap later tests and
    // fills. The loop counts through the enum, so the rate types must stay consecutive from
    // DAMAGE_RATE_PANEL to DAMAGE_RATE_PANEL_MISSION.
    for (int type = DAMAGE_RATE_PANEL; type <= DAMAGE_RATE_PANEL_MISSION; ++type)
        damageRateMap[static_cast<DamageRateType>(type)];
}

ConfigQuestBattle::~ConfigQuestBattle() {
    destroy();
}

// Drops the stages, and with them the record's hold on the monsters, along with the piece library
// and the chances. The party manager is emptied but kept for reuse. The damage tables also stay,
// as they come from master data and not from one quest. Mode flags and counters are not touched
// here: each way of starting a battle sets those itself.
void ConfigQuestBattle::destroy() {
    if (_battleMemberDataManager) _battleMemberDataManager->clear();
    configStage.clear();
    puzzleLib.reset();
    configPanelProbs.clear();
}

// ConfigQuest must hold the chosen quest before this is called, since the steps below read their
// ids, stages and mode flags from it. destroy() has to come first because setupMonsters appends to
// configStage: without it a second battle would start with the stages of the first.
void ConfigQuestBattle::setup() {
    destroy();
    setupQuestSetting();
    setupPlayers();
    setupMonsters();
    setupPuzzlePeace();
    setupPuzzleLib();
    setupScoreMode();
    setupRankingEvent();
    setupPuzzleMission();
    setupScoreAttack();
    setupHideoutPiece();
}

void ConfigQuestBattle::setupQuestSetting() {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    // The id is copied into the record because later steps work from the copy:
    // decChangePanelProbCount looks up the quest's normal chances with it, and putBack saves it.
    questId = quest->questId;
    const MQuest& row = MQuestDao::selectById(questId);
    backgroundId = row.questBackgroundId;
    normalBgmId = row.questBgmId;
    bossBgmId = row.questBossBgmId;
    questGroupId = quest->questGroupId;
    tCoinSum = getTCoinSumFromDao();
}

void ConfigQuestBattle::setupPlayers() {
    // The constructor already asks for a manager, so this covers a record whose pointer is null.
    // The accessors below also accept null and then report an empty party.
    if (!_battleMemberDataManager) _battleMemberDataManager = BattleMemberDataManager::create();
    if (_battleMemberDataManager) _battleMemberDataManager->setup();
}

// Shared by a new battle and a resumed one, so both give a monster its skills the same way. Skills
// and actions are looked up in ConfigQuest, which must be set up by then. The caller receives the
// creating reference and passes it on to a StageInfo.
ConfigMonster* ConfigQuestBattle::makeMonster(const ValueMap& map) {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    auto* monster = new ConfigMonster();
    // Must run before the lookups below, which ask the monster itself for its id.
    monster->setup(map);
    monster->setupCardSkillList(quest->findMonsterSkill(monster->getMonsterId()));
    monster->setupSpecialLogicStartSkill(
        quest->findMonsterActionPriorityStartSkill(monster->getMonsterId()).skillId);
    // Kept in a local so that begin and end below run over the same array, which also has to
    // outlive the copy into the vector.
    const MonsterSpecialAction::MonsterAction action = quest->findMonsterAction(monster->getMonsterId());
    monster->setupSpecialLogicSkillList(
        std::vector<std::int64_t>(std::begin(action.skillIds), std::end(action.skillIds)));
    return monster;
}

// Joins two sources: the quest's stage entry names the monster and its drops, while the monster
// row found by that id supplies name, hit points, strength and the rest. The joined map uses the
// keys ConfigMonster::setup is given for the tutorial too, so a key renamed here has to change
// there as well.
void ConfigQuestBattle::setupMonsters() {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    for (const Value& stageValue : quest->stageList) {
        const ValueMap& stage = stageValue.asValueMap();
        std::vector<ConfigMonster*> monsters;
        if (const ValueVector* list = vectorAt(stage, "monsterList")) {
            for (const Value& mv : *list) {
                const ValueMap& entry = mv.asValueMap();
                // The id arrives as text because it is 64 bits wide. A missing id, or text without
                // a leading number, becomes 0.
                const std::int64_t monsterId = std::strtoll(textOf(entry, "monsterId").c_str(), nullptr, 10);
                const MMonster row = quest->findMonster(monsterId);
                ValueMap m;
                m["name"] = Value(row.monsterName);
                m["monsterId"] = Value(std::to_string(static_cast<long long>(monsterId)));
                m["monsterImageId"] = Value(row.monsterImageId);
                m["imageScaleType"] = Value(row.imageScaleType);
                m["hp"] = Value(row.monsterHp);
                m["turnCount"] = Value(row.monsterActionTurn);
                m["monsterStrength"] = Value(row.monsterStrength);
                m["defense"] = Value(row.monsterDefence);
                m["lowerLimitHpPercent"] = Value(row.lowerLimitHpPercent);
                // The key is added only if the entry really has a list, so a monster without drops
                // has no "dropList" at all instead of an empty one.
                if (const ValueVector* drops = vectorAt(entry, "dropList")) m["dropList"] = Value(*drops);
                m["specialBackEffectFile"] = Value(row.specialBackEffectFile);
                m["specialFrontEffectFile"] = Value(row.specialFrontEffectFile);
                m["transformationEffectFile"] = Value(row.transformationEffectFile);
                monsters.push_back(makeMonster(m));
            }
        }
        // The monsters move into the stage together with their references. A stage without a
        // monster list still gets an entry, which keeps stage numbers equal to positions in the
        // quest's stageList.
        auto* info = new StageInfo(std::move(monsters), intOf(stage, "targetingType"));
        configStage.emplace_back(info);
        // configStage took its own reference in the line above, so the one from new is given up
        // here. Without this the stage and its monsters would never be freed.
        info->release();
    }
}

void ConfigQuestBattle::setupScoreMode() {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    // Starts from a fresh value so that no count from an earlier battle remains. The weekly high
    // score is the one figure fetched from outside the quest.
    scoreModeInfo = ScoreModeInfo{};
    scoreModeInfo.isScoreMode = quest->isScoreMode;
    scoreModeInfo.scoremodeId = quest->scoremodeId;
    scoreModeInfo.weeklyHiscore = ConfigScoreMode::getWeekHighScore();
    resetStageScore();
}

void ConfigQuestBattle::setupRankingEvent() {
    isRankingEvent = ConfigQuest::getInstance()->isRankingEvent;
    // Points belong to a single battle and start at 0. A resumed battle does not pass through here
    // but gets both values from its saved data.
    rankingPoint = 0;
    rankingPointBase = 0;
}

void ConfigQuestBattle::setupPuzzleMission() {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    isPuzzleMission = quest->isPuzzleMission;
    puzzleMissionId = quest->puzzleMissionId;
}

void ConfigQuestBattle::setupScoreAttack() {
    isScoreAttack = ConfigQuest::getInstance()->isScoreAttackMode();
}

namespace {
// One monster as the built-in battles describe it. nameId is not the name on screen but the key
// under which getCNLang finds the text.
struct TutorialMonster {
    std::int64_t monsterId;
    const char* nameId;
    int hp, strength, defense, turnCount;
    const char* imageId;
    int imageScaleType;
};
// The outer list holds the stages in playing order and the inner lists the monsters of each, so
// the first battle below is a stage of three monsters followed by a stage of one.
struct TutorialBattle {
    const char* backgroundId;
    std::vector<std::vector<TutorialMonster>> stages;
};
// The tables are static, so the returned pointer stays good for the whole run. Numbers other than
// 1 and 2 give null.
const TutorialBattle* tutorialBattle(int number) {
    static const TutorialBattle kFirst = {
        "bgq_00029_01",
        {{{102010000, "00223", 500, 100, 0, 2, "ch_zako_RE_017.png", 2},
          {103050000, "00224", 500, 100, 0, 2, "ch_zako_PU_028.png", 2},
          {102630000, "00225", 500, 100, 0, 1, "ch_zako_GR_023.png", 2}},
         {{999999999, "00226", 200000, 999, 0, 2, "ch_Boss_PU_001.png", 0}}}};
    static const TutorialBattle kSecond = {"bgq_00013_01",
                                           {{{100130000, "00227", 150, 23, 0, 1, "ch_zako_GR_001.png", 2},
                                             {100130000, "00227", 150, 23, 0, 1, "ch_zako_GR_001.png", 2}},
                                            {{100120000, "00227", 150, 27, 0, 1, "ch_zako_BL_001.png", 1},
                                             {100840000, "00230", 900, 18, 0, 3, "ch_zako_YE_007.png", 1}}}};
    return number == 1 ? &kFirst : number == 2 ? &kSecond : nullptr;
}
} // namespace

// Stands in for setup() without using a quest's stage list. As setupScoreMode and the other mode
// steps don't run here, their flags are switched off by hand; otherwise a score or mission battle
// played before would leave its mode on. For an unknown number it stops after this part, leaving a
// record with pieces but no stages.
void ConfigQuestBattle::setupTutorialBattleData(int number) {
    destroy();
    setupPuzzlePeace();
    setupPuzzleLib();
    scoreModeInfo.isScoreMode = false;
    isRankingEvent = false;
    isPuzzleMission = false;
    isScoreAttack = false;
    _hideoutPieceInfo = HideoutPieceInfo{};
    const TutorialBattle* battle = tutorialBattle(number);
    if (!battle) return;
    backgroundId = battle->backgroundId;
    if (!_battleMemberDataManager) _battleMemberDataManager = BattleMemberDataManager::create();
    if (_battleMemberDataManager) {
        if (number == 1) _battleMemberDataManager->setupTutorialBattle1();
        if (number == 2) _battleMemberDataManager->setupTutorialBattle2();
    }
    for (const auto& stage : battle->stages) {
        std::vector<ConfigMonster*> monsters;
        for (const TutorialMonster& m : stage) {
            char id[32];
            std::snprintf(id, sizeof id, "%lld", static_cast<long long>(m.monsterId));
            // Same keys as in setupMonsters, with the id again as text. Keys for drops, effects
            // and the lower hit point limit are left out, so ConfigMonster::setup has to cope with
            // their absence.
            ValueMap map{{"name", Value(CCINIParserManager::getInstance()->getCNLang(m.nameId))},
                         {"monsterId", Value(std::string(id))},
                         {"monsterImageId", Value(std::string(m.imageId))},
                         {"imageScaleType", Value(m.imageScaleType)},
                         {"hp", Value(m.hp)},
                         {"turnCount", Value(m.turnCount)},
                         {"monsterStrength", Value(m.strength)},
                         {"defense", Value(m.defense)}};
            auto* monster = new ConfigMonster();
            monster->setup(map);
            // The skill list is given as empty, and ConfigQuest is not asked for skills or special
            // actions as makeMonster would do.
            monster->setupCardSkillList({});
            monsters.push_back(monster);
        }
        configStage.push_back(engine::RefPtr<StageInfo>(new StageInfo(std::move(monsters), 0)));
        // The RefPtr in the list holds its own reference, so the one from new is dropped, just as
        // in setupMonsters.
        configStage.back()->release();
    }
}

// --- accessors ---

std::vector<ConfigMonster*> ConfigQuestBattle::getMonsterList(int stage) const {
    // Stages count from 0. A number outside the list, or a stage slot that is null, gives an empty
    // list, so callers may ask for the stage after the last one.
    if (stage < 0 || stage >= getStageNum() || !configStage[static_cast<std::size_t>(stage)]) return {};
    // The list is a copy, but its pointers carry no reference of their own. They hold until
    // destroy() runs, which setup, the tutorial setup and a successful load all call.
    return configStage[static_cast<std::size_t>(stage)]->monsters;
}

// This and the three accessors after it pass the question to the party manager. Without a manager
// they answer with an empty list, null or 0, so callers must expect a null leader or friend.
std::vector<ConfigPlayer*> ConfigQuestBattle::getPlayerList() const {
    return _battleMemberDataManager ? _battleMemberDataManager->getMemberList()
                                    : std::vector<ConfigPlayer*>{};
}

ConfigPlayer* ConfigQuestBattle::getLeaderPlayer() const {
    return _battleMemberDataManager ? _battleMemberDataManager->getLeaderPrince() : nullptr;
}

ConfigPlayer* ConfigQuestBattle::getFriendPlayer() const {
    return _battleMemberDataManager ? _battleMemberDataManager->getFriendPrince() : nullptr;
}

int ConfigQuestBattle::getTotalPlayerHP() const {
    return _battleMemberDataManager ? _battleMemberDataManager->getTotalHp() : 0;
}

int ConfigQuestBattle::getTCoinSumFromDao() const {
    const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    // The sum is kept as an int, so a total beyond its range stops at the limit instead of
    // wrapping to a negative amount.
    return saturate::clamp<int>(coin.total());
}

// Writes both coin kinds to the account's row and sets the cached sum from the same two numbers,
// so the two agree without reading the row again. For example, 300 and 50 leave tCoinSum at 350.
// The sum saturates, as two large ints could overflow.
void ConfigQuestBattle::updateTCoin(int coin, int fCoin) {
    TCoin row;
    row.accountId = PlatformUtils::getAccountId<long long>();
    row.coin = coin;
    row.fCoin = fCoin;
    TCoinDao::updateEntity(row);
    tCoinSum = saturate::add(coin, fCoin);
}

// Writes the number as decimal text so that no digits are lost to a narrower type. The longest
// 64-bit value has 19 digits and a minus sign, 20 characters, which fits the buffer. to_chars adds
// no terminator, so the string is built from the range up to res.ptr.
Value ConfigQuestBattle::int64ToValue(std::int64_t value) {
    char text[24];
    auto res = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
    return Value(std::string(text, res.ptr));
}

// The reverse of int64ToValue. Empty text gives 0, and parsing stops at the first character that
// is no digit, so "12x" reads as 12. A number too large for 64 bits ends at the limit of the type.
std::int64_t ConfigQuestBattle::valueToInt64(const Value& value) {
    const std::string text = value.asString();
    return text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
}

// --- resume data ---

ValueMap ConfigQuestBattle::putBack() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    ValueMap map;
    valuemapof::set(map, "configSetting",
                    Value(mapOf("questId", int64ToValue(questId), "backgroundId", Value(backgroundId),
                                "questGroupId", int64ToValue(questGroupId), "areaGroupId",
                                int64ToValue(quest->areaGroupId), "tCoinSum", Value(tCoinSum))));
    if (_battleMemberDataManager)
        valuemapof::set(map, "_battleMemberDataManager", Value(_battleMemberDataManager->serialize()));
    // These keys exist only for an ultimate quest. loadFromData takes a missing flag as "not
    // ultimate" and leaves the quest's id alone when the second key is absent.
    if (quest->isUltimate) {
        valuemapof::set(map, "IsScoreMode_Ultimate", Value(1));
        valuemapof::set(map, "scoremodeIdUltimate", Value(quest->scoremodeIdUltimate));
    }
    ValueVector stages, targeting;
    // Each stage adds one entry to both lists, even a null one, which adds an empty monster list
    // and targeting 0. Skipping it would shift the later stages, because loading matches the two
    // lists by position.
    for (const auto& stage : configStage) {
        ValueVector monsters;
        if (stage)
            for (ConfigMonster* m : stage->monsters)
                if (m) monsters.emplace_back(m->putBack());
        stages.emplace_back(std::move(monsters));
        targeting.emplace_back(stage ? stage->targetingType : 0);
    }
    valuemapof::set(map, "configStage", Value(std::move(stages)));
    ValueVector probs;
    for (const PanelProb& p : configPanelProbs)
        probs.emplace_back(mapOf("panelType", Value(p.panelType), "panelProb", Value(p.panelProb)));
    valuemapof::set(map, "configPanelProbs", Value(std::move(probs)));
    valuemapof::set(map, "panelProbChangeCounter", Value(panelProbChangeCounter));
    valuemapof::set(map, "hpHoldRate", Value(hpHoldRate));
    valuemapof::set(map, "genPeaceID", Value(genPeaceID));
    const ScoreModeInfo& s = scoreModeInfo;
    valuemapof::set(map, "scoreModeInfo",
                    Value(mapOf("isScoreMode", Value(s.isScoreMode ? 1 : 0), "weeklyHiscore",
                                int64ToValue(s.weeklyHiscore), "score", int64ToValue(s.score),
                                "erasePanelCnt", Value(s.erasePanelCnt), "scoremodeId", Value(s.scoremodeId),
                                "weakAttackCnt", int64ToValue(s.weakAttackCnt), "maxChain",
                                int64ToValue(s.maxChain), "useSkillCnt", int64ToValue(s.useSkillCnt),
                                "useSkillCntSum", int64ToValue(s.useSkillCntSum), "recoveryPoint",
                                int64ToValue(s.recoveryPoint), "bombUseCnt", int64ToValue(s.bombUseCnt))));
    valuemapof::set(map, "rankingEventInfo",
                    Value(mapOf("isRankingEvent", Value(isRankingEvent ? 1 : 0), "point",
                                int64ToValue(rankingPoint), "pointBase", int64ToValue(rankingPointBase))));
    valuemapof::set(map, "puzzleMissionInfo",
                    Value(mapOf("isPuzzleMission", Value(isPuzzleMission ? 1 : 0), "puzzleMissionId",
                                Value(puzzleMissionId))));
    valuemapof::set(map, "scoreAttackInfo",
                    Value(mapOf("isScoreAttack", Value(isScoreAttack ? 1 : 0), "isContinued",
                                Value(isContinued ? 1 : 0), "turnCount", Value(turnCount), "maxDamage",
                                Value(maxDamage), "totalDamage", int64ToValue(totalDamage))));
    ValueMap hideout;
    // The dotted names are plain keys inside the nested map, and loadFromData must ask for them in
    // exactly this form.
    writeIntMember("_hideoutPieceInfo._max", _hideoutPieceInfo._max, hideout);
    writeIntMember("_hideoutPieceInfo._appearCount", _hideoutPieceInfo._appearCount, hideout);
    writeIntMember("_hideoutPieceInfo._eraseCount", _hideoutPieceInfo._eraseCount, hideout);
    writeVectorOfIntMember("_hideoutPieceInfo._probTable", _hideoutPieceInfo._probTable, hideout);
    valuemapof::set(map, "hideoutPieceInfo", Value(std::move(hideout)));
    // The quest's own state travels with the battle, because loading needs its monster skills and
    // actions to rebuild the stages.
    valuemapof::set(map, "configQuest", Value(quest->putBackAll()));
    valuemapof::set(map, "configScoreMode", Value(ConfigScoreMode::getInstance()->putBackAll()));
    valuemapof::set(map, "skillCorrect", QuestSkill::putBack(skillCorrect));
    char checkDate[24];
    std::snprintf(checkDate, sizeof checkDate, "%ld", DateBoundaryLogic::getPreviousCheckTime());
    valuemapof::set(map, "previouseCheckDate", Value(std::string(checkDate)));
    valuemapof::set(map, "configStageTargetingType", Value(std::move(targeting)));
    valuemapof::set(map, "configPeaceSkillStatus", Value(configPeaceSkillStatus.putBack()));
    return map;
}

// Returns false, with the record unchanged, if a required part is missing or the piece id is out
// of range. From destroy() on it returns true: bad values found after that are logged and replaced
// or skipped. The order matters, as monsters need the quest, and targeting types need the stages.
bool ConfigQuestBattle::loadFromData(const ValueMap& map) {
    ConfigQuest* quest = ConfigQuest::getInstance();

    // Checked before anything is cleared: a refused file leaves the record as it was.
    // A resume file missing a required part would resume a battle with holes in it.
    static const char* const kRequiredMaps[] = {"configSetting", "configQuest", "scoreModeInfo",
                                                "rankingEventInfo"};
    // Every part listed here or above is later used without a null check, by dereferencing mapAt
    // or vectorAt or through map.at. A part that becomes optional must leave the list and get its
    // own check at the place where it is read.
    static const char* const kRequiredLists[] = {"configStage", "configPanelProbs", "skillCorrect"};
    for (const char* key : kRequiredMaps)
        if (!mapAt(map, key)) {
            engine::log(engine::LogLevel::Error, "battle resume data: \"%s\" missing or not a map", key);
            return false;
        }
    for (const char* key : kRequiredLists)
        if (!vectorAt(map, key)) {
            engine::log(engine::LogLevel::Error, "battle resume data: \"%s\" missing or not a list", key);
            return false;
        }
    // New pieces count up from the saved id: one near the top of int would overflow on the next
    // piece, and one below the first id was never written by a battle.
    int savedPeaceId = kFirstPeaceID;
    // The range applies only to an id that was actually read. A file without one is accepted and
    // not counted as damaged.
    if (readIntMember("genPeaceID", savedPeaceId, map) &&
        (savedPeaceId < kFirstPeaceID || savedPeaceId > kMaxResumedPeaceID)) {
        engine::log(engine::LogLevel::Error, "battle resume data: \"genPeaceID\" %d out of range",
                    savedPeaceId);
        return false;
    }

    destroy();
    restorePhase = static_cast<RestorePhase>(intOf(map, "restorePhase"));
    const ValueMap& setting = *mapAt(map, "configSetting");
    questId = int64Of(setting, "questId");
    backgroundId = textOf(setting, "backgroundId");
    questGroupId = int64Of(setting, "questGroupId");
    quest->areaGroupId = int64Of(setting, "areaGroupId");
    tCoinSum = intOf(setting, "tCoinSum");

    if (readSerializableObjectMember("_battleMemberDataManager", _battleMemberDataManager, map) &&
        !_battleMemberDataManager) {
        // The record always holds a party manager; a damaged entry leaves an empty party.
        engine::log(engine::LogLevel::Error, "battle resume data: \"_battleMemberDataManager\" unreadable");
        _battleMemberDataManager = BattleMemberDataManager::create();
    }

    // Has to come before the stages: makeMonster asks the quest for skills and actions, and would
    // otherwise get those of whatever quest was loaded before.
    quest->setupAll(*mapAt(map, "configQuest"));

    for (const Value& stageValue : *vectorAt(map, "configStage")) {
        std::vector<ConfigMonster*> monsters;
        // The saved map of a monster goes through the same makeMonster as a new one, so skills are
        // looked up again in the restored quest.
        for (const Value& mv : stageValue.asValueVector())
            monsters.push_back(makeMonster(mv.asValueMap()));
        // Targeting starts at 0 and is filled in further down from its separate list. A file
        // without that list keeps 0 for every stage.
        auto* info = new StageInfo(std::move(monsters), 0);
        configStage.emplace_back(info);
        info->release();
    }

    for (const Value& pv : *vectorAt(map, "configPanelProbs")) {
        const ValueMap& p = pv.asValueMap();
        // Parts per 10000: a file's value past them would overflow the share of the others.
        const int prob = intOf(p, "panelProb");
        if (prob < 0 || prob > 10000)
            engine::log(engine::LogLevel::Error, "battle resume data: a piece chance %d out of 0..10000",
                        prob);
        configPanelProbs.push_back({intOf(p, "panelType"), std::clamp(prob, 0, 10000)});
    }
    panelProbChangeCounter = intOf(map, "panelProbChangeCounter");
    // A file without the rate keeps the rule off rather than holding every fatal hit.
    if (!readIntMember("hpHoldRate", hpHoldRate, map)) hpHoldRate = 999;
    readIntMember("genPeaceID", genPeaceID, map);

    // destroy() dropped the library and the resume data holds none, so it is read again from its
    // file. Without it getPeaceTypeWithProb would return -1 for every piece.
    setupPuzzleLib();

    const ValueMap& s = *mapAt(map, "scoreModeInfo");
    scoreModeInfo.isScoreMode = intOf(s, "isScoreMode") != 0;
    scoreModeInfo.weeklyHiscore = int64Of(s, "weeklyHiscore");
    scoreModeInfo.erasePanelCnt = intOf(s, "erasePanelCnt");
    scoreModeInfo.scoremodeId = intOf(s, "scoremodeId");
    scoreModeInfo.maxChain = int64Of(s, "maxChain");
    scoreModeInfo.weakAttackCnt = int64Of(s, "weakAttackCnt");
    scoreModeInfo.score = int64Of(s, "score");
    scoreModeInfo.useSkillCnt = int64Of(s, "useSkillCnt");
    scoreModeInfo.useSkillCntSum = int64Of(s, "useSkillCntSum");
    scoreModeInfo.recoveryPoint = int64Of(s, "recoveryPoint");
    scoreModeInfo.bombUseCnt = int64Of(s, "bombUseCnt");

    // Reset first, so a file without this part doesn't inherit the counts of a battle played
    // earlier.
    _hideoutPieceInfo = HideoutPieceInfo{};
    if (const ValueMap* h = mapAt(map, "hideoutPieceInfo")) {
        readIntMember("_hideoutPieceInfo._max", _hideoutPieceInfo._max, *h);
        readIntMember("_hideoutPieceInfo._appearCount", _hideoutPieceInfo._appearCount, *h);
        readIntMember("_hideoutPieceInfo._eraseCount", _hideoutPieceInfo._eraseCount, *h);
        // Counts the battle goes on adding to: none below 0, none so near the limit it would overflow.
        for (int* count : {&_hideoutPieceInfo._appearCount, &_hideoutPieceInfo._eraseCount}) {
            if (*count >= 0 && *count <= kMaxResumedPeaceID) continue;
            engine::log(engine::LogLevel::Error, "battle resume data: a hideout piece count %d out of range",
                        *count);
            *count = std::clamp(*count, 0, kMaxResumedPeaceID);
        }
        readVectorOfIntMember("_hideoutPieceInfo._probTable", _hideoutPieceInfo._probTable, *h);
    }

    const ValueMap& r = *mapAt(map, "rankingEventInfo");
    isRankingEvent = intOf(r, "isRankingEvent") != 0;
    rankingPoint = int64Of(r, "point");
    rankingPointBase = int64Of(r, "pointBase");

    if (const ValueMap* p = mapAt(map, "puzzleMissionInfo")) {
        isPuzzleMission = intOf(*p, "isPuzzleMission") != 0;
        puzzleMissionId = intOf(*p, "puzzleMissionId");
    }
    if (const ValueMap* a = mapAt(map, "scoreAttackInfo")) {
        isScoreAttack = intOf(*a, "isScoreAttack") != 0;
        isContinued = intOf(*a, "isContinued") != 0;
        turnCount = intOf(*a, "turnCount");
        maxDamage = intOf(*a, "maxDamage");
        totalDamage = int64Of(*a, "totalDamage");
    }

    // A restored battle shows the quest's own background and music.
    const MQuest& row = MQuestDao::selectById(questId);
    backgroundId = row.questBackgroundId;
    // The resume data holds no music ids, so the quest row is their only source. It is found
    // through the questId restored above.
    normalBgmId = row.questBgmId;
    bossBgmId = row.questBossBgmId;

    quest->setupAll(*mapAt(map, "configQuest"));
    // Asks the quest just set up and not scoreModeInfo, so the score mode settings are loaded only
    // after setupAll.
    if (quest->isScoreMode) {
        if (const ValueMap* mode = mapAt(map, "configScoreMode"))
            ConfigScoreMode::getInstance()->setup(*mode);
    }

    skillCorrect = SkillCorrectTable{};
    QuestSkill::loadFromData(map.at("skillCorrect"), skillCorrect);

    configSupporterNpcFlg = quest->configSupporter.isNpc;
    // Older files have no check date: the logic keeps the one it holds.
    auto checkDate = map.find("previouseCheckDate");
    if (checkDate != map.end()) {
        const std::string text = checkDate->second.asString();
        char* end = nullptr;
        // end shows whether any digits were read, which tells a real "0" from text that is no
        // number. Digits followed by other characters still count as a number.
        const long time = std::strtol(text.c_str(), &end, 10);
        if (!text.empty() && end != text.c_str())
            DateBoundaryLogic::setPreviousCheckTime(time);
        else
            engine::log(engine::LogLevel::Error,
                        "battle resume data: \"previouseCheckDate\" \"%s\" is no number", text.c_str());
    }

    // Matched by position, and the shorter list sets the limit: three saved types for two stages
    // set two, while one type for two stages leaves the second at 0.
    if (const ValueVector* targeting = vectorAt(map, "configStageTargetingType"))
        for (std::size_t i = 0; i < targeting->size() && i < configStage.size(); ++i)
            if (configStage[i]) configStage[i]->targetingType = (*targeting)[i].asInt();

    if (const ValueMap* status = mapAt(map, "configPeaceSkillStatus"))
        configPeaceSkillStatus.loadFromData(*status);

    auto ultimate = map.find("IsScoreMode_Ultimate");
    isScoreModeUltimate = ultimate != map.end() && ultimate->second.asInt() == 1;
    if (map.count("scoremodeIdUltimate")) quest->scoremodeIdUltimate = intOf(map, "scoremodeIdUltimate");
    return true;
}

// --- piece supply ---

void ConfigQuestBattle::setupPuzzleLib() {
    // If the file can't be found or read, the error is logged and a library is still built from
    // the empty map. The pointer is then set although there are no pieces, which is why
    // getPeaceTypeWithProb checks the count as well.
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(ConfigPuzzle::kLibraryFile);
    const std::string text = path.empty() ? std::string() : files->getStringFromFile(path);
    ValueMap map = CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
    if (map.empty())
        engine::log(engine::LogLevel::Error, "piece library \"%s\" missing or unreadable",
                    ConfigPuzzle::kLibraryFile);
    puzzleLib.reset();
    auto* lib = new ConfigPuzzle();
    lib->setup(map);
    puzzleLib = lib;
    lib->release();
}

void ConfigQuestBattle::setupPuzzlePeace() {
    // Counter 0 means these chances have no end: decChangePanelProbCount leaves them alone until
    // another group is set.
    changePanelProbByGroupId(MQuestDao::selectById(ConfigQuest::getInstance()->questId).panelProbGroupId, 0);
}

// Replaces all chances with the rows of one group. A positive counter is the number of
// decChangePanelProbCount calls until the quest's own group returns. A group without rows leaves
// the list empty, and drawing then gives -1.
void ConfigQuestBattle::changePanelProbByGroupId(int group, int counter) {
    configPanelProbs.clear();
    auto [begin, end] = MPanelProbDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.panelProbGroupId == group)
            configPanelProbs.push_back({it->second.panelType, it->second.panelProb});
    panelProbChangeCounter = counter;
}

// Returns true only on the call that brings the normal chances back. With a counter of 3 the first
// two calls return false, the third restores the quest's group and returns true, and further calls
// return false again.
bool ConfigQuestBattle::decChangePanelProbCount() {
    if (panelProbChangeCounter <= 0) return false;
    --panelProbChangeCounter;
    if (panelProbChangeCounter != 0) return false;
    changePanelProbByGroupId(MQuestDao::selectById(questId).panelProbGroupId, 0);
    return true;
}

namespace {

using PanelProb = ConfigQuestBattle::PanelProb;

// The draw's weights, one per chance entry: the recovery piece damped while recovery pieces
// are on the board, the others filling what it leaves of 10000 in their proportions.
std::vector<float> panelWeights(const std::vector<PanelProb>& chances, int recoveryPiecesOnBoard,
                                bool puzzleMission) {
    int recovery = 0;
    for (const PanelProb& p : chances)
        if (p.panelType == kRecoveryPanelType) recovery = p.panelProb;
    // One recovery piece on the board halves the chance, two or more quarter it, and a puzzle
    // mission sets it to 0 whatever the board holds.
    float c = static_cast<float>(recovery);
    if (recoveryPiecesOnBoard == 1) c *= 0.5f;
    if (recoveryPiecesOnBoard > 1) c *= 0.25f;
    if (puzzleMission) c = 0.0f;
    std::vector<float> weights;
    weights.reserve(chances.size());
    // Taken from the undamped chance, because it is the sum the other chances are measured against
    // when the full list adds up to 10000.
    const long long rest = 10000LL - recovery; // a damaged negative chance would overflow an int
    for (const PanelProb& p : chances) {
        if (p.panelType == kRecoveryPanelType) {
            weights.push_back(c);
        } else if (rest <= 0) {
            // The recovery piece holds every part: the others keep the chances as given
            // (no share of nothing).
            weights.push_back(static_cast<float>(p.panelProb));
        } else {
            // Example: recovery 2000 and four others of 2000 each, with one recovery piece on the
            // board. c is 1000 and rest is 8000, so each of the others gets 9000 * 2000 / 8000 =
            // 2250. Together with the 1000 that is 10000 again, so the draw still covers the whole
            // range.
            weights.push_back((10000.0f - c) * static_cast<float>(p.panelProb) / static_cast<float>(rest));
        }
    }
    return weights;
}

} // namespace

// Draws a number from 0 to 9999 and walks the weights, adding them up until the number falls
// inside one entry's span. With weights 1000, 2250, 2250, 2250 and 2250, a draw of 3000 lies
// between 1000 and 3250 and picks the second entry. Returns -1 if there is no library, the library
// is empty or there are no chances, so callers must check for it.
int ConfigQuestBattle::getPeaceTypeWithProb(int recoveryPiecesOnBoard) {
    if (!puzzleLib || puzzleLib->getPeaceLibCount() == 0) return -1;
    const std::vector<float> weights = panelWeights(configPanelProbs, recoveryPiecesOnBoard, isPuzzleMission);
    const float draw = static_cast<float>(randomSource()() % 10000u);
    if (configPanelProbs.empty()) return -1;
    float sum = 0.0f;
    for (std::size_t i = 0; i < configPanelProbs.size(); ++i) {
        // The span includes its start but not its end, so neighbouring entries never share a draw,
        // and an entry of weight 0 can't be hit.
        if (sum <= draw && draw < sum + weights[i]) {
            if (configPanelProbs[i].panelType >= 0) return configPanelProbs[i].panelType;
            break;
        }
        sum += weights[i];
    }
    // Past the weights (chances short of 10000), or a negative type: any entry.
    return configPanelProbs[randomSource()() % configPanelProbs.size()].panelType;
}

void ConfigQuestBattle::setupHideoutPiece() {
    const ConfigQuest* quest = ConfigQuest::getInstance();
    _hideoutPieceInfo = HideoutPieceInfo{};
    // The limit and the chances come from the quest, while the appear and erase counts fall back
    // to their defaults for the new battle.
    _hideoutPieceInfo._max = quest->hideoutPieceMax;
    _hideoutPieceInfo._probTable = quest->hideoutPieceProbList;
}

// --- damage ---

void ConfigQuestBattle::cacheForDamageRateMap() {
    bool allFilled = true;
    for (int type = DAMAGE_RATE_PANEL; type <= DAMAGE_RATE_PANEL_MISSION; ++type)
        allFilled = !damageRateMap[static_cast<DamageRateType>(type)].empty() && allFilled;
    if (allFilled) return;
    auto [begin, end] = MDamageRateDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MDamageRate& row = it->second;
        // Other rate types are skipped, since the subscript below would add a table for them that
        // the rest of the code doesn't expect.
        if (row.rateType < DAMAGE_RATE_PANEL || row.rateType > DAMAGE_RATE_PANEL_MISSION) continue;
        damageRateMap[static_cast<DamageRateType>(row.rateType)][row.rateTypeParam] = row.rateTypeSubParam;
    }
}

// Reads a percentage and returns it as a factor. Values above the highest key use that key: with
// entries 3:100, 4:125 and 5:150, a value of 7 counts as 5 and gives 1.5. A value below the first
// key or in a gap between keys gives 0, as does an empty table. The tables must have been filled
// by cacheForDamageRateMap.
float ConfigQuestBattle::getDamageRateParam(DamageRateType type, int value) {
    const std::map<int, int>& table = damageRateMap[type];
    if (table.empty()) return 0.0f;
    value = std::min(value, table.rbegin()->first);
    auto it = table.find(value);
    return it == table.end() ? 0.0f : static_cast<float>(it->second) / 100.0f;
}

// Adds up one factor per entry of pieceCounts: with the rates 3:100 and 4:125, counts of 3 and 4
// give 1.0 + 1.25 = 2.25. An empty list gives 0, and with it no damage for the turn.
float ConfigQuestBattle::panelCoefficient(const std::vector<int>& pieceCounts) {
    cacheForDamageRateMap();
    DamageRateType type = DAMAGE_RATE_PANEL;
    if (!damageRateMap[DAMAGE_RATE_PANEL_SKILL].empty() &&
        QuestSkill::hasTargetKind(skillCorrect, SKILL_TARGET_KIND_PANEL_RATE))
        type = DAMAGE_RATE_PANEL_SKILL;
    // Comes after the skill check so that a mission's table wins over a skill's. Either special
    // table is used only if it has rows; otherwise the normal panel table stays in force.
    if (isPuzzleMission && !damageRateMap[DAMAGE_RATE_PANEL_MISSION].empty())
        type = DAMAGE_RATE_PANEL_MISSION;
    float sum = 0.0f;
    for (int count : pieceCounts)
        sum += getDamageRateParam(type, count);
    return sum;
}

float ConfigQuestBattle::chainCoefficient(int chainNum) {
    float factor;
    if (isPuzzleMission) {
        // Missions use a fixed rise of one percent per chain after the first, without a table:
        // chain 11 gives 1.10.
        factor = 1.0f + static_cast<float>(chainNum - 1) / 100.0f;
    } else {
        cacheForDamageRateMap();
        factor = getDamageRateParam(DAMAGE_RATE_CHAIN, chainNum);
    }
    // A chain never weakens an attack. Chain 0, or a table lookup that found nothing and returned
    // 0, counts as 1.
    return factor <= 1.0f ? 1.0f : factor;
}

float ConfigQuestBattle::calcTurnAttackPoint(int attackPoint, const std::vector<int>& pieceCounts,
                                             int chainNum) {
    // Example: 1000 attack points, a panel factor of 2.25 and a chain factor of 1.5 give 3375. The
    // result stays a float, so rounding is left to the caller.
    return static_cast<float>(attackPoint) * panelCoefficient(pieceCounts) * chainCoefficient(chainNum);
}

int ConfigQuestBattle::correctFeverLevelAddCount(int count) const {
    // Score mode doubles the count before skills correct it, so the skills work on the doubled
    // number: 3 goes in as 6.
    return QuestSkill::correct(scoreModeInfo.isScoreMode ? count * 2 : count, SKILL_TARGET_KIND_FEVER,
                               skillCorrect);
}

// Splits the party's attack, scaled by the rate, evenly over the living monsters and returns the
// share of one. With rate 1.5, a total of 1200 and three monsters, each takes 600. Fractions are
// lost in the conversion to int.
int ConfigQuestBattle::calcRingAttackPoint(int aliveMonsterCount) const {
    const int total = _battleMemberDataManager ? _battleMemberDataManager->getTotalAttackPoint() : 0;
    const float rate = DebugParam::getInstance()->getAsFloat("JewelDamageRate");
    // A negative count too: it would make the ring's damage negative and heal every monster.
    if (aliveMonsterCount <= 0) return 0;
    return saturate::clamp<int>(rate * static_cast<float>(total) / static_cast<float>(aliveMonsterCount));
}

int ConfigQuestBattle::getIntervalMax() const {
    int total = DebugParam::getInstance()->getUpper(isPuzzleMission ? "MissionIntervalMax" : "IntervalMax");
    // The base is raised to at least 1 before anything is added. A setting of 0 with two skills
    // worth 2 and 1 therefore ends at 4, not 3.
    if (total < 1) total = 1;
    // Adds the value of every active skill of this kind, saturating so that stacked skills can't
    // overflow. The mission bonus comes last and so works on the total with skills included.
    QuestSkill::eachWithTarget(
        skillCorrect, SKILL_TARGET_KIND_INTERVAL_MAX,
        [&](SkillSlotKind, const QuestSkill::SkillCorrectInfo& r) { saturate::addTo(total, r.val); });
    if (isPuzzleMission)
        PuzzleMissionLogic::applyIntervalMaxBonusEffect(total,
                                                        ConfigQuest::getInstance()->getBonusEffectIdList());
    return total;
}
