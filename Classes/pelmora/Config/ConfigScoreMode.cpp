/*
 * Turns score-mode replies into in-memory state and rows of the local tables. A full profile goes
 * through setup, which drops the old lists first; partial replies go through update or
 * update_Friends_Guild. Both of these start with applyCommon, patch the ranking rows found by
 * account id and then run applyResults. The orb refill and orb gift requests hand their replies to
 * the singleton this way. Mission id, quest id and stage id live in ConfigQuest, so the high score
 * accessors work on whichever stage it holds at the time of the call.
 */
#include "Classes/pelmora/Config/ConfigScoreMode.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using valuemapof::mapOf;
using namespace questreply;

namespace {

// The first ranking row of that account; null when the list has none.
ValueMap* rowOf(ValueVector& list, std::int64_t accountId) {
    // Elements that are no map are passed over. The result points into the list itself, so it
    // holds only until the list is resized or replaced.
    for (Value& v : list)
        if (v.getType() == Value::Type::MAP && getLL(v.asValueMap(), "accountId") == accountId)
            return &v.asValueMap();
    return nullptr;
}

// Runs change on the account's row in both ranking lists, since one player can stand in both; a
// list without the account is left as it is. change gets a reference into the list, so it must not
// add or remove rows.
template <class F> void eachList(ConfigScoreMode& s, std::int64_t accountId, F&& change) {
    if (ValueMap* row = rowOf(s.guildRankingList, accountId)) change(*row);
    if (ValueMap* row = rowOf(s.friendRankingList, accountId)) change(*row);
}

// Looks up the same key that setHighScore writes: the player, the stage held by ConfigQuest, score
// type 0 and the given term.
TScoremodeRecode highScoreRow(TermType term) {
    return TScoremodeRecodeDao::selectById(me(), ConfigQuest::getInstance()->getScoremodeId(), ScoreType{0},
                                           term);
}

// Stores the score without comparing it with the old one, so a lower score replaces a higher one;
// the caller decides whether it is a record.
void setHighScore(TermType term, std::int64_t score) {
    const int stage = ConfigQuest::getInstance()->getScoremodeId();
    TScoremodeRecode row;
    // An existing row is read first so that its other columns, such as recodeStartDate, survive
    // the update; a new one needs its four key fields filled by hand.
    if (TScoremodeRecodeDao::isById(me(), stage, ScoreType{0}, term)) {
        row = TScoremodeRecodeDao::selectById(me(), stage, ScoreType{0}, term);
    } else {
        row.accountId = me();
        row.scoremodeId = stage;
        row.scoreType = ScoreType{0};
        row.termType = term;
    }
    row.scoreParam = score;
    TScoremodeRecodeDao::updateEntity(row);
}

// Term 0 keys the total high score and term 2 the week's.
constexpr TermType kTermAll{0};
constexpr TermType kTermWeek{2};

} // namespace

ConfigScoreMode* ConfigScoreMode::s_instance = nullptr;

ConfigScoreMode* ConfigScoreMode::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigScoreMode();
        s_instance->init();
    }
    return s_instance;
}

// Gives up the reference held here and clears the pointer, so the next getInstance builds a fresh
// object with empty state. Pointers kept from earlier calls must not be used after this.
void ConfigScoreMode::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

// Empties the profile, rankings and reward lists. Amounts, flags, myRank, missionClearRewardList,
// scoremodeIdList and targetAccountIds are not touched and keep their last values.
void ConfigScoreMode::clearList() {
    user.clear();
    presentBox.clear();
    friendRankingList.clear();
    guildRankingList.clear();
    weeklyRewardList.clear();
    missionRewardList.clear();
    overlookUser.clear();
    titleRewardList.clear();
}

