/*
 * Builds the request bodies for a quest's start, battle, finish and retire calls, and files the
 * replies into fields and local tables. One shared object carries the quest from call to call:
 * sendApi stores the call type, and the body builder, the JSON check and the reply reader each
 * branch on it. What a battle start reply leaves behind (stages, experience, event totals, bonus
 * rates) is what the finish or retire body later reports, so it has to last between the two calls.
 * A finish reply first clears the results of the battle before, then fills them again while it
 * updates account, card, item and quest rows. The same state can be written out whole as resume
 * data and read back by a matching reader.
 */
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <limits>

#include "Classes/pelmora/Config/ConfigErrorLogging.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Config/ConfigSupporterList.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MissionResult.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MMonsterCustomDao.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/quest/TSuddenQuestStatusDao.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/logic/RepetitionTicketLogic.h"
#include "Classes/zelklib/network/LogRedaction.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/network/RequestSigning.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using namespace questreply;

namespace {

// A paid continue whose reply was lost leaves the stones unknown; the server's balances in
// the battle's closing reply put them right. Both or none: a missing one is no zero.
void takeCoinBalances(const ValueMap& result) {
    // The stored row is read first so that its other columns survive the write, and the account id
    // is set by hand so that the row is filed under this player whatever key the select brought
    // back. A result without the two keys, an empty one included, changes nothing.
    if (!has(result, "coin") || !has(result, "fcoin")) return;
    TCoin coin = TCoinDao::selectById(me());
    coin.accountId = me();
    coin.coin = getCount(result, "coin");
    coin.fCoin = getCount(result, "fcoin");
    TCoinDao::updateEntity(coin);
}

} // namespace

// Null until getInstance is first called and again after destroyInstance; the reference held here
// is the one destroyInstance gives up.
ConfigQuest* ConfigQuest::s_instance = nullptr;

// The pointer is stored before init runs, so a getInstance call made from within init gets this
// same object and does not build a second one. There is no lock around the test.
ConfigQuest* ConfigQuest::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigQuest();
        s_instance->init();
    }
    return s_instance;
}

// Drops the reference taken by the new in getInstance and forgets the pointer, so the next
// getInstance starts from a fresh object with none of the old quest state. A pointer kept from an
// earlier getInstance call must not be used after this.
void ConfigQuest::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigQuest::ConfigQuest() = default;
ConfigQuest::~ConfigQuest() = default;

// Returns a reference, so the answer for a type without a path has to be a static string that
// outlives the call. sendApi takes an empty path to mean that there is nothing to send.
const std::string& ConfigQuest::pathOf(ApiType type) {
    static const std::string none;
    switch (type) {
    case PLAY_START:
        return reqpath::ConfigQuest::playStart;
    case BATTLE_START:
        return reqpath::ConfigQuest::battleStart;
    case BATTLE_FINISH:
        return reqpath::ConfigQuest::battleFinish;
    case PLAY_FINISH:
        return reqpath::ConfigQuest::playFinish;
    case SCOREMODE_START:
        return reqpath::ConfigQuest::scoremodeStart;
    case SCOREMODE_FINISH:
        return reqpath::ConfigQuest::scoremodeFinish;
    case PUZZLE_MISSION_START:
        return reqpath::ConfigQuest::puzzleMissionStart;
    case PUZZLE_MISSION_FINISH:
        return reqpath::ConfigQuest::puzzleMissionFinish;
    case RANKING_BATTLE_RESULT:
        return reqpath::ConfigQuest::rankingBattleResult;
    case BATTLE_RETIRE:
        return reqpath::ConfigQuest::battleRetire;
    case ULTIMATE_START:
        return reqpath::ConfigQuest::ultimateStart;
    case ULTIMATE_FINISH:
        return reqpath::ConfigQuest::ultimateFinish;
    default:
        return none;
    }
}

// The type goes into apiType before sendTo because putBack picks the body by it, and fromJSON and
// setup later pick the way to read the reply by it. A second sendApi before the first reply is
// read would therefore have that reply read as the wrong type.
void ConfigQuest::sendApi(ApiType type) {
    isUltimate = false;
    apiType = type;
    // The test relies on PLAY_START being the lowest and ULTIMATE_FINISH the highest type that can
    // be sent. The type is already stored at this point, so a value out of range changes apiType
    // although no request goes out.
    if (type > ULTIMATE_FINISH || type < PLAY_START) return;
    if (type == RANKING_BATTLE_RESULT) isGiveUp = true;
    const std::string& path = pathOf(type);
    if (!path.empty()) sendTo(path, false, false);
    // For the ultimate calls the call type has the last word on these flags, whatever putBack has
    // worked out from questId by then. Score mode is switched on with the start because
    // setupBattleStart reads the score-mode part of the reply under that flag.
    if (type == ULTIMATE_START) {
        isUltimate = true;
        isScoreMode = true;
    } else if (type == ULTIMATE_FINISH) {
        isUltimate = true;
    }
}

// Chooses the body by apiType. The ultimate flag is worked out anew from questId on each call,
// while score mode is just switched on here and not off, so a quest that is in score mode for
// another reason keeps its flag.
ValueMap ConfigQuest::putBack() {
    isUltimate = MScoremodeUltimateDao::questIsScoremodeUltimate(questId);
    if (isUltimate) isScoreMode = true;
    switch (apiType) {
    case PLAY_START:
    case PLAY_FINISH:
        // Both bodies hand over what they send (the prince's card id, the story choices): a
        // re-send built anew would go without them, and the server never hear the choices.
        if (isResending() && _sentBodyType == apiType) return _sentBody;
        // The type is kept beside the body so that a stored play start cannot stand in for a play
        // finish: with _sentBodyType at PLAY_START, a re-sent PLAY_FINISH fails the test above and
        // is built new. A first send is built new too, even if a body of the same type is still
        // stored from the quest before.
        _sentBody = apiType == PLAY_START ? putBackPlayStart() : putBackPlayFinish();
        _sentBodyType = apiType;
        return _sentBody;
    // Ordinary and score-mode calls share one builder; the scoremodeId in the body tells them
    // apart for the server.
    case BATTLE_START:
    case SCOREMODE_START:
        return putBackBattleStart();
    case BATTLE_FINISH:
    case SCOREMODE_FINISH:
        return putBackBattleFinish();
    case BATTLE_RETIRE:
        return putBackBattleRetire();
    case PUZZLE_MISSION_START:
        return putBackPuzzleMissionStart();
    case PUZZLE_MISSION_FINISH:
        return putBackPuzzleMissionFinish();
    case RANKING_BATTLE_RESULT:
        return putBackRankingBattleResult();
    case ULTIMATE_START:
        return putBackBattleStart_Ultimate();
    case ULTIMATE_FINISH:
        return putBackBattleFinish_Ultimate();
    default:
        break;
    }
    // Reached by a type without a case above: the body then just describes the chosen quest and
    // its area.
    ValueMap body{
        {"areaGroupId", text64(areaGroupId)},
        {"areaType", Value(areaType)},
        {"areaId", text64(areaId)},
        {"questId", text64(questId)},
        {"selectAreaId", text64(selectAreaId)},
        {"title", Value(title)},
        {"detail", Value(detail)},
        {"playStatus", Value(playStatus)},
        {"expireDate", Value(expireDate)},
    };
    return body;
}

// Reads a reply by apiType, and reads it only when the result code is 0. After a refused start or
// retire the fields and tables stay as they were; a refused finish also drops the old results.
void ConfigQuest::setup(const ValueMap& reply) {
    if (getResultCode() != 0) {
        // A failed finish must not leave the previous battle's results to be shown.
        if (apiType == BATTLE_FINISH || apiType == SCOREMODE_FINISH || apiType == ULTIMATE_FINISH ||
            apiType == PUZZLE_MISSION_FINISH)
            resetBattleFinishResults();
        return;
    }
    switch (apiType) {
    case PLAY_START:
        setupPlayStart(reply);
        break;
    case ULTIMATE_START:
        // Counted before the reply is read, because setupBattleStart can return early on a faulty
        // reply and the play has to count all the same. fromJSON does likewise when it refuses an
        // ultimate start.
        countUltimatePlay();
        setupBattleStart(reply);
        break;
    case BATTLE_START:
    case SCOREMODE_START:
        setupBattleStart(reply);
        break;
    case PUZZLE_MISSION_START:
        setupPuzzleMissionStart(reply);
        break;
    case BATTLE_FINISH:
    case SCOREMODE_FINISH:
    case ULTIMATE_FINISH:
        // Stage, monster and reward handling is the same for the three finish types; inside, the
        // mode flags and not apiType decide which extra results are read.
        setupBattleFinish(reply);
        break;
    case PLAY_FINISH:
        setupPlayFinish(reply);
        break;
    case BATTLE_RETIRE:
        setupBattleRetire(reply);
        break;
    case PUZZLE_MISSION_FINISH:
        setupPuzzleMissionFinish(reply);
        break;
    case RANKING_BATTLE_RESULT:
        setupRankingBattleResult(reply);
        break;
    default:
        break;
    }
}

// --- play start and finish ---

ValueMap ConfigQuest::putBackPlayStart() {
    ValueMap body{{"questId", text64(questId)}, {"deckId", Value(deckNo)}};
    // The pending card moves into userCardId, where the battle and play finish bodies look for it,
    // and is then used up. With 42 pending, the first build sends 42 and leaves pending at 0; a
    // second build would set userCardId to 0 and send no card, which is why putBack keeps the
    // first body for a re-send.
    userCardId = pendingUserCardId;
    if (userCardId != 0) {
        body.emplace("userCardId", text64(userCardId));
        pendingUserCardId = 0;
    }
    // The stamina item and coin counts go out only along with tickets: with useTicketNum at 0 both
    // are left out, even if they are above zero.
    if (useTicketNum > 0) {
        body.emplace("useTicketNum", text64(useTicketNum));
        if (useStaminaItemNum > 0) body.emplace("useStaminaItemNum", text64(useStaminaItemNum));
        if (useCoinToStaminaNum > 0) body.emplace("useCoinToStaminaNum", text64(useCoinToStaminaNum));
    }
    logMap("play start body", body);
    return body;
}

