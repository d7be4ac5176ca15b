/*
 * Maps the season columns to MMissionPassRewardSeason and registers the table's null record row.
 * The group id mapped here is a column of the reward table too.
 */
#include "Classes/pelmora/data/MMissionPassRewardSeason.h"

#include "Classes/pelmora/data/MMissionPassRewardSeasonDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MMissionPassRewardSeason>& MMissionPassRewardSeason::schema() {
    // Kept for the life of the program, as the returned reference needs.
    static const RecordSchema<MMissionPassRewardSeason> s{
        column<&MMissionPassRewardSeason::missionPassRewardGroupId>("missionPassRewardGroupId"),
        column<&MMissionPassRewardSeason::priority>("priority"),
        column<&MMissionPassRewardSeason::startDate>("startDate"),
        column<&MMissionPassRewardSeason::backgroundImageId>("backgroundImageId"),
        column<&MMissionPassRewardSeason::name>("name"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMissionPassRewardSeasonDao, MMissionPassRewardSeason);
