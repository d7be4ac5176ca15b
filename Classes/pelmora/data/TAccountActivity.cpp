#include "Classes/pelmora/data/TAccountActivity.h"

#include "Classes/pelmora/data/TAccountActivityDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountActivity>& TAccountActivity::schema() {
    static const RecordSchema<TAccountActivity> s{
        column<&TAccountActivity::accountId>("accountId"),
        column<&TAccountActivity::exp>("exp"),
        column<&TAccountActivity::gold>("gold"),
        column<&TAccountActivity::freeGachaPoint>("freeGachaPoint"),
        column<&TAccountActivity::titlePoint>("titlePoint"),
        column<&TAccountActivity::stamina>("stamina"),
        column<&TAccountActivity::staminaLimit>("staminaLimit"),
        column<&TAccountActivity::lastStaminaUpdDate>("lastStaminaUpdDate"),
        column<&TAccountActivity::lastStaminaModSec>("lastStaminaModSec"),
        column<&TAccountActivity::orb>("orb"),
        column<&TAccountActivity::lastOrbRecoveryTime>("lastOrbRecoveryTime"),
        column<&TAccountActivity::lastOrbModSec>("lastOrbModSec"),
        textColumn<&TAccountActivity::orbReceivePush>("orbReceivePush"),
        column<&TAccountActivity::todayOrbSendCount>("todayOrbSendCount"),
        column<&TAccountActivity::lastOrbSendTime>("lastOrbSendTime"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountActivityDao, TAccountActivity);
