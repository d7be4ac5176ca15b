#include "Classes/pelmora/data/TAccount.h"

const RecordSchema<TAccount>& TAccount::schema() {
    static const RecordSchema<TAccount> s{
        column<&TAccount::accountId>("accountId"),
        column<&TAccount::nickname>("nickname"),
        column<&TAccount::lv>("lv"),
        column<&TAccount::stamina>("stamina"),
        column<&TAccount::staminaLimit>("staminaLimit"),
        column<&TAccount::registerStatus>("registerStatus"),
        column<&TAccount::tutorial>("tutorial"),
        column<&TAccount::cardLimit>("cardLimit"),
        column<&TAccount::titleId>("titleId"),
        column<&TAccount::startGameDate>("startGameDate"),
        column<&TAccount::exp>("exp"),
        column<&TAccount::gold>("gold"),
        column<&TAccount::titlePoint>("titlePoint"),
        column<&TAccount::lastStaminaUpdDate>("lastStaminaUpdDate"),
        column<&TAccount::lastStaminaModSec>("lastStaminaModSec"),
        column<&TAccount::attackCostLimit>("attackCostLimit"),
        column<&TAccount::characterName>("characterName"),
        column<&TAccount::profileUserCardId>("profileUserCardId"),
        column<&TAccount::profileCardId>("profileCardId"),
        column<&TAccount::profileMessage>("profileMessage"),
        column<&TAccount::birth>("birth"),
        column<&TAccount::birthYearMonth>("birthYearMonth"),
        column<&TAccount::leaderUserCardId>("leaderUserCardId"),
        column<&TAccount::leaderCardId>("leaderCardId"),
        column<&TAccount::leaderCardAttr>("leaderCardAttr"),
        column<&TAccount::leaderCardNationalOriginId>("leaderCardNationalOriginId"),
        column<&TAccount::freeGachaPoint>("freeGachaPoint"),
        column<&TAccount::orb>("orb"),
        column<&TAccount::lastOrbRecoveryTime>("lastOrbRecoveryTime"),
        column<&TAccount::lastOrbModSec>("lastOrbModSec"),
    };
    return s;
}
