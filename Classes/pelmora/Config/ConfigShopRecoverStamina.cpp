/*
 * Applies the reply of a stamina refill to the stored account: first the coins, then the stamina
 * and its two time fields, which are written together.
 */
#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ShopReplyBalances.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;
using namespace shopreply;

ConfigShopRecoverStamina* ConfigShopRecoverStamina::create() {
    return shopreply::make<ConfigShopRecoverStamina>();
}

void ConfigShopRecoverStamina::setup(const ValueMap& reply) {
    const ValueMap& user = R::getDataMap(R::getDataMap(reply, "result"), "user");
    if (user.empty()) return;
    shopreply::writeCoins(user);
    // A reply with coins only must not reset the stamina, so its fields stay as they are.
    if (!has(user, "stamina")) return;
    changeAccount([&](TAccount& a) {
        a.stamina = R::getDataInt(user, "stamina");
        a.lastStaminaModSec = R::getDataInt(user, "lastStaminaModSec");
        a.lastStaminaUpdDate = R::getDataStr(user, "lastStaminaUpdDate");
    });
}
