/*
 * Takes one shop purchase at a time from the server's order through the SDK's payment to the
 * registration of the receipt. _phase moves from Idle to Ordering, Paying and Registering, with
 * WaitingToResend between repeated registrations, and endPurchase returns it to Idle.
 * PaidOrderJournal records an order before its payment opens; once paid, the order is also kept in
 * CNUserDefault until the server confirms it. registerKeptOrder merges the two stores and sends
 * the first kept order down the same registration path, with _recovering set. The selling screen,
 * _calledClass, may be null at any step.
 */
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigSalesPurchaseCancel.h"
#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/ConfigSalesPurchaseStart.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/PelmoraCrypt.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/sdk/CKorimoSdk.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sdk/PaidOrderJournal.h"
#include "Classes/pelmora/sdk/PayManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

// A registration is sent at most this often per purchase (the first and the re-sends).
constexpr int kMaxRegistrations = 15;

} // namespace

using engine::LogLevel;

namespace {
// Null until the first getInstance has finished and again after destroyInstance. The SDK callbacks
// go through this pointer and test it instead of capturing this, since an answer may come when the
// manager is gone.
PelmoraPurchaseManager* s_instance = nullptr;

// Keys of the kept orders: their count, our order numbers, the SDK's trade numbers, the full
// records as JSON, and a SHA-1 over the two number lists. Orders already on a device are found by
// these names, so changing one would lose them.
constexpr const char* kCount = "HANDLERS";
constexpr const char* kOrders = "HANDLER";
constexpr const char* kReceipts = "TPEICER";
constexpr const char* kPurchases = "XTPEICER";
constexpr const char* kDigest = "EXCEPTIONS";
constexpr const char* kBoughtItem = "boughtItemId";

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
bool sw(PelmoraAppConfigKey key) {
    return PelmoraAppConfig::getAsBool(key, true);
}
// An empty text gives no parts at all, so an empty store has zero entries; "1,,2" gives three, the
// middle one empty. join puts the parts together again.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = list.find(',', from);
        out.push_back(list.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}
std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? "," : "") + parts[i];
    return out;
}
std::string sha1(std::string input) {
    // Room for the 40 hex digits of a SHA-1 and the closing zero.
    char out[41] = {};
    PelmoraCrypt().getSHA1(input.data(), out);
    return out;
}
// The purchase records are read back by splitting at "}": no brace may stay inside a text.
std::string flatObject(cJSON* object) {
    char* printed = cJSON_PrintUnformatted(object);
    std::string json = printed ? printed : "{}";
    std::free(printed);
    std::string out;
    for (std::size_t i = 0; i < json.size(); ++i)
        out += (json[i] == '}' && i + 1 != json.size()) ? std::string("\\u007d") : std::string(1, json[i]);
    return out;
}
// A missing key or a value that is no string reads as empty text. cJSON's lookup accepts a null
// object, so reading from a text that did not parse gives empty fields too. num does the same with
// 0.
std::string str(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) ? item->valuestring : "";
}
int num(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}
} // namespace

PelmoraPurchaseManager* PelmoraPurchaseManager::getInstance() {
    if (!s_instance) s_instance = new PelmoraPurchaseManager();
    return s_instance;
}

void PelmoraPurchaseManager::destroyInstance() {
    if (!s_instance) return;
    StoreUtil::removeNotification(0);
    // Clearing the store would drop a paid order the server has not confirmed, and the player's
    // money with it: the store is cleared only when it keeps none.
    if (s_instance->keptOrderCount() == 0) s_instance->removeNotification(0);
    delete s_instance;
    s_instance = nullptr;
}

// Takes the screen out only while it is the current one: a screen that closes after another has
// registered must not detach its successor.
void PelmoraPurchaseManager::forgetCalledClass(const ShopCoinBase* screen) {
    if (s_instance && s_instance->_calledClass == screen) s_instance->setCalledClass(nullptr);
}

void PelmoraPurchaseManager::setCalledClass(ShopCoinBase* screen) {
    if (screen != _calledClass && _phase == Phase::WaitingToResend) {
        // Only the screen waited on asks for the re-send: gone, it never will, and the wait would
        // refuse every later buy and the kept order's registration for the rest of the run. The
        // order stays kept and is registered again at the next shop or home entry.
        engine::log(LogLevel::Info,
                    "PelmoraPurchaseManager: the screen of a re-send left; the order stays kept");
        endPurchase();
    }
    _calledClass = screen;
}

// PayManager keeps these callbacks beyond this call. Each tests s_instance, which is still null
// while this constructor runs, so an answer arriving that early is ignored.
PelmoraPurchaseManager::PelmoraPurchaseManager() {
    PayManager::setOrderCheck(
        [](const std::string& no) { return s_instance && s_instance->isCurrGameNo(no); });
    PayManager::setQueryAnswer([](bool paid, const std::string& no, const std::string& tradeNo) {
        if (s_instance) s_instance->onQueryAnswer(paid, no, tradeNo);
    });
    PayManager::setHeldOrdersAnswer([](const std::string& json) {
        if (s_instance) s_instance->onHeldOrders(json);
    });
}

PelmoraPurchaseManager::~PelmoraPurchaseManager() {
    PayManager::setOrderCheck(nullptr);
    PayManager::setQueryAnswer(nullptr);
    PayManager::setHeldOrdersAnswer(nullptr);
    // The requests hold this object as their delegate, so they are unhooked before it goes. One
    // that was never needed is passed as null.
    replytable::unhook(this, {_startRequest.get(), _cancelRequest.get(), _putRequest.get()});
}

// The work is moved to the main thread, and s_instance is tested there, when it runs, because the
// manager may be destroyed between the call and that moment.
void PelmoraPurchaseManager::callbackFunc(int state) {
    engine::Director::getInstance()->performFunctionInMainThread([state] {
        if (!s_instance) return;
        s_instance->_storeState = state;
        s_instance->recieveIapIabPayment(0);
    });
}

