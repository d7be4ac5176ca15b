#pragma once
// One coin pack of the paid-currency lists (banner, price, purchases left, sale period, buy
// and intro buttons); the VIP card page shows its items in the same cell.
#include <functional>

#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ShopCoinPackItemCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinPackItemCell.ccbi";
    using Callback = std::function<void(ShopCoinPackItemCell*)>;
    static ShopCoinPackItemCell* create();
    const char* getTypeName() const override { return "ShopCoinPackItemCell"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void dispItemInfo(MPaymentItem item, bool showIntro);
    void dispVipCardItemInfo(MPaymentItem* item);
    void setCallbackOnClickedBtnBuy(Callback f) { _onBuy = std::move(f); }
    void setCallbackOnClickedBtnIntro(Callback f) { _onIntro = std::move(f); }
    void onClickedBtnBuy(engine::Ref* sender, unsigned int event);
    void onClickedBtnIntro(engine::Ref* sender, unsigned int event);
    void setGrayedOut(bool grey);
    bool isGrayedOut() const { return _grayedOut; }
    void setButtonEnable(bool enable);
    const MPaymentItem& getItem() const { return _item; }

private:
    void showBanner(const std::string& image);
    void showRemaining(int count);

    MPaymentItem _item;
    bool _grayedOut = false;
    Callback _onBuy;
    Callback _onIntro;
};
