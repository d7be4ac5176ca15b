/*
 * Keeps the card list from the server's reply and turns one card into a payment item. setup stores
 * the raw maps as they came; cardEntry is a separate step that reads one such map and touches no
 * member.
 */
#include "Classes/pelmora/Config/ConfigSaleVipCardStatus.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::ValueMap;
using R = PartsBaseReader;

void ConfigSaleVipCardStatus::setup(const ValueMap& reply) {
    const ValueMap& result = R::getDataMap(reply, "result");
    // A missing or empty result leaves the earlier list in place, while a result without
    // "cardList" empties it.
    if (result.empty()) return;
    cardList.clear();
    if (result.count("cardList")) cardList = R::getDataVec(result, "cardList");
}

MPaymentItem ConfigSaleVipCardStatus::cardEntry(const ValueMap& card) {
    // A card has two levels: price and product come from the nested "paymentItemDto", while the
    // end date, title and buy limit come from the card itself.
    const ValueMap& dto = R::getDataMap(card, "paymentItemDto");
    MPaymentItem item;
    item.paymentItemId = R::getDataInt(dto, "paymentItemId");
    item.itemName = R::getDataStr(dto, "itemName");
    item.itemText = R::getDataStr(dto, "itemText");
    item.saleId = R::getDataInt(dto, "saleId");
    item.parentPaymentItemId = 0;
    item.platformType = R::getDataInt(dto, "platformType");
    item.productId = R::getDataStr(dto, "productId");
    item.amount = R::getDataInt(dto, "amount");
    item.num = R::getDataInt(dto, "num");
    item.bonusNum = R::getDataInt(dto, "bonusNum");
    item.dispAmount = R::getDataStr(dto, "dispAmount");
    // The card's banner fills imageId; the nested "imageId" goes to coinImageId below, so the two
    // must not be swapped.
    item.imageId = R::getDataStr(card, "bannerId");
    item.sortNo = R::getDataInt(dto, "sortNo");
    item.packId = R::getDataInt(dto, "packId");
    item.itemType = R::getDataInt(dto, "itemType");
    item.endDate = R::getDataStr(card, "endDate");
    item.limitBuy = R::getDataInt(card, "limitBuy");
    item.remainDay = R::getDataInt(card, "remainDay");
    item.title = R::getDataStr(card, "title");
    item.coinImageId = R::getDataStr(dto, "imageId");
    item.detailImage = R::getDataStr(card, "detailImage");
    item.type = R::getDataInt(card, "type");
    item.lotteryDesc = R::getDataStr(card, "lotteryDesc");
    return item;
}
