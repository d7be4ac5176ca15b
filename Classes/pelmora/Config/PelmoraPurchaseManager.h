#pragma once
// Runs the one paid purchase in progress: the order from the game server, the payment through
// PayManager, then the registration of the payment ("sales/purchase/putAndroid"), sent again
// with the same body until the server confirms it. The selling screen (a ShopCoinBase) is told
// when to cover itself and how the purchase ended.
//
// A payment the SDK reported is kept in the pending-notification store from that moment until
// the server confirms it: a lost reply, a give-up or a killed app never loses a paid order; the
// coin shop and the home screen register kept orders again when they open. Before the payment
// opens the order is also kept on disk as paying (PaidOrderJournal), marked paid on the SDK's
// own thread; at the next entry a paid one joins the kept orders and one still paying is asked
// of the SDK once. A journal that could not be read may have lost orders: the SDK is then asked
// for the paid orders it still holds, and each one neither kept nor confirmed in this run joins
// the kept orders; a confirmed order is finished at the SDK. Main thread only.
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/data/PurchaseRecords.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "Classes/zelklib/platform/StoreUtil.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/base/Ref.h"

class ConfigSalesPurchaseCancel;
class ConfigSalesPurchasePut;
class ConfigSalesPurchaseStart;
class CommonSingleButtonPopup;
class ShopCoinBase;
namespace testsupport {
struct TestAccess;
}

class PelmoraPurchaseManager : public StoreUtil, public INetworkManager, public IWaitManager {
public:
    static PelmoraPurchaseManager* getInstance();
    // Leaves kept orders in the store; clears it only when none is kept.
    static void destroyInstance();

    ~PelmoraPurchaseManager() override;

    void callbackFunc(int state) override;
    void setTransactionErrorCode(int code) override { _transactionErrorCode = code; }

    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void eventConnectionStart(std::string) override {}
    void eventConnectionUpdateApplication() override {}
    void eventConnectionReview() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}

    void waitrunWithScene(const SceneBuildInfo&) override {}
    void waitchangeScene(const SceneBuildInfo&) override {}
    void waitPushScene(const SceneBuildInfo&) override {}
    void waitPopScene() override {}
    void waitChangePreviousScene() override {}

    virtual int getTransactionErrorCode() const { return _transactionErrorCode; }
    virtual SendPayment getSendPayment() const { return _sendPayment; }
    virtual void setSendPayment(const SendPayment& payment) { _sendPayment = payment; }
    virtual SendItem getSendItem() const { return _sendItem; }
    virtual void setSendItem(const SendItem& item) { _sendItem = item; }
    virtual SendReceiptWithPayment getSendReceiptWithPayment() const { return _sendReceiptWithPayment; }
    virtual void setSendReceiptWithPayment(const SendReceiptWithPayment& r) { _sendReceiptWithPayment = r; }

    void setSaleId(int saleId) { _saleId = saleId; }
    // The screen that receives the callbacks; not owned. Null when it leaves.
    void setCalledClass(ShopCoinBase* screen);
    // A screen that goes away stops the callbacks, without creating the manager. Only while that
    // screen is still the called class: the old scene is deleted after the new one has entered,
    // and clearing regardless would drop the next screen's purchase callbacks.
    static void forgetCalledClass(const ShopCoinBase* screen);
    // Closes a message the manager asked its screen for; built beside the popup's class.
    static void closeMessage(CommonSingleButtonPopup* popup);

    void sendSalesPurchaseStart(float);
    void doProductRequestStart(float);
    void recieveIapIabPayment(float);
    // Registers the payment (again); the screen calls it after sendPurchaseAgain.
    bool paymentTransactionCheck();
    void processPurchased(int);
    void sendSalesPurchasePut(float);
    void sendSalesPurchaseCancel(float);
    void sendSalesPurchaseNativeErrorLog(float) {}

    // The SDK's out-trade number is the order being paid (an empty number never is).
    bool isCurrGameNo(const std::string& no) const;
    bool isCurrSDKNo(const std::string& no) const;
    bool isRepeatQuery() const;
    // A purchase or a registration of a kept order is on its way.
    bool isBusy() const { return _phase != Phase::Idle; }

    // Pending-notification store.
    const char* getNotification(int index);
    const char* getNotificationTransactionReceipt(int index);
    const char* getNotificationXTransactionReceipt(int index);
    std::string getPurchaseData(int index) const;
    bool isNeedServerResend() const;
    bool isNeedConsumeResend() const { return StoreUtil::getNotificationCount() > 0; }
    // Clears the store, leaving in "EXCEPTIONS" the digest of the entries other than `index`.
    void removeNotification(int index);
    void setBoughtPaymentItemId(int id);
    int getBoughtPaymentItemId() const;

    // Registers the first kept order again, quietly (the coin shop and the home screen call it
    // when they open). False when none is kept or a purchase is on its way.
    bool registerKeptOrder();

    // One paid order until the server confirms it.
    struct KeptOrder {
        std::string outTradeNo, orderNo, productId, itemName;
        int paymentItemId = 0, paymentMoney = 0, platformType = 0, itemType = 0;
        int addCoin = 0, addFCoin = 0, saleId = 0;
    };

