/*
 * Shows the coin shop and carries a purchase from tap to result. Once the enter transition is over
 * the payment status is requested; its reply fills the rows, their images are loaded, and only
 * then is the table made, with the age gate and the month's limit shaping what it shows. buyItem
 * checks a tap, locks the screen and starts the purchase. The layer registers with
 * PelmoraPurchaseManager while on stage, and the finish, fail and cancel methods end the purchase:
 * cancel unlocks the screen in place, while failure and the usual end of a success rebuild it.
 */
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigPaymentAmountStatus.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/ConfigShopAgeCheckRegist.h"
#include "Classes/pelmora/Config/ConfigTicketExchange.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/parts/shop/ShopCoinSaleInfo.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/pelmora/parts/shop/ShopImageLoader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/StoreUtil.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Layer.h"

using shopcell::lang;
using shopcell::playSE;

ShopCoinLayer* ShopCoinLayer::create() {
    auto* layer = new ShopCoinLayer();
    // A layer that fails init is deleted by hand, because it has not been handed to the
    // autorelease pool yet.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ShopCoinLayer* ShopCoinLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<ShopCoinLayer>(file, kLayout, "ShopCoinLayer");
}

ShopCoinLayer::ShopCoinLayer() : _rows({"01389", false, true, true}), _imageLoader(new ShopImageLoader()) {}

ShopCoinLayer::~ShopCoinLayer() {
    // onExit does the same; this call covers a layer destroyed without having gone through it.
    PelmoraPurchaseManager::forgetCalledClass(this);
    if (_imageLoader) _imageLoader->release(); // cancels what it still fetches
    // The delegate is cleared only if it is still this layer, so that another receiver set in the
    // meantime keeps its replies.
    if (_status && _status->getDelegate() == this) _status->setDelegate(nullptr);
}

void ShopCoinLayer::setSceneParameter(ShopCoinLayerParameter* parameter) {
    // The value is copied, so the parameter need not outlive the call. Null leaves the current
    // value as it is.
    if (parameter) _parameterValue = parameter->value;
}

void ShopCoinLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// The contract is built on the first call and kept for the life of the program. The inner lambda
// is there because screenMembers returns the member list and writes its length to `count`, and
// both are needed to construct the static in one go.
static const layoutmembers::Contract* membersOfShopCoinLayer() {
    static const layoutmembers::Contract kContract = [] {
        std::size_t count = 0;
        const layoutmembers::Member* members = ShopCoinRows::screenMembers(count);
        return layoutmembers::Contract("Classes/pelmora/Scene/shop/ShopCoinLayer", members, count, false);
    }();
    return &kContract;
}
// Exists for its initializer, which registers the contract during static initialization. Nothing
// reads the value, hence the maybe_unused.
[[maybe_unused]] const bool kShopCoinLayerRegistered =
    registerMemberContract<ShopCoinLayer>(&membersOfShopCoinLayer);

bool ShopCoinLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler ShopCoinLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Button<ShopCoinLayer> kButtons[] = {
        {"onClickedMinorInfoButton", &ShopCoinLayer::onClickedMinorInfoButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ShopCoinLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    _rows.saleTermCount = 0;
    shopcell::showMenusAndCaption(
        this, SCENE_SHOP_COIN, this,
        [this](int type) {
            // A menu pick stops further buying and stores its scene; notifyCaptionEndComplete goes
            // there once the caption has hidden.
            setBuyButtonEnabled(false);
            _nextSceneType = type;
        },
        [this] { hideList(); });
    // Paired with forgetCalledClass in onExit, so the manager knows this layer only while it is on
    // stage.
    PelmoraPurchaseManager::getInstance()->setCalledClass(this);
}

void ShopCoinLayer::onExit() {
    // Stops the repeated check that sendPurchaseAgain may have scheduled, which would otherwise
    // outlast the stay on stage.
    shopcell::cancelPurchaseCheck(this);
    // Off the stage no purchase answer may reach it: the player would never see it.
    PelmoraPurchaseManager::forgetCalledClass(this);
    PelmoraCoreLayer::onExit();
}

void ShopCoinLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // Does nothing while there is no table yet; the first table is shown from onImagesReady.
    showList();
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // With the gate on and no birth month stored, the player is asked for it, and onImagesReady
    // holds the item list back for the same reason.
    if (shopgate::gateOn() && account.birthYearMonth.empty()) showBirthRegisterPopup();
    _statusRequested = true;
    _status = ConfigPaymentAmountStatus::create();
    _status->setDelegate(this);
    _status->sendTo(reqpath::ConfigPaymentAmountStatus::status);
    // A payment the server never confirmed is registered again now.
    PelmoraPurchaseManager::getInstance()->registerKeptOrder();
}

void ShopCoinLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<ShopCoinLayer, const std::string&, engine::Ref*> kRows[] = {
        {ConfigProfile::API_BIRTH_YEAR_MONTH, &ShopCoinLayer::birthReply},
        {reqpath::ConfigPaymentAmountStatus::status, &ShopCoinLayer::statusReply},
    };
    // apiPath goes in twice: first as the key looked up in the rows, then as the first argument of
    // the handler found.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void ShopCoinLayer::birthReply(const std::string& apiPath, engine::Ref* request) {
    if (!shopgate::refused(*this, apiPath, request)) onBirthRegistered();
}

void ShopCoinLayer::statusReply(const std::string& apiPath, engine::Ref* request) {
    if (!shopgate::refused(*this, apiPath, request)) onStatusReply();
}

void ShopCoinLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    // After a connection error no reply will come to take the loading display down, so it is
    // removed here.
    hideLoadingConnect();
}

void ShopCoinLayer::onStatusReply() {
    if (!_status) return;
    // setPacks receives this layer, so the flag from the reply is put in place before the rows are
    // filled.
    setThisIsReturnAccount(_status->getThisReturnAccounts());
    _rows.setPacks(*this);
    _imageLoader->load(_rows.packImages(), [this] { onImagesReady(); });
    // Asked after load(), not before: with nothing left to fetch, a cover put up now would have no
    // onImagesReady to take it down.
    if (_imageLoader->isBusy()) showLoading();
}

void ShopCoinLayer::onImagesReady() {
    if (_statusRequested) {
        const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        // The list needs both the status request and, with the gate on, a known birth month. If
        // either is absent the images are loaded but no table is made yet.
        if (!shopgate::gateOn() || !account.birthYearMonth.empty()) {
            // The order matters: this step decides which of the minor nodes are visible, and
            // createTableView reads that to size the table. The rows, too, must be built before
            // the table asks for their number.
            setUpMinorUserNode();
            setShowItemList();
            createSaleInfoinformation();
            createTableView();
            showList();
        }
    }
    // Outside the condition, so that the loading cover also goes when the list is held back.
    hideLoadingLayer(0, 0);
}

void ShopCoinLayer::setShowItemList() {
    // The items above the month's limit go before the sale terms are summed: an unlisted
    // item's sale chooses no banner.
    _rows.build(*this, shopgate::gateOn(),
                shopgate::gateOn() ? PaymentSalesLogic::getPaymentLimitAmount() : 0);
}

void ShopCoinLayer::setUpMinorUserNode() {
    if (shopgate::gateOn()) {
        const int limit = PaymentSalesLogic::getPaymentLimitAmount();
        // A limit of 0 or less is treated as having nothing to display, and the nodes stay as the
        // layout left them.
        if (limit <= 0) return;
        setNodeVisible("_minorInfoNode", true);
        setNodeVisible("_amountNode", true);
        // Without a status object the month counts as nothing spent.
        const int month = _status ? _status->getThisMonthPaymentAmount() : 0;
        // Widened before subtracting, so the difference cannot overflow an int. A limit of 5000
        // with 1200 spent shows 3800.
        const long long remaining = static_cast<long long>(limit) - month;
        setText("_limitAmountLabel",
                PelmoraFormat::format(lang("01393"), longToStringWithComma(remaining, false)));
        return;
    }
    setText("_minorInfoLabel", lang("01384"));
    setNodeVisible("_amountNode", false);
    if (engine::Node* minor = getObject("_minorInfoNode")) {
        minor->setPositionY(minor->getPositionY() + 30);
        minor->setVisible(false);
    }
}

// With the gate off no item is ever over the limit. Otherwise the answer rests on three amounts:
// the month's limit, what the month has already cost and the price of this item. The cells ask
// this through the callback passed in tableCellAtIndex.
bool ShopCoinLayer::isLimitOver(const MPaymentItem& item) const {
    if (!shopgate::gateOn()) return false;
    return ShopCoinRows::isPaymentItemLimitOver(PaymentSalesLogic::getPaymentLimitAmount(),
                                                _status ? _status->getThisMonthPaymentAmount() : 0,
                                                item.amount);
}

// ---- table