// Once the result code is 0 the old lists go, even if the result map turns out empty. After that,
// a key the reply lacks leaves its amount or text at the old value, while a cleared list stays
// empty.
void ConfigScoreMode::setup(const ValueMap& reply) {
    // Reset ahead of the result check, so a failed reply drops the rank too; a personalRanking
    // further down sets it again.
    myRanking_Ultimate = 0;
    if (getResultCode() != 0) return;
    clearList();
    const ValueMap& r = getMap(reply, "result");
    if (r.empty()) return;
    if (has(r, "user")) {
        user = getMap(r, "user");
        TAccount row = TAccountDao::selectById(me());
        // The stamina columns change only when the reply has them; the orb and title columns are
        // taken from user each time.
        if (has(user, "stamina")) row.stamina = getCount(user, "stamina");
        if (has(user, "lastStaminaUpdDate")) row.lastStaminaUpdDate = getStr(user, "lastStaminaUpdDate");
        if (has(user, "lastStaminaModSec")) row.lastStaminaModSec = getInt(user, "lastStaminaModSec");
        row.orb = getCount(user, "orb");
        row.lastOrbRecoveryTime = getStr(user, "lastOrbRecoveryTime");
        row.lastOrbModSec = getInt(user, "lastOrbModSec");
        row.titleId = getInt(user, "titleId");
        row.titlePoint = getCountLL(user, "titlePoint");
        // Only over the player's own row: the null row's copy would be stored as an account 0.
        if (row.accountId != 0) TAccountDao::updateEntity(row);
    }
    if (has(r, "progressAmount")) progressAmount = getCountLL(r, "progressAmount");
    if (has(r, "presentedOrb")) presentedOrb = getCount(r, "presentedOrb");
    if (has(r, "presentBox")) presentBox = getMap(r, "presentBox");
    // Has to come before personalRanking is read, which appends its rows to this same list.
    if (has(r, "friendRankingList")) friendRankingList = getVec(r, "friendRankingList");
    if (has(r, "presentDto")) {
        TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
        record.presentStatus = getInt(getMap(r, "presentDto"), "presentStatus");
        TScoremodeUltimateRecodeDao::updateEntity(record);
    }
    if (has(r, "personalRanking")) {
        ValueMap p = getMap(r, "personalRanking");
        if (has(p, "todayPlayCount")) {
            TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
            record.todayPlayCount = getCount(p, "todayPlayCount");
            TScoremodeUltimateRecodeDao::updateEntity(record);
        }
        myRanking_Ultimate = getInt(p, "ranking");
        // Starts as zeros, so a short scoreList is padded: 300 and 900 become, after the sort,
        // 900, 300 and eight zeros.
        std::array<long long, TScoremodeUltimateRecode::kScoreCount> scores{};
        std::size_t n = 0;
        for (const Value& v : getVec(p, "scoreList")) {
            if (n == scores.size()) break; // more than ten: the rest is not shown
            scores[n++] = gamedata::wholeOf(v, INT64_MIN, INT64_MAX, "reply", "scoreList");
        }
        std::sort(scores.begin(), scores.end(), std::greater<>());
        // Read only now, after the play count was stored: writing back a copy taken earlier would
        // undo that change.
        TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
        record.setScoreList(scores.data());
        // Each row is a copy of the personalRanking map with its own score and rank. With
        // todayPlayCount 3 and the scores 900, 300 and eight zeros, ranks 1 to 3 are shown, the
        // third with score 0, and ranks 4 to 10 carry isHideScore.
        for (int i = 0; i < TScoremodeUltimateRecode::kScoreCount; ++i) {
            p["highScore"] = text64(scores[static_cast<std::size_t>(i)]);
            p["ranking"] = Value(i + 1);
            // One map for all rows: once hidden, every later row stays hidden.
            if (i >= record.todayPlayCount && scores[static_cast<std::size_t>(i)] == 0)
                p["isHideScore"] = Value(true);
            friendRankingList.emplace_back(p);
        }
        TScoremodeUltimateRecodeDao::updateEntity(record);
    }
    // Both keys fill the same list; when a reply has both, guildRankingList wins because it is
    // read last.
    if (has(r, "serverRankingList")) guildRankingList = getVec(r, "serverRankingList");
    if (has(r, "guildRankingList")) guildRankingList = getVec(r, "guildRankingList");
    if (has(r, "missionId")) ConfigQuest::getInstance()->setMissionId(getInt(r, "missionId"));
    if (has(r, "weeklyRewardList")) weeklyRewardList = getVec(r, "weeklyRewardList");
    // The same key means another list in a partial reply: applyResults puts it into
    // missionClearRewardList.
    if (has(r, "missionRewardList")) missionRewardList = getVec(r, "missionRewardList");
    if (has(r, "titleRewardList")) titleRewardList = getVec(r, "titleRewardList");
    if (has(r, "weeklyProgressAmount")) weeklyProgressAmount = getCountLL(r, "weeklyProgressAmount");
    if (has(r, "scoremodeIdList")) scoremodeIdList = getVec(r, "scoremodeIdList");
    if (has(r, "weeklyMissionId")) weeklyMissionId = getInt(r, "weeklyMissionId");
    if (has(r, "missionText")) missionText = getStr(r, "missionText");
    if (has(r, "scoreType")) scoreType = getInt(r, "scoreType");
    if (has(r, "passingAmount")) passingAmount = getCount(r, "passingAmount");
}

