#include "Classes/CN/shop/ShopMonthCardLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
const engine::Color3B kGrey(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);

std::string lang(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
} // namespace

ShopMonthCardLayer* ShopMonthCardLayer::create() {
    auto* layer = new ShopMonthCardLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ShopMonthCardLayer::~ShopMonthCardLayer() {
    PelmoraPurchaseManager::forgetCalledClass(this);
    if (_presentRequest && _presentRequest->getDelegate() == this) _presentRequest->setDelegate(nullptr);
    if (ConfigSalesShopList::getInstance()->getDelegate() == this)
        ConfigSalesShopList::getInstance()->setDelegate(nullptr);
}

bool ShopMonthCardLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target != this || !name || !node) return false;
    static const char* const kMembers[] = {"_receiveButtonLabel", "_buyButtonLabel",    "_remainDayLabel",
                                           "_receiveButton",      "_buyButton",         "img_banner",
                                           "node_banner",         "shopMonthCardBanner"};
    for (const char* member : kMembers)
        if (std::string(name) == member) return PartsBaseObj::onAssignCCBMemberVariable(name, node);
    return false;
}

engine::SEL_CCControlHandler ShopMonthCardLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    if (target != this || !name) return nullptr;
    const std::string n = name;
    if (n == "onClickedBtnReceive") return cccontrol_selector(ShopMonthCardLayer::onClickedBtnReceive);
    if (n == "onClickedBtnBuy") return cccontrol_selector(ShopMonthCardLayer::onClickedBtnBuy);
    return nullptr;
}

// ---- entering and leaving

void ShopMonthCardLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    shopcell::showMenusAndCaption(
        this, SCENE_MONTH_CARD, this, [this](int type) { _nextSceneType = type; }, nullptr);
    PelmoraPurchaseManager::getInstance()->setCalledClass(this);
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

void ShopMonthCardLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void ShopMonthCardLayer::onExit() {
    shopcell::cancelPurchaseCheck(this);
    PelmoraCoreLayer::onExit();
    PelmoraPurchaseManager::forgetCalledClass(this);
}

void ShopMonthCardLayer::setShowItemList() {
    _items.clear();
    findMonthCardPaymentItem(getPlatformTypeList(), _items);
}

// ---- what it shows

void ShopMonthCardLayer::updateAllUI() {
    updatePresentType();
    changeReceiveBtnByType(_presentType);
    updateRemainDayLabelAndBuyButton();
}

void ShopMonthCardLayer::updatePresentType() {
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

void ShopMonthCardLayer::changeReceiveBtnByType(int type) {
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
    setText("_receiveButtonLabel", lang(look.text));
    setNodeColor("_receiveButton", look.tint);
    setTextColor("_receiveButtonLabel", look.tint);
}

void ShopMonthCardLayer::updateRemainDayLabelAndBuyButton() {
    const ConfigSalesShopList* list = ConfigSalesShopList::getInstance();
    setText("_remainDayLabel", PelmoraFormat::format(lang("10008"), list->monthCardRemainDay));
    setText("_buyButtonLabel", lang(list->activeMonthCard ? "10006" : "10007"));
}

// ---- buttons

void ShopMonthCardLayer::onClickedBtnBuy(engine::Ref*, unsigned int) {
    setGrayedOut(true);
    setCaptionEnable(false);
    setAllGlobalMenuEnable(false, false);
    if (_items.empty()) {
        createSinglePopup(lang("10016").c_str(), [this](CommonSingleButtonPopup* popup) {
            shopcell::playSE("11001");
            endPurchase();
            if (popup) popup->close();
        });
        return;
    }
    // Only the first month card is sold; the manager reports the rest.
    ShopCoinRows::startPurchase(_items.front(), false);
}

void ShopMonthCardLayer::onClickedBtnReceive(engine::Ref*, unsigned int) {
    shopcell::playSE("11001");
    // One claim per tap: the button is off until the claim is answered.
    setBtnEnable("_receiveButton", false);
    _presentRequest = new ConfigBase();
    _presentRequest->release(); // kept by the RefPtr alone
    _presentRequest->setDelegate(this);
    _presentRequest->sendTo(reqpath::ShopMonthCardLayer::monthCardDailyPresent, false, false);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

// ---- replies

void ShopMonthCardLayer::requestShopList() {
    ConfigSalesShopList::getInstance()->setDelegate(this);
    ConfigSalesShopList::getInstance()->sendTo(reqpath::ConfigSalesShopList::list, false, false);
}

void ShopMonthCardLayer::rebuild() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_MONTH_CARD, nullptr));
    ApplicationManager::getInstance()->deletePreviousScene();
}

void ShopMonthCardLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (apiPath == reqpath::ShopMonthCardLayer::monthCardDailyPresent) {
        setBtnEnable("_receiveButton", true);
        hideLoadingConnect();
        createSinglePopup(lang("10017").c_str(), [this](CommonSingleButtonPopup* popup) {
            shopcell::playSE("11001");
            requestShopList();
            if (popup) popup->close();
        });
    } else if (apiPath == reqpath::ConfigSalesShopList::list) {
        hideLoadingConnect();
        updateAllUI();
        rebuild();
    }
}

void ShopMonthCardLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingConnect();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// ---- the purchase

void ShopMonthCardLayer::endPurchase() {
    setGrayedOut(false);
    setCaptionEnable(true);
    setAllGlobalMenuEnable(true, true);
}

void ShopMonthCardLayer::setGrayedOut(bool grey) {
    shopcell::setPurchaseCover(this, grey, kGrayCoverZOrder, kGrayCoverTag);
}

void ShopMonthCardLayer::createSinglePopup(const char* message,
                                           std::function<void(CommonSingleButtonPopup*)> onOk) {
    CommonSingleButtonPopup::showOn(getParent() ? getParent() : this, message, std::move(onOk));
}

void ShopMonthCardLayer::showPutting() {
    showPurchaseLoading();
}

void ShopMonthCardLayer::hidePutting() {
    hidePurchaseLoading();
}

void ShopMonthCardLayer::sendPurchaseAgain(const char*) {
    shopcell::schedulePurchaseCheck(this, this);
}

void ShopMonthCardLayer::cancelSendPurchaseAgain(const char*) {
    shopcell::cancelPurchaseCheck(this);
}

void ShopMonthCardLayer::finishPurchase(const char* message) {
    const std::string text = message ? message : "";
    const bool own = text == lang("10012") || text == lang("10013");
    createSinglePopup(own ? text.c_str() : lang("10014").c_str(), [this](CommonSingleButtonPopup* popup) {
        shopcell::playSE("11001");
        endPurchase();
        requestShopList();
        if (popup) popup->close();
    });
}

void ShopMonthCardLayer::cancelPurchase(const char*) {
    endPurchase();
    requestShopList();
}

void ShopMonthCardLayer::failPurchase(const char* message) {
    createSinglePopup(message, [this](CommonSingleButtonPopup* popup) {
        shopcell::playSE("11001");
        endPurchase();
        if (popup) popup->close();
        rebuild();
    });
}

// ---- leaving

void ShopMonthCardLayer::pressedBack(Caption*) {
    shopcell::playSE("11002");
    if (caption) caption->hide();
}

void ShopMonthCardLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

void ShopMonthCardLayer::notifyCaptionEndComplete(Caption*) {
    if (_nextSceneType == SCENE_LAST)
        ApplicationManager::getInstance()->changePreviousScene();
    else
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

void ShopMonthCardLayer::keyBackClicked(engine::Event*) {
    if (CommonSingleButtonPopup::pressOkOf(getParent() ? getParent() : this)) return;
    if (currentPopup && currentPopup->isOpen()) {
        currentPopup->execSingleButtonPressed();
        return;
    }
    pressedBack(caption);
}
