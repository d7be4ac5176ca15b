#include "Classes/pelmora/data/TEventBonusEffectTime.h"

const RecordSchema<TEventBonusEffectTime>& TEventBonusEffectTime::schema() {
    static const RecordSchema<TEventBonusEffectTime> s{
        column<&TEventBonusEffectTime::accountId>("accountId"),
        column<&TEventBonusEffectTime::planEventId>("planEventId"),
        column<&TEventBonusEffectTime::firstTime>("firstTime"),
        column<&TEventBonusEffectTime::secondTime>("secondTime"),
    };
    return s;
}
