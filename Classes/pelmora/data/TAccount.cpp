#include "Classes/pelmora/data/TAccount.h"

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccount>& TAccount::schema() {
    static const RecordSchema<TAccount> s{
        column<&TAccount::accountId>("accountId"),
        column<&TAccount::lv>("lv"),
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
        column<&TAccount::attackCostLimit>("attackCostLimit"),
        column<&TAccount::friendLimit>("friendLimit"),
        column<&TAccount::cardLimit>("cardLimit"),
        column<&TAccount::characterName>("characterName"),
        column<&TAccount::tutorial>("tutorial"),
        column<&TAccount::startGameDate>("startGameDate"),
        column<&TAccount::birth>("birth"),
        textColumn<&TAccount::ageCheckStatus>("ageCheckStatus"),
        column<&TAccount::ageCheckLastDate>("ageCheckLastDate"),
        column<&TAccount::exp>("exp"),
        column<&TAccount::gold>("gold"),
        column<&TAccount::freeGachaPoint>("freeGachaPoint"),
        column<&TAccount::titlePoint>("titlePoint"),
        column<&TAccount::stamina>("stamina"),
        column<&TAccount::staminaLimit>("staminaLimit"),
        column<&TAccount::lastStaminaUpdDate>("lastStaminaUpdDate"),
        column<&TAccount::lastStaminaModSec>("lastStaminaModSec"),
        column<&TAccount::orb>("orb"),
        column<&TAccount::lastOrbRecoveryTime>("lastOrbRecoveryTime"),
        column<&TAccount::lastOrbModSec>("lastOrbModSec"),
        column<&TAccount::birthYearMonth>("birthYearMonth"),
        textColumn<&TAccount::orbReceivePush>("orbReceivePush"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountDao, TAccount);