// Hands over the story choices as a list of prince ids in text, in the order the map yields them;
// the story keys are not sent. The list goes out even when it is empty.
ValueMap ConfigQuest::putBackPlayFinish() {
    ValueMap body{{"questId", text64(questId)}};
    if (userCardId != 0) body.emplace("userCardId", text64(userCardId));
    ValueVector choices;
    for (const auto& [story, prince] : storyPrinceChoiceMap)
        choices.emplace_back(std::to_string(prince));
    // Emptied so that these choices are not reported again with the next quest. From here on the
    // body is the one place that still holds them.
    storyPrinceChoiceMap.clear();
    body.emplace("storyPrinceChoiceList", Value(std::move(choices)));
    body.emplace("keyquestId", text64(keyquestId));
    body.emplace("cn_ai", Value(static_cast<long long>(autoplayCount)));
    logMap("play finish body", body);
    return body;
}

// --- battle start ---

ValueMap ConfigQuest::putBackBattleStart() {
    // Without a supporter (account id 0) the support keys are left out, not sent as zeros. The NPC
    // id stands outside that block since an NPC supporter is told by its own flag and not by an
    // account id.
    const ConfigSupporter& s = configSupporter;
    ValueMap body{{"questId", text64(questId)}, {"deckId", Value(deckNo)}};
    if (s.accountId != 0) {
        body.emplace("supportAccountId", text64(s.accountId));
        body.emplace("supportLeaderCardId", text64(s.supportCardDto.userCardId));
        if (s.useAttrIcon) body.emplace("supportAttrCardId", text64(s.supportCardDto.userCardId));
        body.emplace("supportUserMemoryPieceId", text64(s.supportMemoryPiece.userMemoryPieceId));
        body.emplace("supportMemoryPieceId", text64(s.supportMemoryPiece.memoryPieceId));
    }
    body.emplace("scoremodeId", Value(scoremodeId));
    body.emplace("missionId", Value(missionId));
    if (s.isNpc) body.emplace("npcId", text64(s.npcId));
    logMap("battle start body", body);
    return body;
}

// Tests for the key alone; a key with an empty value passes. The whole reply is passed beside the
// map that is searched, since the missing key may lie a level down while the error report needs
// everything. The copy stored here waits until sendResultDataErrorIfExist sends it.
bool ConfigQuest::checkResultDataKey(const ValueMap& reply, const ValueMap& container,
                                     const std::string& key) {
    if (container.find(key) != container.end()) return true;
    resultDataError = reply;
    engine::log(engine::LogLevel::Error, "ConfigQuest: battle start reply lacks \"%s\"", key.c_str());
    return false;
}

namespace {

// More than limit items in a list (counted no further than that).
bool longerThan(const cJSON* list, std::size_t limit) {
    // A cJSON array is a linked list, so counting means walking it. With a limit of 3 the walk
    // stops at the fourth item, and an enormous list costs no more than a list of four. A null or
    // a value that is no array counts as not too long and is left to the later checks.
    if (!cJSON_IsArray(list)) return false;
    std::size_t n = 0;
    for (const cJSON* item = list->child; item; item = item->next)
        if (++n > limit) return true;
    return false;
}

// Gives null for a missing key and also for a null or non-object parent, so lookups can be chained
// without a test at each level. The case-sensitive lookup is needed because cJSON's plain one
// ignores case and could match another key.
const cJSON* member(const cJSON* object, const char* key) {
    return cJSON_IsObject(object) ? cJSON_GetObjectItemCaseSensitive(object, key) : nullptr;
}

// Why a battle start reply asks for more than a battle holds, or null.
const char* overBattleLimits(const cJSON* reply) {
    // Works on the raw cJSON tree, so an oversized reply is turned away before it is converted
    // into value maps. The text returned is a literal that completes the sentence "battle start
    // reply ...", which fromJSON puts into its log line and its error report. setupBattleStart
    // checks the same limits again on the converted map, so a changed limit or a new list belongs
    // in both places.
    const cJSON* result = member(reply, "result");
    const cJSON* stages = member(result, "stageList");
    if (longerThan(stages, replylimits::kMaxStages)) return "has more stages than a battle holds";
    for (const cJSON* stage = cJSON_IsArray(stages) ? stages->child : nullptr; stage; stage = stage->next) {
        const cJSON* monsters = member(stage, "monsterList");
        if (longerThan(monsters, replylimits::kMaxStageMonsters))
            return "has a stage of more monsters than the battle shows";
        for (const cJSON* m = cJSON_IsArray(monsters) ? monsters->child : nullptr; m; m = m->next)
            if (longerThan(member(m, "dropList"), replylimits::kMaxMonsterDrops))
                return "has a monster of more drops than a battle holds";
    }
    if (longerThan(member(result, "monsterList"), replylimits::kMaxMonsterRows))
        return "has more monster rows than a battle holds";
    if (longerThan(member(result, "monsterSkillList"), replylimits::kMaxMonsterSkillRows))
        return "has more monster skill rows than a battle holds";
    return nullptr;
}

} // namespace

// Puts the size check in front of the base class's reading. It applies to the four battle start
// types with result code 0; other replies and a null document go straight to ConfigBase. The tree
// must be freed exactly once: by the base on the ordinary way, here on the refused one.
bool ConfigQuest::fromJSON(cJSON* document) {
    const bool battleStart = apiType == BATTLE_START || apiType == SCOREMODE_START ||
                             apiType == ULTIMATE_START || apiType == PUZZLE_MISSION_START;
    const char* why = document && battleStart && getResultCode() == 0 ? overBattleLimits(document) : nullptr;
    if (!why) return ConfigBase::fromJSON(document);
    cJSON_Delete(document); // fromJSON owns the tree
    // The faulty road of a battle start, with what the reply was instead of all of it.
    if (apiType == ULTIMATE_START) countUltimatePlay();
    // This has to come before resultDataError is filled below, because it also empties that error.
    // It keeps the stages and monsters of an earlier battle from passing for the refused one.
    clearBattleStart();
    engine::log(engine::LogLevel::Error, "ConfigQuest: battle start reply %s; refused unread", why);
    resultDataError =
        ValueMap{{"status", Value(0)}, {"refused", Value(std::string("battle start reply ") + why)}};
    return true;
}

// Empties what the next start reply may leave out or adds to item by item. hideoutPieceProbList is
// filled with push_back and would grow from battle to battle without this, and a supporter's
// memory piece would carry over into a battle whose reply has none. The pending error goes as
// well, so an error must be stored after this call and not before it.
void ConfigQuest::clearBattleStart() {
    clearResultDataError();
    stageList.clear();
    supportUserCard.reset();
    supportUserMemoryPiece.reset();
    monsterList.clear();
    monsterSkillList.clear();
    hideoutPieceProbList.clear();
    puzzleMissionId = 0;
    progress = 0;
    finishProgress = 0;
    hideoutPieceMax = 0;
}

