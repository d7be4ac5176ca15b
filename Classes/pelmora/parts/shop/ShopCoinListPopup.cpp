/*
 * Shows the coin list as a popup and takes a purchase from the tap to its result. With the gate
 * on, a missing birth month is asked for first, then the payment status and the pack images are
 * fetched before the table is built; with the gate off the table is built on entering. While a
 * request or purchase is on its way, _grayedOut and a transparent cover block further taps. The
 * purchase manager reports back through the finish, cancel and fail methods, as the list registers
 * itself on entering and withdraws on leaving. Host callbacks such as _onBack decide what leaving
 * means.
 */
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"

#include "Classes/pelmora/Config/ConfigPaymentAmountStatus.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/ConfigShopAgeCheckRegist.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBaseUtil.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/pelmora/parts/shop/ShopImageLoader.h"
#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/platform/StoreUtil.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

namespace {

// Height the list gains when the strip for the remaining amount is not kept.
constexpr float kAmountStrip = 46.f;

} // namespace

using shopcell::lang;
using shopcell::playSE;

namespace {
// The node name of the list's one-button messages.
constexpr const char* kMessageName = "pelmora-popup-CommonSingleButtonPopup";
} // namespace

ShopCoinListPopup* ShopCoinListPopup::create() {
    return engine::createAutoreleased<ShopCoinListPopup>();
}

ShopCoinListPopup* ShopCoinListPopup::createPopup() {
    auto* popup = dynamic_cast<ShopCoinListPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ShopCoinListPopup: %s yields no coin list", kLayout);
        return nullptr;
    }
    popup->initPopup();
    // The popup is captured as a plain pointer, so the callback does not keep it alive by itself.
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

ShopCoinListPopup::ShopCoinListPopup()
    : _rows({"02500", true, false, false}), _imageLoader(new ShopImageLoader()) {}

// The requests are reference counted and may outlive the list, so they must not keep it as their
// delegate. The comparison leaves a delegate alone that has since been set to something else.
ShopCoinListPopup::~ShopCoinListPopup() {
    PelmoraPurchaseManager::forgetCalledClass(this);
    if (_imageLoader) _imageLoader->release(); // cancels what it still fetches
    if (_status && _status->getDelegate() == this) _status->setDelegate(nullptr);
    if (_profile && _profile->getDelegate() == this) _profile->setDelegate(nullptr);
}

bool ShopCoinListPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // The popup base binds its own members first, such as the frame; only names it does not take
    // are looked up in the contract below, and only when the layout's target is this popup.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfShopCoinListPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_saleTimeLabel", engine::Label),
        LAYOUT_MEMBER("_saleCountLabel", engine::Label),
        LAYOUT_MEMBER("node_saleInfo", engine::Node),
        LAYOUT_MEMBER("node_scroll", engine::Node),
        LAYOUT_MEMBER("node_position", engine::Node),
        LAYOUT_MEMBER("_btnMinorInfo", engine::ControlButton),
        LAYOUT_MEMBER("_baseWindowSprite", engine::Sprite),
        LAYOUT_MEMBER("_btnBack", engine::ControlButton),
        LAYOUT_MEMBER("node_amount", engine::Node),
        LAYOUT_MEMBER("txt_amount", engine::Label),
        LAYOUT_MEMBER("_imgBarTop", engine::Node),
        LAYOUT_MEMBER("node_minor_info", engine::Node),
        LAYOUT_MEMBER("txt_minor_info", engine::Label),
        LAYOUT_MEMBER("_btnBack_label", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopCoinListPopup", kMembers,
                                                   true);
    return &kContract;
}
// The initializer is run for its effect: it registers the contract so that contractOf can find it
// when a layout is bound. The variable itself is not read.
[[maybe_unused]] const bool kShopCoinListPopupRegistered =
    registerMemberContract<ShopCoinListPopup>(&membersOfShopCoinListPopup);

