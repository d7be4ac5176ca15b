#pragma once
// Asks the game server for the order of a paid purchase ("sales/purchase/start").
#include "Classes/pelmora/data/PurchaseRecords.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSalesPurchaseStart : public ConfigBase {
public:
    static ConfigSalesPurchaseStart* create();

    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    virtual SendPayment getSendPayment() const { return _sendPayment; }
    virtual void setSendPayment(const SendPayment& payment) { _sendPayment = payment; }
    virtual SendItem getSendItem() const { return _sendItem; }
    virtual void setSendItem(const SendItem& item) { _sendItem = item; }
    // Empties the order strings of the last reply.
    void resetDate();

    std::string orderNo, orderSign, orderUrl;

private:
    SendPayment _sendPayment;
    SendItem _sendItem;
};