// The step back to Idle, which each ending has to take: otherwise every later start and kept-order
// registration would be refused. The payment and receipt fields stay filled, so the last order's
// number can still be recognised afterwards.
void PelmoraPurchaseManager::endPurchase() {
    _phase = Phase::Idle;
    _recovering = false;
    // The next purchase names its own sale, or none.
    _saleId = 0;
}

// Expects _sendPayment and _sendItem to be filled by the caller. It asks the server for an order
// number; the payment opens later, from onStartReply.
void PelmoraPurchaseManager::sendSalesPurchaseStart(float) {
    // One order at a time: a second start would overwrite the payment and sale of the order
    // in flight, and its registration would carry the wrong data. Callers ask isBusy() first.
    if (_phase != Phase::Idle) {
        engine::log(LogLevel::Warn,
                    "PelmoraPurchaseManager: a purchase is already on its way, the start is refused");
        return;
    }
    if (!PayManager::isPayableAmount(_sendPayment.paymentMoney)) {
        // No order is made for a price no payment can carry.
        engine::log(LogLevel::Error, "PelmoraPurchaseManager: the price %d of %s is refused",
                    _sendPayment.paymentMoney, _sendPayment.productId.c_str());
        if (_calledClass) _calledClass->failPurchase(text("00213").c_str());
        endPurchase();
        return;
    }
    if (_calledClass) _calledClass->showLoading();
    if (!_startRequest) {
        _startRequest = ConfigSalesPurchaseStart::create();
        _startRequest->setDelegate(this);
    }
    _startRequest->resetDate();
    if (_putRequest) _putRequest->resetDate();
    _startRequest->setSendPayment(_sendPayment);
    _startRequest->setSendItem(_sendItem);
    if (sw(APP_CONFIG_CN_PAY)) {
        // Set before the request goes out, so a second start is refused while the order is on its
        // way.
        _phase = Phase::Ordering;
        _startRequest->sendTo(reqpath::Paying::purchaseStart, false, false);
    } else if (_calledClass) {
        _calledClass->hidePutting();
        _calledClass->hideLoading();
        _calledClass->failPurchase(text("10274").c_str());
        endPurchase();
    } else {
        endPurchase();
    }
}

// Serves both the server's reply and a lost connection; ok is false for the latter, and is tested
// first so that the request's result code does not count then.
void PelmoraPurchaseManager::onStartReply(ConfigSalesPurchaseStart* request, bool ok) {
    // Without an order number the SDK's success could match no order (an empty number is no
    // order): the player would pay and the payment be lost. No payment is opened.
    if (!ok || request->getResultCode() != 0 || request->orderNo.empty()) {
        if (ok && request->getResultCode() == 0)
            engine::log(LogLevel::Error, "PelmoraPurchaseManager: order reply without \"orderNo\"");
        if (_calledClass) {
            _calledClass->hideLoading();
            _calledClass->failPurchase(text("00213").c_str());
        }
        endPurchase();
        return;
    }
    // Copied before the payment opens: the journal entry, the call to Pay and the check of
    // reported order numbers all read them from _sendPayment.
    _sendPayment.orderNo = request->orderNo;
    _sendPayment.orderSign = request->orderSign;
    _sendPayment.orderUrl = request->orderUrl;
    doProductRequestStart(0);
    if (_calledClass) {
        _calledClass->hidePutting();
        _calledClass->hideLoading();
    }
    // The first counts how often the current registration was re-sent. The second is above 0 after
    // a failed payment, where a refused or lost registration ends as a cancel instead of being
    // repeated.
    _nSendPurTimes = 0;
    _nRePutAndroid = 0;
}

// Sets the SDK's two callbacks, writes the order to the journal and opens the payment. The outcome
// comes back through the callbacks, which set _storeState and hand over to recieveIapIabPayment.
void PelmoraPurchaseManager::doProductRequestStart(float) {
    PayManager* pay = PayManager::GetInstance();
    pay->setPaySuccessCallBack([](SDKPayment payment) {
        if (!s_instance) return;
        // Two fields named orderNo hold different numbers: in _sendPayment it is the server's
        // order number, in the receipt the SDK's trade number. The receipt carries the server's
        // number as outTradeNo.
        s_instance->_sendReceiptWithPayment.orderNo = payment.tradeNo;
        s_instance->_storeState = 1;
        engine::log(LogLevel::Info, "PaySuccessCallBack");
        // Paid: kept until the server confirms it, so that a lost answer or an ended app does
        // not lose the player's money.
        s_instance->keepOrder();
        s_instance->recieveIapIabPayment(0);
    });
    pay->setPayFailCallBack([] {
        if (!s_instance) return;
        // A failed payment has no trade number, and one left from an earlier purchase must not go
        // out with this order's registration.
        s_instance->_sendReceiptWithPayment.orderNo.clear();
        engine::log(LogLevel::Info, "PayFailCallBack");
        const std::string& orderNo = s_instance->_sendPayment.orderNo;
        if (PayManager::GetInstance()->isGivingUp()) {
            // Given up before the SDK answered: the payment may still complete. The order stays
            // paying; a later success marks it paid, else the next start asks the SDK once.
            engine::log(LogLevel::Info,
                        "PelmoraPurchaseManager: the order %s was given up unanswered; kept as paying",
                        orderNo.c_str());
            s_instance->_givenUp.insert(orderNo);
        } else {
            // Not paid: nothing to ask about at the next start.
            PaidOrderJournal::forget(orderNo);
        }
        s_instance->_storeState = 3;
        s_instance->recieveIapIabPayment(0);
    });
    LoginManager* login = LoginManager::GetInstance();
    // SDK type 2 with channel 7 gives "3_1_7"; channel 0 leaves it at "3_1".
    std::string extensionInfo = std::to_string(login->m_sdkType + 1) + "_1";
    if (const int channel = login->channelId(); channel != 0) extensionInfo += "_" + std::to_string(channel);
    // Zone and server are announced before the payment opens, each step skipped when its flag says
    // it was done.
    if (!login->_bZoneNotified) login->onNotifyZone();
    if (!login->_bChosenServer) {
        login->sdkChooseServer();
        login->_bInGame = true;
    }
    if (sw(APP_CONFIG_CN_PAY)) {
        engine::log(LogLevel::Info, "PelmoraPurchaseManager: paying order %s, product %s",
                    _sendPayment.orderNo.c_str(), _sendPayment.productId.c_str());
        // On disk before the SDK is asked, or the payment does not open: a payment the journal
        // could not record is lost when the app ends before the server confirms it.
        if (!PaidOrderJournal::markPaying(_sendPayment.orderNo, orderText(currentOrder()))) {
            if (_calledClass) _calledClass->failPurchase(text("00213").c_str());
            endPurchase();
            return;
        }
        // Set before Pay, because paymentTransactionCheck sends nothing in Ordering: an SDK answer
        // arriving during the call would otherwise not be registered.
        _phase = Phase::Paying;
        pay->Pay(_sendPayment.paymentMoney, saturate::add(_sendItem.addCoin, _sendItem.addFCoin),
                 _sendPayment.orderNo.c_str(), _sendPayment.productId.c_str(), _sendPayment.itemName.c_str(),
                 extensionInfo.c_str(), _sendPayment.itemType, _sendPayment.orderSign.c_str(),
                 _sendPayment.orderUrl.c_str());
    } else {
        if (_calledClass) _calledClass->failPurchase(text("10284").c_str());
        endPurchase();
    }
}