engine::SEL_CCControlHandler ShopCoinListPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<ShopCoinListPopup> kButtons[] = {
        {"onClickedBackButton", &ShopCoinListPopup::onClickedBackButton},
        {"onClickedMinorInfoButton", &ShopCoinListPopup::onClickedMinorInfoButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ShopCoinListPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    if (engine::Node* window = getObject("_baseWindowSprite")) {
        const float height = engine::Director::getInstance()->getWinSize().height;
        // The window is stretched with the screen height: at a height of 1136 and a scale of 1 the
        // result is 2 * (1136 - 480 + 1) = 1314.
        window->setScaleY(2 * (height - 480 + window->getScaleY()));
    }
    // From here on the manager reports its results to this list; onExit and the destructor both
    // take that back.
    PelmoraPurchaseManager::getInstance()->setCalledClass(this);
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // With the gate on nothing is listed yet. A known birth month leads to the status request,
    // whose reply builds the list; a missing one is asked for in onEnterTransitionDidFinish.
    if (shopgate::gateOn()) {
        if (!account.birthYearMonth.empty()) sendSalesShopStatus();
        return;
    }
    setShowItemList();
    createTableView(true);
    setNodeVisible("node_minor_info", false);
    setText("txt_minor_info", lang("02497"));
}

void ShopCoinListPopup::onEnterTransitionDidFinish() {
    PelmoraPopupBase::onEnterTransitionDidFinish();
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // The counterpart of the check in onEnter, made once the transition is over. Giving up the
    // registration leaves the list, while a birth month goes to the server and the status is
    // requested after its reply.
    if (shopgate::gateOn() && account.birthYearMonth.empty())
        shopgate::openBirthRegistration(
            gateHost(), "02502", "02501", [this] { back(); },
            [this](const std::string& birth) { sendProfileUpdateYearMonth(birth); }, true);
}

void ShopCoinListPopup::onExit() {
    // The delayed check captures this view, so it is dropped before the list leaves the scene.
    shopcell::cancelPurchaseCheck(this);
    PelmoraPurchaseManager::forgetCalledClass(this);
    PelmoraPopupBase::onExit();
}

// ---- the list

void ShopCoinListPopup::sendSalesShopStatus() {
    if (!_status) {
        _status = ConfigPaymentAmountStatus::create();
        _status->setDelegate(this);
    }
    _status->sendTo(reqpath::ConfigPaymentAmountStatus::status, false, false);
    // The cover stays until onStatusReply or eventConnectionError takes it off.
    setGrayedOut(true);
}

void ShopCoinListPopup::onStatusReply() {
    setGrayedOut(false);
    setThisIsReturnAccount(_status->getThisReturnAccounts());
    // The packs come first, since the image names to load are taken from the rows. The table waits
    // for the images and is built in onImagesReady.
    _rows.setPacks(*this);
    _imageLoader->load(_rows.packImages(), [this] { onImagesReady(); });
}

void ShopCoinListPopup::onImagesReady() {
    const int limit = PaymentSalesLogic::getPaymentLimitAmount();
    setShowItemList();
    // A limit of 0 means there is no limit to show, so the list takes over the strip's height.
    createTableView(limit != 0);
    setNodeVisible("node_minor_info", false);
    setNodeVisible("node_amount", false);
    if (limit != 0) {
        // With a limit of 5000 and 1200 paid this month, 3800 remain.
        const long remaining = static_cast<long>(limit) - _status->getThisMonthPaymentAmount();
        setText("txt_amount", PelmoraFormat::format(lang("02504"), longToStringWithComma(remaining, false)));
    }
}

void ShopCoinListPopup::setShowItemList() {
    _rows.build(*this, shopgate::gateOn(), PaymentSalesLogic::getPaymentLimitAmount());
}

void ShopCoinListPopup::createTableView(bool keepAmountStrip) {
    // The table is built once; later calls return here and leave its size and the bar's position
    // alone. Without this the bar would move up by another strip at each call.
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "ShopCoinListPopup: the layout has no node_scroll");
        return;
    }
    engine::Size size = scroll->getContentSize();
    // "base" is the popup frame's own member, bound by the popup base rather than by name.
    engine::Node* frame = getBase(); // the popup itself when the layout has no "base"
    const float base = frame != this ? frame->getContentSize().height : 0.f;
    // The list fills the frame less the part taken by node_position: a scroll node 100 high in a
    // frame of 700 with a node_position of 300 gives 500, and 546 without the strip.
    size.height += base - getNodeContentSizeHeight("node_position");
    if (!keepAmountStrip) {
        if (engine::Node* bar = getObject("_imgBarTop"))
            bar->setPositionY(bar->getPositionY() + kAmountStrip);
        size.height += kAmountStrip;
    }
    // _scrollBar is filled only when the rows overflow the view, which is why scrollViewDidScroll
    // tests it. The table comes back hidden.
    _tableView = shopcell::createListTable(scroll, size, this, this, "coin_list_table", &_scrollBar);
    _tableView->setVisible(true);
}