// Works in three steps: clear the old battle, read and check the reply, then write the first
// resume record. A reply that fails a check ends up in resultDataError and stops before the third
// step.
void ConfigQuest::setupBattleStart(const ValueMap& reply) {
    logMap("battle start reply", reply);
    clearBattleStart();
    if (!checkResultDataKey(reply, reply, "result")) return;
    const ValueMap& result = getMap(reply, "result");
    // Returns false so that a failed check can record the reply and leave the reader in one
    // statement. The reply is copied whole, as the report is sent later, when the reply itself may
    // be gone.
    auto faulty = [&](const char* why) {
        resultDataError = reply;
        engine::log(engine::LogLevel::Error, "ConfigQuest: battle start reply %s", why);
        return false;
    };
    // Reads steps past the result check; false when a required key is missing or a list is
    // out of bounds, and then no resume data is written. An empty result reads nothing.
    auto read = [&]() -> bool {
        // Both amounts are kept so that the finish and retire bodies can hand them back to the
        // server.
        cardExp = getInt(result, "cardExp");
        exp = getInt(result, "exp");
        if (!checkResultDataKey(reply, result, "stageList")) return false;
        if (getVec(result, "stageList").size() > replylimits::kMaxStages)
            return faulty("has more stages than a battle holds");
        // Every stage is checked before the list is stored, so a bad third stage cannot leave the
        // first two behind in stageList.
        for (const Value& stage : getVec(result, "stageList")) {
            const ValueMap& s = asMap(stage);
            if (getVec(s, "monsterList").size() > replylimits::kMaxStageMonsters)
                return faulty("has a stage of more monsters than the battle shows");
            for (const Value& m : getVec(s, "monsterList")) {
                const ValueMap& monster = asMap(m);
                if (getVec(monster, "dropList").size() > replylimits::kMaxMonsterDrops)
                    return faulty("has a monster of more drops than a battle holds");
                // "seq" is the monster's place in the stage, an index into its list: a negative
                // one would index before the list.
                if (getLL(monster, "seq") < 0) return faulty("has a negative monster place");
            }
        }
        stageList = getVec(result, "stageList");
        // The two coefficient readers take their values from the first entry of stageList, so the
        // list must be stored before either is called.
        setupRankingEventPointCoefficentFromStageList();
        pointTotalFromServer = getLL(result, "eventPointTotal");
        eventCoinTotal = getInt(result, "eventCoinTotal");
        setupEventCoinCoefficentFromStageList();
        // This is the battle's own list of monster rows, apart from the "monsterList" inside each
        // stage, which holds the places and drops. Both are required, since the stages refer to
        // monsters by id.
        if (!checkResultDataKey(reply, result, "monsterList")) return false;
        if (getVec(result, "monsterList").size() > replylimits::kMaxMonsterRows)
            return faulty("has more monster rows than a battle holds");
        // Hit points, attack, defence and the turn count are amounts: below zero they are nonsense
        // the battle would act on (a monster dead from the start, a turn count that never runs out).
        for (const Value& m : getVec(result, "monsterList")) {
            // Zero is let through and anything below it is refused: a monsterHp of 0 passes, one
            // of -1 rejects the whole reply. The check runs over the raw values, before the
            // conversion into rows.
            const ValueMap& row = asMap(m);
            for (const char* key : {"monsterHp", "monsterStrength", "monsterDefence", "monsterActionTurn"})
                if (getLL(row, key) < 0) return faulty("has a monster row with a negative amount");
        }
        monsterList = MMonsterCustomDao::convertFromValueVector(getVec(result, "monsterList"));
        if (!checkResultDataKey(reply, result, "monsterSkillList")) return false;
        if (getVec(result, "monsterSkillList").size() > replylimits::kMaxMonsterSkillRows)
            return faulty("has more monster skill rows than a battle holds");
        monsterSkillList = MMonsterSkillCustomDao::convertFromValueVector(getVec(result, "monsterSkillList"));
        supportUserCard = std::make_unique<TUserCard>();
        // An NPC's card is already known from the supporter that was picked, so the reply need not
        // carry one. For any other supporter the key is required, and its absence rejects the
        // reply.
        if (configSupporter.isNpc) {
            *supportUserCard = configSupporter.supportCardDto;
        } else {
            if (!checkResultDataKey(reply, result, "supportCard")) return false;
            supportUserCard->setup(getMap(result, "supportCard"));
        }
        // The memory piece is optional, unlike the card. If neither branch is taken the pointer
        // stays null, as clearBattleStart left it, and putBackAll writes that as an empty map.
        if (configSupporter.isNpc) {
            supportUserMemoryPiece = std::make_unique<TUserMemoryPiece>(configSupporter.supportMemoryPiece);
        } else if (has(result, "supportMemoryPiece")) {
            supportUserMemoryPiece = std::make_unique<TUserMemoryPiece>();
            supportUserMemoryPiece->setup(getMap(result, "supportMemoryPiece"));
        }
        // The two readers here are also given the saved map by setupAll, so the keys they look for
        // in a reply are the ones putBackAll has to write.
        monsterSpecialAction.setupMonsterActionInfo(result);
        questStageEvent.setup(result);
        if (isScoreMode) applyScoreModeStart(reply, result);
        // puzzleMissionId and progress were set to 0 by clearBattleStart, so a reply that lacks
        // one of the keys leaves 0 there and not the value of the mission before.
        if (isPuzzleMission) {
            if (has(result, "puzzleMissionId")) puzzleMissionId = getInt(result, "puzzleMissionId");
            if (has(result, "progress")) progress = getLL(result, "progress");
        }
        updateUserStatus(result);
        if (has(result, "hideoutPieceMax")) hideoutPieceMax = getInt(result, "hideoutPieceMax");
        for (const Value& v : getVec(result, "hideoutPieceProbList"))
            hideoutPieceProbList.push_back(v.asInt());
        return true;
    };
    // An empty result is no failure: it skips the reader and goes on to the resume data with the
    // lists as emptied above. A failed read returns, so the record saved earlier is not replaced
    // by one for a battle that cannot be played.
    if (!result.empty() && !read()) return;

    // The first resume data: a throw-away battle record set up from this reply.
    ConfigQuestBattle battle;
    battle.setup();
    ValueMap resume = battle.putBack();
    // The counters are assigned through [] because that replaces a value putBack has already
    // written, where emplace would keep the old one. A battle resumed from this record starts at
    // stage 0 with the full hit points of the deck and nothing collected. feverLevel is written as
    // a float, the others as whole numbers.
    resume["restorePhase"] = Value(0);
    resume["playerHP"] = Value(battle.getTotalPlayerHP());
    resume["stageCounter"] = Value(0);
    resume["goldNum"] = Value(0);
    resume["itemNum"] = Value(0);
    resume["feverLevel"] = Value(0.0f);
    resume["boardBgEffectId"] = Value(0);
    resume["cn_ai"] = Value(0);
    PelmoraSaveDataManager::getInstance()->saveQuestData(resume);
}

// The first stage speaks for the whole battle. With an empty list the old rates stay, which is why
// resetDataAfterRetired exists. It runs at battle start, at battle finish and on resume, each time
// after stageList has been set.
void ConfigQuest::setupRankingEventPointCoefficentFromStageList() {
    if (stageList.empty()) return;
    const ValueMap& first = asMap(stageList.front());
    pointFacilityRate = getInt(first, "facilityBonus");
    pointTimeBonusRate = getInt(first, "pointBonusEffectRate");
    pointBuffRate = getInt(first, "skillBonus");
}

// Same rule as for the event points: the first stage decides and an empty list changes nothing.
// These two values go back to the server in the first stage summary.
void ConfigQuest::setupEventCoinCoefficentFromStageList() {
    if (stageList.empty()) return;
    const ValueMap& first = asMap(stageList.front());
    skillCoinBonusRate = getInt(first, "skillCoinBonus");
    appVersionId = getInt(first, "appVersionId");
}

// Sends the reply kept by a failed battle start and tells whether there was one. The error is
// cleared after sending, so a second call returns false and the same report does not go out twice.
bool ConfigQuest::sendResultDataErrorIfExist() {
    if (resultDataError.empty()) return false;
    // strFrom hands over a C string that this code must free. It is copied into text first, and a
    // null result becomes an empty text; free accepts null, so one call covers both cases.
    char* json = CCJSONConverter::getInstance()->strFrom(resultDataError);
    std::string text = json ? json : "";
    std::free(json);
    ConfigErrorLogging* log = ConfigErrorLogging::getInstance();
    log->setQuestId(questId);
    log->setText(text);
    log->sendTo(reqpath::ConfigQuest::errorLogging, false, false);
    clearResultDataError();
    return true;
}

// --- battle finish and retire ---

ValueVector ConfigQuest::stageSummaries(bool lotteryIdAsInt) const {
    // Cuts stageList down to what the server wants back: place, id, lottery id and drops of each
    // monster. Hit points and other battle values are not sent. The argument picks whether
    // lotteryId goes out as a number or as text.
    ValueVector out;
    for (const Value& stage : stageList) {
        const ValueMap& s = asMap(stage);
        ValueVector monsters;
        for (const Value& mv : getVec(s, "monsterList")) {
            const ValueMap& m = asMap(mv);
            ValueMap summary{{"seq", Value(getInt(m, "seq"))}, {"monsterId", text64(getLL(m, "monsterId"))}};
            if (has(m, "lotteryId"))
                summary.emplace("lotteryId", lotteryIdAsInt ? Value(getInt(m, "lotteryId"))
                                                            : Value(getStr(m, "lotteryId")));
            ValueVector drops;
            for (const Value& dv : getVec(m, "dropList")) {
                const ValueMap& d = asMap(dv);
                ValueMap drop;
                // Copies a drop key only if the stage has it, so a missing key stays missing and
                // does not reach the server as 0.
                for (const char* k : {"o", "i", "c", "s"})
                    if (has(d, k)) drop.emplace(k, Value(getInt(d, k)));
                drops.emplace_back(std::move(drop));
            }
            summary.emplace("dropList", Value(std::move(drops)));
            monsters.emplace_back(std::move(summary));
        }
        ValueMap summary{{"monsterList", Value(std::move(monsters))}};
        // With the flag set, the three rates are repeated in every stage summary, although they
        // were read from the first stage alone.
        if (sendPointBonusRates) {
            summary.emplace("facilityBonus", Value(pointFacilityRate));
            summary.emplace("pointBonusEffectRate", Value(pointTimeBonusRate));
            summary.emplace("skillBonus", Value(pointBuffRate));
        }
        // out is still empty only during the first pass, so the coin bonus and the version id
        // travel once. With three stages, the first summary carries them and the other two do not.
        if (out.empty()) {
            summary.emplace("skillCoinBonus", Value(skillCoinBonusRate));
            summary.emplace("appVersionId", Value(appVersionId));
        }
        if (has(s, "targetingType")) summary.emplace("targetingType", Value(getStr(s, "targetingType")));
        if (has(s, "playIndex")) summary.emplace("playIndex", Value(getStr(s, "playIndex")));
        out.emplace_back(std::move(summary));
    }
    return out;
}

