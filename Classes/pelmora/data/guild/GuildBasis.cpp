/*
 * Fills a guild profile from a reply map and keeps its facilities in display order. setup reads
 * the plain fields, then rebuilds and sorts the facility list if the reply has one. updateFacility
 * later changes single entries in place. The order depends on master rows, so those should be
 * loaded before setup runs.
 */
#include "Classes/pelmora/data/guild/GuildBasis.h"

#include <algorithm>

#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void GuildBasis::setup(const engine::ValueMap& map) {
    readInt(map, "guildId", guildId);
    readText(map, "guildName", guildName);
    readText(map, "profileComment", profileComment);
    readInt(map, "playingPolicy", playingPolicy);
    readInt(map, "agreementPolicy", agreementPolicy);
    readCount(map, "memberCount", memberCount);
    readCount(map, "memberCountLimit", memberCountLimit);
    readId(map, "masterAccountId", masterAccountId);
    readText(map, "masterNickName", masterNickName);
    readId(map, "masterLeaderCardId", masterLeaderCardId);
    readId(map, "masterPrinceStyleId", masterPrinceStyleId);
    readBool(map, "isLeaderLimitBreakMax", isLeaderLimitBreakMax);
    readBool(map, "isLove", isLove);
    readBool(map, "isDeleteChatEnabledCN", isDeleteChatEnabledCN);
    readCount(map, "dearnessLevel", dearnessLevel);
    // This return skips everything below, so a new field must be read above it.
    if (!map.count("facilityList")) return;
    facilityList.clear();
    static const engine::ValueMap kEmpty;
    for (const engine::Value& value : PartsBaseReader::getDataVec(map, "facilityList")) {
        TGuildFacility facility; // an element that is no map reads as an empty one
        facility.setup(value.getType() == engine::Value::Type::MAP ? value.asValueMap() : kEmpty);
        // The list is sorted after the loop; with a stable sort, orders 3, 0, 3 become 0, 3, 3 and
        // the two 3s keep their reply order.
        facilityList.push_back(facility);
    }
    // A facility without a master row sorts with the empty row's order, 0.
    std::stable_sort(facilityList.begin(), facilityList.end(),
                     [](const TGuildFacility& a, const TGuildFacility& b) {
                         return MFacilityDao::selectById(a.facilityId).sortOrder <
                                MFacilityDao::selectById(b.facilityId).sortOrder;
                     });
}

void GuildBasis::updateFacility(int facilityId, const TGuildFacility& facility) {
    for (TGuildFacility& held : facilityList) {
        // There is no break after a match, so entries sharing the id are all updated. The id
        // itself stays, so the list needs no new sort.
        if (held.facilityId != facilityId) continue;
        held.facilityLevel = facility.facilityLevel;
        held.investPoint = facility.investPoint;
    }
}
