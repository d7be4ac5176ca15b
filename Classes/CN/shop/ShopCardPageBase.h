#pragma once
// What the month card and VIP card pages share: the menus and caption, the present's receive
// button, and the purchase through the manager with its grey cover, messages and receipt
// re-checks. Each page keeps what it sells and how it refreshes afterwards.
#include <functional>

#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PelmoraPurchaseManager;
namespace testsupport {
struct TestAccess;
}

class ShopCardPageBase : public PelmoraCoreLayer, public PartsBaseObj, public ShopCoinBase {
public:
    static constexpr int kGrayCoverZOrder = 1000;
    static constexpr int kGrayCoverTag = 255;
    static constexpr int kMessageZOrder = 2147483647;
    // The present's state as the receive button shows it.
    enum McPresentType : int { kPresentReceived = 0, kPresentReady = 1, kPresentNone = 2 };

    ~ShopCardPageBase() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override {}
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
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

    virtual void updateAllUI() = 0;
    void updatePresentType();
    void changeReceiveBtnByType(int type);

protected:
    explicit ShopCardPageBase(int sceneType) : _sceneType(sceneType) {}
    // Covers the page and starts paying for the item; without one, the message refuses.
    void beginPurchase(const MPaymentItem* item, const char* noItemText);
    // The cover, caption and menu back as before the purchase.
    void liftCover();
    // As liftCover, and the buy button back as the page allows it.
    void endPurchase();
    // The message button that ends the purchase and asks the server for the fresh state.
    std::function<void(CommonSingleButtonPopup*)> refreshButton();
    virtual void requestRefresh() = 0;
    virtual void setShowItemList() = 0;
    // Whether the buy button may be pressed once a purchase has ended.
    virtual bool canBuy() const { return true; }

    int _nextSceneType = SCENE_LAST;
    int _presentType = kPresentReady;
    PelmoraPurchaseManager* _purchaseManager = nullptr; // not owned; taken on entry

private:
    friend struct testsupport::TestAccess;
    int _sceneType;
    bool _grayedOut = false;
};