// Collects the outcome of the battle together with the values the start reply had given. Support
// keys are left out without a supporter account, and npcId goes by its own value. The order of the
// last few lines matters, because the hash is taken from the body as it stands at that moment.
ValueMap ConfigQuest::putBackBattleFinish() {
    const ConfigSupporter& s = configSupporter;
    ValueMap body{{"questId", text64(questId)},
                  {"deckId", Value(deckNo)},
                  {"exp", Value(exp)},
                  {"cardExp", Value(cardExp)}};
    if (s.accountId != 0) {
        body.emplace("supportAccountId", text64(s.accountId));
        body.emplace("supportUserCardId", text64(s.supportCardDto.userCardId));
        body.emplace("supportCardId", text64(s.supportCardDto.cardId));
        body.emplace("friendFlag", Value(s.isFriend));
        body.emplace("supportUserMemoryPieceId", text64(s.supportMemoryPiece.userMemoryPieceId));
        body.emplace("supportMemoryPieceId", text64(s.supportMemoryPiece.memoryPieceId));
    }
    if (s.npcId != 0) body.emplace("npcId", text64(s.npcId));
    if (userCardId != 0) body.emplace("userCardId", text64(userCardId));
    body.emplace("score", text64(score));
    body.emplace("useSkillCount", text64(useSkillCnt));
    body.emplace("delPanelCount", text64(panelCnt));
    body.emplace("obtainGold", text64(obtainGold));
    body.emplace("scoremodeId", Value(scoremodeId));
    body.emplace("missionId", Value(missionId));
    // The event point goes out for ranking events alone, and questType is 1 for those and 0
    // otherwise.
    if (isRankingEvent) body.emplace("eventPoint", text64(point));
    body.emplace("questType", Value(isRankingEvent ? 1 : 0));
    if (isScoreAttackMode()) body.emplace("totalScore", text64(totalScore));
    body.emplace("stageList", Value(stageSummaries()));
    body.emplace("hideoutPieceAppearCount", Value(static_cast<long long>(hideoutPieceAppearCount)));
    body.emplace("hideoutPieceEraseCount", Value(static_cast<long long>(hideoutPieceEraseCount)));
    body.emplace("eventPointTotal", text64(pointTotalFromServer));
    body.emplace("eventCoinTotal", Value(eventCoinTotal));
    body.emplace("discardFlg", Value(discardFlg));
    // Whatever battleHashMessage reads must be in the body before this line, or it would be hashed
    // as "0". The one exception is cn_ai, which makeBattleParamHash puts into its own copy and
    // which is added to the body just below.
    battleParamHash = makeBattleParamHash(body);
    body.emplace("hash", Value(battleParamHash));
    body.emplace("cn_ai", Value(static_cast<long long>(autoplayCount)));
    logMap("battle finish body", body);
    return body;
}

// Files the finish reply. Old stages and results go first, so a reply with an empty result shows
// nothing instead of the previous battle. After that the order matters in several places:
// snapshots for the result screens are taken before the rows are overwritten, and the drops are
// sorted before item, gold and card rewards are worked out from them.
void ConfigQuest::setupBattleFinish(const ValueMap& reply) {
    logMap("battle finish reply", reply);
    stageList.clear();
    monsterList.clear();
    monsterSkillList.clear();
    resetBattleFinishResults();

    const ValueMap& result = getMap(reply, "result");
    if (result.empty()) return;
    takeCoinBalances(result);
    const std::int64_t account = me();
    cardExp = getInt(result, "cardExp");
    exp = getInt(result, "exp");
    cardExpDtoList = getVec(result, "cardExpDtoList");
    // From here on stageList holds the stages of the finish reply, not those the battle was played
    // with. The point rates are read again from it, so the list has to be set first.
    stageList = getVec(result, "stageList");
    setupRankingEventPointCoefficentFromStageList();
    pointTotalFromServer = getLL(result, "eventPointTotal");
    playerLevelUpDto = getMap(result, "playerLevelUpDto");
    // A copy of the account as it stands before the gold and the questAccount values further down
    // are written. The writes below read the row afresh and leave this copy alone.
    tAccount = TAccountDao::selectById(account);

    const ValueMap& finished = getMap(result, "questStatus");
    const std::int64_t finishedId = finished.empty() ? 0 : getLL(finished, "questId");
    // A row under quest 0 would pass for a found row with the writers, and a clear of no quest
    // would play its effect.
    if (!finished.empty() && finishedId <= 0)
        engine::log(engine::LogLevel::Warn,
                    "ConfigQuest: battle finish quest status without a quest id; skipped");
    if (finishedId > 0) {
        const std::int64_t id = finishedId;
        const int status = getInt(finished, "playStatus");
        TQuestStatus row = TQuestStatusDao::selectById(account, id);
        // Must be worked out before row.playStatus is overwritten, as it compares the reply with
        // the stored row. A reply of 3 counts as a first clear when no row exists or the stored
        // status is, say, 1; with a stored status of 2 it does not.
        const bool firstClear = status == 3 && (row.questId == 0 || row.playStatus != 2);
        // No row was found, so a blank one is given both of its keys here; without them the write
        // would not belong to this account and quest.
        if (row.questId == 0) {
            row = TQuestStatus{};
            row.accountId = account;
            row.questId = id;
        }
        if (firstClear) {
            playQuestClearEffect = true;
            questNewClear = true;
            questNewClearId = id;
        }
        row.playStatus = status;
        TQuestStatusDao::updateEntity(row);
    }
    cardList = getVec(result, "cardList");
    // Reads the deck's cards before the loop below writes their new levels, so tUserCardList keeps
    // them as they were before the battle. An unknown deck number gives deckNo 0 and the list
    // stays empty.
    if (const TUserDeck& deck = TUserDeckCustomDao::selectByDeckNo(deckNo); deck.deckNo != 0)
        for (const TUserDeckCard& slot : deck.deckCardList)
            tUserCardList.push_back(TUserCardDao::selectById(slot.userCardId));
    hideoutPieceLimitFlag = getBool(result, "hideoutPieceLimitFlag");
    if (has(result, "hideoutPieceLimitCount"))
        hideoutPieceLimitCount = getInt(result, "hideoutPieceLimitCount");

    // Names every key the block below copies into a stored card. If another value is to be copied
    // from the entry, its key belongs here too, or an entry without it would overwrite the stored
    // value.
    static const char* const kAfterKeys[] = {"afterHp",  "afterAttack", "afterHeal",    "afterMaxLevel",
                                             "afterExp", "afterLevel",  "afterSaleGold"};
    for (const Value& e : cardList) {
        const ValueMap& c = getMap(asMap(e), "card");
        bool complete = true;
        for (const char* k : kAfterKeys)
            complete = complete && has(c, k);
        TUserCard row = TUserCardDao::selectById(getLL(c, "userCardId"));
        // A partial entry must not zero a stored card; an unknown card is not created.
        if (complete && row.userCardId != 0) {
            row.hp = getInt(c, "afterHp");
            row.attackPoint = getInt(c, "afterAttack");
            row.recoveryPoint = getInt(c, "afterHeal");
            row.luck = 0;
            row.maxCardLevel = getInt(c, "afterMaxLevel");
            row.totalExp = getInt(c, "afterExp");
            row.cardLevel = getInt(c, "afterLevel");
            row.saleGold = getInt(c, "afterSaleGold");
            TUserCardDao::updateEntity(row);
        } else {
            engine::log(engine::LogLevel::Error, "ConfigQuest: finish card %lld skipped",
                        static_cast<long long>(getLL(c, "userCardId")));
        }
        // Level-ups and released stories are taken from the reply's entry and not from the stored
        // row, so a card whose row was skipped above still shows up in the results.
        if (getInt(c, "beforeLevel") < getInt(c, "afterLevel")) levelUpCardList.push_back(e);
        collectReleasedStories(asMap(e));
        updateUserStatus(asMap(e));
    }

    for (const Value& stage : stageList) {
        const ValueMap& s = asMap(stage);
        const std::int64_t p = getLL(s, "playIndex");
        // A negative or absurd index must neither index nor allocate.
        const bool filed = p >= 0 && p <= kMaxPlayIndex;
        // A stage without a usable index still has its drops counted and listed; it is just not
        // entered by play index. For index 2 and an empty table the table grows to three entries,
        // of which 0 and 1 stay empty until their own stages come.
        if (!filed)
            engine::log(engine::LogLevel::Error, "ConfigQuest: finish stage with playIndex %lld",
                        static_cast<long long>(p));
        else if (dropIndexListByPlayIndex.size() < static_cast<std::size_t>(p) + 1)
            dropIndexListByPlayIndex.resize(static_cast<std::size_t>(p) + 1);
        for (const Value& mv : getVec(s, "monsterList")) {
            for (const Value& dv : getVec(asMap(mv), "dropList")) {
                const ValueMap& d = asMap(dv);
                const int o = getInt(d, "o");
                // Kind 3 is summed into gold and appears in no drop list. The sum saturates, so
                // large amounts stop at the limit of the type instead of wrapping round.
                if (o == 3) {
                    saturate::addTo(gold, getLL(d, "c"));
                    continue;
                }
                // Kind 10 is passed over entirely: it is neither listed nor counted, and it takes
                // up no index.
                if (o == 10) continue;
                dropList.push_back(dv);
                if (o != 1) {
                    dropItemList.push_back(dv);
                } else {
                    // A card drop is also an item unless its master card is there with
                    // deckAssignType 0 (an empty master card reads as 0).
                    const ValueMap& masterObject = getMap(getMap(d, "card"), "masterObject");
                    if (!has(masterObject, "mCard") ||
                        getInt(getMap(masterObject, "mCard"), "deckAssignType") != 0)
                        dropItemList.push_back(dv);
                }
                // What is filed is the position in dropList of the entry just added. If play 0
                // brings two listed drops and play 1 one more, the table reads {0, 1} and {2}.
                // dropList must not be sorted or thinned out afterwards, or these positions would
                // point at other drops.
                if (filed)
                    dropIndexListByPlayIndex[static_cast<std::size_t>(p)].push_back(
                        static_cast<int>(dropList.size() - 1));
            }
        }
    }
    if (!stageList.empty()) {
        const ValueMap& first = asMap(stageList.front());
        itemBuffResultList = getVec(first, "itemBuffDtoList");
        skillBonus = getInt(first, "skillBonus");
    }
    // Comes ahead of the buff loop, which looks items up in the table and passes over those
    // without a row.
    ConfigGacha::getInstance()->updateUserItem(dropItemList);
    // The buffs of items already owned, before the score-mode and medal items of this reply
    // may add a row of their own.
    for (const Value& v : itemBuffResultList) {
        const ValueMap& b = asMap(v);
        // The difference is what gets added here: buffCount 12 with baseCount 10 raises the stored
        // number by 2. An item without a stored row (id 0) is skipped and not created.
        TUserItem item = TUserItemDao::selectById(account, getLL(b, "itemId"));
        if (item.itemId == 0) continue;
        // Counts of the reply: the difference is taken in 64 bits and the sum kept in the column.
        saturate::addTo(item.num, saturate::sub(getLL(b, "buffCount"), getLL(b, "baseCount")));
        TUserItemDao::updateEntity(item);
    }
    if (gold != 0) {
        // The account is written once for the whole sum, not once per drop. It is read again here
        // because tAccount must keep the state before the battle.
        TAccount row = TAccountDao::selectById(account);
        if (row.accountId != 0) {
            saturate::addTo(row.gold, gold);
            TAccountDao::updateEntity(row);
        }
    }
    // Builds the list of card drops for the gacha animation. newFlg comes from the reply, as
    // comparing with the stored cards at this point could be too late to tell whether the card is
    // new.
    for (const Value& dv : dropList) {
        const ValueMap& d = asMap(dv);
        if (getInt(d, "o") != 1) continue;
        const ValueMap& card = getMap(d, "card");
        const ValueMap& owned = getMap(card, "tUserCard");
        gachaAnimList.emplace_back(ValueMap{{"cardId", text64(getLL(owned, "cardId"))},
                                            {"userCardId", text64(getLL(owned, "userCardId"))},
                                            {"newFlg", Value(getInt(card, "newCard") != 0)},
                                            {"sendPresentBoxFlg", Value(false)}});
    }
    ConfigGacha::getInstance()->setGachaAnimData(gachaAnimList);
    if (isScoreMode) applyScoreModeResult(reply, result);
    if (isScoreMode || isPuzzleMission) {
        if (has(result, "scoreReviced")) scoreReviced = getLL(result, "scoreReviced");
        if (has(result, "scoreBonusRate")) scoreBonusRate = getLL(result, "scoreBonusRate");
        if (has(result, "addScore")) addScore = getLL(result, "addScore");
    }
    if (isPuzzleMission) applyPuzzleMissionResult(result);
    if (isRankingEvent) ConfigEvent::getInstance()->setupRankingBattleResult(reply);
    if (isScoreAttackMode()) applyScoreAttackResult(result);
    // isPlayAfterScenario looks at this list for groups of compType 2, so it must be empty when
    // the reply brings no rewards.
    compRewardListBattelFinish.clear();
    if (has(result, "compRewardList")) compRewardListBattelFinish = getVec(result, "compRewardList");
    ConfigSupporterList* supporters = ConfigSupporterList::getInstance();
    supporters->_refreshAfterBattle = true;
    if (configSupporter.isFriend) {
        // The time is set before the supporter is handed over, so that the entry passed to the
        // list already carries it.
        configSupporter.usedTime = TimeUtil::getTime();
        supporters->addUsedSupporter(configSupporter);
    }
    ConfigReward::getInstance()->setupCompFlg(result);
    if (has(result, "questAccount")) {
        const ValueMap& a = getMap(result, "questAccount");
        // Read afresh after the gold was added above; writing back an older copy would undo that.
        // The parts of questAccount that are present are laid over the row one after the other,
        // and a missing part leaves its columns alone.
        TAccount row = TMyAccountDao::selectMyTAccount();
        for (const char* k : {"accountActivity", "accountStatus", "accountProfile"})
            if (has(a, k)) row.setup(getMap(a, k));
        // The orb values are taken over for puzzle missions alone, each only if the reply has it.
        if (isPuzzleMission) {
            if (has(a, "orb")) row.orb = getInt(a, "orb");
            if (has(a, "lastOrbRecoveryTime")) row.lastOrbRecoveryTime = getStr(a, "lastOrbRecoveryTime");
            if (has(a, "lastOrbModSec")) row.lastOrbModSec = getLL(a, "lastOrbModSec");
        }
        if (row.accountId != 0) TAccountDao::updateEntity(row);
    }
    for (const Value& v : getVec(result, "updateMaterialList")) {
        // Starts from a blank row, not from the stored one, so each entry has to describe the card
        // completely. An entry without a card id is skipped.
        TUserCard row;
        row.setup(asMap(v));
        if (row.userCardId != 0) TUserCardDao::updateEntity(row);
    }
    applyFinishStatusRows(result);
    for (const Value& v : getVec(result, "missionResultList"))
        if (auto mission = MissionResult::fromValueMap(asMap(v))) missionResultList.push_back(*mission);
    // Two separate jobs on the same reply: the first fills the lists for the result screens, the
    // second writes the changed pieces to their table.
    memoryPieceInfo.setup(reply);
    MemoryPieceInfo::updateTUserMemoryPiece(reply);
}

