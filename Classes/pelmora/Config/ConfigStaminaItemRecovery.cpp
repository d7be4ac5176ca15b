#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"

#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"

using engine::Value;
using engine::ValueMap;
using namespace questreply;

ValueMap ConfigStaminaItemRecovery::putBack() {
    return ValueMap{{"itemId", Value(static_cast<double>(itemId))}, {"count", Value(count)}};
}

void ConfigStaminaItemRecovery::setup(const ValueMap& reply) {
    const ValueMap& result = getMap(reply, "result");
    if (result.empty()) return;
    const ValueMap& user = getMap(result, "user");
    // An empty map is no answer either: read on, it would set the stamina to 0 and store a
    // row for item 0.
    if (user.empty()) return;
    const std::int64_t account = me();
    TUserItem item = TUserItemDao::selectById(account, getLL(user, "itemId"));
    item.accountId = account;
    item.itemId = getLL(user, "itemId");
    item.num = getInt(user, "count");
    TUserItemDao::updateEntity(item);

    TAccount row = TAccountDao::selectById(account);
    row.accountId = account; // the null row's copy would be stored as an account 0
    row.stamina = getInt(user, "stamina");
    row.lastStaminaModSec = getInt(user, "lastStaminaModSec");
    row.lastStaminaUpdDate = getStr(user, "lastStaminaUpdDate");
    TAccountDao::updateEntity(row);
}
