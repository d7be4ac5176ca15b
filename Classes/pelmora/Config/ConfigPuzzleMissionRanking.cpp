/*
 * Requests the rankings of one event and spreads the reply over several places: the lists and
 * texts held here, the player's TAccount row, and the ConfigScoreMode and ConfigEvent singletons.
 * The id stored by sendToRankingApi is what putBack puts into the body. Single values missing from
 * a reply keep what they had. The two orb methods afterwards adjust the rows locally, without
 * another request.
 */
#include "Classes/pelmora/Config/ConfigPuzzleMissionRanking.h"

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccount.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

using R = PartsBaseReader;
using Row = ConfigPuzzleMissionRanking::PuzzleMissionRankingAccountDto;

namespace {

bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

// Elements that are no map are dropped, so a row's position can differ from its place in the
// reply; the rank comes from "ranking", not from the position.
void appendRows(const engine::ValueVector& list, std::vector<Row>& rows) {
    for (const engine::Value& v : list) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        Row row;
        row.accountId = R::getDataLL(m, "accountId");
        row.nickName = R::getDataStr(m, "nickName");
        row.leaderCardId = R::getDataLL(m, "leaderCardId");
        row.princeStyleId = R::getDataLL(m, "princeStyleId");
        row.highScore = R::getDataLL(m, "highScore");
        row.orbSendableStatus = static_cast<OrbSendableStatusType>(R::getDataInt(m, "orbSendableStatus"));
        row.ranking = R::getDataInt(m, "ranking");
        row.isLeaderLimitBreakMax = R::getDataBool(m, "isLeaderLimitBreakMax");
        row.isLove = R::getDataBool(m, "isLove");
        row.dearnessLevel = R::getDataInt(m, "dearnessLevel");
        rows.push_back(std::move(row));
    }
}

} // namespace

bool ConfigPuzzleMissionRanking::sendToRankingApi(std::int64_t id) {
    // Stored before sending, because putBack reads this field; the other way round the body could
    // carry the previous event's id.
    eventId = id;
    return sendTo(reqpath::ConfigPuzzleMissionRanking::ranking, false, false);
}

// Cut to 32 bits, an id of 4294967301 would become 5.
engine::ValueMap ConfigPuzzleMissionRanking::putBack() {
    // The whole id, as a number: its low 32 bits would name another event.
    return {{"eventId", engine::Value(static_cast<long long>(eventId))}};
}

void ConfigPuzzleMissionRanking::setup(const engine::ValueMap& reply) {
    // A reply without "result" changes nothing, neither here nor in the account row.
    if (!has(reply, "result")) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (has(result, "orbAccountDto")) {
        const engine::ValueMap& orb = R::getDataMap(result, "orbAccountDto");
        const long long me = PlatformUtils::getAccountId<long long>();
        // The stored row is loaded first and only the keys present are laid over it, so a reply
        // with just "orb" leaves the recovery time and the seconds as they were when the entity is
        // written back.
        TAccount account = TAccountDao::selectById(me);
        account.accountId = me; // the player's row, also when none was loaded yet
        if (has(orb, "orb")) account.orb = R::getDataCount(orb, "orb");
        if (has(orb, "lastOrbRecoveryTime"))
            account.lastOrbRecoveryTime = R::getDataStr(orb, "lastOrbRecoveryTime");
        if (has(orb, "lastOrbModSec")) account.lastOrbModSec = R::getDataInt(orb, "lastOrbModSec");
        TAccountDao::updateEntity(account);
    }
    if (has(result, "presentedOrb"))
        ConfigScoreMode::getInstance()->setPresentedOrb(R::getDataInt(result, "presentedOrb"));
    appendRows(R::getDataVec(result, "friendRankingList"), friendRankingList);
    appendRows(R::getDataVec(result, "guildRankingList"), guildRankingList);
    if (has(result, "missionDescText")) missionDescText = R::getDataStr(result, "missionDescText");
    if (has(result, "targetAmount")) targetAmount = R::getDataLL(result, "targetAmount");
    if (has(result, "progressAmount")) {
        progressAmount = R::getDataLL(result, "progressAmount");
        // ConfigEvent gets the same amount in the same step, so the two copies agree after a reply
        // that carries it.
        ConfigEvent::getInstance()->puzzleMissionProgressAmount = progressAmount;
    }
    // The flag starts as true, so the event counts as open until a reply says otherwise.
    if (has(result, "eventOpenFlg")) eventOpenFlg = R::getDataBool(result, "eventOpenFlg");
}

// The loops go on after a match, so repeated rows of one account stay in step; an id found in
// neither list changes nothing.
void ConfigPuzzleMissionRanking::updateRankingListAfterSendingOrb(std::int64_t accountId,
                                                                  OrbSendableStatusType status) {
    for (auto* list : {&guildRankingList, &friendRankingList})
        for (Row& row : *list)
            if (row.accountId == accountId) row.orbSendableStatus = status;
}

// Marks the rows whatever state they had, for the case where no further orb may be sent to anyone
// listed.
void ConfigPuzzleMissionRanking::disableRankingListSendOrb() {
    for (auto* list : {&guildRankingList, &friendRankingList})
        for (Row& row : *list)
            row.orbSendableStatus = ORB_ALREADY_SENT;
}
