/*
 * Sends an item id and an error text as one flat map, and ignores what the reply holds.
 */
#pragma once
// A store error report ("sales/purchase/nativeErrorLog"); sent by no flow here.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSalesPurchaseNativeErrorLog : public ConfigBase {
public:
    // The fields are read when the body is built, so set both first; an id that was never set goes
    // out as 0.
    engine::ValueMap putBack() override {
        return engine::ValueMap{{"paymentItemId", engine::Value(_paymentItemId)},
                                {"errorText", engine::Value(_errorText)}};
    }
    void setup(const engine::ValueMap&) override {}

    virtual int getPaymentItemId() const { return _paymentItemId; }
    virtual void setPaymentItemId(int id) { _paymentItemId = id; }
    virtual std::string getErrorText() const { return _errorText; }
    virtual void setErrorText(const std::string& text) { _errorText = text; }

private:
    int _paymentItemId = 0;
    std::string _errorText;
};