// Acts on the last store state: 1 and 2 register the payment, 3 registers it as cancelled, 4 and 6
// report a failure, and 8 offers to restore transactions. Other values are ignored and leave the
// purchase as it is.
void PelmoraPurchaseManager::recieveIapIabPayment(float) {
    switch (_storeState) {
    case 1:
    case 2:
        paymentTransactionCheck();
        break;
    case 3:
        // Marks the registration as that of an unpaid order before it is sent. A refusal then
        // closes the purchase with cancelPurchase, where 0 would start the re-sends.
        _nRePutAndroid = 2;
        engine::log(LogLevel::Info, "[recieveIapIabPayment] STORE_STATE_CANCEL paymentTransactionCheck");
        paymentTransactionCheck();
        break;
    case 4:
    case 6:
        if (_storeState == 6) _transactionErrorCode = 99;
        sendSalesPurchaseNativeErrorLog(0);
        if (_calledClass) {
            _calledClass->hideLoading();
            _calledClass->failPurchase(text("00210").c_str());
        }
        endPurchase();
        break;
    case 8:
        sendSalesPurchaseNativeErrorLog(0);
        if (_calledClass) {
            _calledClass->hideLoading();
            // The restore runs when the popup's button is pressed. The purchase itself ends right
            // below, without waiting for that.
            _calledClass->createSinglePopup(text("00209").c_str(), [](CommonSingleButtonPopup* popup) {
                PelmoraSoundManager::getInstance()->playSE("11001", false);
                StoreUtil::restoreTransactions();
                closeMessage(popup);
            });
        }
        endPurchase();
        break;
    default:
        break;
    }
}

// Lets a registration out in Paying and WaitingToResend. The result is true whether or not
// something was sent, so it tells a caller nothing about that.
bool PelmoraPurchaseManager::paymentTransactionCheck() {
    // A late timer of a purchase that has ended, or a second one while the receipt is on its
    // way, sends nothing.
    if (_phase == Phase::Idle || _phase == Phase::Ordering || _phase == Phase::Registering) {
        engine::log(LogLevel::Warn, "PelmoraPurchaseManager: no registration to send now");
        return true;
    }
    processPurchased(0);
    return true;
}

// Builds the receipt from _sendPayment. r.orderNo is left alone: it already holds the SDK's trade
// number, put there by the success callback or by registerKeptOrder.
void PelmoraPurchaseManager::processPurchased(int) {
    SendReceiptWithPayment& r = _sendReceiptWithPayment;
    r.ageGroup = 0;
    r.productId = _sendPayment.productId;
    r.paymentMoney = _sendPayment.paymentMoney;
    r.receiptText = text("10285");
    // Emptied so that nothing from an earlier receipt travels with this one.
    r.purchaseInfo.clear();
    r.signature.clear();
    r.outTradeNo = _sendPayment.orderNo;
    engine::log(LogLevel::Debug, "PelmoraPurchaseManager: platformType %d -> %d", r.payment.platformType,
                _sendPayment.platformType);
    r.payment.platformType = _sendPayment.platformType;
    sendSalesPurchasePut(0);
}

void PelmoraPurchaseManager::sendSalesPurchasePut(float) {
    // The loading display belongs to the first registration of a purchase the player is making.
    // Repeats counted by isRepeatQuery and the registration of a kept order run without it.
    if (!isRepeatQuery() && !_recovering && _calledClass) _calledClass->showLoading();
    if (!_putRequest) {
        _putRequest = ConfigSalesPurchasePut::create();
        _putRequest->setDelegate(this);
    }
    _putRequest->resetDate();
    _putRequest->setSendReceiptWithPayment(_sendReceiptWithPayment);
    _putRequest->setSendItem(_sendItem);
    // Set before sending, so that a late timer finds Registering and does not send the receipt a
    // second time.
    _phase = Phase::Registering;
    _putRequest->sendTo(reqpath::ConfigSalesPurchase::putAndroid, false, false);
}