void ShopCoinLayer::createTableView() {
    // One table serves the layer's whole life. The early return also keeps a later call from
    // lowering _topBarSprite by the strip a second time.
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "ShopCoinLayer: the layout has no node_scroll");
        return;
    }
    engine::Size size = scroll->getContentSize();
    const bool minor = getNodeVisible("_minorInfoNode");
    // Height given up to the notice for minors: 60 when the amount line is visible too, 30 for the
    // notice alone, 0 without it.
    const float strip = minor ? (getNodeVisible("_amountNode") ? 60.f : 30.f) : 0.f;
    if (engine::Node* bar = getObject("_topBarSprite")) bar->setPositionY(bar->getPositionY() - strip);
    // The table grows by the height node_base has over node_position, less the strip. A scroll
    // node of 500 with a base of 1136, a position height of 960 and a strip of 60 gives 500 + 176
    // - 60 = 616.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position") - strip;
    _tableView = shopcell::createListTable(scroll, size, this, this, "coin_table", &_scrollBar);
}

void ShopCoinLayer::showList() {
    // A table already visible is left alone, so its entrance does not play again when several
    // steps ask for the list.
    if (!_tableView || _tableView->isVisible()) return;
    _tableView->showListItem();
    _tableView->setVisible(true);
}

void ShopCoinLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

ssize_t ShopCoinLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_rows.rowCount());
}

engine::Size ShopCoinLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return _rows.rowSize(idx);
}

engine::TableViewCell* ShopCoinLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The rows decide which kind of cell belongs at the index; this layer supplies only the three
    // answers they need: whether an item is over the limit, what a buy tap does, and what a tap
    // for the pack's details does.
    engine::TableViewCell* cell = _rows.cellAt(
        table, idx, [this](const MPaymentItem& item) { return isLimitOver(item); },
        [this](int kind, std::int64_t position, bool grayedOut) { buyItem(kind, position, grayedOut); },
        [this](const MPaymentItem& item) {
            playSE("11001");
            // A pack id without a row in the table gives the click sound and nothing more.
            if (MPackDao::isById(item.packId)) showPackIntro(MPackDao::selectById(item.packId).informationId);
        });
    // Rows made while a purchase runs come with their buy button off too.
    if (_grayedOut)
        if (auto* row = dynamic_cast<ShopCoinMenuItem*>(cell->getChildByTag(ShopCoinRows::kTagNormal)))
            row->setButtonEnable(false);
    return cell;
}

void ShopCoinLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar is null until createListTable has filled it in; a scroll reported before that is
    // ignored.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// ---- buying