ssize_t ShopCoinListPopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_rows.rowCount());
}

engine::Size ShopCoinListPopup::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return _rows.rowSize(idx);
}

engine::TableViewCell* ShopCoinListPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The first function decides whether an item is greyed, and a tap hands that state back to
    // buyItem, which then shows the refusal instead of buying.
    return _rows.cellAt(
        table, idx,
        [this](const MPaymentItem& item) { return shopgate::gateOn() && isPaymentItemLimitOver(item); },
        [this](int kind, std::int64_t position, bool grayedOut) { buyItem(kind, position, grayedOut); },
        nullptr);
}

void ShopCoinListPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

bool ShopCoinListPopup::isPaymentItemLimitOver(const MPaymentItem& item) const {
    // Until the status has been read, the month's payments count as 0.
    return ShopCoinRows::isPaymentItemLimitOver(PaymentSalesLogic::getPaymentLimitAmount(),
                                                _status ? _status->getThisMonthPaymentAmount() : 0,
                                                item.amount);
}

// ---- buying

void ShopCoinListPopup::message(const std::string& body, std::function<void()> then) {
    // The message closes before the follow-up runs, so a popup opened by the follow-up does not
    // share the screen with it. The list must still exist at that point; failPurchase and
    // eventConnectionError, which go back, close theirs last instead.
    createSinglePopup(body.c_str(), [then](CommonSingleButtonPopup* popup) {
        playSE("11001");
        popup->close();
        if (then) then();
    });
}

void ShopCoinListPopup::buyItem(int kind, std::int64_t position, bool grayedOut) {
    // One purchase at a time: a second tap before the cover is up buys nothing.
    if (_grayedOut || PelmoraPurchaseManager::getInstance()->isBusy()) return;
    const MPaymentItem* row = _rows.itemOf(kind, position);
    if (!row) return;
    // Copied, so that the purchase does not depend on a pointer into _rows, which setShowItemList
    // and setPacks change.
    const MPaymentItem item = *row;
    playSE("11001");
    // The checks run from the general to the particular: shop open, device able to pay, then the
    // limit for this item. Each one returns before the cover goes up, so a refusal has nothing to
    // undo.
    if (!PelmoraAppConfig::getAsBool(APP_CONFIG_IS_OPEN_SHOP_COIN, false)) {
        message(lang("02496"), nullptr);
        return;
    }
    if (!StoreUtil::canMakePayments()) {
        message(lang("02495"), nullptr);
        return;
    }
    if (shopgate::gateOn() && grayedOut) {
        // The refusal stays open beneath the table of limits for every list.
        const int month = _status ? _status->getThisMonthPaymentAmount() : 0;
        // Passes on what may still be paid this month: a limit of 5000 with 4500 paid gives 500.
        // The subtraction saturates instead of overflowing.
        shopgate::openRefusal(gateHost(), saturate::sub(PaymentSalesLogic::getPaymentLimitAmount(), month),
                              false);
        return;
    }
    // Cover and buttons are set before the purchase starts, so that a result reported during the
    // call can undo them.
    setGrayedOut(true);
    setBuyButtonEnabled(false);
    ShopCoinRows::startPurchase(item);
}

void ShopCoinListPopup::createSinglePopup(const char* body,
                                          std::function<void(CommonSingleButtonPopup*)> onOk) {
    CommonSingleButtonPopup* popup =
        CommonSingleButtonPopup::showOn(this, body, std::move(onOk), kMessageName, kMessageZOrder);
    // This popup's origin is the screen's centre.
    if (popup)
        popup->setPosition(
            engine::Vec2(-popup->getContentSize().width / 2, -popup->getContentSize().height / 2));
}

void ShopCoinListPopup::setBuyButtonEnabled(bool enable) {
    // The minor info button is switched together with the buy buttons, so it cannot open anything
    // during a purchase.
    if (auto* minor = dynamic_cast<engine::ControlButton*>(getObject("_btnMinorInfo")))
        minor->setEnabled(enable);
    ShopCoinRows::setBuyButtonsEnabled(_tableView, enable, true);
}

