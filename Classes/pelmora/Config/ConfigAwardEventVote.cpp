/*
 * Sends one vote and books what came of it. putBack turns the public fields, which the caller
 * fills in first, into the request body. setup then writes changed rows to the local tables and
 * leaves the new count and the two lists on the object for the caller. A key the reply lacks
 * leaves its field or table as it was.
 */
#include "Classes/pelmora/Config/ConfigAwardEventVote.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/TVotingStatus.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/zelklib/network/PayingSend.h"

using R = PartsBaseReader;

namespace {

bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

// Rows from userItemList and the tUserItem of an extra vote item both pass through here, so they
// are stored the same way.
void writeItem(const engine::ValueMap& map) {
    TUserItem item;
    item.setup(map);
    TUserItemDao::updateEntity(item);
}

} // namespace

ConfigAwardEventVote::ConfigAwardEventVote() {
    // Set on construction, so the mark is in place before a caller can send the object.
    PayingSend::setPaying(this, true);
}

engine::ValueMap ConfigAwardEventVote::putBack() {
    // cardId is 64 bits wide and goes out as decimal text; the other fields go as ints.
    return {{"awardEventId", engine::Value(awardEventId)},
            {"cardId", engine::Value(std::to_string(cardId))},
            {"voteCount", engine::Value(voteCount)},
            {"votingType", engine::Value(static_cast<int>(votingType))},
            {"votingSubType", engine::Value(static_cast<int>(votingSubType))}};
}

void ConfigAwardEventVote::setup(const engine::ValueMap& reply) {
    // A refused vote changes no table, and voteCount still holds the number sent.
    if (getResultCode() != 0 || !has(reply, "result")) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (has(result, "voteCount")) voteCount = R::getDataCount(result, "voteCount");
    if (has(result, "votingStatus")) {
        TVotingStatus status;
        status.setup(R::getDataMap(result, "votingStatus"));
        TVotingStatusDao::updateEntity(status);
    }
    for (const engine::Value& v : R::getDataVec(result, "userItemList"))
        if (v.getType() == engine::Value::Type::MAP) writeItem(v.asValueMap());
    if (has(result, "rewardList")) {
        rewardList.clear();
        for (const engine::Value& v : R::getDataVec(result, "rewardList"))
            if (v.getType() == engine::Value::Type::MAP) {
                VotingRewardDto reward;
                reward.setup(v.asValueMap());
                rewardList.push_back(reward);
            }
    }
    if (has(result, "subVoteItemList")) {
        subVoteItemList.clear();
        for (const engine::Value& v : R::getDataVec(result, "subVoteItemList")) {
            if (v.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& entry = v.asValueMap();
            // The item row is optional: the count and item id are listed even when it is missing.
            if (has(entry, "tUserItem")) writeItem(R::getDataMap(entry, "tUserItem"));
            subVoteItemList.push_back({R::getDataCount(entry, "count"), R::getDataLL(entry, "itemId")});
        }
    }
}
