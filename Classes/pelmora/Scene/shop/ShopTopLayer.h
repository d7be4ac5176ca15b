#pragma once
// The shop top (SCENE_SHOP_TOP): the way to the coin, item and limited-item shops (and the VIP
// card page while the month card is on), stamina recovery and the card-limit expansion.
// Its buttons stay hidden until the shop list has arrived.
#include <map>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/parts/shop/StaminaRecoveryRequests.h"

class ShopTopLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/shop/ShopTopPage2";
    static ShopTopLayer* create();
    ShopTopLayer();
    ~ShopTopLayer() override;
    const char* getTypeName() const override { return "ShopTopLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void showSaleIcons();
    // Leaves for the coin shop; the caller plays the sound.
    void toCoinShopCallback();
    void onClickedBtnToItemShop(engine::Ref* sender, unsigned int event);
    void onClickedBtnCureStamina(engine::Ref* sender, unsigned int event);

    // The stamina recovery: the item first, else coins, else the way to the coin shop.
    void cureStaminaCallback();
    void showStaminaRecoveryItemPopup(long itemId, int count);

    // The text of a beginner mark for the seconds left of the term ("10287"/"10288" in hours
    // above an hour, else "10289"/"10290" in minutes).
    static std::string remainTimeText(long long secondsLeft, bool second);

private:
    void onClickedBtnToCoinShop(engine::Ref* sender, unsigned int event);
    void onClickedBtnToLimitedItemShop(engine::Ref* sender, unsigned int event);
    void onClickedBtnToMonthCard(engine::Ref* sender, unsigned int event);
    void onClickedBtnExpandCardLimit(engine::Ref* sender, unsigned int event);
    void showStaminaRecoveryCoinPopup();
    void leaveFor(int sceneType);
    void hideCaptionThenLeave();
    void setMember(const char* name, bool visible);
    void runTimeline(const char* name);
    bool monthCardOn() const { return _monthCard; }

    int _pendingTarget = SCENE_TOP_PAGE;
    StaminaRecoveryRequests _recovery;
    PaidBalanceReload _paidReload;
    bool _monthCard = false;
    std::map<std::string, engine::RefPtr<engine::Node>> _members;

    // Replies, one member per request path.
    void shopRecoverStaminaReply(const std::string& apiPath, engine::Ref* request);
    void listReply(const std::string& apiPath, engine::Ref* request);
};
