/*
 * Asks for the state of one award event and spreads the reply over several places. Story rows,
 * vote-count rewards and the ranking go to their tables, the category names go to a shared
 * manager, and the event row, end rewards and period text stay on this object. The caller sets
 * awardEventId and the finished story ids before sending, since putBack reads both.
 */
#include "Classes/pelmora/Config/ConfigAwardTop.h"

#include <algorithm>

#include "Classes/pelmora/Config/AwardCategoryNameDataManager.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/event/AwardEventVotesRankingDao.h"
#include "Classes/pelmora/data/event/TReadAwardStory.h"
#include "Classes/pelmora/data/event/TReadAwardStoryDao.h"
#include "Classes/pelmora/data/event/VotingRewardDao.h"

using R = PartsBaseReader;

namespace {

bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

} // namespace

engine::ValueMap ConfigAwardTop::putBack() {
    // Always a list, empty when there is nothing to report: the server reads it as one.
    engine::ValueVector ids;
    for (std::int64_t id : completeAwardStoryIdList)
        ids.emplace_back(static_cast<long long>(id));
    return {{"awardEventId", engine::Value(awardEventId)}, {"completeAwardStoryIdList", engine::Value(ids)}};
}

void ConfigAwardTop::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0 || !has(reply, "result")) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (has(result, "mAwardEvent")) mAwardEvent.setup(R::getDataMap(result, "mAwardEvent"));
    for (const engine::Value& v : R::getDataVec(result, "awardStoryStatusList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        TReadAwardStory row;
        row.setup(v.asValueMap());
        TReadAwardStoryDao::updateEntity(row);
    }
    // The presence of the key decides, not the length: an empty list still reaches resetEntities,
    // while a missing one leaves the table alone.
    if (has(result, "votingRewardList"))
        VotingRewardDao::resetEntities(R::getDataVec(result, "votingRewardList"));
    if (has(result, "votesRankingList"))
        AwardEventVotesRankingDao::resetEntities(R::getDataVec(result, "votesRankingList"));
    for (const engine::Value& v : R::getDataVec(result, "specialEffectList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = v.asValueMap();
        specialEffectList.push_back(
            {R::getDataInt(entry, "rank"), R::getDataLL(entry, "cardId"), R::getDataLL(entry, "itemId")});
    }
    // Stable, so entries that share a rank keep their order: ranks 2, 1, 1 become the two 1s as
    // they came, then the 2.
    std::stable_sort(specialEffectList.begin(), specialEffectList.end(),
                     [](const EndRewardInfo& a, const EndRewardInfo& b) { return a.rank < b.rank; });
    // The manager gets the whole result map, not just voteNameList.
    if (has(result, "voteNameList")) AwardCategoryNameDataManager::getInstance()->setup(result);
    if (has(result, "eventPeriod")) eventPeriod = R::getDataStr(result, "eventPeriod");
}
