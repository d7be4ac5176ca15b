/*
 * Fills the tables an award vote reads, so that a test starts from known rows. openEvent does the
 * main work: it stores the event, its vote items with their names and images, then uses own for
 * the held count and list for the reward steps. The rows are tied together by event id 12 and by
 * the two item ids. voted and appConfig are not called by openEvent, so a test that needs earlier
 * votes or a setting calls them itself.
 */
#pragma once
// The award vote's data on the tables: a voting event 12 that lasts, its two vote items
// (main 94001 "Red rose", category 94002 "White rose"), the main items held and reward steps.
#include <string>
#include <utility>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/MAwardEventDao.h"
#include "Classes/pelmora/data/event/MVotingItemDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/data/event/VotingRewardDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace awardvote {

constexpr long long kMe = 100001;
constexpr long long kMainItem = 94001;
constexpr long long kSubItem = 94002;

// Takes a JSON array. The converter returns a map, so the array is wrapped under the key "l" and
// taken out again; without that key in the result, the list is empty.
inline engine::ValueVector list(const char* json) {
    const std::string wrapped = std::string(R"({"l":)") + json + "}";
    const engine::ValueMap map = CCJSONConverter::getInstance()->dictionaryFrom(wrapped.c_str());
    const auto it = map.find("l");
    return it == map.end() ? engine::ValueVector() : it->second.asValueVector();
}

inline void own(long long itemId, int count) {
    TUserItem owned;
    owned.accountId = kMe;
    owned.itemId = itemId;
    owned.num = count;
    TUserItemDao::updateEntity(owned);
}

inline void appConfig(const char* name, const char* value) {
    MAppConfig row;
    row.name = name;
    row.val = value;
    MAppConfigDao::updateEntity(row);
}

// The player's grand-prix votes so far.
inline void voted(int count) {
    TVotingStatus row;
    row.accountId = kMe;
    row.awardEventId = 12;
    row.votingType = VotingType::Main;
    row.cardId = 5000000009LL;
    row.voteCount = count;
    TVotingStatusDao::updateEntity(row);
}

// With the default of 25 the held count lies between the second and third reward steps, 20 and 30.
// Only the main item gets a held count here.
inline void openEvent(int mainOwned = 25) {
    MAwardEvent row;
    row.awardEventId = 12;
    row.startDate = row.votingStartDate = "2000-01-01 00:00:00";
    row.endDate = row.resultEndDate = "2099-12-31 00:00:00";
    // Voting ends at the moment the results start, so the two periods meet without a gap.
    row.votingEndDate = row.resultStartDate = "2099-01-01 00:00:00";
    MAwardEventDao::updateEntity(row);
    for (auto [type, id] :
         {std::pair{VotingType::Main, kMainItem}, std::pair{VotingType::Category, kSubItem}}) {
        MVotingItem voting;
        voting.awardEventId = 12;
        voting.votingType = type;
        voting.seqNo = 1;
        voting.itemId = id;
        MVotingItemDao::updateEntity(voting);
        MItem item;
        item.itemId = id;
        item.itemName = type == VotingType::Main ? "Red rose" : "White rose";
        item.itemImageId = type == VotingType::Main ? "item_94001.png" : "item_94002.png";
        MItemDao::updateEntity(item);
    }
    own(kMainItem, mainOwned);
    VotingRewardDao::resetEntities(
        list(R"([{"awardEventId":12,"votingType":1,"seqNo":1,"requiredVoteCount":10},
        {"awardEventId":12,"votingType":1,"seqNo":2,"requiredVoteCount":20},
        {"awardEventId":12,"votingType":1,"seqNo":3,"requiredVoteCount":30}])"));
}

} // namespace awardvote