// A shorter relative of the finish body: it has the stages and the event totals but no score and
// no hash. questType is 0 here even for a ranking event.
ValueMap ConfigQuest::putBackBattleRetire() {
    ValueMap body{{"questId", text64(questId)},
                  {"deckId", Value(deckNo)},
                  {"exp", Value(exp)},
                  {"cardExp", Value(cardExp)}};
    if (configSupporter.accountId != 0) body.emplace("supportAccountId", text64(configSupporter.accountId));
    if (userCardId != 0) body.emplace("userCardId", text64(userCardId));
    body.emplace("questType", Value(0));
    body.emplace("stageList", Value(stageSummaries()));
    body.emplace("eventPointTotal", text64(pointTotalFromServer));
    body.emplace("eventCoinTotal", Value(eventCoinTotal));
    logMap("battle retire body", body);
    return body;
}

// Updates coins and account only; the stages and results are left as they are. Calling
// takeCoinBalances ahead of the empty check is harmless, since an empty result has neither of the
// keys it asks for.
void ConfigQuest::setupBattleRetire(const ValueMap& reply) {
    logMap("battle retire reply", reply);
    const ValueMap& result = getMap(reply, "result");
    takeCoinBalances(result);
    if (result.empty() || !has(result, "questAccount")) return;
    const ValueMap& a = getMap(result, "questAccount");
    TAccount row = TMyAccountDao::selectMyTAccount();
    for (const char* k : {"accountActivity", "accountStatus", "accountProfile"})
        if (has(a, k)) row.setup(getMap(a, k));
    if (row.accountId != 0) TAccountDao::updateEntity(row);
}

// Zeroes the rates taken from the first stage. The coefficient readers leave them alone when a
// stage list is empty, so without this the rates of the abandoned battle could turn up in the next
// summaries.
void ConfigQuest::resetDataAfterRetired() {
    pointTimeBonusRate = 0;
    pointBuffRate = 0;
    pointFacilityRate = 0;
    skillCoinBonusRate = 0;
    appVersionId = 0;
}

// --- the quest in play in the resume data ---

ValueMap ConfigQuest::putBackAll() const {
    // Writes the quest in play as one map; setupAll is its counterpart and reads the same keys, so
    // a field added to one has to be added to the other. isUltimate is not stored, as setupAll
    // works it out from questId again.
    ValueVector monsters = MMonsterCustomDao::convertToValueVector(monsterList);
    ValueVector skills = MMonsterSkillCustomDao::convertToValueVector(monsterSkillList);
    ValueVector bonus, probs;
    for (int v : bonusEffectIdList)
        bonus.emplace_back(v);
    for (int v : hideoutPieceProbList)
        probs.emplace_back(v);
    // Made key by key, in the order a braced list would insert them (so the same map),
    // with each list and map moved in where its key goes instead of copied.
    ValueMap out;
    valuemapof::put(out, "areaGroupId", text64(areaGroupId));
    valuemapof::put(out, "areaType", Value(areaType));
    valuemapof::put(out, "areaId", text64(areaId));
    valuemapof::put(out, "selectAreaId", text64(selectAreaId));
    valuemapof::put(out, "questId", text64(questId));
    valuemapof::put(out, "keyquestId", Value(keyquestId));
    valuemapof::put(out, "playStatus", Value(playStatus));
    valuemapof::put(out, "title", Value(title));
    valuemapof::put(out, "detail", Value(detail));
    valuemapof::put(out, "expireDate", Value(expireDate));
    // Two keys look alike: "userCardId" holds the card still waiting for a play start, while
    // "_userCardId" further down holds the one already sent. setupAll reads them back the same
    // way, and swapping them would send the wrong card.
    valuemapof::put(out, "userCardId", text64(pendingUserCardId));
    valuemapof::put(out, "questGroupId", text64(questGroupId));
    // Flags are stored as 0 or 1, and setupAll takes any value but 0 as set.
    valuemapof::put(out, "isScoreMode", Value(isScoreMode ? 1 : 0));
    valuemapof::put(out, "isPrinceStory", Value(isPrinceStory ? 1 : 0));
    valuemapof::put(out, "isRankingEvent", Value(isRankingEvent ? 1 : 0));
    valuemapof::put(out, "isPuzzleMission", Value(isPuzzleMission ? 1 : 0));
    valuemapof::put(out, "cardExp", Value(cardExp));
    valuemapof::put(out, "exp", Value(exp));
    // Copied and not moved, because the battle goes on using stageList. The lists of monsters,
    // skills, bonus ids and probabilities are local copies and can be moved in.
    valuemapof::put(out, "stageList", Value(stageList));
    valuemapof::put(out, "eventPointTotal", text64(pointTotalFromServer));
    valuemapof::put(out, "eventCoinTotal", Value(eventCoinTotal));
    valuemapof::put(out, "monsterList", Value(std::move(monsters)));
    valuemapof::put(out, "monsterSkillList", Value(std::move(skills)));
    // A missing supporter card becomes an empty map, which setupAll takes to mean that there is no
    // card to build. The memory piece is handled in the same way.
    valuemapof::put(out, "supportUserCard",
                    Value(supportUserCard ? supportUserCard->toValueMap() : ValueMap{}));
    valuemapof::put(out, "supportUserMemoryPiece",
                    Value(supportUserMemoryPiece ? supportUserMemoryPiece->toValueMap() : ValueMap{}));
    valuemapof::put(out, "deckNo", Value(deckNo));
    // The request interface's putBack is not const: a copy writes the supporter.
    valuemapof::put(out, "configSupporter", Value(ConfigSupporter(configSupporter).putBack()));
    // The two flags and the NPC id are stored beside the supporter's own map. setupAll applies
    // them after the supporter has read that map, so these values win.
    valuemapof::put(out, "configSupporterFriendFlg", Value(configSupporter.isFriend ? 1 : 0));
    valuemapof::put(out, "configSupporterNpcFlg", Value(configSupporter.isNpc ? 1 : 0));
    valuemapof::put(out, "npcSupporterId", text64(configSupporter.npcId));
    valuemapof::put(out, "_userCardId", text64(userCardId));
    valuemapof::put(out, "missionId", Value(missionId));
    valuemapof::put(out, "scoremodeId", Value(scoremodeId));
    valuemapof::put(out, "_puzzleMissionId", Value(puzzleMissionId));
    valuemapof::put(out, "_progress", text64(progress));
    valuemapof::put(out, "_bonusEffectIds", Value(std::move(bonus)));
    valuemapof::put(out, "returnSceneId", Value(returnSceneId));
    valuemapof::put(out, "beforeSceneId", Value(beforeSceneId));
    // The keys for monster actions and stage events must stay those of the battle start reply,
    // because one reader serves both the reply and the saved map.
    valuemapof::put(out, "monsterActionList", monsterSpecialAction.putBackMonsterActionList());
    valuemapof::put(out, "monsterActionPatternProbList",
                    monsterSpecialAction.putBackMonsterActionPatternProbList());
    valuemapof::put(out, "monsterActionPriorityList",
                    monsterSpecialAction.putBackMonsterActionPriorityList());
    valuemapof::put(out, QuestStageEvent::kListKey, questStageEvent.putBack());
    valuemapof::put(out, "repetitionTicketUseCount", Value(repetitionTicketUseCount));
    valuemapof::put(out, "_hideoutPieceMax", Value(hideoutPieceMax));
    valuemapof::put(out, "_hideoutPieceProbList", Value(std::move(probs)));
    return out;
}

