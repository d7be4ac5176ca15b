// The request bodies of the daily-theme score challenge's start and finish.
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"

#include <cstdlib>

#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/data/ultimate/UltimateDay.h"
#include "Classes/zelklib/network/RequestSigning.h"

using engine::Value;
using engine::ValueMap;
using namespace questreply;

namespace {

// An ultimateId of 0 stands for no season. That is logged but does not stop the caller, which gets
// the row as it is.
const MUltimate& season() {
    const MUltimate& s = ultimateday::season();
    if (s.ultimateId == 0) engine::log(engine::LogLevel::Error, "ConfigQuest: no score challenge season");
    return s;
}

} // namespace

// Besides building the body, this sets scoremodeIdUltimate and questId, which
// putBackBattleFinish_Ultimate sends again. The start body therefore has to be built before the
// finish body of the same battle.
ValueMap ConfigQuest::putBackBattleStart_Ultimate() {
    const ConfigSupporter& s = configSupporter;
    ValueMap body{{"deckId", Value(deckNo)}};
    // An accountId of 0 means no supporter was chosen, and none of the support keys is sent. The
    // npcId below depends on isNpc alone.
    if (s.accountId != 0) {
        body.emplace("supportAccountId", text64(s.accountId));
        body.emplace("supportLeaderCardId", text64(s.supportCardDto.userCardId));
        // The same card id as the leader's; the presence of the key is what tells the server that
        // the attribute icon is used.
        if (s.useAttrIcon) body.emplace("supportAttrCardId", text64(s.supportCardDto.userCardId));
        body.emplace("supportUserMemoryPieceId", text64(s.supportMemoryPiece.userMemoryPieceId));
        body.emplace("supportMemoryPieceId", text64(s.supportMemoryPiece.memoryPieceId));
    }
    if (s.isNpc) body.emplace("npcId", text64(s.npcId));
    const int ultimateId = season().ultimateId;
    body.emplace("ultimateId", Value(ultimateId));
    const MScoremodeUltimate theme = ultimateday::currentTheme().row;
    if (theme.scoremodeUltimateId == 0 && theme.questId.empty())
        engine::log(engine::LogLevel::Error, "ConfigQuest: no score challenge theme for today");
    scoremodeIdUltimate = theme.scoremodeUltimateId;
    body.emplace("scoremodeUltimateId", Value(theme.scoremodeUltimateId));
    body.emplace("questId", Value(theme.questId));
    // The body carries the theme's text unchanged, while the number is kept for the lookup below
    // and for the finish. "1203" becomes 1203, and text that does not start with a number becomes
    // 0.
    questId = std::strtoll(theme.questId.c_str(), nullptr, 10);
    isUltimate = MScoremodeUltimateDao::questIsScoremodeUltimate(questId);
    // Only switches the mode on; a quest the lookup does not know leaves isScoreMode as it was.
    if (isUltimate) isScoreMode = true;
    logMap("score challenge start body", body);
    return body;
}

// Joins the values with a bar after each one, the last included: 3, 12, 500, 1 and 4 give
// "3|12|500|1|4|". The arguments are all integers, so the compiler does not notice two of them
// swapped.
std::string ConfigQuest::ultimatePointMessage(int ultimateId, int scoremodeUltimateId,
                                              std::int64_t obtainGold, int deckId,
                                              std::int64_t useSkillCount) {
    return std::to_string(ultimateId) + "|" + std::to_string(scoremodeUltimateId) + "|" +
           std::to_string(static_cast<long long>(obtainGold)) + "|" + std::to_string(deckId) + "|" +
           std::to_string(static_cast<long long>(useSkillCount)) + "|";
}

// The order of the steps matters here: what is in the body when it is copied for the hash goes
// into the hash input, and what is added later does not.
ValueMap ConfigQuest::putBackBattleFinish_Ultimate() {
    const ConfigSupporter& s = configSupporter;
    ValueMap body{{"deckId", Value(deckNo)}, {"exp", Value(exp)}, {"cardExp", Value(cardExp)}};
    if (s.accountId != 0) {
        body.emplace("supportAccountId", text64(s.accountId));
        body.emplace("supportCardId", text64(s.supportCardDto.cardId));
        body.emplace("friendFlag", Value(s.isFriend));
    }
    if (userCardId != 0) body.emplace("userCardId", text64(userCardId));
    body.emplace("score", text64(getScore()));
    body.emplace("useSkillCount", text64(useSkillCnt));
    body.emplace("delPanelCount", text64(panelCnt));
    body.emplace("obtainGold", text64(obtainGold));
    if (isRankingEvent) body.emplace("eventPoint", text64(point));
    // 1 for a ranking event, which also adds "eventPoint" above, otherwise 0.
    body.emplace("questType", Value(isRankingEvent ? 1 : 0));
    body.emplace("stageList", Value(stageSummaries(true)));
    body.emplace("eventPointTotal", text64(pointTotalFromServer));
    body.emplace("eventCoinTotal", Value(eventCoinTotal));
    body.emplace("discardFlg", Value(discardFlg));
    const int ultimateId = season().ultimateId;
    // The finish hash covers the quest too, although the body sends it after the season.
    ValueMap hashed = body;
    // Set on the copy only, so the quest is hashed here without entering the body before its turn.
    hashed["questId"] = text64(questId);
    battleParamHash = makeBattleParamHash(hashed);
    body.emplace("hash", Value(battleParamHash));
    // This key and those after it, except the quest, are not part of the hash input. Moving one
    // above the copy would change what is hashed.
    body.emplace("ultimateId", Value(ultimateId));
    body.emplace("scoremodeUltimateId", Value(scoremodeIdUltimate));
    body.emplace("questId", text64(questId));
    // Made from the same season, theme, gold, deck and skill count that the body sends, so both
    // must be taken from the same fields.
    body.emplace("point", Value(RequestSigning::ultimatePoint(ultimatePointMessage(
                              ultimateId, scoremodeIdUltimate, obtainGold, deckNo, useSkillCnt))));
    body.emplace("cn_ai", Value(static_cast<long long>(autoplayCount)));
    logMap("score challenge finish body", body);
    return body;
}

void ConfigQuest::countUltimatePlay() {
    const MUltimate& s = ultimateday::season();
    TScoremodeUltimateRecode record = TScoremodeUltimateRecodeDao::selectAll().front();
    // Stops at the season's limit: with a limit of 3, a count of 2 becomes 3 and a count of 3
    // stays. The record is written back either way.
    if (record.todayPlayCount < s.playCountLimit) ++record.todayPlayCount;
    TScoremodeUltimateRecodeDao::updateEntity(record);
}