void ShopCoinListPopup::setGrayedOut(bool grey) {
    // The flag is needed beside the cover: the cover stops touches only, while buyItem and
    // onClickedBackButton, which the back key also reaches, ask the flag.
    _grayedOut = grey;
    if (!grey) {
        removeChildByTag(kGrayCoverTag);
        return;
    }
    // Fully transparent, centred on the popup.
    const engine::Size win = engine::Director::getInstance()->getVisibleSize();
    shopcell::addTouchCover(this, engine::Color4B(0, 0, 0, 0), engine::Vec2(-win.width / 2, -win.height / 2),
                            kGrayCoverZOrder, kGrayCoverTag);
}

void ShopCoinListPopup::endPurchase() {
    setGrayedOut(false);
    setBuyButtonEnabled(true);
    // Last, because the host's back callback may take the list away.
    back();
}

void ShopCoinListPopup::back() {
    if (_onBack) _onBack(this);
}

void ShopCoinListPopup::finishPurchase(const char* body) {
    // Taken now, because the manager's payment may have changed by the time the player presses OK.
    const SendPayment paid = PelmoraPurchaseManager::getInstance()->getSendPayment();
    message(body ? body : "", [this, paid] {
        // The alert is judged by the month's amount as last read from the server and the amount
        // just paid, handed over separately. Whether or not it appears, the purchase ends through
        // endPurchase.
        shopgate::openAlertOr(gateHost(), shopgate::gateOn(),
                              _status ? _status->getThisMonthPaymentAmount() : 0, paid.paymentMoney,
                              [this] { endPurchase(); });
    });
}

void ShopCoinListPopup::finishCoinPackBuy(const ConfigSalesPurchasePut* put) {
    // Without a result or a usable layout there is no pack popup to wait for, so the purchase is
    // ended at once; otherwise the cover would stay up.
    ShopCoinPackBuyPopup* popup = put ? ShopCoinPackBuyPopup::createFromFile() : nullptr;
    if (!popup) {
        endPurchase();
        return;
    }
    const int paid = PelmoraPurchaseManager::getInstance()->getSendPayment().paymentMoney;
    // Both kinds of coins bought are shown as one sum, which saturates instead of overflowing.
    popup->setDispData(MPackDao::selectById(put->packId), saturate::add(put->boughtCoin, put->boughtFCoin),
                       put->getRewardList());
    popup->setCallbackOnOkButton([this, popup, paid] {
        // Once: a second press would raise the alert or end the purchase again.
        popup->setCallbackOnOkButton(nullptr);
        playSE("11001");
        // Held while the back callback runs: it may take this list, the pack popup's parent, away.
        engine::RefPtr<ShopCoinPackBuyPopup> held(popup);
        // With an alert the pack popup stays open beneath it; without, it closes last. The alert
        // goes in at the pack popup's own z, after it: beneath the modal pack popup its OK could
        // not be touched, and the list would stay greyed with no way out.
        shopgate::Host host = gateHost();
        host.alertZOrder = kPackPopupZOrder;
        shopgate::openAlertOr(
            host, shopgate::gateOn(), _status ? _status->getThisMonthPaymentAmount() : 0, paid,
            [this] { endPurchase(); }, [held] { held->close(); });
    });
    // Centres the popup on this list's origin: a popup of 400 x 300 goes to (-200, -150).
    popup->setPosition(engine::Vec2(-popup->getContentSize().width / 2, -popup->getContentSize().height / 2));
    addChild(popup, kPackPopupZOrder);
    popup->open();
}

void ShopCoinListPopup::cancelPurchase(const char*) {
    // Unlike a finished or failed purchase, a cancelled one keeps the player in the list, ready to
    // buy again.
    setGrayedOut(false);
    setBuyButtonEnabled(true);
}

void ShopCoinListPopup::failPurchase(const char* body) {
    createSinglePopup(body ? body : "", [this](CommonSingleButtonPopup* popup) {
        engine::RefPtr<CommonSingleButtonPopup> held(popup); // the back callback may take this list away
        playSE("11001");
        // Ending the purchase uncovers the list and goes back; only then is the message closed,
        // through the reference held above.
        endPurchase();
        held->close();
    });
}

void ShopCoinListPopup::showLoading() {
    if (_onLoading) _onLoading(true);
}

void ShopCoinListPopup::hideLoading() {
    if (_onLoading) _onLoading(false);
}