// Keeps the local count of purchases in a sale in step with the server's reply. A remaining count
// above 9999, or a purchase that names no sale, changes nothing.
void PelmoraPurchaseManager::updateBuyCount(int remainBuyCount) const {
    if (remainBuyCount > 9999 || _saleId == 0) return;
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    TSaleBuyCount row = TSaleBuyCountDao::selectById(me, _saleId);
    if (TSaleBuyCountDao::isById(me, _saleId) && row.buyCount != 0) {
        // A reply's remaining count above the master's maximum would store a negative count;
        // the difference is taken within the int range.
        row.buyCount = std::max(0, saturate::sub(MSaleDao::selectById(_saleId).maxBuyCount, remainBuyCount));
    } else {
        // The first purchase in a sale, with no row or a count of 0, is stored as 1 whatever
        // remaining count came back.
        row = TSaleBuyCount{};
        row.accountId = me;
        row.saleId = _saleId;
        row.buyCount = 1;
    }
    TSaleBuyCountDao::updateEntity(row);
}

// Handles an answered registration. Only result 0 takes the order out of the kept list: after 27
// or any other code it stays there for a later try.
void PelmoraPurchaseManager::onPutReply(ConfigSalesPurchasePut* request) {
    const std::string success = text("10280");
    const int code = request->getResultCode();
    if (code == 27) {
        // The session is gone: the order stays kept and goes again after the next login.
        if (_calledClass)
            _calledClass->createSinglePopup(text("10282").c_str(), [](CommonSingleButtonPopup* popup) {
                PelmoraSoundManager::getInstance()->playSE("11001", false);
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
                closeMessage(popup);
            });
        endPurchase();
        return;
    }
    if (code != 0) {
        engine::log(LogLevel::Warn, "PelmoraPurchaseManager: receipt refused with result %d", code);
        onPutRefused();
        return;
    }
    // Done once the server has confirmed. The order leaves the kept list and the journal, and the
    // SDK is told it is finished. _confirmed remembers the number, so that a list of held orders
    // answered late does not bring the order back and register it again.
    forgetOrder(_sendReceiptWithPayment.outTradeNo);
    _confirmed.insert(_sendReceiptWithPayment.outTradeNo);
    CKorimoSdk::finishOrder(_sendReceiptWithPayment.outTradeNo.c_str());
    if (_calledClass) {
        _calledClass->hidePutting();
        _calledClass->hideLoading();
    }
    _nSendPurTimes = 0;
    // Has to run before endPurchase, which sets _saleId to 0 and would turn this into a no-op.
    updateBuyCount(request->remainBuyCount);
    if (_calledClass) {
        if (request->packId > 0) {
            request->boughtCoin = _sendItem.addCoin;
            request->boughtFCoin = _sendItem.addFCoin;
            _calledClass->finishCoinPackBuy(request);
        } else {
            // The text receives the total first and addCoin second: 60 and 6 are passed as 66 and
            // 60.
            _calledClass->finishPurchase(
                PelmoraFormat::format(success, saturate::add(_sendItem.addCoin, _sendItem.addFCoin),
                                      _sendItem.addCoin)
                    .c_str());
        }
    }
    endPurchase();
}

// The order of the cases decides the outcome: a kept order ends without telling the screen, an
// unpaid one ends as a cancel, one that has used up its tries is put aside, and anything else is
// sent again through the screen.
void PelmoraPurchaseManager::onPutRefused() {
    if (_recovering) {
        engine::log(LogLevel::Info, "PelmoraPurchaseManager: the kept order stays for the next entry");
        endPurchase();
        return;
    }
    // Above 0 only after a failed payment, so this refusal is the expected end and no re-send
    // follows.
    if (_nRePutAndroid > 0) {
        if (_nRePutAndroid == 2 && sw(APP_CONFIG_QORO_PAY_CANCEL_OP_SWITCH) && _calledClass)
            _calledClass->hideLoading();
        if (_calledClass) _calledClass->cancelPurchase(text("10279").c_str());
        --_nRePutAndroid;
        endPurchase();
        return;
    }
    engine::log(LogLevel::Info, "PelmoraPurchaseManager: registrations re-sent so far %d", _nSendPurTimes);
    // After the nth refused registration in a row the counter stands at n - 1. The fifteenth
    // refusal finds 14, which is above 13, and stops, so kMaxRegistrations counts the first send
    // as well.
    if (_nSendPurTimes > kMaxRegistrations - 2) {
        // Given up for now, not lost: the order stays kept and goes again at the next entry.
        if (_calledClass) {
            _calledClass->hidePutting();
            _calledClass->hideLoading();
        }
        _nSendPurTimes = 0;
        if (_calledClass) {
            _calledClass->cancelSendPurchaseAgain("");
            _calledClass->finishPurchase(text("10283").c_str());
        }
        endPurchase();
        return;
    }
    // The counter is still 0 at the first refusal, so the display for a pending registration is
    // switched on once and not at every repeat.
    if (_nSendPurTimes <= 0 && _calledClass) {
        _calledClass->showPutting();
        if (sw(APP_CONFIG_QORO_PAY_PUT_OP_SWITCH)) _calledClass->hideLoading();
    }
    ++_nSendPurTimes;
    if (!_calledClass) {
        // No screen is left to ask for the re-send: a purchase left waiting would refuse every
        // later start and the kept order's registration. The order stays kept for the next entry.
        endPurchase();
        return;
    }
    // The phase changes before the screen is called: a screen that asks for the re-send at once
    // would be turned away by paymentTransactionCheck in Registering.
    _phase = Phase::WaitingToResend;
    _calledClass->sendPurchaseAgain("");
}

// Ends a purchase after the server's answer to a cancel. The text follows the error type the SDK
// left in PayManager: 4 to 7 have their own, any other value gets 10279.
void PelmoraPurchaseManager::onCancelReply(ConfigSalesPurchaseCancel* request, bool ok) {
    if (_calledClass) _calledClass->hideLoading();
    if (!ok || request->getResultCode() != 0) {
        if (_calledClass) _calledClass->failPurchase(text("00214").c_str());
        endPurchase();
        return;
    }
    PayManager* pay = PayManager::GetInstance();
    const char* id = "10279";
    switch (static_cast<int>(pay->getPayErrorType())) {
    case 4:
        id = "10275";
        break;
    case 5:
        id = "10276";
        break;
    case 6:
        id = "10277";
        break;
    case 7:
        id = "10278";
        break;
    default:
        break;
    }
    if (_calledClass) _calledClass->cancelPurchase(text(id).c_str());
    // Reset after the text was chosen, so that this payment's error type does not decide the text
    // of a later one.
    pay->setPayErrorType(0);
    if (_calledClass) {
        _calledClass->hidePutting();
        _calledClass->hideLoading();
    }
    _nSendPurTimes = 0;
    endPurchase();
}