// Returns false for an empty result, which makes both callers stop before they clear or patch
// anything. A result without an account part still gives true.
bool ConfigScoreMode::applyCommon(const ValueMap& r) {
    if (r.empty()) return false;
    if (has(r, "ScoremodeAccountDto") || has(r, "scoremodeAccountDto")) {
        // The account part is accepted under either spelling; a missing or empty capitalised one
        // falls back to the other.
        const ValueMap& upper = getMap(r, "ScoremodeAccountDto");
        const ValueMap& dto = upper.empty() ? getMap(r, "scoremodeAccountDto") : upper;
        // Merged key by key, so fields left out of the reply keep their values: a user with orb 3
        // and titleId 5 and a reply with orb 2 give orb 2 and titleId 5. The account row below is
        // filled from the merged map, not from the reply.
        for (const auto& [key, value] : dto)
            user[key] = value;
        ConfigQuest* quest = ConfigQuest::getInstance();
        // The player's own ranking rows take the title at once, and the quest's score too when it
        // is flagged as a high score, without waiting for a new ranking list.
        eachList(*this, me(), [&](ValueMap& row) {
            row["titleid"] = Value(getInt(user, "titleId"));
            if (quest->getIsHighScore()) row["highScore"] = text64(quest->getScoreReviced());
        });
        TAccount row = TAccountDao::selectById(me());
        row.orb = getCount(user, "orb");
        row.lastOrbRecoveryTime = getStr(user, "lastOrbRecoveryTime");
        row.lastOrbModSec = getInt(user, "lastOrbModSec");
        row.titleId = getInt(user, "titleId");
        // Only over the player's own row: the null row's copy would be stored as an account 0.
        if (row.accountId != 0) TAccountDao::updateEntity(row);
    }
    if (has(r, "progressAmount")) progressAmount = getCountLL(r, "progressAmount");
    if (has(r, "missionId")) ConfigQuest::getInstance()->setMissionId(getInt(r, "missionId"));
    return true;
}

// The reward list, overlookUser and myRank are emptied first, so they describe the latest reply
// alone; a key it lacks leaves its member empty.
void ConfigScoreMode::applyResults(const ValueMap& r) {
    missionClearRewardList.clear();
    if (has(r, "missionRewardList")) missionClearRewardList = getVec(r, "missionRewardList");
    overlookUser.clear();
    if (has(r, "overlookUser")) overlookUser = getMap(r, "overlookUser");
    myRank.clear();
    if (has(r, "myRank")) myRank = getMap(r, "myRank");
    for (const Value& v : getVec(r, "scoremodeRecodeList")) {
        // An element that is no record would store an all-zero row of account 0.
        if (v.getType() != Value::Type::MAP) continue;
        const ValueMap& m = asMap(v);
        TScoremodeRecode row;
        row.accountId = getLL(m, "accountId");
        row.scoremodeId = getInt(m, "scoremodeId");
        // Type and term complete the key that highScoreRow looks up: for the player's account and
        // the current stage, type 0 with term 2 is the week's high score.
        row.scoreType = ScoreType{getInt(m, "recodeType")};
        row.termType = TermType{getInt(m, "recodeTermType")};
        // Whole 64 bits, as the column holds: cut to 32 bits a score past 2^31 would be stored
        // wrapped, a high score turned negative.
        row.scoreParam = getLL(m, "recodeParam");
        row.recodeStartDate = getStr(m, "recodeStartDate");
        TScoremodeRecodeDao::updateEntity(row);
    }
}