void ShopCoinListPopup::showPutting() {
    if (_onPurchaseStart) _onPurchaseStart();
}

void ShopCoinListPopup::hidePutting() {
    if (_onPurchaseEnd) _onPurchaseEnd();
}

void ShopCoinListPopup::sendPurchaseAgain(const char*) {
    // The check runs on this view's timer, so cancelSendPurchaseAgain and onExit can still stop it
    // before it fires.
    shopcell::schedulePurchaseCheck(this);
}

void ShopCoinListPopup::cancelSendPurchaseAgain(const char*) {
    shopcell::cancelPurchaseCheck(this);
}

// ---- requests

void ShopCoinListPopup::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<ShopCoinListPopup, const std::string&, engine::Ref*> kRows[] = {
        {ConfigProfile::API_BIRTH_YEAR_MONTH, &ShopCoinListPopup::birthReply},
        {reqpath::ConfigPaymentAmountStatus::status, &ShopCoinListPopup::statusReply},
    };
    // Hands the reply to the row whose path matches; the path is given twice, once to choose the
    // row and once as the handler's argument.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void ShopCoinListPopup::birthReply(const std::string& apiPath, engine::Ref* request) {
    // A reply that the gate reports as refused goes no further, so the birth month is stored only
    // after an accepted one.
    if (!shopgate::refused(*this, apiPath, request) && _profile) onBirthRegistered();
}

void ShopCoinListPopup::statusReply(const std::string& apiPath, engine::Ref* request) {
    if (!shopgate::refused(*this, apiPath, request) && _status) onStatusReply();
}

shopgate::Host ShopCoinListPopup::gateHost() {
    // The host refers to this list by plain pointer, so it is made anew for each use and must not
    // outlive the list. Its message function shows the texts in the list's own popup.
    return {this, true, [this](const std::string& body, std::function<void()> then) { message(body, then); }};
}

void ShopCoinListPopup::sendProfileUpdateYearMonth(const std::string& birth) {
    if (!_profile) {
        auto* profile = new ConfigProfile();
        _profile = profile; // retained here; the creation's own reference goes
        profile->release();
        // The request is made once and used again, so the delegate is set only here, while birth
        // month and update type are set before each sending.
        _profile->setDelegate(this);
    }
    _profile->setBirthYearMonth(birth);
    _profile->setUpdateType(ConfigProfile::UPDATE_BIRTH_YEAR_MONTH);
    _profile->sendTo(ConfigProfile::API_BIRTH_YEAR_MONTH, false, false);
    setGrayedOut(true);
}

void ShopCoinListPopup::onBirthRegistered() {
    setGrayedOut(false);
    TAccount account = TMyAccountDao::selectMyTAccount();
    account.birthYearMonth = _profile->birthYearMonth;
    // Storing the month locally as well lets the next onEnter find it and skip the registration.
    TAccountDao::updateEntity(account);
    PaymentLimitLogic::changeAlertPopupSetting(true, true);
    // The status, and with it the list, is requested only after the player has closed this
    // message.
    message(lang("02503"), [this] { sendSalesShopStatus(); });
}

void ShopCoinListPopup::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Uncovers the list for a failed status request as well as a failed registration; the
    // message's OK then leaves the list.
    setGrayedOut(false);
    auto* config = dynamic_cast<ConfigBase*>(request);
    // The screen's text for the status, from the layer the list is shown on.
    PelmoraCoreLayer* screen = nullptr;
    // Climbs from the parent and stops at the nearest screen layer; screen stays null when there
    // is none.
    for (engine::Node* node = getParent(); node && !screen; node = node->getParent())
        screen = dynamic_cast<PelmoraCoreLayer*>(node);
    if (config && !screen)
        engine::log(engine::LogLevel::Error,
                    "ShopCoinListPopup: no screen above the list for %s; the status text is the plain one",
                    apiPath.c_str());
    const std::string body =
        config && screen
            ? screen->getApiErrorMsg(apiPath, config->getResultCode(), config->getErrorCode(), request)
        : config ? PelmoraCoreLayer::getApiErrorMsg(apiPath, config->getResultCode(), config->getErrorCode())
                 : PelmoraCoreLayer::getApiErrorMsg(apiPath, 4, 0);
    createSinglePopup(body.c_str(), [this](CommonSingleButtonPopup* popup) {
        engine::RefPtr<CommonSingleButtonPopup> held(popup); // the back callback may take this list away
        playSE("11001");
        back();
        held->close();
    });
}

