#pragma once
// The coin shop's Decide/Cancel popups: a touch outside the frame and the back key cancel;
// the decision runs once, after the popup has left its parent. The coin item popup also
// shows the item's name, price and the end of its sale.
#include <functional>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class MPaymentItem;
namespace testsupport {
struct TestAccess;
}

class ShopCoinConfirmPopupBase : public AbstractPopupBase {
public:
    using Callback = std::function<void()>;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;

    void pressedDecision(engine::Ref* sender, unsigned int event);
    void pressedCancel(engine::Ref* sender, unsigned int event);
    bool isDecided() const { return _decided; }

protected:
    template <class T> static T* readFrom(const char* layout, const char* name);

private:
    friend struct testsupport::TestAccess;
    bool _decided = false;
    Callback _onDecision;
};

class ShopCoinConfirmBuyPopup : public ShopCoinConfirmPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinConfirmBuyPopup";
    static ShopCoinConfirmBuyPopup* create();
    static ShopCoinConfirmBuyPopup* createFromCcb();
    const char* getTypeName() const override { return "ShopCoinConfirmBuyPopup"; }
    void setDisplayData(const MPaymentItem& item);
};

class ShopCoinPackBuyConfirmPopup : public ShopCoinConfirmPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinPackBuyConfirmPopup";
    static ShopCoinPackBuyConfirmPopup* create();
    static ShopCoinPackBuyConfirmPopup* createFromCcb();
    const char* getTypeName() const override { return "ShopCoinPackBuyConfirmPopup"; }
};