void ConfigScoreMode::update(const ValueMap& reply, int resultCode) {
    const ValueMap& r = getMap(reply, "result");
    if (!applyCommon(r)) return;
    if (has(r, "targetAccountId")) {
        // A gift request passes its own code, because the code held by this object belongs to its
        // own request. Code 87 puts status 2 on the target's rows, other codes put 1.
        const int code = resultCode < 0 ? getResultCode() : resultCode;
        const int status = code == ConfigScoreModeOrbPresent::kResultRefused ? 2 : 1;
        eachList(*this, getLL(r, "targetAccountId"),
                 [&](ValueMap& row) { row["orbSendableStatus"] = Value(status); });
    }
    if (has(r, "orbSendDayLimitFlg")) {
        orbSendDayLimitFlg = getBool(r, "orbSendDayLimitFlg");
        // Runs after the target's status is set, so a reached day limit turns all rows to 1, even
        // one that a refusal has just set to 2.
        if (orbSendDayLimitFlg) {
            for (ValueVector* list : {&friendRankingList, &guildRankingList})
                for (Value& v : *list)
                    if (v.getType() == Value::Type::MAP) v.asValueMap()["orbSendableStatus"] = Value(1);
        }
    }
    applyResults(r);
    if (has(r, "presentedOrb")) setPresentedOrb(getCount(r, "presentedOrb"));
}

void ConfigScoreMode::update_Friends_Guild(const ValueMap& reply) {
    const ValueMap& r = getMap(reply, "result");
    if (!applyCommon(r)) return;
    // Cleared even when the reply names no ids, so that targets of an earlier gift do not linger.
    targetAccountIds.clear();
    if (has(r, "targetAccountIds")) {
        targetAccountIds = getVec(r, "targetAccountIds");
        // Each id is searched for in both lists; one that stands in neither changes nothing.
        for (const Value& id : targetAccountIds)
            eachList(*this, id.asInt64(), [](ValueMap& row) {
                row["sendableOrb"] = Value(false);
                row["orbSendableStatus"] = Value(1);
            });
    }
    // A single target loses sendableOrb but keeps its orbSendableStatus, unlike the ids handled
    // above.
    if (has(r, "targetAccountId"))
        eachList(*this, getLL(r, "targetAccountId"),
                 [](ValueMap& row) { row["sendableOrb"] = Value(false); });
    applyResults(r);
}

// Builds the map from current state; the mission id is fetched from ConfigQuest, which is also
// where setup puts it back.
ValueMap ConfigScoreMode::putBackAll() const {
    // The lists and maps are copied in where their keys go; the keys go in as they always
    // have, so the maps keep their order.
    ValueMap result = mapOf(
        "user", Value(user), "progressAmount", text64(progressAmount), "presentedOrb", Value(presentedOrb),
        "presentBox", Value(presentBox), "friendRankingList", Value(friendRankingList), "guildRankingList",
        Value(guildRankingList), "missionId", Value(ConfigQuest::getInstance()->getMissionId()),
        "weeklyRewardList", Value(weeklyRewardList), "missionRewardList", Value(missionRewardList),
        "missionClearRewardList", Value(missionClearRewardList), "scoreModeType",
        Value(static_cast<int>(scoreModeType)), "scoremodeIdList", Value(scoremodeIdList));
    // The data sits under "result", as in a server reply, because that is where setup looks for
    // it.
    ValueMap out = mapOf("status", Value("1"), "result", Value(std::move(result)));
    return out;
}

