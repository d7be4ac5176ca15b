#pragma once
// The popups of the card-limit expansion: the amount chooser (N coins for 5 × N more slots),
// the confirmation of the chosen amount, and the notice that the limit is at its maximum,
// which offers a warehouse instead. Each is answered once.
#include <functional>

#include "Classes/pelmora/parts/warehouse/PrinceWarehouseAddPopup.h"

class ShopUseCoinPopup : public PrinceWarehouseAnswerPopupOf<ShopUseCoinPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopUseCoinPopup2";
    static ShopUseCoinPopup* create();
    static ShopUseCoinPopup* createPopup();
    const char* getTypeName() const override { return "ShopUseCoinPopup"; }
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void updateLayout();
    void updateDispInfo();
    // The card limit after buying with that many coins.
    int calcCardMax(int coins) const;
    void onClickedExpandWarehouseButton(engine::Ref* sender, unsigned int event);
    void onClickedUpButton(engine::Ref* sender, unsigned int event);
    void onClickedDownButton(engine::Ref* sender, unsigned int event);
    virtual Callback getCallbackOnExpandWarehouse() const { return _onExpandWarehouse; }
    virtual void setCallbackOnExpandWarehouse(Callback f) { _onExpandWarehouse = std::move(f); }

    int getUseCoin() const { return _useCoin; }
    int getCardMaxAfter() const { return _cardMaxAfter; }
    using PartsBaseObj::getObject;

private:
    int _haveCoin = 0;
    int _useCoin = 1;
    int _cardMaxAfter = 0;
    Callback _onExpandWarehouse;
};

class ConfirmExpandCardLimitPopup : public PrinceWarehouseAnswerPopupOf<ConfirmExpandCardLimitPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ConfirmExpandCardLimitPopup";
    static ConfirmExpandCardLimitPopup* create();
    static ConfirmExpandCardLimitPopup* createPopup();
    const char* getTypeName() const override { return "ConfirmExpandCardLimitPopup"; }
    void setDispData(int coins, int cardLimitAfter);
    using PartsBaseObj::getObject;
};

class ShopUseCoinLimitPopup : public PrinceWarehouseAnswerPopupOf<ShopUseCoinLimitPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopUseCoinLimitPopup";
    static ShopUseCoinLimitPopup* create();
    static ShopUseCoinLimitPopup* createPopup();
    const char* getTypeName() const override { return "ShopUseCoinLimitPopup"; }
    void onEnter() override;
    using PartsBaseObj::getObject;
};