// Brings back what putBackAll wrote, so that a battle can go on in a new run of the app. No table
// is written here. Fields derived from others are filled after their source: isUltimate after
// questId, the rates after stageList.
void ConfigQuest::setupAll(const ValueMap& map) {
    areaGroupId = getLL(map, "areaGroupId");
    areaType = getInt(map, "areaType");
    areaId = getLL(map, "areaId");
    selectAreaId = getLL(map, "selectAreaId");
    questId = getLL(map, "questId");
    engine::log(engine::LogLevel::Debug, "questId = %lld", static_cast<long long>(questId));
    isUltimate = MScoremodeUltimateDao::questIsScoremodeUltimate(questId);
    keyquestId = getInt(map, "keyquestId");
    playStatus = getInt(map, "playStatus");
    title = getStr(map, "title");
    detail = getStr(map, "detail");
    expireDate = getStr(map, "expireDate");
    pendingUserCardId = getLL(map, "userCardId");
    questGroupId = getLL(map, "questGroupId");
    isScoreMode = getInt(map, "isScoreMode") != 0;
    isPrinceStory = getInt(map, "isPrinceStory") != 0;
    isRankingEvent = getInt(map, "isRankingEvent") != 0;
    isPuzzleMission = getInt(map, "isPuzzleMission") != 0;
    cardExp = getInt(map, "cardExp");
    exp = getInt(map, "exp");
    stageList = getVec(map, "stageList");
    setupRankingEventPointCoefficentFromStageList();
    pointTotalFromServer = getLL(map, "eventPointTotal");
    eventCoinTotal = getInt(map, "eventCoinTotal");
    setupEventCoinCoefficentFromStageList();
    monsterList = MMonsterCustomDao::convertFromValueVector(getVec(map, "monsterList"));
    monsterSkillList = MMonsterSkillCustomDao::convertFromValueVector(getVec(map, "monsterSkillList"));
    // putBackAll writes an empty map for a null pointer, so an empty map builds nothing. Otherwise
    // the battle would see a supporter card made of blanks.
    if (const ValueMap& card = getMap(map, "supportUserCard"); !card.empty()) {
        supportUserCard = std::make_unique<TUserCard>();
        supportUserCard->setup(card);
    }
    if (const ValueMap& piece = getMap(map, "supportUserMemoryPiece"); !piece.empty()) {
        supportUserMemoryPiece = std::make_unique<TUserMemoryPiece>();
        supportUserMemoryPiece->setup(piece);
    }
    deckNo = getInt(map, "deckNo");
    // The supporter reads its own map first; the flags and the NPC id follow because a value set
    // before this call could be replaced by it.
    configSupporter.setup(getMap(map, "configSupporter"));
    configSupporter.isFriend = getInt(map, "configSupporterFriendFlg") != 0;
    configSupporter.isNpc = getInt(map, "configSupporterNpcFlg") != 0;
    configSupporter.npcId = getLL(map, "npcSupporterId");
    userCardId = getLL(map, "_userCardId");
    missionId = getInt(map, "missionId");
    scoremodeId = getInt(map, "scoremodeId");
    puzzleMissionId = getInt(map, "_puzzleMissionId");
    progress = getLL(map, "_progress");
    bonusEffectIdList.clear();
    for (const Value& v : getVec(map, "_bonusEffectIds"))
        bonusEffectIdList.push_back(v.asInt());
    returnSceneId = getInt(map, "returnSceneId");
    beforeSceneId = getInt(map, "beforeSceneId");
    monsterSpecialAction.setupMonsterActionInfo(map);
    questStageEvent.setup(map);
    repetitionTicketUseCount = getInt(map, "repetitionTicketUseCount");
    // The resumed quest counts as the last one played, and the current supporter tab is noted
    // along with it, so both refer to the same quest.
    lastPlayedQuestId = questId;
    selectedTabIndexOfLastPlayedQuest = ConfigSupporterList::getInstance()->_currentTab;
    if (has(map, "_hideoutPieceMax")) hideoutPieceMax = getInt(map, "_hideoutPieceMax");
    for (const Value& v : getVec(map, "_hideoutPieceProbList"))
        hideoutPieceProbList.push_back(v.asInt());
}

// --- what the screens after the battle ask ---

int ConfigQuest::getRetiredSceneId() const {
    // A quest resumed without its return scene (none stored, 0) goes home too: scene 0 is no
    // screen, and the change to it would leave the player on the finished battle.
    return returnSceneId == 271 || returnSceneId <= 0 ? 9 : returnSceneId;
}

// Relies on what setupBattleFinish has left behind, so it must be asked after that reply was read.
// A group of compType 2 plays the closing story when the reply brought completion rewards; any
// other group plays it on a first clear. A quest with story id 0 has none to play.
bool ConfigQuest::isPlayAfterScenario(const MQuest& quest) const {
    if (quest.questAfterStoryId == 0) return false;
    if (MQuestGroupDao::selectById(quest.questGroupId).compType == 2)
        return !compRewardListBattelFinish.empty();
    return questNewClear;
}

bool ConfigQuest::isCoinEvent() const {
    // Taken once before the loop, so that all drops are measured against the same moment.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const Value& dv : dropList) {
        const ValueMap& d = asMap(dv);
        // Only drops of kind 2 are looked up in the item master. The date window applies when both
        // dates are filled in, and its ends belong to it: for a window from 100 to 200, the times
        // 100 and 200 count and 201 does not.
        if (getInt(d, "o") != 2) continue;
        const MItem& item = MItemDao::selectById(getLL(d, "i"));
        if (!item.validStartDate.empty() && !item.validEndDate.empty() &&
            (now < DateUtil::timeValueOf(item.validStartDate) ||
             now > DateUtil::timeValueOf(item.validEndDate)))
            continue;
        if (item.itemType == 6) return true;
    }
    return false;
}

// Searches the list of the last finish reply, which resetBattleFinishResults empties. After a
// failed finish the answer is therefore false for every card.
bool ConfigQuest::hasCardExpUprated(std::int64_t id) const {
    for (const Value& v : cardExpDtoList) {
        const ValueMap& e = asMap(v);
        if (getLL(e, "userCardId") == id && getInt(e, "expBonusApplied") == 1) return true;
    }
    return false;
}

// Gathers stories that have become available from two sources: a status row sent with the card,
// taken if its playStatus is 0, and the stories whose level the card has just passed. The rows go
// into a list for the screens and are not written to a table here.
void ConfigQuest::collectReleasedStories(const ValueMap& entry) {
    const ValueMap& card = getMap(entry, "card");
    if (const ValueMap& status = getMap(entry, "userCardStoryStatus"); !status.empty()) {
        TUserCardStoryStatus row;
        row.setup(status);
        if (row.playStatus == 0) tUserCardStoryStatusList.push_back(row);
    }
    const int before = getInt(card, "beforeLevel");
    const int after = getInt(card, "afterLevel");
    for (const MCardStory& story : MCardStoryCustomDao::selectByCardId(getLL(card, "cardId"))) {
        // A story is released when its level lies above the old level and not above the new one.
        // For a rise from 10 to 20, stories at 15 and 20 are released and one at 10 is not, since
        // it was open before. Without a rise the range is empty.
        if (story.cardStorySubType != 1 || story.param <= before || story.param > after) continue;
        TUserCardStoryStatus row;
        row.userCardId = getLL(card, "userCardId");
        tUserCardStoryStatusList.push_back(row);
    }
}

