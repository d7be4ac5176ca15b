/*
 * Builds the request body from the payment and item records set beforehand, as two nested maps.
 */
#include "Classes/pelmora/Config/ConfigSalesPurchaseCancel.h"

using engine::Value;
using engine::ValueMap;

ConfigSalesPurchaseCancel* ConfigSalesPurchaseCancel::create() {
    auto* request = new ConfigSalesPurchaseCancel();
    // A request whose init fails is deleted before autorelease, so no pool releases it a second
    // time; the caller gets null and must check for it.
    if (!request->init()) {
        delete request;
        return nullptr;
    }
    request->autorelease();
    return request;
}

ValueMap ConfigSalesPurchaseCancel::putBack() {
    ValueMap payment{{"ageGroup", Value(_sendPayment.ageGroup)},
                     {"productId", Value(_sendPayment.productId)},
                     {"paymentMoney", Value(_sendPayment.paymentMoney)}};
    ValueMap item{{"addCoin", Value(_sendItem.addCoin)}, {"addFCoin", Value(_sendItem.addFCoin)}};
    return ValueMap{{"payment", Value(std::move(payment))}, {"item", Value(std::move(item))}};
}
