#pragma once
// The limited-item shop's purchase popups: the confirmation with price, coins held and picture,
// and the notice that the paid coins do not cover the price. They neither sound nor close
// themselves; the owner's callbacks do.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/shop/ShopGatePopup.h"

class ShopLimitedItemConfirmPopup : public ShopGatePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopLimitedItemBuyPopup";
    static constexpr const char* kPaidOnlyLayout = "ccbi/parts/shop/ShopLimitedItemBuyOnlyPopup";
    using PopupCallback = std::function<void(ShopLimitedItemConfirmPopup*)>;
    static ShopLimitedItemConfirmPopup* create();
    static ShopLimitedItemConfirmPopup* createPopup(bool bothCoins);
    const char* getTypeName() const override { return "ShopLimitedItemConfirmPopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setDispData(const std::string& name, int price, int coins, const std::string& picture,
                     bool bothCoins, bool isCard);
    void setCallbackOnOk(PopupCallback f) { _onOk = std::move(f); }
    void setCallbackOnCancel(PopupCallback f) { _onCancel = std::move(f); }
    void onClickedOkButton(engine::Ref*, unsigned int) {
        if (_onOk) _onOk(this);
    }
    void onClickedCancelButton(engine::Ref*, unsigned int) {
        if (_onCancel) _onCancel(this);
    }

private:
    PopupCallback _onOk, _onCancel;
};

class ShopUnableBuyItemPopup : public ShopGatePopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopUnableBuyItemPopup";
    static ShopUnableBuyItemPopup* create();
    static ShopUnableBuyItemPopup* createFromFile();
    const char* getTypeName() const override { return "ShopUnableBuyItemPopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }
    void onClickedOkButton(engine::Ref*, unsigned int) { run(_onOk); }
    void onClickedCancelButton(engine::Ref*, unsigned int) { run(_onCancel); }

private:
    Callback _onOk, _onCancel;
};
