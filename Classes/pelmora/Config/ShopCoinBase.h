#pragma once
// What a screen that sells for money is told by the purchase manager: covers to show and hide,
// when to send the receipt again, and how the purchase ended (exactly one ending callback).
// Every callback does nothing unless the screen overrides it.
#include <functional>

class CommonSingleButtonPopup;
class ConfigSalesPurchasePut;

class ShopCoinBase {
public:
    virtual ~ShopCoinBase() = default;
    // After the screen's delay, one PelmoraPurchaseManager::paymentTransactionCheck().
    virtual void sendPurchaseAgain(const char*) {}
    // Drops the pending call of sendPurchaseAgain.
    virtual void cancelSendPurchaseAgain(const char*) {}
    virtual void showPutting() {}
    virtual void hidePutting() {}
    // A one-button message whose OK runs onOk with the popup.
    virtual void createSinglePopup(const char*, std::function<void(CommonSingleButtonPopup*)>) {}
    virtual void setBuyButtonEnabled(bool) {}
    virtual void setGrayedOut(bool) {}
    virtual void finishPurchase(const char*) {}
    virtual void cancelPurchase(const char*) {}
    virtual void failPurchase(const char*) {}
    // A pack was bought: the request holds its pack id, rewards and coins.
    virtual void finishCoinPackBuy(const ConfigSalesPurchasePut*) {}
    virtual void showLoading() {}
    virtual void hideLoading() {}
    // Not 0 when the spending status marks the player as a returning one.
    virtual int getThisIsReturnAccount() const { return _thisIsReturnAccount; }
    virtual void setThisIsReturnAccount(int value) { _thisIsReturnAccount = value; }

private:
    int _thisIsReturnAccount = 0;
};