void ShopCoinLayer::message(const char* textKey) {
    viewSingleButtonPopup(lang(textKey), lang("10001"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

void ShopCoinLayer::buyItem(int rowKind, std::int64_t position, bool grayedOut) {
    // One purchase at a time: a second tap before the cover is up buys nothing.
    if (_grayedOut || PelmoraPurchaseManager::getInstance()->isBusy()) {
        engine::log(engine::LogLevel::Debug, "ShopCoinLayer: buy tap refused while a purchase runs (%d)",
                    _grayedOut);
        return;
    }
    const MPaymentItem* row = _rows.itemOf(rowKind, position);
    // A position that no longer names an item ends the tap without sound or message.
    if (!row) return;
    // A copy, so the steps below do not depend on the row list keeping its storage.
    const MPaymentItem item = *row;
    playSE("11001");
    // The default is false: without the setting the shop counts as closed.
    if (!PelmoraAppConfig::getAsBool(APP_CONFIG_IS_OPEN_SHOP_COIN, false)) {
        message("01383");
        return;
    }
    if (!StoreUtil::canMakePayments()) {
        message("01382");
        return;
    }
    // The closed shop and the unavailable store are tested first, so a greyed row reports those
    // reasons before the limit.
    if (shopgate::gateOn() && grayedOut) {
        // Over the month's limit; the normal list keeps the refusal open beneath its detail.
        showUnablePaymentPopup(rowKind != shopcoinrow::kRowNormalItem);
        return;
    }
    // These five locks are the ones cancelPurchase takes back; a lock added here needs its
    // counterpart there and in sceneChangeDropped.
    setCaptionEnable(false);
    setGrayedOut(true);
    setBuyButtonEnabled(false);
    setAllGlobalMenuEnable(false, false);
    setStatusBarButtonEnable(false);

    // Started last: if a cancel came back during the call, it would find the locks in place and
    // its unlocking would hold.
    ShopCoinRows::startPurchase(item);
}

void ShopCoinLayer::createSinglePopup(const char* text, std::function<void(CommonSingleButtonPopup*)> onOk) {
    shopcell::showSingleMessage(this, text, std::move(onOk));
}

// Can reach only the rows the table has now; rows made later go by _grayedOut in tableCellAtIndex.
void ShopCoinLayer::setBuyButtonEnabled(bool enable) {
    // The beginner and pack rows are left as they are.
    ShopCoinRows::setBuyButtonsEnabled(_tableView, enable, false);
}

// The flag is more than the look of the cover: buyItem refuses taps by it, new rows are made with
// their button off, and the back key is ignored while it is set.
void ShopCoinLayer::setGrayedOut(bool grey) {
    _grayedOut = grey;
    shopcell::setPurchaseCover(this, grey, kGrayCoverZOrder, kGrayCoverTag);
}

// Enters the same scene type again as a new scene, so the payment status is requested and the rows
// are made afresh instead of being patched.
void ShopCoinLayer::rebuild() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
    ApplicationManager::getInstance()->deletePreviousScene();
}

void ShopCoinLayer::finishPurchase(const char* message) {
    // Copied now because the button is pressed later, when the manager's record may already belong
    // to another payment.
    const SendPayment paid = PelmoraPurchaseManager::getInstance()->getSendPayment();
    createSinglePopup(message, [this, paid](CommonSingleButtonPopup* popup) {
        playSE("11001");
        showPaymentAlertOr(
            paid.paymentMoney, [this] { rebuild(); },
            [popup] {
                if (popup) popup->close();
            });
    });
}

// Takes back each lock set in buyItem and refreshes the display. The screen stays the same one, so
// the player can buy again at once.
void ShopCoinLayer::cancelPurchase(const char*) {
    setGrayedOut(false);
    setBuyButtonEnabled(true);
    setCaptionEnable(true);
    setAllGlobalMenuEnable(true, true);
    setStatusBarButtonEnable(true);
    reloadSetDispData();
}

// Leaves the purchase locks in place, since pressing the button replaces the whole screen.
void ShopCoinLayer::failPurchase(const char* message) {
    createSinglePopup(message, [this](CommonSingleButtonPopup* popup) {
        playSE("11001");
        rebuild();
        if (popup) popup->close();
    });
}

void ShopCoinLayer::finishCoinPackBuy(const ConfigSalesPurchasePut* put) {
    ShopCoinPackBuyPopup* popup = ShopCoinPackBuyPopup::createFromFile();
    if (!popup || !put) {
        // A missing popup layout or purchase record would crash below: the screen is rebuilt instead.
        rebuild();
        return;
    }
    // The pack is held by value, because the button callbacks below use it after this method has
    // returned.
    const MPack pack = MPackDao::selectById(put->packId);
    const int paid = PelmoraPurchaseManager::getInstance()->getSendPayment().paymentMoney;
    // The two coin amounts are shown as one sum, 100 and 20 as 120; the saturating add stops at
    // the type's limit instead of overflowing.
    popup->setDispData(pack, saturate::add(put->boughtCoin, put->boughtFCoin), put->getRewardList());
    popup->setCallbackOnOkButton([this, popup, pack, paid] {
        // Once: a second press while it closes would raise the alert or the next popup again.
        popup->setCallbackOnOkButton(nullptr);
        playSE("11001");
        showPaymentAlertOr(
            paid, [this, pack] { showNextScenePopup(pack); }, [popup] { popup->close(); });
    });
    addChild(popup, kMessageZOrder);
    popup->open();
}

void ShopCoinLayer::showPackIntro(int informationId) {
    // The popup is made on first use and then reused: closing only hides it. If creation fails the
    // pointer stays null, and the next tap tries again.
    if (!_informationPopup) {
        _informationPopup = InformationPopup::createFromFile();
        if (!_informationPopup) return;
        _informationPopup->setDelegate(this);
        _informationPopup->setName("InformationPopup");
        _informationPopup->setCallbackOnClosed([this] {
            setIsMovePage(false);
            if (_informationPopup) _informationPopup->setVisible(false);
        });
        addChild(_informationPopup, InformationPopup::getDefaultZOrder());
    }
    _informationPopup->showInformationDetail(informationId, false, false, false);
    _informationPopup->setVisible(true);
    _informationPopup->openPopup();
}

// Offers a way on for just two scene ids, the ticket exchange and the gacha top. Any other id, an
// empty one included, rebuilds the shop without asking.
void ShopCoinLayer::showNextScenePopup(const MPack& pack) {
    const bool toExchange = pack.nextSceneId == "SCENE_TICKET_EXCHANGE";
    if (!toExchange && pack.nextSceneId != "SCENE_GACHA_TOP") {
        rebuild();
        return;
    }
    // The parameter is read as a decimal number: "42" selects group 42, and text without leading
    // digits gives 0. The group is set before the player chooses, so it stays set even if the
    // answer is to remain in the shop.
    if (toExchange)
        ConfigTicketExchange::getInstance()->setExchangeGroupId(
            static_cast<std::int64_t>(std::strtoll(pack.nextSceneParam.c_str(), nullptr, 10)));
    // The first button stays in the shop by rebuilding it, the second goes on to the pack's scene.
    viewDoubleButtonPopup(lang("01394"), lang("01395"), engine::CallFunc::create([this] {
                              rebuild();
                              hidePopup(false);
                          }),
                          lang(toExchange ? "01396" : "01399"), engine::CallFunc::create([this, toExchange] {
                              // The exchange asks for its group's list anew.
                              SceneParameter* parameter =
                                  toExchange ? new TicketExchangeLayerParameter(true) : nullptr;
                              ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
                                  toExchange ? SCENE_TICKET_EXCHANGE : SCENE_GACHA_TOP, parameter));
                              hidePopup(false);
                          }),
                          "");
}

