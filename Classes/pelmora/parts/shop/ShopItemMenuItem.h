#pragma once
// One unit of the item shop: picture, name, count per unit, price, text and how many the
// player holds; the owner decides what its buy button does.
#include <functional>

#include "Classes/pelmora/data/MShopItemUnit.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/shop/ShopListCell.h"
#include "engine/base/Ref.h"

class ShopItemMenuItem : public ShopListCell {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopItemMenuItem.ccbi";
    static ShopItemMenuItem* create();
    const char* getTypeName() const override { return "ShopItemMenuItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setItemLabel(MShopItemUnit unit);
    // Rewrites the count held only.
    void updateUserItemCount() override;
    void setCallbackOnClickedBtnBuy(std::function<void(ShopItemMenuItem*)> f) { _onBuy = std::move(f); }
    void onClickedBtnBuy(engine::Ref* sender, unsigned int event);
    const MShopItemUnit& getUnit() const { return _unit; }

private:
    MShopItemUnit _unit;
    std::function<void(ShopItemMenuItem*)> _onBuy;
};

// The detail and buy question of one unit: price, name and the coins held.
class ShopTendingPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopTendingPopup";
    using Callback = std::function<void(ShopTendingPopup*)>;
    static ShopTendingPopup* create();
    static ShopTendingPopup* createPopup();
    const char* getTypeName() const override { return "ShopTendingPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setPopupLabel(const MShopItemUnit& unit);
    // Adds the popup to the root of the node's tree.
    void show(engine::Node* node);
    void setCallbackOnSelect(Callback f) { _onSelect = std::move(f); }
    void setCallbackOnClose(Callback f) { _onClose = std::move(f); }
    void onClickedOkButton(engine::Ref*, unsigned int) {
        if (_onSelect) _onSelect(this);
    }
    void onClickedCancelButton(engine::Ref*, unsigned int) {
        if (_onClose) _onClose(this);
    }

private:
    Callback _onSelect, _onClose;
    // Bound from the layout and retained; the third title is optional.
    engine::RefPtr<engine::Label> _title1;
    engine::RefPtr<engine::Label> _title2;
    engine::RefPtr<engine::Label> _title3;
    engine::RefPtr<engine::Label> _content2;
    engine::RefPtr<engine::Sprite> _centerImage;
};

// The coins held: paid and free together.
long long shopCoinsOwned();