// Finds the handler by path. Both registration paths lead to putReply; a new request needs a row
// here and one in eventConnectionError, or its outcome would not reach the manager.
void PelmoraPurchaseManager::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<PelmoraPurchaseManager, engine::Ref*> kRows[] = {
        {reqpath::Paying::purchaseStart, &PelmoraPurchaseManager::startReply},
        {reqpath::ConfigSalesPurchase::putAndroid, &PelmoraPurchaseManager::putReply},
        {reqpath::ConfigSalesPurchase::put, &PelmoraPurchaseManager::putReply},
        {reqpath::ConfigSalesPurchase::cancel, &PelmoraPurchaseManager::cancelReply},
    };
    replytable::dispatch(*this, kRows, apiPath, request);
}

// Each answer counts only from the request this manager holds for it.
void PelmoraPurchaseManager::startReply(engine::Ref* request) {
    if (request == _startRequest.get()) onStartReply(_startRequest.get(), true);
}

void PelmoraPurchaseManager::putReply(engine::Ref* request) {
    if (request == _putRequest.get()) onPutReply(_putRequest.get());
}

void PelmoraPurchaseManager::cancelReply(engine::Ref* request) {
    if (request == _cancelRequest.get()) onCancelReply(_cancelRequest.get(), true);
}

// Start and cancel share their reply handlers with ok = false. A lost registration has its own,
// because the server may or may not have taken the receipt.
void PelmoraPurchaseManager::eventConnectionError(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<PelmoraPurchaseManager, engine::Ref*> kRows[] = {
        {reqpath::Paying::purchaseStart, &PelmoraPurchaseManager::startError},
        {reqpath::ConfigSalesPurchase::cancel, &PelmoraPurchaseManager::cancelError},
        {reqpath::ConfigSalesPurchase::putAndroid, &PelmoraPurchaseManager::putError},
        {reqpath::ConfigSalesPurchase::put, &PelmoraPurchaseManager::putError},
    };
    replytable::dispatch(*this, kRows, apiPath, request);
}

void PelmoraPurchaseManager::startError(engine::Ref* request) {
    if (request == _startRequest.get()) onStartReply(_startRequest.get(), false);
}

void PelmoraPurchaseManager::cancelError(engine::Ref* request) {
    if (request == _cancelRequest.get()) onCancelReply(_cancelRequest.get(), false);
}

void PelmoraPurchaseManager::putError(engine::Ref* request) {
    if (request != _putRequest.get()) return;
    // Clearing the store would drop the paid order the server has not confirmed (lost money):
    // it is cleared only when it keeps none.
    if (keptOrderCount() == 0) removeNotification(0);
    engine::log(LogLevel::Info, "PelmoraPurchaseManager: receipt not answered, checks left %d",
                _nRePutAndroid);
    // A kept order is registered without the player having asked, so the screen is told nothing.
    if (_recovering) {
        engine::log(LogLevel::Info, "PelmoraPurchaseManager: the kept order stays for the next entry");
        endPurchase();
        return;
    }
    // The payment had failed, so nothing paid is at stake here and the purchase ends as a cancel.
    if (_nRePutAndroid > 0) {
        if (_nRePutAndroid == 2 && _calledClass) _calledClass->hideLoading();
        --_nRePutAndroid;
        if (_calledClass) _calledClass->cancelPurchase(text("10279").c_str());
        endPurchase();
        return;
    }
    // No re-send follows a lost answer; a paid order stays kept and is registered again at the
    // next entry of a selling screen.
    if (_calledClass) {
        _calledClass->hideLoading();
        _calledClass->hidePutting();
        if (sw(APP_CONFIG_QORO_PAY_OP_SWITCH) && _nRePutAndroid == 0)
            _calledClass->cancelPurchase(text("10279").c_str());
        else
            // Without an ending the screen would stay greyed, its back key and menus off: it is
            // given back without the text of an unfinished payment.
            _calledClass->cancelPurchase("");
    }
    endPurchase();
}

void PelmoraPurchaseManager::sendSalesPurchaseCancel(float) {
    if (_calledClass) _calledClass->showLoading();
    if (!_cancelRequest) {
        _cancelRequest = ConfigSalesPurchaseCancel::create();
        _cancelRequest->setDelegate(this);
    }
    if (_putRequest) _putRequest->resetDate();
    _cancelRequest->setSendPayment(_sendPayment);
    _cancelRequest->setSendItem(_sendItem);
    if (_calledClass) _calledClass->cancelPurchase(text("10295").c_str());
}

// The number stays in _sendPayment after endPurchase, so the last order still matches until
// another order number replaces it.
bool PelmoraPurchaseManager::isCurrGameNo(const std::string& no) const {
    engine::log(LogLevel::Debug, "PelmoraPurchaseManager: reported order %s, current %s", no.c_str(),
                _sendPayment.orderNo.c_str());
    // An empty number would match the idle manager's empty order and register a payment
    // nobody made.
    const bool same = !no.empty() && no == _sendPayment.orderNo;
    if (!same)
        engine::log(LogLevel::Warn, "PelmoraPurchaseManager: the reported order is not the current one");
    return same;
}

// Compares with the SDK's trade number in the receipt, where isCurrGameNo compares with the
// server's order number.
bool PelmoraPurchaseManager::isCurrSDKNo(const std::string& no) const {
    // As above: an empty number is no order.
    return !no.empty() && no == _sendReceiptWithPayment.orderNo;
}