void ShopCoinLayer::showLoading() {
    // Black at alpha 64 of 255, about a quarter opaque, so the shop stays visible beneath.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

void ShopCoinLayer::hideLoading() {
    hideLoadingLayer(0.2f, 0.2f);
}

void ShopCoinLayer::sendPurchaseAgain(const char*) {
    // The check is only scheduled here; cancelSendPurchaseAgain or onExit withdraws it.
    shopcell::schedulePurchaseCheck(this);
}

void ShopCoinLayer::cancelSendPurchaseAgain(const char*) {
    shopcell::cancelPurchaseCheck(this);
}

void ShopCoinLayer::showPutting() {
    showPurchaseLoading();
}

void ShopCoinLayer::hidePutting() {
    hidePurchaseLoading();
}

void ShopCoinLayer::onClickedMinorInfoButton(engine::Ref*, unsigned int) {
    playSE("11001");
    if (_minorInfoCallback) _minorInfoCallback();
}

// ---- leaving

void ShopCoinLayer::pressedBack(Caption*) {
    playSE("11002");
    setBuyButtonEnabled(false);
    // The lambda reverses the step before it: a departure that is called off gets its buy buttons
    // back. The second lockForLeave does the same for the list.
    lockForLeave([this] { setBuyButtonEnabled(true); });
    if (caption)
        caption->hide();
    else // without a caption nothing reports the end of its hiding and the screen could never be left
        scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.0f, "captionEndFallback");
    hideList();
    lockForLeave([this] {
        // Not showList(), which returns early while the table counts as visible; hideList does not
        // itself clear that visibility.
        if (_tableView) _tableView->showListItem();
    });
}

void ShopCoinLayer::sceneChangeDropped(int sceneType) {
    // A finished purchase leaves its cover and the menus off until the next screen: take them down.
    setGrayedOut(false);
    setBuyButtonEnabled(true);
    setCaptionEnable(true);
    enableMenusAgain();
    PelmoraCoreLayer::sceneChangeDropped(sceneType);
}

void ShopCoinLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

// The argument can be null when pressedBack had no caption to hide, so it is left unused.
// SCENE_LAST leads back to the previous scene; a menu pick has stored another type by now.
void ShopCoinLayer::notifyCaptionEndComplete(Caption*) {
    if (_nextSceneType == SCENE_LAST)
        ApplicationManager::getInstance()->changePreviousScene();
    else
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

void ShopCoinLayer::keyBackClicked(engine::Event*) {
    // The gate's popups get the key first, and one that needs a fresh screen afterwards is given
    // rebuild().
    if (shopgate::closeOnBackKey(this, [this] { rebuild(); })) return;
    // The popup lives on hidden after its first use, so its existence is not enough: it must hang
    // on this layer and be open to take the key.
    if (_informationPopup && _informationPopup->getParent() == this && _informationPopup->isOpen()) {
        _informationPopup->closePopup();
        return;
    }
    // While a purchase runs the key is swallowed, so the player cannot leave before the result
    // arrives.
    if (_grayedOut) return;
    pressedBack(caption);
}
