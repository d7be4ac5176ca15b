/*
 * Declares a facility visit and its store, which GuildKeyedStore keys by facilityVisitId.
 */
#pragma once
// The princes visiting the guild's facilities, each visit until its end date.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/guild/GuildListStore.h"
#include "engine/base/Value.h"

class FacilityVisitStatus {
public:
    virtual ~FacilityVisitStatus() = default;

    std::int64_t facilityVisitId = 0;
    int guildId = 0;
    int facilityId = 0;
    int conversationId = 0;
    bool bonus = false;
    // Filled by the time reader, not by the one for ids.
    std::int64_t endDate = 0;
    int conversationType = 0;
    std::int64_t storyId = 0;

    void setup(const engine::ValueMap& map);
};

// The key is a pointer to member, so renaming facilityVisitId or changing its type affects the
// store too.
class FacilityVisitStatusDao : public GuildKeyedStore<FacilityVisitStatusDao, FacilityVisitStatus,
                                                      &FacilityVisitStatus::facilityVisitId> {
public:
    // Copies, in store order.
    std::vector<FacilityVisitStatus> findFacilityVisit(int facilityId) const;
    // Returns a list although it searches by the key field; callers must expect it to be empty.
    std::vector<FacilityVisitStatus> findVisitStatus(std::int64_t facilityVisitId) const;
};