// True from the second registration of a purchase on, provided the switch is on; it keeps the
// loading display from coming back at every re-send.
bool PelmoraPurchaseManager::isRepeatQuery() const {
    return sw(APP_CONFIG_QORO_PAY_PUT_OP_SWITCH) && _nSendPurTimes > 0;
}

// The returned pointer leads into buffer and holds until the next call with the same buffer. Each
// getter has a buffer of its own, so their results can be used side by side. An index outside the
// list gives null.
const char* PelmoraPurchaseManager::listEntry(const char* key, std::string& buffer, int index) {
    buffer = CNUserDefault::getStringForKey(key);
    const std::vector<std::string> parts = split(buffer);
    if (index < 0 || index >= static_cast<int>(parts.size())) return nullptr;
    buffer = parts[static_cast<std::size_t>(index)];
    return buffer.c_str();
}

const char* PelmoraPurchaseManager::getNotification(int index) {
    return listEntry(kOrders, _handlerBuffer, index);
}

const char* PelmoraPurchaseManager::getNotificationTransactionReceipt(int index) {
    return listEntry(kReceipts, _receiptBuffer, index);
}

const char* PelmoraPurchaseManager::getNotificationXTransactionReceipt(int index) {
    return listEntry(kPurchases, _xReceiptBuffer, index);
}

// Records lie end to end and are told apart by their closing brace, which is why flatObject
// escapes the others. In {"a":1}{"a":2} index 1 gives the second object. An index past the end, or
// a last record without its brace, gives an empty text.
std::string PelmoraPurchaseManager::getPurchaseData(int index) const {
    const std::string all = CNUserDefault::getStringForKey(kPurchases);
    std::size_t from = 0;
    for (int i = 0; from < all.size(); ++i) {
        const std::size_t at = all.find('}', from);
        if (at == std::string::npos) break;
        if (i == index) return all.substr(from, at - from + 1);
        from = at + 1;
    }
    return {};
}

bool PelmoraPurchaseManager::isNeedServerResend() const {
    return CNUserDefault::getIntegerForKey(kCount, -1) > 0;
}

// Empties the whole store, whichever index is given; the index matters for the digest alone. Its
// callers here first make sure that keptOrderCount() is 0. To take out a single order, use
// forgetOrder.
void PelmoraPurchaseManager::removeNotification(int index) {
    const int count = CNUserDefault::getIntegerForKey(kCount, 0);
    std::string kept[2];
    const char* keys[2] = {kOrders, kReceipts};
    for (int k = 0; k < 2; ++k) {
        const std::vector<std::string> parts = split(CNUserDefault::getStringForKey(keys[k]));
        std::vector<std::string> rest;
        // Only entries that exist: the count may claim more than the list holds.
        const int walk = std::min(count, static_cast<int>(parts.size()));
        for (int i = 0; i < walk; ++i)
            if (i != index) rest.push_back(parts[static_cast<std::size_t>(i)]);
        kept[k] = join(rest);
    }
    CNUserDefault::setIntegerForKey(kCount, 0);
    CNUserDefault::setStringForKey(kOrders, "");
    CNUserDefault::setStringForKey(kReceipts, "");
    CNUserDefault::setStringForKey(kPurchases, "");
    CNUserDefault::setStringForKey(kDigest, sha1(kept[0] + kept[1]));
    CNUserDefault::flush();
}

void PelmoraPurchaseManager::setBoughtPaymentItemId(int id) {
    CNUserDefault::setIntegerForKey(kBoughtItem, id);
    CNUserDefault::flush();
}

int PelmoraPurchaseManager::getBoughtPaymentItemId() const {
    return CNUserDefault::getIntegerForKey(kBoughtItem, 0);
}

namespace {
// These keys are the stored format of the kept list and of the journal's order text. A new field
// needs its line in orderOf too, and has to be a plain value because of flatObject. The caller
// owns the object and deletes it.
cJSON* orderObject(const PelmoraPurchaseManager::KeptOrder& o) {
    cJSON* object = cJSON_CreateObject();
    cJSON_AddStringToObject(object, "outTradeNo", o.outTradeNo.c_str());
    cJSON_AddStringToObject(object, "orderNo", o.orderNo.c_str());
    cJSON_AddStringToObject(object, "productId", o.productId.c_str());
    cJSON_AddStringToObject(object, "itemName", o.itemName.c_str());
    cJSON_AddNumberToObject(object, "paymentItemId", o.paymentItemId);
    cJSON_AddNumberToObject(object, "paymentMoney", o.paymentMoney);
    cJSON_AddNumberToObject(object, "platformType", o.platformType);
    cJSON_AddNumberToObject(object, "itemType", o.itemType);
    cJSON_AddNumberToObject(object, "addCoin", o.addCoin);
    cJSON_AddNumberToObject(object, "addFCoin", o.addFCoin);
    cJSON_AddNumberToObject(object, "saleId", o.saleId);
    return object;
}
// A key that is absent leaves its field empty or 0, so a record written without it can still be
// read. A null object gives an empty order.
PelmoraPurchaseManager::KeptOrder orderOf(const cJSON* object) {
    PelmoraPurchaseManager::KeptOrder o;
    o.outTradeNo = str(object, "outTradeNo");
    o.orderNo = str(object, "orderNo");
    o.productId = str(object, "productId");
    o.itemName = str(object, "itemName");
    o.paymentItemId = num(object, "paymentItemId");
    o.paymentMoney = num(object, "paymentMoney");
    o.platformType = num(object, "platformType");
    o.itemType = num(object, "itemType");
    o.addCoin = num(object, "addCoin");
    o.addFCoin = num(object, "addFCoin");
    o.saleId = num(object, "saleId");
    return o;
}
} // namespace

// Prints the order for the journal, where each entry holds one object that is parsed whole; inner
// braces therefore need no escaping here, unlike in the kept list.
std::string PelmoraPurchaseManager::orderText(const KeptOrder& order) {
    cJSON* object = orderObject(order);
    char* printed = cJSON_PrintUnformatted(object);
    std::string out = printed ? printed : "{}";
    cJSON_free(printed);
    cJSON_Delete(object);
    return out;
}

