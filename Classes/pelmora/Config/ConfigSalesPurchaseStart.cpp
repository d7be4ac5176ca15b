/*
 * Sends a purchase to the server and keeps the order number, signature and address it answers
 * with. putBack needs the payment and item records set first and takes the user from the login.
 * The three strings stay until the next result or resetDate.
 */
#include "Classes/pelmora/Config/ConfigSalesPurchaseStart.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/sdk/LoginManager.h"

using engine::Value;
using engine::ValueMap;
using R = PartsBaseReader;

ConfigSalesPurchaseStart* ConfigSalesPurchaseStart::create() {
    auto* request = new ConfigSalesPurchaseStart();
    // Deleted directly on failure, since autorelease has not run yet; null tells the caller there
    // is no request.
    if (!request->init()) {
        delete request;
        return nullptr;
    }
    request->autorelease();
    return request;
}

void ConfigSalesPurchaseStart::resetDate() {
    orderNo.clear();
    orderSign.clear();
    orderUrl.clear();
}

ValueMap ConfigSalesPurchaseStart::putBack() {
    LoginManager* login = LoginManager::GetInstance();
    // The access type is the login's SDK type plus one, so type 2 goes out as 3.
    ValueMap payment{{"ageGroup", Value(_sendPayment.ageGroup)},
                     {"productId", Value(_sendPayment.productId)},
                     {"paymentMoney", Value(_sendPayment.paymentMoney)},
                     {"platformType", Value(_sendPayment.platformType)},
                     {"userId", Value(login->m_Uid)},
                     {"accessType", Value(login->m_sdkType + 1)}};
    ValueMap item{{"addCoin", Value(_sendItem.addCoin)}, {"addFCoin", Value(_sendItem.addFCoin)}};
    return ValueMap{{"payment", Value(std::move(payment))}, {"item", Value(std::move(item))}};
}

void ConfigSalesPurchaseStart::setup(const ValueMap& reply) {
    // Without a result the old strings stay, so call resetDate before sending again or an earlier
    // order could be taken for the new one.
    if (reply.find("result") == reply.end()) return;
    const ValueMap& result = R::getDataMap(reply, "result");
    orderNo = R::getDataStr(result, "orderNo");
    orderSign = R::getDataStr(result, "orderSign");
    orderUrl = R::getDataStr(result, "orderUrl");
}
