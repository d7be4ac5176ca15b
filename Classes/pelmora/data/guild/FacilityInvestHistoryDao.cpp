/*
 * Fills one facility investment record from a reply map, handing each key and its target field to
 * the guildfield reader for that kind of value.
 */
#include "Classes/pelmora/data/guild/FacilityInvestHistoryDao.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void FacilityInvestHistory::setup(const engine::ValueMap& map) {
    readInt(map, "guildId", guildId);
    readInt(map, "facilityId", facilityId);
    readId(map, "accountId", accountId);
    readText(map, "nickName", nickName);
    readId(map, "leaderCardId", leaderCardId);
    readBool(map, "leaderLimitBreakMax", leaderLimitBreakMax);
    readBool(map, "leaderLove", leaderLove);
    readInt(map, "dearnessLevel", dearnessLevel);
    readInt(map, "lv", lv);
    readInt(map, "investPoint", investPoint);
    // The date has its own reader, although its field is 64-bit like the ids.
    readTime(map, "investDate", investDate);
    readId(map, "princeStyleId", princeStyleId);
}
