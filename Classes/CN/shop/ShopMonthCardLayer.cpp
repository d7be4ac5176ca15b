/*
 * Shows how long the month card still runs, starts its purchase and claims its daily present. On
 * entry the base page fills the item list and then draws from the state that the shared
 * ConfigSalesShopList holds. A successful claim, a finished purchase or a cancelled one sends for
 * that list, and its reply redraws and then replaces the scene. A failed purchase replaces the
 * scene without asking. The page is the delegate of its own claim request and of the shared list,
 * so it has to be unhooked from both before it goes.
 */
#include "Classes/CN/shop/ShopMonthCardLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

ShopMonthCardLayer* ShopMonthCardLayer::create() {
    auto* layer = new ShopMonthCardLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // From here on the caller has to add or retain the page to keep it; the failed one above was
    // not autoreleased yet and so is deleted by hand.
    layer->autorelease();
    return layer;
}

ShopMonthCardLayer::ShopMonthCardLayer() : ShopCardPageBase(SCENE_MONTH_CARD) {}

ShopMonthCardLayer::~ShopMonthCardLayer() {
    // The shop list is a singleton and outlives this page, so it must not keep the page as its
    // delegate. The claim request is null here if nothing was claimed.
    replytable::unhook(this, {_presentRequest.get(), ConfigSalesShopList::getInstance()});
}

bool ShopMonthCardLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    return target == this && name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfShopMonthCardLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_receiveButtonLabel", engine::Label),
        LAYOUT_MEMBER("_buyButtonLabel", engine::Label),
        LAYOUT_MEMBER("_remainDayLabel", engine::Label),
        LAYOUT_MEMBER("_receiveButton", engine::ControlButton),
        LAYOUT_MEMBER("_buyButton", engine::ControlButton),
        LAYOUT_MEMBER("img_banner", engine::Sprite),
        LAYOUT_MEMBER("node_banner", engine::Node),
        LAYOUT_MEMBER("shopMonthCardBanner", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/CN/shop/ShopMonthCardLayer", kMembers, true);
    return &kContract;
}
// Nothing reads the flag: its initialiser registers the contract as the program starts, before a
// layout binds its members to a page.
[[maybe_unused]] const bool kShopMonthCardLayerRegistered =
    registerMemberContract<ShopMonthCardLayer>(&membersOfShopMonthCardLayer);

engine::SEL_CCControlHandler ShopMonthCardLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<ShopMonthCardLayer> kButtons[] = {
        {"onClickedBtnReceive", &ShopMonthCardLayer::onClickedBtnReceive},
        {"onClickedBtnBuy", &ShopMonthCardLayer::onClickedBtnBuy},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ShopMonthCardLayer::setShowItemList() {
    // Emptied first, so that a second call cannot leave an old item in front: the front one is
    // what gets bought.
    _items.clear();
    findMonthCardPaymentItem(getPlatformTypeList(), _items);
}

// ---- what it shows

void ShopMonthCardLayer::updateAllUI() {
    updatePresentType();
    // Reads _presentType, so updatePresentType has to run before it. It sets the button's enabled
    // state, text and tint but not its visibility, which the base page's onEnter turns off after
    // this call.
    changeReceiveBtnByType(_presentType);
    updateRemainDayLabelAndBuyButton();
}

void ShopMonthCardLayer::updateRemainDayLabelAndBuyButton() {
    const ConfigSalesShopList* list = ConfigSalesShopList::getInstance();
    setText("_remainDayLabel", PelmoraFormat::format(shopcell::lang("10008"), list->monthCardRemainDay));
    // A running card changes the label alone. The buy button is not switched off here, and since
    // canBuy is not overridden, endPurchase turns it on again.
    setText("_buyButtonLabel", shopcell::lang(list->activeMonthCard ? "10006" : "10007"));
}

// ---- buttons

void ShopMonthCardLayer::onClickedBtnBuy(engine::Ref*, unsigned int) {
    // Only the first month card is sold; the manager reports the rest.
    beginPurchase(_items.empty() ? nullptr : &_items.front(), "10016");
}

void ShopMonthCardLayer::onClickedBtnReceive(engine::Ref*, unsigned int) {
    shopcell::playSE("11001");
    // One claim per tap: the button is off until the claim is answered.
    setBtnEnable("_receiveButton", false);
    // Each claim gets a new request, and the assignment lets go of the one before. The count
    // starts at 1, the RefPtr makes it 2, and the release brings it back to 1.
    _presentRequest = new ConfigBase();
    _presentRequest->release(); // kept by the RefPtr alone
    _presentRequest->setDelegate(this);
    _presentRequest->sendTo(reqpath::ShopMonthCardLayer::monthCardDailyPresent, false, false);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

// ---- replies

void ShopMonthCardLayer::requestShopList() {
    // Set before each send, because the list is shared and another screen may have made itself the
    // delegate.
    ConfigSalesShopList::getInstance()->setDelegate(this);
    ConfigSalesShopList::getInstance()->sendTo(reqpath::ConfigSalesShopList::list, false, false);
}

// Opens the same scene anew, so that the entry steps run again: the item list, the present's state
// and the remaining days.
void ShopMonthCardLayer::rebuild() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_MONTH_CARD, nullptr));
    ApplicationManager::getInstance()->deletePreviousScene();
}

void ShopMonthCardLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<ShopMonthCardLayer, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::ShopMonthCardLayer::monthCardDailyPresent, &ShopMonthCardLayer::monthCardDailyPresentReply},
        {reqpath::ConfigSalesShopList::list, &ShopMonthCardLayer::listReply},
    };
    // The first apiPath picks the row, the second is handed to the chosen reply. A path that is in
    // neither row is ignored.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void ShopMonthCardLayer::monthCardDailyPresentReply(const std::string& apiPath, engine::Ref* request) {
    // A claim the server refused gave nothing: its error, and the button stays off until
    // the screen is built again.
    if (auto* reply = dynamic_cast<ConfigBase*>(request); reply && reply->getResultCode() != 0) {
        // The base page's handler takes the loading layer away, so the early return leaves none
        // behind.
        eventConnectionError(apiPath, request);
        return;
    }
    setBtnEnable("_receiveButton", true);
    hideLoadingConnect();
    // The list is asked for on OK and not at once, because its reply replaces the scene while the
    // player may still be reading.
    createSinglePopup(shopcell::lang("10017").c_str(), [this](CommonSingleButtonPopup* popup) {
        shopcell::playSE("11001");
        requestShopList();
        if (popup) popup->close();
    });
}

void ShopMonthCardLayer::listReply(const std::string&, engine::Ref*) {
    hideLoadingConnect();
    updateAllUI();
    rebuild();
}

// ---- the purchase

void ShopMonthCardLayer::finishPurchase(const char* message) {
    // A null message becomes empty text, since a std::string may not be built from null.
    const std::string text = message ? message : "";
    // Two messages are shown as they came, and other text gives way to 10014. A message equal to
    // the text of 10013, for example, is shown unchanged.
    const bool own = text == shopcell::lang("10012") || text == shopcell::lang("10013");
    createSinglePopup(own ? text.c_str() : shopcell::lang("10014").c_str(), refreshButton());
}

// No message is shown on this road: the cover is lifted at once and the list reply then replaces
// the scene.
void ShopMonthCardLayer::cancelPurchase(const char*) {
    endPurchase();
    requestShopList();
}

// Unlike the other endings, this one rebuilds from the list already held. endPurchase comes before
// rebuild because it works on the nodes of this page.
void ShopMonthCardLayer::failPurchase(const char* message) {
    createSinglePopup(message, [this](CommonSingleButtonPopup* popup) {
        shopcell::playSE("11001");
        endPurchase();
        rebuild();
        if (popup) popup->close();
    });
}
