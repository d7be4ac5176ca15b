/*
 * Replaces both coin balances of the player's row together, or neither.
 */
#include "Classes/pelmora/data/ShopReplyBalances.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

bool shopreply::writeCoins(const engine::ValueMap& user) {
    if (user.find("coin") == user.end() || user.find("fcoin") == user.end()) return false;
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    // Works on a copy, so the other columns survive the update.
    TCoin row = TCoinDao::selectById(me);
    // Set again because a missing row brings no usable id.
    row.accountId = me;
    row.coin = PartsBaseReader::getDataCount(user, "coin");
    row.fCoin = PartsBaseReader::getDataCount(user, "fcoin");
    TCoinDao::updateEntity(row);
    return true;
}