// Rebuilds the list from the JSON records alone; the comma-separated number lists are not
// consulted. It stops at the stored count or at the first missing record, whichever comes first.
std::vector<PelmoraPurchaseManager::KeptOrder> PelmoraPurchaseManager::readKeptOrders() const {
    std::vector<KeptOrder> out;
    const int count = CNUserDefault::getIntegerForKey(kCount, 0);
    for (int i = 0; i < count; ++i) {
        const std::string data = getPurchaseData(i);
        if (data.empty()) break;
        cJSON* object = cJSON_Parse(data.c_str());
        // One damaged record is skipped and the ones after it are still read. cJSON_Delete accepts
        // the null that a failed parse returns.
        if (!cJSON_IsObject(object)) {
            engine::log(LogLevel::Error, "PelmoraPurchaseManager: kept order %d is unreadable", i);
            cJSON_Delete(object);
            continue;
        }
        KeptOrder o = orderOf(object);
        cJSON_Delete(object);
        // Without our order number an order could neither be matched nor taken out again, so such
        // a record is not returned.
        if (!o.outTradeNo.empty()) out.push_back(std::move(o));
    }
    return out;
}

// Replaces the whole store, so callers pass the complete list they have read and changed. Both
// number lists are filled in the order of the records, so one index means the same order in all
// three.
void PelmoraPurchaseManager::writeKeptOrders(const std::vector<KeptOrder>& orders) const {
    std::vector<std::string> ours, theirs;
    std::string purchases;
    for (const KeptOrder& o : orders) {
        ours.push_back(o.outTradeNo);
        theirs.push_back(o.orderNo);
        cJSON* object = orderObject(o);
        purchases += flatObject(object);
        cJSON_Delete(object);
    }
    CNUserDefault::setIntegerForKey(kCount, static_cast<int>(orders.size()));
    CNUserDefault::setStringForKey(kOrders, join(ours));
    CNUserDefault::setStringForKey(kReceipts, join(theirs));
    CNUserDefault::setStringForKey(kPurchases, purchases);
    CNUserDefault::setStringForKey(kDigest, sha1(join(ours) + join(theirs)));
    CNUserDefault::flush();
}

// Counts the orders that can be read, which may be fewer than the count stored under kCount.
int PelmoraPurchaseManager::keptOrderCount() const {
    return static_cast<int>(readKeptOrders().size());
}

PelmoraPurchaseManager::KeptOrder PelmoraPurchaseManager::currentOrder() const {
    KeptOrder o;
    o.outTradeNo = _sendPayment.orderNo;
    o.orderNo = _sendReceiptWithPayment.orderNo;
    o.productId = _sendPayment.productId;
    o.itemName = _sendPayment.itemName;
    o.paymentItemId = _sendPayment.paymentItemId;
    o.paymentMoney = _sendPayment.paymentMoney;
    o.platformType = _sendPayment.platformType;
    o.itemType = _sendPayment.itemType;
    o.addCoin = _sendItem.addCoin;
    o.addFCoin = _sendItem.addFCoin;
    o.saleId = _saleId;
    return o;
}

// Puts the order at the end, after removing an earlier record with the same number, so a success
// reported twice still leaves one entry. Since registerKeptOrder takes the front, older orders go
// first.
void PelmoraPurchaseManager::keepOrder() {
    KeptOrder o = currentOrder();
    std::vector<KeptOrder> orders = readKeptOrders();
    orders.erase(std::remove_if(orders.begin(), orders.end(),
                                [&](const KeptOrder& k) { return k.outTradeNo == o.outTradeNo; }),
                 orders.end());
    orders.push_back(std::move(o));
    writeKeptOrders(orders);
}

void PelmoraPurchaseManager::forgetOrder(const std::string& outTradeNo) const {
    std::vector<KeptOrder> orders = readKeptOrders();
    const std::size_t before = orders.size();
    orders.erase(std::remove_if(orders.begin(), orders.end(),
                                [&](const KeptOrder& k) { return k.outTradeNo == outTradeNo; }),
                 orders.end());
    // The store is written only when an order was removed, but the journal is told in either case,
    // since it may hold an order that never reached the kept list.
    if (orders.size() != before) writeKeptOrders(orders);
    PaidOrderJournal::forget(outTradeNo);
}

// Brings the journal's orders into the kept list. An order marked paid is added, one given up in
// this run is left alone, and for any other the SDK is asked, with the answer arriving in
// onQueryAnswer. Orders already kept are passed over.
void PelmoraPurchaseManager::reconcileJournal() {
    std::vector<KeptOrder> kept = readKeptOrders();
    bool changed = false;
    for (const PaidOrderJournal::Entry& e : PaidOrderJournal::entries()) {
        const bool isKept = std::any_of(kept.begin(), kept.end(),
                                        [&](const KeptOrder& k) { return k.outTradeNo == e.outTradeNo; });
        if (isKept) continue;
        if (e.paid) {
            cJSON* object = cJSON_Parse(e.orderJson.c_str());
            KeptOrder o = orderOf(object);
            cJSON_Delete(object);
            // Both numbers come from the journal entry itself: the order text was written before
            // the payment opened, when this payment had no trade number yet.
            o.outTradeNo = e.outTradeNo;
            o.orderNo = e.tradeNo;
            engine::log(LogLevel::Info, "PelmoraPurchaseManager: the order %s was paid before the app ended",
                        e.outTradeNo.c_str());
            kept.push_back(std::move(o));
            changed = true;
        } else if (_givenUp.count(e.outTradeNo)) {
            // Its payment may still be open in the SDK: asked at the next start, not now.
            continue;
        } else if (_queried.insert(e.outTradeNo).second) {
            engine::log(LogLevel::Info, "PelmoraPurchaseManager: asking the SDK about the order %s",
                        e.outTradeNo.c_str());
            CKorimoSdk::queryOrder(e.outTradeNo.c_str());
        }
    }
    if (changed) writeKeptOrders(kept);
    if (PaidOrderJournal::takeDamage()) {
        engine::log(LogLevel::Warn, "PelmoraPurchaseManager: the journal could not be read; asking the SDK "
                                    "for the orders it holds");
        // With the journal unreadable, the SDK's own list is the other source of paid orders; its
        // answer arrives in onHeldOrders.
        CKorimoSdk::queryHeldOrders();
    }
}

