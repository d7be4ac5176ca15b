#include "Classes/pelmora/Config/ConfigKeyquestEnter.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

void ConfigKeyquestEnter::setup(const engine::ValueMap& reply) {
    itemList.clear();
    reservedList.clear();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) return;
    const engine::ValueMap& result = it->second.asValueMap();
    // The received-object state of the last draw goes with the items, so only a reply that
    // carries items touches it.
    if (result.count("itemList")) {
        itemList = PartsBaseReader::getDataVec(result, "itemList");
        ConfigGacha::getInstance()->updateUserItem(itemList);
    }
    reservedList = PartsBaseReader::getDataVec(result, "reservedList");
    if (!itemList.empty() && reservedList.empty())
        ConfigMypage::getInstance()->hasUnreceivedKeyquestItem = false;
}

engine::ValueMap ConfigKeyquestEnter::putBack() {
    return {{"keyquestAreaId", engine::Value(keyquestAreaId)}};
}
