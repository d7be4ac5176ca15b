/*
 * Binds the reward columns to MMissionPassReward and registers the null record row. The reward
 * type and the object type go through textColumn; ids, points and the count go through column.
 */
#include "Classes/pelmora/data/MMissionPassReward.h"

#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MMissionPassReward>& MMissionPassReward::schema() {
    // If several threads make the first call at once, C++ lets one build the schema while the
    // others wait.
    static const RecordSchema<MMissionPassReward> s{
        column<&MMissionPassReward::missionPassRewardGroupId>("missionPassRewardGroupId"),
        column<&MMissionPassReward::missionPassRewardId>("missionPassRewardId"),
        textColumn<&MMissionPassReward::missionPassRewardType>("missionPassRewardType"),
        column<&MMissionPassReward::needPoint>("needPoint"),
        textColumn<&MMissionPassReward::gameObjectType>("gameObjectType"),
        column<&MMissionPassReward::objectId>("objectId"),
        column<&MMissionPassReward::objectImageId>("objectImageId"),
        column<&MMissionPassReward::objectCount>("objectCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMissionPassRewardDao, MMissionPassReward);