private:
    enum class Phase { Idle, Ordering, Paying, Registering, WaitingToResend };

    PelmoraPurchaseManager();
    void onStartReply(ConfigSalesPurchaseStart* request, bool ok);
    void onPutReply(ConfigSalesPurchasePut* request);
    void onPutRefused();
    void onCancelReply(ConfigSalesPurchaseCancel* request, bool ok);
    void endPurchase();
    void updateBuyCount(int remainBuyCount) const;
    static std::string orderText(const KeptOrder& order);
    std::vector<KeptOrder> readKeptOrders() const;
    void writeKeptOrders(const std::vector<KeptOrder>& orders) const;
    KeptOrder currentOrder() const;
    void keepOrder();
    // Brings the journal's paid orders into the kept ones and asks the SDK about the ones still
    // paying, each once a run.
    void reconcileJournal();
    void onQueryAnswer(bool paid, const std::string& outTradeNo, const std::string& tradeNo);
    void onHeldOrders(const std::string& json);
    void forgetOrder(const std::string& outTradeNo) const;
    const char* listEntry(const char* key, std::string& buffer, int index);

    int _transactionErrorCode = 0;
    engine::RefPtr<ConfigSalesPurchaseStart> _startRequest;
    engine::RefPtr<ConfigSalesPurchaseCancel> _cancelRequest;
    engine::RefPtr<ConfigSalesPurchasePut> _putRequest;
    SendPayment _sendPayment;
    SendItem _sendItem;
    SendReceiptWithPayment _sendReceiptWithPayment;
    int _saleId = 0;
    std::string _handlerBuffer, _receiptBuffer, _xReceiptBuffer;
    int _storeState = 0;
    ShopCoinBase* _calledClass = nullptr; // not owned
    int _nSendPurTimes = 0;
    int _nRePutAndroid = 0;
    // Else a second start would overwrite the order in flight, and a late timer re-send its receipt.
    Phase _phase = Phase::Idle;
    // Else a kept order's failed registration would show the screen a cancel of a purchase never made.
    bool _recovering = false;
    // Else an SDK answer naming no order could not be matched, and that paid order would be lost.
    std::set<std::string> _queried;
    // Else an order given up unanswered, still paying, would be asked, answered unpaid and forgotten.
    std::set<std::string> _givenUp;
    // Else a held-order list made before the SDK was told would register a confirmed order again.
    std::set<std::string> _confirmed;

    friend struct testsupport::TestAccess;
    void startReply(engine::Ref* request);
    void putReply(engine::Ref* request);
    void cancelReply(engine::Ref* request);
    void startError(engine::Ref* request);
    void cancelError(engine::Ref* request);
    void putError(engine::Ref* request);
    // Orders paid but not yet confirmed by the server.
    int keptOrderCount() const;
};
