#include "Classes/CN/shop/ShopCardPageBase.h"

#include <string>

#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {
const engine::Color3B kGrey(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);
} // namespace

ShopCardPageBase::~ShopCardPageBase() {
    PelmoraPurchaseManager::forgetCalledClass(this);
}

// ---- entering and leaving

void ShopCardPageBase::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    shopcell::showMenusAndCaption(
        this, _sceneType, this, [this](int type) { _nextSceneType = type; }, nullptr);
    _purchaseManager = PelmoraPurchaseManager::getInstance();
    _purchaseManager->setCalledClass(this);
    setShowItemList();
    if (engine::Node* banner = getObject("node_banner")) {
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        const engine::Size size = engine::Director::getInstance()->getVisibleSize();
        banner->setPositionX(origin.x + size.width * 0.5f);
    }
    updateAllUI();
    setNodeVisible("_receiveButton", false);
    setNodeVisible("_receiveButtonLabel", false);
}

void ShopCardPageBase::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void ShopCardPageBase::onExit() {
    shopcell::cancelPurchaseCheck(this);
    PelmoraCoreLayer::onExit();
    // Off the stage no purchase answer may reach it: the player would never see it.
    PelmoraPurchaseManager::forgetCalledClass(this);
}

void ShopCardPageBase::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingConnect();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// ---- the receive button

void ShopCardPageBase::updatePresentType() {
    // Another state keeps what was shown.
    switch (ConfigSalesShopList::getInstance()->monthCardGetPresentState) {
    case 1:
        _presentType = kPresentReceived;
        break;
    case 2:
        _presentType = kPresentReady;
        break;
    case 3:
        _presentType = kPresentNone;
        break;
    default:
        break;
    }
}

void ShopCardPageBase::changeReceiveBtnByType(int type) {
    struct Look {
        bool enabled;
        const char* text;
        engine::Color3B tint;
    };
    Look look;
    if (type == kPresentReceived)
        look = {false, "10011", kGrey};
    else if (type == kPresentReady)
        look = {true, "10010", kWhite};
    else if (type == kPresentNone)
        look = {false, "10009", kGrey};
    else
        return;
    setBtnEnable("_receiveButton", look.enabled);
    setText("_receiveButtonLabel", shopcell::lang(look.text));
    setNodeColor("_receiveButton", look.tint);
    setTextColor("_receiveButtonLabel", look.tint);
}

// ---- the purchase

void ShopCardPageBase::beginPurchase(const MPaymentItem* item, const char* noItemText) {
    // A second tap while the first one's purchase runs buys nothing. The manager refuses a start
    // while any purchase runs, without a word back, so the page must not cover itself then. A page
    // that has not entered has no manager to buy through: say so, a silent refusal hides the cause.
    if (!_purchaseManager) {
        engine::log(engine::LogLevel::Warn,
                    "ShopCardPageBase: a buy before the page has entered, no purchase manager");
        return;
    }
    if (_grayedOut || _purchaseManager->isBusy()) return;
    setGrayedOut(true);
    setCaptionEnable(false);
    setAllGlobalMenuEnable(false, false);
    if (!item) {
        createSinglePopup(shopcell::lang(noItemText).c_str(), [this](CommonSingleButtonPopup* popup) {
            shopcell::playSE("11001");
            // The buy button was never turned off on this road: leave it, so that each later
            // tap refuses again instead of finding a dead button.
            liftCover();
            if (popup) popup->close();
        });
        return;
    }
    // One order per tap: the button stays off until the purchase has ended.
    setBtnEnable("_buyButton", false);
    ShopCoinRows::startPurchase(*item, false, true, _purchaseManager);
}

void ShopCardPageBase::liftCover() {
    setGrayedOut(false);
    setCaptionEnable(true);
    setAllGlobalMenuEnable(true, true);
}

void ShopCardPageBase::endPurchase() {
    liftCover();
    setBtnEnable("_buyButton", canBuy());
}

std::function<void(CommonSingleButtonPopup*)> ShopCardPageBase::refreshButton() {
    return [this](CommonSingleButtonPopup* popup) {
        shopcell::playSE("11001");
        endPurchase();
        requestRefresh();
        if (popup) popup->close();
    };
}

void ShopCardPageBase::setGrayedOut(bool grey) {
    _grayedOut = grey;
    shopcell::setPurchaseCover(this, grey, kGrayCoverZOrder, kGrayCoverTag);
}

void ShopCardPageBase::createSinglePopup(const char* message,
                                         std::function<void(CommonSingleButtonPopup*)> onOk) {
    shopcell::showSingleMessage(this, message, std::move(onOk));
}

void ShopCardPageBase::showPutting() {
    showPurchaseLoading();
}

void ShopCardPageBase::hidePutting() {
    hidePurchaseLoading();
}

void ShopCardPageBase::sendPurchaseAgain(const char*) {
    shopcell::schedulePurchaseCheck(this, _purchaseManager);
}

void ShopCardPageBase::cancelSendPurchaseAgain(const char*) {
    shopcell::cancelPurchaseCheck(this);
}

// ---- leaving

void ShopCardPageBase::pressedBack(Caption*) {
    shopcell::playSE("11002");
    if (caption) caption->hide();
}

void ShopCardPageBase::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

void ShopCardPageBase::notifyCaptionEndComplete(Caption*) {
    if (_nextSceneType == SCENE_LAST)
        ApplicationManager::getInstance()->changePreviousScene();
    else
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

void ShopCardPageBase::keyBackClicked(engine::Event*) {
    // The screen's own popup is closed as the back key closes it everywhere: a popup that
    // may not be closed that way stays, and none has its button pressed for it.
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    if (shopgate::pressMessageUnderTop(this)) return;
    // While paying the page stays: leaving would drop the purchase's view mid-way.
    if (_grayedOut) return;
    pressedBack(caption);
}
