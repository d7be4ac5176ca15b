/*
 * Carries a payment item across a scene change as flat fields: the constructor copies them out of
 * an MPaymentItem and card() builds a new item from them. The fields are public, so a value
 * changed in between shows up in what card() returns. To make the trip, a field needs a member, an
 * initializer in the constructor and an assignment in card().
 */
#pragma once
// One VIP card handed from the card list to its page: the fields of the card's payment item,
// its card fields included, in the record's order.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class ShopVipCardPageLayerParameter : public SceneParameter {
public:
    // Numbers stay 0 and strings empty, so card() then gives an item whose paymentItemId is 0.
    ShopVipCardPageLayerParameter() = default;
    // Being explicit, it keeps a payment item from turning into a parameter unasked. The
    // initializers follow the declaration order of the members, which is the order C++ initialises
    // them in whatever the list says.
    explicit ShopVipCardPageLayerParameter(const MPaymentItem& card)
        : paymentItemId(card.paymentItemId), itemName(card.itemName), itemText(card.itemText),
          saleId(card.saleId), parentPaymentItemId(card.parentPaymentItemId), platformType(card.platformType),
          productId(card.productId), amount(card.amount), num(card.num), bonusNum(card.bonusNum),
          dispAmount(card.dispAmount), imageId(card.imageId), sortNo(card.sortNo), packId(card.packId),
          itemType(card.itemType), endDate(card.endDate), limitBuy(card.limitBuy), remainDay(card.remainDay),
          title(card.title), coinImageId(card.coinImageId), detailImage(card.detailImage), type(card.type),
          lotteryDesc(card.lotteryDesc) {}
    // The payment item back, field by field as the constructor took it.
    MPaymentItem card() const {
        // A field of MPaymentItem that is not assigned below keeps what the default constructor
        // gave it, not the value of the item first passed in.
        MPaymentItem c;
        c.paymentItemId = paymentItemId;
        c.itemName = itemName;
        c.itemText = itemText;
        c.saleId = saleId;
        c.parentPaymentItemId = parentPaymentItemId;
        c.platformType = platformType;
        c.productId = productId;
        c.amount = amount;
        c.num = num;
        c.bonusNum = bonusNum;
        c.dispAmount = dispAmount;
        c.imageId = imageId;
        c.sortNo = sortNo;
        c.packId = packId;
        c.itemType = itemType;
        c.endDate = endDate;
        c.limitBuy = limitBuy;
        c.remainDay = remainDay;
        c.title = title;
        c.coinImageId = coinImageId;
        c.detailImage = detailImage;
        c.type = type;
        c.lotteryDesc = lotteryDesc;
        return c;
    }

    int paymentItemId = 0;
    std::string itemName;
    std::string itemText;
    int saleId = 0;
    int parentPaymentItemId = 0;
    int platformType = 0;
    std::string productId;
    std::int64_t amount = 0;
    int num = 0;
    int bonusNum = 0;
    std::string dispAmount;
    std::string imageId;
    int sortNo = 0;
    int packId = 0;
    int itemType = 0;
    std::string endDate;
    int limitBuy = 0;
    int remainDay = 0;
    std::string title;
    std::string coinImageId;
    std::string detailImage;
    int type = 0;
    std::string lotteryDesc;
};
