/*
 * Builds an autoreleased request that spends items on one card, and copies the reply's figures
 * into the local tables. The constructor marks the request as paying, so the mark is in place
 * before create() hands it out. setup() updates the card row first and then each item row; a row
 * missing locally is logged and passed over without stopping the rest.
 */
#include "Classes/pelmora/Config/ConfigPrinceEvolutionUseItem.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

const std::string& ConfigPrinceEvolutionUseItem::RequestTag =
    reqpath::ConfigPrinceEvolutionUseItem::RequestTag;

// The items spent may have been bought with stones: never sent twice unseen.
ConfigPrinceEvolutionUseItem::ConfigPrinceEvolutionUseItem() {
    PayingSend::setPaying(this, true);
}

ConfigPrinceEvolutionUseItem* ConfigPrinceEvolutionUseItem::create() {
    auto* request = new ConfigPrinceEvolutionUseItem();
    request->init();
    // The creating reference goes to the autorelease pool, so a caller that keeps the request for
    // longer has to retain it.
    request->autorelease();
    return request;
}

engine::ValueMap ConfigPrinceEvolutionUseItem::putBack() {
    // Sent as text. setup() finds its row by the reply's userCardId, not by this member.
    engine::ValueMap body{{"baseCardId", engine::Value(std::to_string(static_cast<long long>(baseCardId)))},
                          {"itemList", engine::Value(itemInfo)}};
    PartsBaseReader::dispValueMap(body);
    return body;
}

void ConfigPrinceEvolutionUseItem::setup(const engine::ValueMap& reply) {
    PartsBaseReader::dispValueMap(reply);
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;
    const engine::ValueMap& card = PartsBaseReader::getDataMap(result, "card");
    const std::int64_t userCardId = PartsBaseReader::getDataLL(card, "userCardId");
    if (TUserCardDao::isById(userCardId)) {
        TUserCard row = TUserCardDao::selectById(userCardId);
        // Both values replace the stored ones; they are not added to them.
        row.characterSun = PartsBaseReader::getDataInt(card, "charSun");
        row.characterMoon = PartsBaseReader::getDataInt(card, "charMoon");
        TUserCardDao::updateEntity(row);
    } else {
        engine::log(engine::LogLevel::Warn, "ConfigPrinceEvolutionUseItem: card %lld is not the player's",
                    static_cast<long long>(userCardId));
    }
    const std::int64_t accountId = PlatformUtils::getAccountId<std::int64_t>();
    for (const engine::Value& entry : PartsBaseReader::getDataVec(result, "itemList")) {
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& item = entry.asValueMap();
        const std::int64_t itemId = PartsBaseReader::getDataLL(item, "itemId");
        if (!TUserItemDao::isById(accountId, itemId)) {
            engine::log(engine::LogLevel::Warn, "ConfigPrinceEvolutionUseItem: item %lld is not held",
                        static_cast<long long>(itemId));
            continue;
        }
        TUserItem row = TUserItemDao::selectById(accountId, itemId);
        // The count is what remains, not what was spent: with 5 held and a count of 3, the row
        // becomes 3. A count of 0 deletes the row instead of storing a zero.
        row.num = PartsBaseReader::getDataInt(item, "count");
        if (row.num != 0)
            TUserItemDao::updateEntity(row);
        else
            TUserItemDao::deleteEntity(row);
    }
}
