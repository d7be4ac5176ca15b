/*
 * Sends the id of the key quest to open and passes the rows the reply brings to the status and
 * item Dao classes. The two rows are handled apart, so either may be missing or not a map without
 * holding back the other.
 */
#include "Classes/pelmora/Config/ConfigKeyquestOpen.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"

void ConfigKeyquestOpen::setup(const engine::ValueMap& reply) {
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& result = it->second.asValueMap();
    auto status = result.find("tKeyquestStatus");
    if (status != result.end() && status->second.getType() == engine::Value::Type::MAP) {
        // Raised by the row's presence alone; its contents play no part.
        tKeyquestStatus = true;
        TKeyquestStatus row;
        row.setup(status->second.asValueMap());
        TKeyquestStatusDao::updateEntity(row);
    }
    auto item = result.find("tUserItem");
    if (item != result.end() && item->second.getType() == engine::Value::Type::MAP) {
        TUserItem row;
        row.setup(item->second.asValueMap());
        TUserItemDao::updateEntity(row);
    }
}

engine::ValueMap ConfigKeyquestOpen::putBack() {
    return {{"keyquestId", engine::Value(keyquestId)}};
}
