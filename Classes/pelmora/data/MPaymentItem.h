#pragma once
// A product sold for money: platform and product id, price, coins, texts, sale and pack.
// The members after the columns hold a card offer's data; no reader or writer touches them.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

// The platform types of the offers the shop lists.
constexpr int kPlatformNormal = 2;
constexpr int kPlatformBeginner = 22;

class MPaymentItem {
public:
    int paymentItemId = 0;
    std::string itemName;
    std::string itemText;
    int saleId = 0;
    int parentPaymentItemId = 0;
    int platformType = 0; // kPlatformNormal or kPlatformBeginner
    std::string productId;
    std::int64_t amount = 0;
    int num = 0;
    int bonusNum = 0;
    std::string dispAmount;
    std::string imageId;
    int sortNo = 0;
    int packId = 0; // 0: sold alone
    int itemType = 0;

    // A card offer's data, filled by its page from the offer reply.
    std::string endDate;
    int limitBuy = 0;
    int remainDay = 0;
    std::string title;
    std::string coinImageId;
    std::string detailImage;
    int type = 0;
    std::string lotteryDesc;

    PELMORA_GAME_RECORD(MPaymentItem)
};
