#pragma once
// What a screen that sells for money is told by the purchase manager: covers to show and hide,
// when to send the receipt again, and how the purchase ended (exactly one ending callback).
// Every callback does nothing unless the screen overrides it.
//
// It also holds the paid-item catalogue the selling screens share: which items are offered
// in the beginner, normal and pack lists, and which row of a coin table shows what.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/data/MSale.h"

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

    // Candidates in key order: ordinary items, beginner items, packs of either.
    std::vector<MPaymentItem> getPlatformTypeList() const;
    std::vector<MPaymentItem> getPlatformTypeBeginnerList() const;
    std::vector<MPaymentItem> getPlatformTypePackList() const;
    // The filters append to out (they never empty it).
    void findBeginnerPaymentItem(const std::vector<MPaymentItem>& candidates,
                                 std::vector<MPaymentItem>& out) const;
    void findPaymentItem(const std::vector<MPaymentItem>& candidates, std::vector<MPaymentItem>& out) const;
    void findMonthCardPaymentItem(const std::vector<MPaymentItem>& candidates,
                                  std::vector<MPaymentItem>& out) const;
    void findPackPaymentItem(const std::vector<MPaymentItem>& candidates,
                             std::vector<MPaymentItem>& out) const;

    // Rows of a coin table (shopcoinrow::Kind): packs under a title, the beginner sale, then the
    // normal items.
    static std::int64_t fitIdx(std::int64_t index, const std::vector<MPaymentItem>& beginner,
                               const std::vector<MPaymentItem>& pack,
                               const std::vector<MPaymentItem>& normal);
    static int listItemTypeByIdx(std::int64_t index, const std::vector<MPaymentItem>& beginner,
                                 const std::vector<MPaymentItem>& pack,
                                 const std::vector<MPaymentItem>& normal);
    static std::int64_t fitVipCardIdx(std::int64_t index, const std::vector<MPaymentItem*>& items);
    static int listItemVipCardTypeByIdx(std::int64_t index, const std::vector<MPaymentItem*>& items);

    // The first sale running now with purchases left; valid until the next call.
    const MSale* findNowSale();
    // Local midnight of the first day of the current month.
    static std::int64_t getBeginMonthDate();

private:
    int _thisIsReturnAccount = 0;
    std::vector<MSale> _saleList;
};
