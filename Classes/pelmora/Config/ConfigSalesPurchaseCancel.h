/*
 * Holds copies of the payment and item records until putBack reads them, so both setters must run
 * before the request is sent.
 */
#pragma once
// Carries the cancellation of a paid purchase ("sales/purchase/cancel").
#include "Classes/pelmora/data/PurchaseRecords.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSalesPurchaseCancel : public ConfigBase {
public:
    static ConfigSalesPurchaseCancel* create();

    engine::ValueMap putBack() override;
    // The reply's content is ignored, so this object cannot tell a caller how the cancellation
    // went.
    void setup(const engine::ValueMap&) override {}

    virtual SendPayment getSendPayment() const { return _sendPayment; }
    virtual void setSendPayment(const SendPayment& payment) { _sendPayment = payment; }
    virtual SendItem getSendItem() const { return _sendItem; }
    virtual void setSendItem(const SendItem& item) { _sendItem = item; }

private:
    SendPayment _sendPayment;
    SendItem _sendItem;
};
