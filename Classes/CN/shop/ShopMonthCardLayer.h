#pragma once
// The month card (scene 249): its remaining days, a buy button that buys the card for money
// through the purchase manager, and the claim of the card's daily present. After a purchase,
// a cancelled one or a claim it asks for the shop list again and rebuilds itself.
#include <vector>

#include "Classes/pelmora/Config/ShopCoinBase.h"
#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigBase;

class ShopMonthCardLayer : public PelmoraCoreLayer, public PartsBaseObj, public ShopCoinBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/shop/ShopMonthCardPage";
    static constexpr int kGrayCoverZOrder = 1000;
    static constexpr int kGrayCoverTag = 255;
    static constexpr int kMessageZOrder = 2147483647;
    // The present's state as the receive button shows it.
    enum McPresentType : int { kPresentReceived = 0, kPresentReady = 1, kPresentNone = 2 };

    static ShopMonthCardLayer* create();
    ~ShopMonthCardLayer() override;
    const char* getTypeName() const override { return "ShopMonthCardLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    // What the purchase manager calls.
    void sendPurchaseAgain(const char* message) override;
    void cancelSendPurchaseAgain(const char* message) override;
    void showPutting() override;
    void hidePutting() override;
    void createSinglePopup(const char* message, std::function<void(CommonSingleButtonPopup*)> onOk) override;
    void setGrayedOut(bool grey) override;
    void finishPurchase(const char* message) override;
    void cancelPurchase(const char* message) override;
    void failPurchase(const char* message) override;

    void onClickedBtnReceive(engine::Ref* sender, unsigned int event);
    void onClickedBtnBuy(engine::Ref* sender, unsigned int event);

    void setShowItemList();
    void updateAllUI();
    void updatePresentType();
    void changeReceiveBtnByType(int type);
    void updateRemainDayLabelAndBuyButton();
    int getPresentType() const { return _presentType; }
    const std::vector<MPaymentItem>& getMonthCardItems() const { return _items; }

private:
    // The cover, caption and menu back as before the purchase.
    void endPurchase();
    void requestShopList();
    void rebuild();

    int _nextSceneType = SCENE_LAST;
    int _presentType = kPresentReady;
    std::vector<MPaymentItem> _items;
    engine::RefPtr<ConfigBase> _presentRequest;
};