// The badge lists are taken from the reply first and the status tables are then updated from them.
// Area and group rows are changed only where they already exist.
void ConfigQuest::applyScoreAttackResult(const ValueMap& result) {
    const std::int64_t account = me();
    isHighScore = getBool(result, "isHighScore");
    questBadgeRewardDtoList = QuestBadgeRewardDtoList::get(result);
    areaBagdeRewardList = AreaBagdeRewardList::get(result);
    QuestBadgeRewardDtoList::updateQuestGroupBadgeStatus(questBadgeRewardDtoList);
    AreaBagdeRewardList::updateAreaGroupBadgeStatus(areaBagdeRewardList);
    if (has(result, "crearedAreaBadgeCount") && TAreaGroupStatusDao::isById(account, areaGroupId)) {
        TAreaGroupStatus area = TAreaGroupStatusDao::selectById(account, areaGroupId);
        area.ownBadgeCount = getInt(result, "crearedAreaBadgeCount");
        TAreaGroupStatusDao::updateEntity(area);
    }
    if (isHighScore && TQuestGroupStatusDao::isById(account, questGroupId)) {
        TQuestGroupStatus group = TQuestGroupStatusDao::selectById(account, questGroupId);
        // The old score has to be saved before the next line overwrites it. If the score is no new
        // high score, previousTotalScore keeps the -1 it was given by the reset.
        previousTotalScore = group.score;
        group.score = totalScore;
        TQuestGroupStatusDao::updateEntity(group);
    }
}

// Puts the results back to "nothing yet". Several of the lists are filled with push_back and gold
// is summed up, so setupBattleFinish must call this before it reads, or a second battle would add
// to the first. questNewClearId and previousTotalScore go to -1, not 0, to mark that there is
// none.
void ConfigQuest::resetBattleFinishResults() {
    questBadgeRewardDtoList.clear();
    areaBagdeRewardList.clear();
    gachaAnimList.clear();
    playerLevelUpDto.clear();
    cardList.clear();
    levelUpCardList.clear();
    dropList.clear();
    dropItemList.clear();
    dropIndexListByPlayIndex.clear();
    tUserCardList.clear();
    tUserCardStoryStatusList.clear();
    missionResultList.clear();
    memoryPieceInfo = MemoryPieceInfo{};
    itemBuffResultList.clear();
    cardExpDtoList.clear();
    gold = 0;
    playQuestClearEffect = false;
    questNewClear = false;
    questNewClearOnlyStory = false;
    questNewClearId = -1;
    skillBonus = 0;
    previousTotalScore = -1;
    // A reply without the score keys must not show the scores of the battle before.
    scoreReviced = 0;
    scoreBonusRate = 0;
    addScore = 0;
    hideoutPieceLimitFlag = false;
    hideoutPieceLimitCount = 0;
}

// Stores the status rows that come with a finish: limits, completed items, a sudden quest, area
// effects and ticket use. Each part stands alone, so a reply may bring any mix of them.
void ConfigQuest::applyFinishStatusRows(const ValueMap& result) {
    const std::int64_t account = me();
    storeRecord<TQuestLimitStatus, TQuestLimitStatusDao>(result, "tQuestLimitStatus");
    if (const ValueMap& q = getMap(result, "userCardQuestStatus"); !q.empty()) {
        TUserCardQuestStatus row;
        row.setup(q);
        // Set after the row has read the map, so that it is filed under this player whatever the
        // map held.
        row.accountId = account;
        TUserCardQuestStatusDao::updateEntity(row);
    }
    storeRecords<TQuestGroupCompItemStatus, TQuestGroupCompItemStatusDao>(result, "itemCompStatusList");
    // A null or non-object group would announce a sudden quest that does not exist and store
    // blank group and sudden rows.
    if (const ValueMap* dto = recordAt(result, "suddenQuestGroupDto")) {
        const ValueMap& g = *dto;
        suddenPopupMonsterImageId = getStr(g, "popupMonsterImageId");
        suddenPlayableMin = getInt(g, "playableMin");
        suddenLimitPlayableDate = getStr(g, "limitPlayableDate");
        suddenQuestGroupId = getLL(g, "questGroupId");
        suddenQuestId = getLL(g, "questId");
        suddenId = getInt(g, "suddenId");
        suddenTextDate = getStr(g, "textDate");
        hasSuddenQuest = true;
        // A stored row is told by its key, not by a zero id: a reply that leaves out an id
        // would otherwise reset the row stored under id 0.
        TQuestGroupStatus group = TQuestGroupStatusDao::selectById(account, suddenQuestGroupId);
        // The end date is taken over only when the row is new; a stored row keeps its own. The
        // play status goes back to 0 in both cases, so that a group played before is open again.
        if (!TQuestGroupStatusDao::isById(account, suddenQuestGroupId)) {
            group = TQuestGroupStatus{};
            group.accountId = account;
            group.questGroupId = suddenQuestGroupId;
            group.playableEndDate = suddenLimitPlayableDate;
        }
        group.playStatus = 0;
        TQuestGroupStatusDao::updateEntity(group);
        // No row under quest 0: it would pass for a found row with the writers.
        if (suddenQuestId > 0) {
            TQuestStatus status = TQuestStatusDao::selectById(account, suddenQuestId);
            // Both keys are set even if the select found a row, since without one they would be
            // blank and the status would not belong to this quest.
            status.accountId = account;
            status.questId = suddenQuestId;
            status.playStatus = 0;
            TQuestStatusDao::updateEntity(status);
        } else {
            engine::log(engine::LogLevel::Warn,
                        "ConfigQuest: sudden quest without a quest id; no quest status");
        }
        // The key is made of account, sudden id and text date, so the same sudden id with another
        // date gets a row of its own. The playable limit is renewed for old and new rows alike.
        TSuddenQuestStatus sudden = TSuddenQuestStatusDao::selectById(account, suddenId, suddenTextDate);
        if (!TSuddenQuestStatusDao::isById(account, suddenId, suddenTextDate)) {
            sudden = TSuddenQuestStatus{};
            sudden.accountId = account;
            sudden.suddenId = suddenId;
            sudden.textDate = suddenTextDate;
        }
        sudden.limitPlayable = suddenLimitPlayableDate;
        TSuddenQuestStatusDao::updateEntity(sudden);
    }
    storeRecords<TAreaEffectStatus, TAreaEffectStatusDao>(result, "tAreaEffectStatusList");
    if (has(result, "nowRepetitionPlayTicketNum"))
        RepetitionTicketLogic::setOwnedCount(getInt(result, "nowRepetitionPlayTicketNum"));
    // Concerns the group of the quest just played. The existing row is changed and none is
    // created, and a key the reply lacks leaves its column alone.
    if (has(result, "lastUseTicketDate") || has(result, "usedTicketCount")) {
        TQuestGroupStatus group = TQuestGroupStatusDao::selectById(account, questGroupId);
        if (TQuestGroupStatusDao::isById(account, questGroupId)) {
            if (has(result, "lastUseTicketDate"))
                group.lastUseTicketDate = getStr(result, "lastUseTicketDate");
            if (has(result, "usedTicketCount")) group.usedTicketCount = getInt(result, "usedTicketCount");
            TQuestGroupStatusDao::updateEntity(group);
        }
    }
}

// Builds the text that is hashed for the finish body. The order of the keys and the separators are
// part of the message, so changing either changes the hash for the same battle. With questId "12",
// deckId 3 and exp missing it begins "12|3|0|".
std::string ConfigQuest::battleHashMessage(const ValueMap& body) {
    // Text and numbers come out alike, so it makes no difference whether the body holds an id as
    // "12" or as 12. A missing key counts as "0".
    auto text = [](const ValueMap& m, const char* key) -> std::string {
        auto it = m.find(key);
        if (it == m.end()) return "0";
        if (it->second.getType() == Value::Type::STRING) return it->second.asString();
        return std::to_string(static_cast<long long>(it->second.asInt64()));
    };
    std::string message;
    for (const char* key : {"questId", "deckId", "exp", "cardExp", "score", "useSkillCount", "delPanelCount",
                            "obtainGold", "eventPointTotal", "eventCoinTotal", "cn_ai"})
        message += text(body, key) + "|";
    // Drops follow the last "|" in stage, monster and drop order, as three values each: two of
    // them give something like "1,5,1;2,7,3". The key "s" is sent in the stage list but is not
    // part of the message. Without drops the message ends at the "|".
    std::string drops;
    for (const Value& stage : getVec(body, "stageList"))
        for (const Value& monster : getVec(asMap(stage), "monsterList"))
            for (const Value& drop : getVec(asMap(monster), "dropList")) {
                const ValueMap& d = asMap(drop);
                if (!drops.empty()) drops += ";";
                drops += text(d, "o") + "," + text(d, "i") + "," + text(d, "c");
            }
    return message + drops;
}

// Adds the autoplay count to a copy, because the finish body receives cn_ai only after it has been
// hashed. The copy leaves the caller's body as it was, and [] makes sure the current count is used
// even if the body already has one.
std::string ConfigQuest::makeBattleParamHash(const ValueMap& body) const {
    ValueMap withCount = body;
    withCount["cn_ai"] = Value(static_cast<long long>(autoplayCount));
    return RequestSigning::battleHash(battleHashMessage(withCount));
}

// --- puzzle missions and ranking events ---

