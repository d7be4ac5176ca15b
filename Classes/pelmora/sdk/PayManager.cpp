/*
 * Turns one purchase into an SDK payment and routes the SDK's replies to handlers the purchase
 * flow has set. The order check and the two answer handlers sit in file-level slots that outlive
 * the instance, while the success and failure callbacks belong to it. Pay raises _bPaying, and a
 * matching success or a failure lowers it once its callback has run. A failure uses up only the
 * failure callback, so a success that comes after a foreground return can still be delivered if
 * its order number passes the check.
 */
#include "Classes/pelmora/sdk/PayManager.h"

#include <limits>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/sdk/CKorimoSdk.h"
#include "Classes/pelmora/sdk/RoleReportData.h"
#include "Classes/zelklib/utils/DictUtil.h"
#include "engine/base/Log.h"

using engine::LogLevel;

PayManager* PayManager::m_PayManager = nullptr;

namespace {
// The slot is built on first use, so it is ready whatever the order of static initialisation, and
// destroyInstance does not clear it.
std::function<bool(const std::string&)>& orderCheck() {
    static std::function<bool(const std::string&)> check;
    return check;
}
std::function<void(bool, const std::string&, const std::string&)>& queryAnswer() {
    static std::function<void(bool, const std::string&, const std::string&)> answer;
    return answer;
}
std::function<void(const std::string&)>& heldOrdersAnswer() {
    static std::function<void(const std::string&)> answer;
    return answer;
}
} // namespace

PayManager* PayManager::GetInstance() {
    if (!m_PayManager) m_PayManager = new PayManager();
    return m_PayManager;
}

void PayManager::setOrderCheck(std::function<bool(const std::string& orderNo)> check) {
    orderCheck() = std::move(check);
}

void PayManager::setQueryAnswer(
    std::function<void(bool paid, const std::string& outTradeNo, const std::string& tradeNo)> answer) {
    queryAnswer() = std::move(answer);
}

void PayManager::setHeldOrdersAnswer(std::function<void(const std::string& json)> answer) {
    heldOrdersAnswer() = std::move(answer);
}

// The limit is 2147483647 / 100 = 21474836: that price becomes 2147483600 and fits an int, one
// more would not. The argument is 64-bit, so a larger price can be tested before it is narrowed.
bool PayManager::isPayableAmount(std::int64_t amount) {
    return amount > 0 && amount <= std::numeric_limits<int>::max() / 100;
}

void PayManager::destroyInstance() {
    delete m_PayManager;
    m_PayManager = nullptr;
}

void PayManager::Pay(int amount, int coins, const char* orderNo, const char*, const char* itemName,
                     const char* extensionInfo, int itemType, const char*, const char*) {
    if (!isPayableAmount(amount)) {
        // Never asked of the SDK: the purchase ends on the failure road.
        engine::log(LogLevel::Error, "PayManager::Pay: the price %d cannot be paid; the payment is refused",
                    amount);
        // Raised first so that isPaying reads true inside the failure callback, as it does when a
        // payment that was opened fails.
        _bPaying = true;
        onPayFail();
        return;
    }
    std::string productName = CCINIParserManager::getInstance()->getCNLang(itemType == 2 ? "10247" : "10248");
    engine::log(LogLevel::Info, "PayManager::Pay gameServerId=%d", RoleReportData::gameServerId());
    engine::log(LogLevel::Info, "PayManager::Pay extensionInfo=%s", extensionInfo ? extensionInfo : "");
    // The SDK counts in hundredths, so a price of 6 is sent as 600. The check at the top has
    // already ruled out an overflow here.
    CKorimoSdk::pay_unio(amount * 100, productName.c_str(), coins, orderNo, itemName, extensionInfo);
    _bPaying = true;
}

void PayManager::onPaySuccess(const char* json) {
    engine::ValueMap result = DictUtil::cstrToDictionary(json ? json : "");
    std::string out = DictUtil::asString(result, "out_trade_no");
    std::string tradeNo = DictUtil::asString(result, "korimo_trade_no");
    // With no check installed the report is dropped like one for another order. The callbacks and
    // _bPaying stay untouched, so the report of the right order can still finish the purchase.
    if (!orderCheck() || !orderCheck()(out)) {
        engine::log(LogLevel::Warn, "PayManager: the paid order does not match the order in progress");
        return;
    }
    if (!m_paySuccessCallBack) return;
    // Called through a copy, so a callback that sets a new success callback does not destroy the
    // function it is running in. isPaying is still true during the call.
    auto success = m_paySuccessCallBack;
    success(SDKPayment{tradeNo, "", 0});
    _bPaying = false;
    m_paySuccessCallBack = nullptr;
    // The failure callback goes as well, so a failure reported after the success finds nothing to
    // call.
    m_payFailCallBack = nullptr;
}

void PayManager::onPayFail() {
    if (!m_payFailCallBack) return;
    auto fail = m_payFailCallBack;
    fail();
    _bPaying = false;
    // m_paySuccessCallBack stays set on purpose of the late success that onPaySuccess may still
    // receive.
    m_payFailCallBack = nullptr;
}

void PayManager::onQueryOrderAnswer(bool paid, const char* json) {
    engine::ValueMap result = DictUtil::cstrToDictionary(json ? json : "");
    const std::string out = DictUtil::asString(result, "out_trade_no");
    const std::string tradeNo = DictUtil::asString(result, "korimo_trade_no");
    if (!queryAnswer()) {
        engine::log(LogLevel::Warn, "PayManager: an order answer with nobody asking");
        return;
    }
    // A copy again: the handler may replace itself through setQueryAnswer while it runs.
    auto answer = queryAnswer();
    answer(paid, out, tradeNo);
}

void PayManager::onHeldOrdersAnswer(bool ok, const char* json) {
    if (!ok) {
        // The orders stay with the SDK: asked again the next time the journal cannot be read.
        engine::log(LogLevel::Error, "PayManager: the SDK could not list the orders it holds");
        return;
    }
    if (!heldOrdersAnswer()) {
        engine::log(LogLevel::Warn, "PayManager: a list of held orders with nobody asking");
        return;
    }
    auto answer = heldOrdersAnswer();
    answer(json ? json : "");
}

void PayManager::onEnterForeground() {
    if (!_bPaying) return;
    // The SDK has not answered yet: the purchase flow ends, but a later answer may still be a
    // success, so the failure callback is told it is a give-up.
    _givingUp = true;
    onPayFail();
    _givingUp = false;
}
