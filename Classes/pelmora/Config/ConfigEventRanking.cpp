/*
 * Fetches one page of an event ranking and files it in one of six lists. setParam fixes the
 * ranking and the page, sendApi sends, and setup picks the list by the rankingType still held, not
 * by anything in the reply. Call setParam again only after the reply has been handled, or the page
 * is filed under the new type.
 */
#include "Classes/pelmora/Config/ConfigEventRanking.h"

#include <algorithm>
#include <string>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::Value;
using R = PartsBaseReader;

namespace {

// An entry that is no map counts as rank 0 and so joins the unranked at the end.
long long rankOf(const Value& entry) {
    return entry.getType() == Value::Type::MAP ? R::getDataLL(entry.asValueMap(), "ranking") : 0;
}

// Ranked entries by rank, the unranked (0) after them all.
engine::ValueVector sortedByRank(engine::ValueVector list) {
    // The sort is stable, so tied and unranked entries keep the order the server gave them.
    std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
        const long long ra = rankOf(a), rb = rankOf(b);
        // Ranks 3, 0, 1, 0 become 1, 3, 0, 0. A 0 on the left never goes first, which also makes
        // two zeros equal, as the sort requires.
        return ra != 0 && (rb == 0 || ra < rb);
    });
    return list;
}

} // namespace

void ConfigEventRanking::setParam(int eventType, int type, int from, int count) {
    planEventType = eventType;
    rankingType = type;
    offset = from;
    limit = count;
}

void ConfigEventRanking::sendApi(EventApiType type) {
    apiType = type;
    if (type == kEventRankingList) sendTo(reqpath::ConfigEventRanking::rankingList, false, false);
}

engine::ValueMap ConfigEventRanking::putBack() {
    return apiType == kEventRankingList ? putBackEventRanking() : engine::ValueMap();
}

// The event id goes as its decimal text, all 64 bits of it.
engine::ValueMap ConfigEventRanking::putBackEventRanking() {
    return {{"eventId", Value(std::to_string(ConfigEvent::getInstance()->getEventId()))},
            {"planEventType", Value(planEventType)},
            {"rankingType", Value(rankingType)},
            {"offset", Value(offset)},
            {"limit", Value(limit)}};
}

void ConfigEventRanking::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    if (result.empty()) return;
    if (result.count("rankingDtoList")) {
        // The new page replaces the list instead of extending it.
        engine::ValueVector list = sortedByRank(R::getDataVec(result, "rankingDtoList"));
        switch (rankingType) {
        case 1:
            topRankingList = std::move(list);
            break;
        case 2:
            nearRankingList = std::move(list);
            break;
        case 3:
            friendRankingList = std::move(list);
            break;
        case 4:
            communityRankingList = std::move(list);
            break;
        // Types 5 and 6 take their entries from the guild list below.
        default:
            break;
        }
    }
    if (result.count("rankingGuildDtoList")) {
        engine::ValueVector list = sortedByRank(R::getDataVec(result, "rankingGuildDtoList"));
        if (rankingType == 5) communityTotalRankingList = std::move(list);
        if (rankingType == 6) communityNearRankingList = std::move(list);
    }
}
