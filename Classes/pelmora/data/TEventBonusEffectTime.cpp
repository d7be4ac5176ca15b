/*
 * Describes the columns of the bonus hours chosen for an event.
 */
#include "Classes/pelmora/data/TEventBonusEffectTime.h"

#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TEventBonusEffectTime>& TEventBonusEffectTime::schema() {
    // Account and event form the key. The two hours are independent ints, and nothing here orders
    // them or keeps them from being equal.
    static const RecordSchema<TEventBonusEffectTime> s{
        column<&TEventBonusEffectTime::accountId>("accountId"),
        column<&TEventBonusEffectTime::planEventId>("planEventId"),
        column<&TEventBonusEffectTime::firstTime>("firstTime"),
        column<&TEventBonusEffectTime::secondTime>("secondTime"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TEventBonusEffectTimeDao, TEventBonusEffectTime);