// Takes over paid orders that the SDK still holds, then tries to register one. A text that does
// not parse gives a null root, which cJSON's lookups and cJSON_Delete accept, so it ends in the
// unreadable branch.
void PelmoraPurchaseManager::onHeldOrders(const std::string& json) {
    cJSON* root = cJSON_Parse(json.c_str());
    const cJSON* orders = cJSON_GetObjectItemCaseSensitive(root, "orders");
    if (!cJSON_IsArray(orders)) {
        engine::log(LogLevel::Error, "PelmoraPurchaseManager: the SDK's list of held orders is unreadable");
        cJSON_Delete(root);
        return;
    }
    std::vector<KeptOrder> kept = readKeptOrders();
    bool changed = false;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, orders) {
        KeptOrder o;
        o.outTradeNo = str(item, "out_trade_no");
        o.orderNo = str(item, "korimo_trade_no");
        // Both numbers are needed: ours to match and remove the order, the SDK's to register it.
        if (o.outTradeNo.empty() || o.orderNo.empty()) continue;
        const bool isKept = std::any_of(kept.begin(), kept.end(),
                                        [&](const KeptOrder& k) { return k.outTradeNo == o.outTradeNo; });
        // The purchase in progress registers its own payment.
        const bool inProgress = _phase != Phase::Idle && isCurrGameNo(o.outTradeNo);
        if (isKept || inProgress || _confirmed.count(o.outTradeNo)) continue;
        // What the SDK was given to pay; the server knows the order by its number.
        o.itemName = str(item, "order_text");
        // The amount is in hundredths of the unit paymentMoney uses: 600 gives 6. A remainder is
        // dropped, and a negative or missing amount gives 0.
        o.paymentMoney = std::max(0, num(item, "amount")) / 100;
        o.addCoin = std::max(0, num(item, "coin_count"));
        engine::log(LogLevel::Info, "PelmoraPurchaseManager: the SDK holds the paid order %s",
                    o.outTradeNo.c_str());
        kept.push_back(std::move(o));
        changed = true;
    }
    cJSON_Delete(root);
    if (!changed) return;
    // Stored before registering, because registerKeptOrder reads the list back from the store. If
    // a purchase is in progress it sends nothing, and the orders wait there.
    writeKeptOrders(kept);
    registerKeptOrder();
}

void PelmoraPurchaseManager::onQueryAnswer(bool paid, const std::string& outTradeNo,
                                           const std::string& tradeNo) {
    std::string no = outTradeNo;
    // An answer without a number can be assigned when exactly one order was asked about. After two
    // or more questions it could mean any of them and is dropped below.
    if (no.empty() && _queried.size() == 1) no = *_queried.begin();
    if (no.empty() || _queried.count(no) == 0) {
        engine::log(LogLevel::Warn, "PelmoraPurchaseManager: an answer about an order not asked");
        return;
    }
    if (!paid) {
        engine::log(LogLevel::Info, "PelmoraPurchaseManager: the order %s was never paid", no.c_str());
        // An unpaid order leaves the journal, so later runs do not ask about it again.
        PaidOrderJournal::forget(no);
        return;
    }
    // Marked on the SDK's thread already; again here for an answer that named no order.
    PaidOrderJournal::markPaid(no, tradeNo);
    // Its pass over the journal now finds the order marked paid and moves it into the kept list,
    // from which it is registered. During another purchase nothing happens yet, and the mark in
    // the journal remains.
    registerKeptOrder();
}

// Registers one kept order per call and returns true when a registration was sent. Further orders
// wait for the next call. A purchase in progress has priority, because this overwrites the
// payment, item and receipt fields it uses.
bool PelmoraPurchaseManager::registerKeptOrder() {
    if (_phase != Phase::Idle) return false;
    reconcileJournal();
    // An answer of the SDK taken on the way may have sent a registration already.
    if (_phase != Phase::Idle) return false;
    const std::vector<KeptOrder> orders = readKeptOrders();
    if (orders.empty()) return false;
    const KeptOrder& o = orders.front();
    engine::log(LogLevel::Info, "PelmoraPurchaseManager: registering the kept order %s",
                o.outTradeNo.c_str());
    // Starts from empty values, so that no field of an earlier purchase, such as its order
    // signature, remains next to the kept order's data.
    _sendPayment = SendPayment{};
    _sendPayment.paymentItemId = o.paymentItemId;
    _sendPayment.productId = o.productId;
    _sendPayment.paymentMoney = o.paymentMoney;
    _sendPayment.platformType = o.platformType;
    _sendPayment.itemName = o.itemName;
    _sendPayment.itemType = o.itemType;
    _sendPayment.orderNo = o.outTradeNo;
    _sendItem = SendItem{o.addCoin, o.addFCoin};
    _saleId = o.saleId;
    _sendReceiptWithPayment = SendReceiptWithPayment{};
    // Our number went into _sendPayment.orderNo above and the SDK's trade number goes here.
    // processPurchased relies on this split: it copies the first to outTradeNo and leaves this one
    // untouched.
    _sendReceiptWithPayment.orderNo = o.orderNo;
    _nSendPurTimes = 0;
    _nRePutAndroid = 0;
    // Set before processPurchased, which sends at once: the flag keeps the loading display off and
    // makes a refused or lost registration leave the order for the next entry.
    _recovering = true;
    processPurchased(0);
    return true;
}