// ---- leaving

void ShopCoinListPopup::onClickedBackButton(engine::Ref*, unsigned int) {
    setBuyButtonEnabled(false);
    // While the list is covered the press does not leave, so a running request or purchase keeps
    // its list.
    if (!_grayedOut) back();
}

void ShopCoinListPopup::onClickedMinorInfoButton(engine::Ref*, unsigned int) {
    if (_onMinorInfo) _onMinorInfo();
}

void ShopCoinListPopup::keyBackClicked(engine::Event*) {
    // One key press serves one popup: the checks go through the possible popups in a fixed order,
    // the first open one takes the key, and the list itself is left only when none is found. The
    // age confirmation is looked up at the root of the scene, the others among this popup's
    // children.
    engine::Node* root = this;
    while (root->getParent())
        root = root->getParent();
    if (auto* age = dynamic_cast<PelmoraPopupBase*>(root->getChildByName(shopgate::kAgeLimitConfirmName))) {
        playSE("11002");
        age->close();
        return;
    }
    // The message is answered by its OK, not merely closed, so the follow-up stored with it still
    // runs.
    if (CommonSingleButtonPopup::pressOkOf(this, kMessageName)) return;
    for (const char* name : {shopgate::kCreditLimitName, shopgate::kUnablePaymentName}) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name))) {
            playSE("11002");
            popup->close();
            return;
        }
    }
    if (auto* alert = dynamic_cast<ShopPaymentAlertPopup*>(getChildByName(shopgate::kPaymentAlertName))) {
        // A closing alert has gone back already; a second key must not go back twice.
        if (!alert->isOpen()) return;
        playSE("11002");
        alert->invokeCancelButton();
        alert->close();
        // Must come before the back press below, which does nothing while the list is greyed.
        setGrayedOut(false);
        setBuyButtonEnabled(true);
        onClickedBackButton(nullptr, PartsBase::kTouchUpInside);
        return;
    }
    if (auto* confirm =
            dynamic_cast<ShopBirthConfirmationPopup*>(getChildByName(shopgate::kBirthConfirmName))) {
        // The confirmation's own cancel callback decides what follows, so the list neither closes
        // it here nor goes back.
        confirm->invokeCancelCallback();
        return;
    }
    if (auto* regist =
            dynamic_cast<ShopBirthYearMonthRegisterPopup*>(getChildByName(shopgate::kBirthRegisterName))) {
        // As with the confirmation, leaving the registration is left to its cancel callback.
        regist->invokeCancelCallback();
        return;
    }
    // The host's back callback may close and release the popup before the caption hook runs.
    engine::RefPtr<ShopCoinListPopup> keep(this);
    onClickedBackButton(nullptr, PartsBase::kTouchUpInside);
    pressedBack(nullptr);
}

// ---- the age confirmation

void ShopCoinListPopup::showShopAgeLimitConfirmPopup() {
    // The answer is sent to the server as it is given; the second function opens the web page from
    // the age popup.
    shopgate::openAgeConfirmation(
        this, [this](AgeCheckStatusType answer) { sendAgeCheckRegister(answer); },
        [this](ShopAgeLimitConfirmPopup*) { showWebViewPopup(); });
}

void ShopCoinListPopup::sendAgeCheckRegister(AgeCheckStatusType ageCheckStatusType) {
    // Sent without a delegate: the popup neither waits for nor reads the reply.
    _ageCheck = ConfigShopAgeCheckRegist::create();
    _ageCheck->ageCheckStatusType = ageCheckStatusType;
    _ageCheck->sendTo(reqpath::ConfigShopAgeCheckRegist::regist, false, false);
}

void ShopCoinListPopup::showWebViewPopup() {
    // Over the list popup; the age popup stays open beneath.
    WebViewPopup* web = WebViewPopup::createPopup();
    if (!web) return;
    web->setName("pelmora-popup-WebViewPopup");
    web->setPopupInfoByHelpCode("1-15-11");
    // The button closes the web page only; the age question below it still has to be answered.
    web->setCallbackOnClickedButton([](WebViewPopup* popup) { popup->close(); });
    web->open();
    web->addPopup(this);
    web->setBackGroundVisible(false);
}
