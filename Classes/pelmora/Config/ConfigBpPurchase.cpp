/*
 * Fetches the celebration pass's offer and keeps it for its screens: create gives an autoreleased
 * request, sendRequest sends it under the tag of toApiTag, and setup turns the reply's "result"
 * into the reward list and the payment item. The getters then hand out copies of what the last
 * setup stored, so before a reply they give an empty list and a default item.
 */
#include "Classes/pelmora/Config/ConfigBpPurchase.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

ConfigBpPurchase* ConfigBpPurchase::create() {
    return engine::createAutoreleased<ConfigBpPurchase>();
}

ConfigBpPurchase::~ConfigBpPurchase() = default;

std::string ConfigBpPurchase::toApiTag() {
    return reqpath::ConfigBp::getPurchase;
}

bool ConfigBpPurchase::sendRequest() {
    return sendTo(toApiTag(), false, false);
}

void ConfigBpPurchase::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    // Both the rewards and the payment item hang under "result", so everything below reads from
    // this map and not from the reply itself.
    rewardDtoList.clear();
    // The loop appends, so without the clear before it a second reply would list its rewards
    // twice.
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "rewardDtoList")) {
        // An element that is no map is skipped, so the list can be shorter than the one sent.
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = v.asValueMap();
        BpQoroPucharseRewardDto dto;
        dto.objectType = PartsBaseReader::getDataInt(entry, "objectType");
        dto.objectId = PartsBaseReader::getDataLL(entry, "objectId");
        dto.num = PartsBaseReader::getDataInt(entry, "num");
        rewardDtoList.push_back(dto);
    }
    const engine::ValueMap& item = PartsBaseReader::getDataMap(result, "paymentItem");
    payItem.paymentItemId = PartsBaseReader::getDataInt(item, "paymentItemId");
    payItem.itemName = PartsBaseReader::getDataStr(item, "itemName");
    payItem.itemText = PartsBaseReader::getDataStr(item, "itemText");
    payItem.saleId = PartsBaseReader::getDataInt(item, "saleId");
    payItem.parentPaymentItemId = PartsBaseReader::getDataInt(item, "parentPaymentItemId");
    payItem.platformType = PartsBaseReader::getDataInt(item, "platformType");
    payItem.productId = PartsBaseReader::getDataStr(item, "productId");
    payItem.amount = PartsBaseReader::getDataInt(item, "amount");
    payItem.num = PartsBaseReader::getDataInt(item, "num");
    payItem.bonusNum = PartsBaseReader::getDataInt(item, "bonusNum");
    payItem.dispAmount = PartsBaseReader::getDataStr(item, "dispAmount");
    payItem.imageId = PartsBaseReader::getDataStr(item, "imageId");
    payItem.sortNo = PartsBaseReader::getDataInt(item, "sortNo");
    payItem.packId = PartsBaseReader::getDataInt(item, "packId");
    payItem.itemType = PartsBaseReader::getDataInt(item, "itemType");
}
