#pragma once
// One coin item of the paid-currency lists: name, coins, price, sale text or beginner
// marks with the purchases left, and the buy button. The owner decides what a tap does.
#include <functional>

#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ShopCoinMenuItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinMenuItem.ccbi";
    static ShopCoinMenuItem* create();
    const char* getTypeName() const override { return "ShopCoinMenuItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setItemLabel(MPaymentItem item);
    void setCallbackOnClickedBtnBuy(std::function<void(ShopCoinMenuItem*)> f) { _onBuy = std::move(f); }
    // Greys the buy button's holder; the owner reads the flag when the button is tapped.
    void setGrayedOut(bool grey);
    bool isGrayedOut() const { return _grayedOut; }
    void setButtonEnable(bool enable);
    void onClickedBtnBuy(engine::Ref* sender, unsigned int event);
    const MPaymentItem& getItem() const { return _item; }

private:
    MPaymentItem _item;
    bool _grayedOut = false;
    std::function<void(ShopCoinMenuItem*)> _onBuy;
};
