#pragma once
// Carries one payment through the publisher SDK and hands a matching success report
// to the purchase flow. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

struct SDKPayment {
    std::string tradeNo;
    std::string extraText;
    int extraCode = 0;
};

class PayManager {
public:
    enum PayErrorType { PAY_ERROR_NONE = 0, PAY_ERROR_SDK_FAIL = 2 };

    static PayManager* GetInstance();
    static void destroyInstance();
    // The purchase flow answers whether a reported order number is the order being paid;
    // without an answer no success is passed on.
    static void setOrderCheck(std::function<bool(const std::string& orderNo)> check);
    // The purchase flow takes the SDK's answers about orders asked after a restart: paid or
    // not, the order number asked (empty when the answer names none) and the SDK's trade number.
    static void setQueryAnswer(
        std::function<void(bool paid, const std::string& outTradeNo, const std::string& tradeNo)> answer);
    // The purchase flow takes the SDK's list of the paid orders it still holds (its JSON as the
    // SDK sent it); nothing when the SDK could not answer.
    static void setHeldOrdersAnswer(std::function<void(const std::string& json)> answer);
    // A price the SDK can be asked for: positive, and its fen fit the SDK's 32-bit amount.
    static bool isPayableAmount(std::int64_t amount);

    void setPaySuccessCallBack(std::function<void(SDKPayment)> cb) { m_paySuccessCallBack = std::move(cb); }
    void setPayFailCallBack(std::function<void()> cb) { m_payFailCallBack = std::move(cb); }

    void Pay(int amount, int coins, const char* orderNo, const char* productId, const char* itemName,
             const char* extensionInfo, int itemType, const char* orderSign, const char* orderUrl);
    void onPaySuccess(const char* json);
    void onPayFail();
    void onQueryOrderAnswer(bool paid, const char* json);
    void onHeldOrdersAnswer(bool ok, const char* json);
    void setPayErrorType(int type) { m_payErrorType = static_cast<PayErrorType>(type); }
    void onEnterForeground();
    void onEnterBackground() {}

    bool isPaying() const { return _bPaying; }
    // True while the failure callback runs because the app came back to the foreground before
    // the SDK answered: the payment may still complete, so the order is not taken as unpaid.
    bool isGivingUp() const { return _givingUp; }
    PayErrorType getPayErrorType() const { return m_payErrorType; }

private:
    PayManager() = default;
    static PayManager* m_PayManager;

    std::function<void(SDKPayment)> m_paySuccessCallBack;
    std::function<void()> m_payFailCallBack;
    bool _bPaying = false;
    // A foreground return's failure: taken for a refusal, a payment completed later would be lost.
    bool _givingUp = false;
    PayErrorType m_payErrorType = PAY_ERROR_NONE;
};
