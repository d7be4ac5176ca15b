#include "Classes/pelmora/sdk/RoleReportData.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/zelklib/platform/GameHooks.h"

// A player with no rows yet gets the tables' empty records: empty names and zeros.
RoleAccountValues RoleReportData::accountValues(long accountId) {
    const TAccount& account = TAccountDao::selectById(accountId);
    const TCoin& coin = TCoinDao::selectById(accountId);
    RoleAccountValues v;
    v.nickname = account.nickname;
    v.characterName = account.characterName;
    v.level = account.lv;
    v.coin = coin.coin;
    v.fCoin = coin.fCoin;
    return v;
}

int RoleReportData::gameServerId() {
    // The login's game server id, read through the game hooks (the services sit below the
    // requests).
    return static_cast<int>(GameHooks::number(GameHooks::get().gameServerId, 1LL));
}

int64_t RoleReportData::lastServerTimeMs() {
    return TimeSyncLogic::getInstance()->getLastServerTime();
}
