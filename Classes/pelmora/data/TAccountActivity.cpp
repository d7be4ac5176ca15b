/*
 * Describes the player's running counters as columns, in one list built on first use. Its first
 * thirteen columns carry the same keys and column kinds as their counterparts in TAccount; the
 * count and time of orb sending exist only here.
 */
#include "Classes/pelmora/data/TAccountActivity.h"

#include "Classes/pelmora/data/TAccountActivityDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountActivity>& TAccountActivity::schema() {
    // When a shared counter changes its key or kind, change it in TAccount::schema as well, or the
    // same reply value would be read differently into the two records.
    static const RecordSchema<TAccountActivity> s{
        column<&TAccountActivity::accountId>("accountId"),
        amountColumn<&TAccountActivity::exp>("exp"),
        amountColumn<&TAccountActivity::gold>("gold"),
        amountColumn<&TAccountActivity::freeGachaPoint>("freeGachaPoint"),
        amountColumn<&TAccountActivity::titlePoint>("titlePoint"),
        amountColumn<&TAccountActivity::stamina>("stamina"),
        amountColumn<&TAccountActivity::staminaLimit>("staminaLimit"),
        column<&TAccountActivity::lastStaminaUpdDate>("lastStaminaUpdDate"),
        column<&TAccountActivity::lastStaminaModSec>("lastStaminaModSec"),
        amountColumn<&TAccountActivity::orb>("orb"),
        column<&TAccountActivity::lastOrbRecoveryTime>("lastOrbRecoveryTime"),
        column<&TAccountActivity::lastOrbModSec>("lastOrbModSec"),
        textColumn<&TAccountActivity::orbReceivePush>("orbReceivePush"),
        column<&TAccountActivity::todayOrbSendCount>("todayOrbSendCount"),
        column<&TAccountActivity::lastOrbSendTime>("lastOrbSendTime"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountActivityDao, TAccountActivity);