ValueMap ConfigQuest::putBackPuzzleMissionStart() const {
    // Unlike the ordinary battle start, the supporter and NPC keys are sent in every case, with id
    // 0 when there is none. Only the bonus effects are left out when the list is empty.
    const ConfigSupporter& s = configSupporter;
    ValueMap body{{"questId", text64(questId)},
                  {"eventId", text64(ConfigEvent::getInstance()->getEventId())},
                  {"puzzleMissionId", Value(puzzleMissionId)},
                  {"deckId", Value(deckNo)},
                  {"supportAccountId", text64(s.accountId)},
                  {"supportLeaderCardId", text64(s.supportCardDto.userCardId)}};
    if (s.useAttrIcon) body.emplace("supportAttrCardId", text64(s.supportCardDto.userCardId));
    body.emplace("supportUserMemoryPieceId", text64(s.supportMemoryPiece.userMemoryPieceId));
    body.emplace("supportMemoryPieceId", text64(s.supportMemoryPiece.memoryPieceId));
    if (!bonusEffectIdList.empty()) {
        ValueVector ids;
        for (int id : bonusEffectIdList)
            ids.emplace_back(id);
        body.emplace("bonusEffectIds", Value(std::move(ids)));
    }
    body.emplace("npcId", text64(s.npcId));
    logMap("puzzle mission start body", body);
    return body;
}

ValueMap ConfigQuest::putBackPuzzleMissionFinish() {
    // Takes over the whole battle finish body and then assigns through [], because discardFlg is
    // already in it and emplace would not replace it. The hash made there still fits, as its
    // message reads none of these three keys. "progress" carries finishProgress, not the progress
    // the start reply gave.
    ValueMap body = putBackBattleFinish();
    body["puzzleMissionId"] = Value(puzzleMissionId);
    body["progress"] = text64(finishProgress);
    body["discardFlg"] = Value(discardFlg);
    return body;
}

// Sends the points of a ranking event without stages or hash; questType is fixed at 1 here, while
// the battle finish body works it out from isRankingEvent.
ValueMap ConfigQuest::putBackRankingBattleResult() const {
    ValueMap body{{"questType", Value(1)},
                  {"questGroupId", text64(questGroupId)},
                  {"questId", text64(questId)},
                  {"eventPoint", text64(point)},
                  {"cn_ai", Value(static_cast<long long>(autoplayCount))}};
    logMap("ranking battle result body", body);
    return body;
}

// Keeps the listed result values unconverted for the screens, skipping absent ones, and credits
// the medals to the player's items.
void ConfigQuest::applyPuzzleMissionResult(const ValueMap& result) {
    puzzleMissionResult.clear();
    for (const char* k :
         {"medalNum", "addMedalNum", "medalBonusRate", "medalItemId", "progress", "eventHighScore"})
        if (auto it = result.find(k); it != result.end()) puzzleMissionResult.emplace(k, it->second);
    if (has(result, "puzzleMissionId")) puzzleMissionId = getInt(result, "puzzleMissionId");
    if (has(result, "isHighScore")) isHighScore = getBool(result, "isHighScore");
    const int medals = getInt(result, "medalNum");
    // The item id is read as text, and text that is no number gives 0, which fails the test below
    // so that nothing is stored.
    const std::int64_t medalItemId = std::strtoll(getStr(result, "medalItemId").c_str(), nullptr, 10);
    if (medalItemId > 0 && medals > 0) {
        TUserItem item = TUserItemDao::selectById(me(), medalItemId);
        // Both keys are set so that a first medal can create the row. medalNum is added to the
        // stored number and does not replace it: 5 in stock and 3 won make 8, and the sum
        // saturates.
        item.accountId = me();
        item.itemId = medalItemId;
        saturate::addTo(item.num, medals);
        TUserItemDao::updateEntity(item);
    }
}

// The ordinary finish runs first, since it resets the results and stores the rewards; the puzzle
// event's own data comes on top of that.
void ConfigQuest::setupPuzzleMissionFinish(const ValueMap& reply) {
    setupBattleFinish(reply);
    const ValueMap& result = getMap(reply, "result");
    ConfigEvent* event = ConfigEvent::getInstance();
    // The event has to take in this result before its still status is asked for below, or the new
    // pieces would be those of the earlier reply.
    event->setupPuzzleEventStillData(result);
    newPieces.clear();
    for (const Value& piece : getVec(getMap(event->getPuzzleEventStillStatusDto(), "newPiecesJson"), "l"))
        newPieces.push_back(piece.asInt());
    hasNewPiece = !newPieces.empty();
    if (has(result, "puzzleBonusUseDto")) {
        const ValueMap& bonus = getMap(result, "puzzleBonusUseDto");
        TCoin coin = TCoinDao::selectById(me());
        // One balance is enough here, unlike in takeCoinBalances: a reply with only "coin" leaves
        // the stored free coins alone. With neither key the row is not written.
        if (has(bonus, "coin")) coin.coin = getCount(bonus, "coin");
        if (has(bonus, "fcoin")) coin.fCoin = getCount(bonus, "fcoin");
        if (has(bonus, "coin") || has(bonus, "fcoin")) {
            coin.accountId = me();
            TCoinDao::updateEntity(coin);
        }
        storeRecord<TUserItem, TUserItemDao>(bonus, "tUserItem");
    }
    if (has(result, "planEventId")) event->setEventId(getLL(result, "planEventId"));
    // Cleared on its own account, because resetBattleFinishResults does not cover this list.
    puzzleMissionRewardList.clear();
    if (has(result, "missionRewardList")) puzzleMissionRewardList = getVec(result, "missionRewardList");
}

// Drops the index by play even when the result is empty, so positions from an earlier battle are
// not used with this one. The event then reads the whole reply, and the account parts are laid
// over the stored row as after a retire.
void ConfigQuest::setupRankingBattleResult(const ValueMap& reply) {
    dropIndexListByPlayIndex.clear();
    const ValueMap& result = getMap(reply, "result");
    if (result.empty()) return;
    ConfigEvent::getInstance()->setupRankingBattleResult(reply);
    if (has(result, "questAccount")) {
        const ValueMap& a = getMap(result, "questAccount");
        TAccount row = TMyAccountDao::selectMyTAccount();
        for (const char* k : {"accountActivity", "accountStatus", "accountProfile"})
            if (has(a, k)) row.setup(getMap(a, k));
        if (row.accountId != 0) TAccountDao::updateEntity(row);
    }
}

// --- memory pieces after the battle ---

namespace {
// Ids may arrive as text or as a number. Text keeps all the digits of a 64-bit id, while cJSON
// holds a number as a double, which is exact only up to 2^53. Text that does not begin with a
// number gives 0.
std::int64_t textNumber(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end()) return 0;
    if (it->second.getType() == Value::Type::STRING)
        return std::strtoll(it->second.asString().c_str(), nullptr, 10);
    return it->second.asInt64();
}
const ValueMap& memoryPieceInfoOf(const ValueMap& reply) {
    return getMap(getMap(reply, "result"), "memoryPieceInfo");
}
} // namespace

// Every key is optional, and a missing one leaves the field as it was; for the fresh object that
// the caller passes, that is its initial value.
void ConfigQuest::MemoryPieceInfo::LimitBreakPiece::setup(const ValueMap& m) {
    if (has(m, "userMemoryPieceId")) userMemoryPieceId = textNumber(m, "userMemoryPieceId");
    if (has(m, "memoryPieceId")) memoryPieceId = textNumber(m, "memoryPieceId");
    if (has(m, "beforeMaxLevel")) beforeMaxLevel = getInt(m, "beforeMaxLevel");
    if (has(m, "afterMaxLevel")) afterMaxLevel = getInt(m, "afterMaxLevel");
    if (has(m, "beforeLimitBreakCount")) beforeLimitBreakCount = getInt(m, "beforeLimitBreakCount");
    if (has(m, "afterLimitBreakCount")) afterLimitBreakCount = getInt(m, "afterLimitBreakCount");
}

void ConfigQuest::MemoryPieceInfo::OverLimitBreakGrantItem::setup(const ValueMap& m) {
    if (has(m, "memoryPieceId")) memoryPieceId = textNumber(m, "memoryPieceId");
    if (has(m, "count")) count = getInt(m, "count");
}

// Empties its lists before reading, so it may be called again on the same object and a reply
// without this part leaves them empty.
void ConfigQuest::MemoryPieceInfo::setup(const ValueMap& reply) {
    limitBreakPieceList.clear();
    overLimitBreakGrantItemList.clear();
    firstGetMemoryPieceIdList.clear();
    const ValueMap& info = memoryPieceInfoOf(reply);
    for (const Value& v : getVec(info, "limitBreakPieceList")) {
        LimitBreakPiece piece;
        piece.setup(asMap(v));
        limitBreakPieceList.push_back(piece);
    }
    for (const Value& v : getVec(info, "overLimitBreakGrantItemList")) {
        OverLimitBreakGrantItem item;
        item.setup(asMap(v));
        overLimitBreakGrantItemList.push_back(item);
    }
    // The entries are bare ids and not maps, so textNumber, which looks up a key, cannot be used,
    // and the choice between text and number is made here.
    for (const Value& v : getVec(info, "firstGetMemoryPieceIdList"))
        firstGetMemoryPieceIdList.push_back(v.getType() == Value::Type::STRING
                                                ? std::strtoll(v.asString().c_str(), nullptr, 10)
                                                : v.asInt64());
}

// Writes straight from the reply and does not touch the lists above, so it does not depend on
// setup having been called.
void ConfigQuest::MemoryPieceInfo::updateTUserMemoryPiece(const ValueMap& reply) {
    storeRecords<TUserMemoryPiece, TUserMemoryPieceDao>(memoryPieceInfoOf(reply),
                                                        "updateTUserMemoryPieceList");
}

namespace {
// A refused finish drops the previous battle's results (setup reads nothing else then).
[[maybe_unused]] const bool kReadsRefusalConfigQuest =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        // The reader is handed requests of any type, and the cast picks out this one; false means
        // that the request was not handled here. It reaches the clearing branch of setup because a
        // refused reply has a result code other than 0.
        auto* self = dynamic_cast<ConfigQuest*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
