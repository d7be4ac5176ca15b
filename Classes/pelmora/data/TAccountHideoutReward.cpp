/*
 * Describes the columns of a dearness reward row.
 */
#include "Classes/pelmora/data/TAccountHideoutReward.h"

#include "Classes/pelmora/data/TAccountHideoutRewardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountHideoutReward>& TAccountHideoutReward::schema() {
    // All three columns form the Dao's key. dearnessRewardId is text, unlike the numeric item and
    // spot ids of the related tables.
    static const RecordSchema<TAccountHideoutReward> s{
        column<&TAccountHideoutReward::accountId>("accountId"),
        column<&TAccountHideoutReward::characterId>("characterId"),
        column<&TAccountHideoutReward::dearnessRewardId>("dearnessRewardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountHideoutRewardDao, TAccountHideoutReward);
