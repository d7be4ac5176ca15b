#pragma once
// The limited-item shop's purchase popups: the confirmation with price, coins held and picture,
// and the notice that the paid coins do not cover the price. They neither sound nor close
// themselves; the owner's callbacks do. Closed, each leaves its parent.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class ShopLimitedItemConfirmPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopLimitedItemBuyPopup";
    using PopupCallback = std::function<void(ShopLimitedItemConfirmPopup*)>;
    static ShopLimitedItemConfirmPopup* create();
    static ShopLimitedItemConfirmPopup* createPopup(bool bothCoins);
    ~ShopLimitedItemConfirmPopup() override;
    const char* getTypeName() const override { return "ShopLimitedItemConfirmPopup"; }
    // Its seven members from its own layout; other names and other owners go to the base.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setDispData(const std::string& name, int price, int coins, const std::string& picture,
                     bool bothCoins, bool isCard);
    void setCallbackOnOk(PopupCallback f) { callbackOnOk = std::move(f); }
    void setCallbackOnCancel(PopupCallback f) { callbackOnCancel = std::move(f); }
    void onClickedOkButton(engine::Ref*, unsigned int) {
        if (callbackOnOk) callbackOnOk(this);
    }
    void onClickedCancelButton(engine::Ref*, unsigned int) {
        if (callbackOnCancel) callbackOnCancel(this);
    }

private:
    // The bound members, each retained; null when the layout gives none of its kind.
    engine::RefPtr<engine::Label> _title1_1; // "txt_title1_1"
    engine::RefPtr<engine::Label> _title1_2; // "txt_title1_2"
    engine::RefPtr<engine::Label> _title1_3; // "txt_title1_3"
    engine::RefPtr<engine::Label> _coin;     // "_coin"
    engine::RefPtr<engine::Sprite> _imgItem; // "_img_item"
    engine::RefPtr<engine::Node> _imgPrinceFrame;
    engine::RefPtr<engine::Node> _nodePrinceBg;
    PopupCallback callbackOnCancel;
    PopupCallback callbackOnOk;
};

class ShopUnableBuyItemPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopUnableBuyItemPopup";
    using Callback = std::function<void()>;
    static ShopUnableBuyItemPopup* create();
    static ShopUnableBuyItemPopup* createFromFile();
    ~ShopUnableBuyItemPopup() override = default;
    const char* getTypeName() const override { return "ShopUnableBuyItemPopup"; }
    // No members of its own: the base's.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
        return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { callbackOnCancel = std::move(f); }
    void onClickedOkButton(engine::Ref*, unsigned int) {
        if (callbackOnOk) callbackOnOk();
    }
    void onClickedCancelButton(engine::Ref*, unsigned int) {
        if (callbackOnCancel) callbackOnCancel();
    }

private:
    Callback callbackOnCancel;
    Callback callbackOnOk;
};