std::int64_t ConfigScoreMode::getWeekHighScore() {
    return highScoreRow(kTermWeek).scoreParam;
}

std::int64_t ConfigScoreMode::getTotalHighScore() {
    return highScoreRow(kTermAll).scoreParam;
}

void ConfigScoreMode::setWeekHighScore(std::int64_t score) {
    setHighScore(kTermWeek, score);
}

void ConfigScoreMode::setTotalHighScore(std::int64_t score) {
    setHighScore(kTermAll, score);
}

std::string ConfigScoreMode::getScodeModeTitle() {
    return MQuestDao::selectById(ConfigQuest::getInstance()->questId).questName;
}

// Needed after a partial reply that changes title points: applyCommon writes titleId to the
// account row but leaves titlePoint alone.
void ConfigScoreMode::updateTitleToTAccount() {
    TAccount row = TAccountDao::selectById(me());
    row.titleId = getInt(user, "titleId");
    row.titlePoint = getCountLL(user, "titlePoint");
    // As above: no account 0 made of a title.
    if (row.accountId != 0) TAccountDao::updateEntity(row);
}

// --- the score mode's small requests ---

void ConfigScoreModeOrbCure::setup(const ValueMap& reply) {
    if (getResultCode() != 0) return;
    const ValueMap& r = getMap(reply, "result");
    if (r.empty()) return;
    // Both balances come from the reply: one it lacks reads 0.
    TCoin row = TCoinDao::selectById(me());
    // Set by hand so that the balance is stored under the player's id whatever the lookup
    // returned.
    row.accountId = me();
    row.coin = getCount(r, "coin");
    row.fCoin = getCount(r, "fcoin");
    TCoinDao::updateEntity(row);
    // The same reply goes on to the shared state, where an account part in it brings the new orb
    // values into user and the account row.
    ConfigScoreMode::getInstance()->update(reply);
}

ValueMap ConfigScoreModeFeedHighScore::putBack() {
    return ValueMap{{"scoremodeId", text64(scoremodeId)}};
}

ValueMap ConfigScoreModeOvertaking::putBack() {
    return ValueMap{{"targetAccountId", text64(targetAccountId)}};
}

// Sends the target id whatever sendOrbType is; the type decides how setup applies the reply.
ValueMap ConfigScoreModeOrbPresent::putBack() {
    return ValueMap{{"targetAccountId", text64(targetAccountId)}};
}

// Codes other than 0 and 87 change nothing. A single gift passes its code on, so that update can
// tell a refusal from a success; gifts to all friends or the whole guild take the batch path, and
// SEND_NONE drops the reply.
void ConfigScoreModeOrbPresent::setup(const ValueMap& reply) {
    const int code = getResultCode();
    if (code != 0 && code != kResultRefused) return;
    if (sendOrbType == SEND_ONE)
        ConfigScoreMode::getInstance()->update(reply, code);
    else if (sendOrbType == SEND_ALL_FRIENDS || sendOrbType == SEND_ALL_GUILD)
        ConfigScoreMode::getInstance()->update_Friends_Guild(reply);
}

namespace {
// A refusal of the score-mode profile itself drops the player's rank and keeps the rest.
[[maybe_unused]] const bool kReadsRefusalConfigScoreMode =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap&) {
        // The cast gives null for requests of other types, which are passed over. The reader
        // returns false in each case, so resetting the rank is its whole effect.
        auto* self = dynamic_cast<ConfigScoreMode*>(&request);
        if (self && self == ConfigScoreMode::getInstance()) self->myRanking_Ultimate = 0;
        return false;
    });

// 87: a refused orb gift is applied too.
[[maybe_unused]] const bool kReadsRefusalConfigScoreModeOrbPresent =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigScoreModeOrbPresent*>(&request);
        if (!self) return false;
        const int code = request.ConfigBase::getResultCode();
        // setup checks the code again and lets 87 through. The reader returns true for an orb gift
        // whatever its code, and false for other requests.
        if (code == ConfigScoreModeOrbPresent::kResultRefused) self->setup(reply);
        return true;
    });
} // namespace
