/*
 * Describes the player's account row as a list of columns, each tying a member to its key. The
 * list is built once and shared by all users of the record. Rows are keyed by accountId, and
 * changes go through a copied row that is handed back to the Dao.
 */
#include "Classes/pelmora/data/TAccount.h"

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// Renaming a member stops the build here, but the quoted key is plain text and must be kept in
// step by hand. The status members, leaderCardAttr and orbReceivePush are int yet use textColumn,
// so a new int member needs its column kind chosen.
const RecordSchema<TAccount>& TAccount::schema() {
    // Built on the first call; C++ runs this initialisation once even when threads meet here.
    static const RecordSchema<TAccount> s{
        column<&TAccount::accountId>("accountId"),
        amountColumn<&TAccount::lv>("lv"),
        column<&TAccount::nickname>("nickname"),
        column<&TAccount::profileMessage>("profileMessage"),
        column<&TAccount::titleId>("titleId"),
        column<&TAccount::lastLoginDate>("lastLoginDate"),
        textColumn<&TAccount::registerStatus>("registerStatus"),
        column<&TAccount::leaderUserCardId>("leaderUserCardId"),
        column<&TAccount::leaderCardId>("leaderCardId"),
        textColumn<&TAccount::leaderCardAttr>("leaderCardAttr"),
        column<&TAccount::leaderCardNationalOriginId>("leaderCardNationalOriginId"),
        column<&TAccount::profileUserCardId>("profileUserCardId"),
        column<&TAccount::profileCardId>("profileCardId"),
        amountColumn<&TAccount::attackCostLimit>("attackCostLimit"),
        amountColumn<&TAccount::friendLimit>("friendLimit"),
        amountColumn<&TAccount::cardLimit>("cardLimit"),
        column<&TAccount::characterName>("characterName"),
        column<&TAccount::tutorial>("tutorial"),
        column<&TAccount::startGameDate>("startGameDate"),
        column<&TAccount::birth>("birth"),
        textColumn<&TAccount::ageCheckStatus>("ageCheckStatus"),
        column<&TAccount::ageCheckLastDate>("ageCheckLastDate"),
        amountColumn<&TAccount::exp>("exp"),
        amountColumn<&TAccount::gold>("gold"),
        amountColumn<&TAccount::freeGachaPoint>("freeGachaPoint"),
        amountColumn<&TAccount::titlePoint>("titlePoint"),
        amountColumn<&TAccount::stamina>("stamina"),
        amountColumn<&TAccount::staminaLimit>("staminaLimit"),
        column<&TAccount::lastStaminaUpdDate>("lastStaminaUpdDate"),
        column<&TAccount::lastStaminaModSec>("lastStaminaModSec"),
        amountColumn<&TAccount::orb>("orb"),
        column<&TAccount::lastOrbRecoveryTime>("lastOrbRecoveryTime"),
        column<&TAccount::lastOrbModSec>("lastOrbModSec"),
        column<&TAccount::birthYearMonth>("birthYearMonth"),
        textColumn<&TAccount::orbReceivePush>("orbReceivePush"),
    };
    return s;
}

// TAccountDao::selectById knows a missing account by the address of its null row, so a copy no
// longer shows that it was missing.
PELMORA_NULL_RECORD_ROW(TAccountDao, TAccount);
