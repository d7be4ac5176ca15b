/*
 * Stores the rows of a successful reply through their DAOs: first the player's items from
 * removeItemList, then the item master rows from mItemList. A non-zero result code or a reply
 * without a result map changes nothing, and the request has no body.
 */
#include "Classes/pelmora/Config/ConfigItemView.h"

#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"

ConfigItemView::~ConfigItemView() = default;

engine::ValueMap ConfigItemView::putBack() {
    return {};
}

void ConfigItemView::setup(const engine::ValueMap& reply) {
    if (getResultCode() != 0) return;
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& result = it->second.asValueMap();
    for (const engine::Value& entry : PartsBaseReader::getDataVec(result, "removeItemList")) {
        if (entry.getType() != engine::Value::Type::MAP) continue;
        // An entry without its row would store a made-up row of item 0 for account 0.
        auto item = entry.asValueMap().find("tUserItem");
        if (item == entry.asValueMap().end() || item->second.getType() != engine::Value::Type::MAP) continue;
        TUserItem row;
        row.setup(item->second.asValueMap());
        TUserItemDao::updateEntity(row);
    }
    for (const engine::Value& entry : PartsBaseReader::getDataVec(result, "mItemList")) {
        if (entry.getType() != engine::Value::Type::MAP) continue;
        MItem row;
        // Here the entry itself is the row, unlike the list above, where it is nested under
        // "tUserItem".
        row.setup(entry.asValueMap());
        MItemDao::updateEntity(row);
    }
}
