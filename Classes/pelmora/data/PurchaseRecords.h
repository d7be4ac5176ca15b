#pragma once
// The value records of one paid purchase: what the selling screen chose, what the order reply
// added, and what the receipt registration sends.
#include <string>

struct SendPayment {
    int paymentItemId = 0;
    int ageGroup = 0;
    std::string productId;
    int paymentMoney = 0;
    int platformType = 0;
    std::string itemName;
    std::string orderNo; // the game server's order number
    std::string orderSign;
    std::string orderUrl;
    int itemType = 0;
};

struct SendItem {
    int addCoin = 0;  // paid coins the purchase grants
    int addFCoin = 0; // free coins it grants
};

struct SendReceiptWithPayment {
    SendPayment payment;
    std::string receiptText;
    std::string purchaseInfo;
    std::string signature;
    int ageGroup = 0;
    std::string productId;
    int paymentMoney = 0;
    std::string outTradeNo; // the game's order number
    std::string orderNo;    // the payment SDK's order number
};
