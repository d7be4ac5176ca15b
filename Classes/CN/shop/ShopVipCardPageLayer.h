#pragma once
// One VIP card's page (SCENE_SHOP_VIP_CARD_PAGE_LAYER): its picture, price, kind texts and remaining days,
// and a buy button that buys it for money through the purchase manager. After every end of a purchase it asks
// for the cards again and rebuilds itself from the fresh one.
#include <optional>
#include <string>

#include "Classes/CN/shop/ShopCardPageBase.h"
#include "engine/base/Ref.h"

class ConfigSaleVipCardStatus;
class ShopVipCardPageLayerParameter;
namespace testsupport {
struct TestAccess;
}

class ShopVipCardPageLayer : public ShopCardPageBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/shop/ShopVipCardPage";

    static ShopVipCardPageLayer* createWithSpriteBuilderFile(const char* file);
    ShopVipCardPageLayer();
    ~ShopVipCardPageLayer() override;
    const char* getTypeName() const override { return "ShopVipCardPageLayer"; }

    void setSceneParameter(ShopVipCardPageLayerParameter* parameter);
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void finishPurchase(const char* message) override;
    void cancelPurchase(const char* message) override;
    void failPurchase(const char* message) override;

    void onClickedBtnReceive(engine::Ref*, unsigned int) {}
    void onClickedBtnBuy(engine::Ref* sender, unsigned int event);

    void setShowItemList() override {}
    void updateAllUI() override;
    void updateRemainDayLabelAndBuyButton();
    void setBuyCellItemData();
    const std::optional<MPaymentItem>& getCard() const { return _card; }

protected:
    void requestRefresh() override { requestStatus(); }
    bool canBuy() const override { return _card && _card->limitBuy != 0; }

private:
    void requestStatus();

    std::optional<MPaymentItem> _card;
    engine::RefPtr<ConfigSaleVipCardStatus> _status;

    friend struct testsupport::TestAccess;
    // The message a finished purchase shows, by the card's kind.
    std::string purchaseMessage() const;
    // After the fresh cards: this card's page again, the list, or (no card with an end date)
    // nothing; the new screen takes the page's place in the history.
    void changeSceneByCards(const engine::ValueVector& cards);
};
