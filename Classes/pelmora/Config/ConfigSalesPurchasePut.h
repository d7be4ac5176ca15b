#pragma once
// Registers a payment the SDK made ("sales/purchase/putAndroid") and applies the server's
// answer: the coin balance, the pack's rewards and the sale's remaining buy count. It carries
// the order number, so sending it again is safe: the server knows a repeated order.
#include "Classes/pelmora/data/PurchaseRecords.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSalesPurchasePut : public ConfigBase {
public:
    static ConfigSalesPurchasePut* create();

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual SendReceiptWithPayment getSendReceiptWithPayment() const { return _sendReceiptWithPayment; }
    virtual void setSendReceiptWithPayment(const SendReceiptWithPayment& r) { _sendReceiptWithPayment = r; }
    virtual SendItem getSendItem() const { return _sendItem; }
    virtual void setSendItem(const SendItem& item) { _sendItem = item; }
    virtual engine::ValueVector getRewardList() const { return rewardList; }
    virtual void setRewardList(const engine::ValueVector& list) { rewardList = list; }
    // Clears the reply values, the reward list too: a pack popup never shows an earlier pack.
    void resetDate();

    int remainBuyCount = 0;
    int boughtCoin = 0;
    int boughtFCoin = 0;
    int packId = 0;
    engine::ValueVector rewardList;

private:
    SendReceiptWithPayment _sendReceiptWithPayment;
    SendItem _sendItem;
};
