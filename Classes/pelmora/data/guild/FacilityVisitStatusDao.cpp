/*
 * Fills visit records from reply maps and searches the stored ones by facility or by visit id.
 * Both searches scan the whole store and return copies, so a result is not affected by later
 * changes to the store.
 */
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void FacilityVisitStatus::setup(const engine::ValueMap& map) {
    readId(map, "facilityVisitId", facilityVisitId);
    readInt(map, "guildId", guildId);
    readInt(map, "facilityId", facilityId);
    readInt(map, "conversationId", conversationId);
    readBool(map, "bonus", bonus);
    readTime(map, "endDate", endDate);
    readInt(map, "conversationType", conversationType);
    readId(map, "storyId", storyId);
}

// Gives an empty vector if nothing matches. endDate is not compared here, so a match says nothing
// about whether the visit has ended.
std::vector<FacilityVisitStatus> FacilityVisitStatusDao::findFacilityVisit(int facilityId) const {
    std::vector<FacilityVisitStatus> found;
    for (const FacilityVisitStatus& visit : _records)
        if (visit.facilityId == facilityId) found.push_back(visit);
    return found;
}

std::vector<FacilityVisitStatus> FacilityVisitStatusDao::findVisitStatus(std::int64_t facilityVisitId) const {
    std::vector<FacilityVisitStatus> found;
    for (const FacilityVisitStatus& visit : _records)
        if (visit.facilityVisitId == facilityVisitId) found.push_back(visit);
    return found;
}
