#pragma once
// The month card (SCENE_MONTH_CARD): its remaining days, a buy button that buys the card for money
// through the purchase manager, and the claim of the card's daily present. After a purchase,
// a cancelled one or a claim it asks for the shop list again and rebuilds itself.
#include <vector>

#include "Classes/CN/shop/ShopCardPageBase.h"
#include "engine/base/Ref.h"

class ConfigBase;
namespace testsupport {
struct TestAccess;
}

class ShopMonthCardLayer : public ShopCardPageBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/shop/ShopMonthCardPage";

    static ShopMonthCardLayer* create();
    ShopMonthCardLayer();
    ~ShopMonthCardLayer() override;
    const char* getTypeName() const override { return "ShopMonthCardLayer"; }

    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void finishPurchase(const char* message) override;
    void cancelPurchase(const char* message) override;
    void failPurchase(const char* message) override;

    void onClickedBtnReceive(engine::Ref* sender, unsigned int event);
    void onClickedBtnBuy(engine::Ref* sender, unsigned int event);

    void setShowItemList() override;
    void updateAllUI() override;
    void updateRemainDayLabelAndBuyButton();

protected:
    void requestRefresh() override { requestShopList(); }

private:
    friend struct testsupport::TestAccess;
    void requestShopList();
    void rebuild();

    std::vector<MPaymentItem> _items;
    engine::RefPtr<ConfigBase> _presentRequest;

    // Replies, one member per request path.
    void monthCardDailyPresentReply(const std::string& apiPath, engine::Ref* request);
    void listReply(const std::string& apiPath, engine::Ref* request);
};
