#pragma once
// A pending store purchase; part of the purchase family, sent by no flow (it has no path).
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSalesPurchasePending : public ConfigBase {
public:
    engine::ValueMap putBack() override {
        return engine::ValueMap{{"productId", engine::Value(_productId)},
                                {"purchaseToken", engine::Value(_purchaseToken)}};
    }
    void setup(const engine::ValueMap&) override {}

    virtual std::string getPurchaseToken() const { return _purchaseToken; }
    virtual void setPurchaseToken(const std::string& token) { _purchaseToken = token; }
    virtual std::string getProductId() const { return _productId; }
    virtual void setProductId(const std::string& id) { _productId = id; }

private:
    std::string _purchaseToken;
    std::string _productId;
};
