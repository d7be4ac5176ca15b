#include "Classes/CN/shop/ShopVipCardLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigSaleVipCardStatus.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/ShopVipCardPageLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopImageLoader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr const char* kMonthCardBanner = "ban_monthcard_01.png";

} // namespace

using engine::Value;
using engine::ValueMap;

ShopVipCardLayer* ShopVipCardLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<ShopVipCardLayer>(file, kLayout, "ShopVipCardLayer");
}

ShopVipCardLayer::ShopVipCardLayer() : _imageLoader(new ShopImageLoader()) {}

ShopVipCardLayer::~ShopVipCardLayer() {
    PelmoraPurchaseManager::forgetCalledClass(this);
    if (_status && _status->getDelegate() == this) _status->setDelegate(nullptr);
    if (_imageLoader) _imageLoader->release(); // cancels what it still fetches
}

static const layoutmembers::Contract* membersOfShopVipCardLayer() {
    // The coin shop's members; no other name is this screen's.
    static const layoutmembers::Contract kContract = [] {
        std::size_t count = 0;
        const layoutmembers::Member* members = ShopCoinRows::screenMembers(count);
        return layoutmembers::Contract("Classes/CN/shop/ShopVipCardLayer", members, count, true);
    }();
    return &kContract;
}
[[maybe_unused]] const bool kShopVipCardLayerRegistered =
    registerMemberContract<ShopVipCardLayer>(&membersOfShopVipCardLayer);

bool ShopVipCardLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler ShopVipCardLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<ShopVipCardLayer> kButtons[] = {
        {"onClickedMinorInfoButton", &ShopVipCardLayer::onClickedMinorInfoButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- entering and leaving

void ShopVipCardLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void ShopVipCardLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    shopcell::showMenusAndCaption(
        this, SCENE_SHOP_VIP_CARD_LAYER, this,
        [this](int type) {
            setBuyButtonEnabled(false);
            _nextSceneType = type;
        },
        [this] { hideList(); });
    PelmoraPurchaseManager::getInstance()->setCalledClass(this);
}

void ShopVipCardLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
    _entered = true;
    if (_status && _status->getDelegate() == this) _status->setDelegate(nullptr);
    _status = new ConfigSaleVipCardStatus();
    _status->release(); // kept by the RefPtr alone
    _status->setDelegate(this);
    _status->sendTo(reqpath::ConfigSaleVipCardStatus::info, false, false);
}

void ShopVipCardLayer::onExit() {
    PelmoraCoreLayer::onExit();
    // Off the stage no purchase answer may reach it: the player would never see it.
    PelmoraPurchaseManager::forgetCalledClass(this);
}

// ---- the list

void ShopVipCardLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (apiPath == reqpath::ConfigSaleVipCardStatus::info && _status) buildList(_status->getCardList());
}

void ShopVipCardLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    hideLoadingConnect();
}

void ShopVipCardLayer::buildList(const engine::ValueVector& cards) {
    _bannerNames.clear();
    _cardEntries.clear();
    for (const Value& v : cards) {
        if (v.getType() != Value::Type::MAP || !ConfigSaleVipCardStatus::isListed(v.asValueMap())) continue;
        MPaymentItem entry = ConfigSaleVipCardStatus::cardEntry(v.asValueMap());
        _bannerNames.push_back(entry.imageId);
        _cardEntries.push_back(std::move(entry));
    }
    _monthCardItems.clear();
    findMonthCardPaymentItem(getPlatformTypeList(), _monthCardItems);
    _bannerNames.push_back(kMonthCardBanner);
    // Without a month card item of the platform there is no month card cell.
    if (!_monthCardItems.empty()) {
        const MPaymentItem& first = _monthCardItems.front();
        MPaymentItem month;
        month.paymentItemId = first.paymentItemId;
        month.itemName = first.itemName;
        month.itemText = first.itemText;
        month.saleId = first.saleId;
        month.platformType = first.platformType;
        month.productId = first.productId;
        month.amount = first.amount;
        month.num = first.num;
        month.bonusNum = first.bonusNum;
        month.dispAmount = first.dispAmount;
        month.sortNo = first.sortNo;
        month.packId = first.packId;
        month.itemType = first.itemType;
        month.imageId = kMonthCardBanner;
        month.limitBuy = -1;
        _cardEntries.push_back(std::move(month));
    }
    _imageLoader->load(_bannerNames, [this] { onImagesReady(); });
    if (_imageLoader->isBusy()) showLoading();
}

void ShopVipCardLayer::onImagesReady() {
    if (_entered) {
        const bool gateOn = PelmoraAppConfig::getAsBool(APP_CONFIG_PAYMENT_LIMIT_FUNC_ENABLE, false);
        const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        if ((!gateOn || !account.birthYearMonth.empty()) && !_cardEntries.empty()) {
            createTableView();
            showList();
        }
    }
    hideLoadingLayer(0, 0);
}

void ShopVipCardLayer::createTableView() {
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "ShopVipCardLayer: the layout has no node_scroll");
        return;
    }
    float offset = 0;
    if (getNodeVisible("_minorInfoNode")) offset = getNodeVisible("_amountNode") ? 60.0f : 30.0f;
    if (engine::Node* bar = getObject("_topBarSprite")) bar->setPositionY(bar->getPositionY() - offset);
    engine::Size size = scroll->getContentSize();
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position") - offset;
    _tableView = shopcell::createListTable(scroll, size, this, this, "vip_card_table", &_scrollBar);
    _tableView->setCellOriginType(0);
}

void ShopVipCardLayer::showList() {
    if (!_tableView || _tableView->isVisible()) return;
    _tableView->showListItem();
    _tableView->setVisible(true);
}

void ShopVipCardLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

ssize_t ShopVipCardLayer::numberOfCellsInTableView(engine::TableView*) {
    const ssize_t cards = static_cast<ssize_t>(_cardEntries.size());
    const ssize_t months = static_cast<ssize_t>(_monthCardItems.size());
    const ssize_t n = cards > 0 ? cards + 1 : 0;
    if (months == 0) return n + 1;
    const bool onSale = std::any_of(_monthCardItems.begin(), _monthCardItems.end(),
                                    [](const MPaymentItem& item) { return MSaleDao::isById(item.saleId); });
    return n + months + (onSale ? 3 : 2);
}

engine::TableViewCell* ShopVipCardLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    std::vector<MPaymentItem*> entries;
    for (MPaymentItem& entry : _cardEntries)
        entries.push_back(&entry);
    if (listItemVipCardTypeByIdx(idx, entries) != shopcoinrow::kRowPack) return cell;
    const auto index = static_cast<std::size_t>(fitVipCardIdx(idx, entries));
    auto* part =
        dynamic_cast<ShopCoinPackItemCell*>(PartsBase::loadUI("ccbi/parts/shop/ShopCoinPackItemCell.ccbi"));
    if (!part) return cell;
    part->setTag(kCellTag);
    part->setPosition(engine::Vec2(table->getViewSize().width * 0.5f, part->getContentSize().height * 0.5f));
    cell->addChild(part);
    part->dispVipCardItemInfo(entries[index]);
    part->setCallbackOnClickedBtnBuy([this, index](ShopCoinPackItemCell*) { openCard(index); });
    return cell;
}

void ShopVipCardLayer::openCard(std::size_t index) {
    if (index >= _cardEntries.size()) return;
    shopcell::playSE("11001");
    const MPaymentItem& entry = _cardEntries[index];
    ApplicationManager* app = ApplicationManager::getInstance();
    if (entry.itemName == shopcell::lang("10420"))
        app->changeSceneExec(SceneBuildInfo(SCENE_MONTH_CARD, nullptr));
    else
        app->changeSceneExec(
            SceneBuildInfo(SCENE_SHOP_VIP_CARD_PAGE_LAYER, new ShopVipCardPageLayerParameter(entry)));
}

void ShopVipCardLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void ShopVipCardLayer::onClickedMinorInfoButton(engine::Ref*, unsigned int) {
    shopcell::playSE("11001");
    if (_minorInfoCallback) _minorInfoCallback();
}

// ---- what the purchase manager calls

void ShopVipCardLayer::setBuyButtonEnabled(bool enabled) {
    if (!_tableView) return;
    _tableView->setScrollLock(!enabled);
    ShopCoinRows::setBuyButtonsEnabled(_tableView, enabled, false, false);
}

void ShopVipCardLayer::setGrayedOut(bool grey) {
    _grayedOut = grey;
    shopcell::setPurchaseCover(this, grey, kGrayCoverZOrder, kGrayCoverTag);
}

void ShopVipCardLayer::createSinglePopup(const char* message,
                                         std::function<void(CommonSingleButtonPopup*)> onOk) {
    shopcell::showSingleMessage(this, message, std::move(onOk));
}

void ShopVipCardLayer::showLoading() {
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

void ShopVipCardLayer::hideLoading() {
    hideLoadingLayer(0.2f, 0.2f);
}

// ---- leaving

void ShopVipCardLayer::pressedBack(Caption*) {
    shopcell::playSE("11002");
    setBuyButtonEnabled(false);
    if (caption) caption->hide();
    hideList();
}

void ShopVipCardLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

void ShopVipCardLayer::notifyCaptionEndComplete(Caption*) {
    if (_nextSceneType == SCENE_LAST)
        ApplicationManager::getInstance()->changePreviousScene();
    else
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

void ShopVipCardLayer::keyBackClicked(engine::Event*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (shopgate::closeOnBackKey(
            this,
            [app] {
                app->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
                app->deletePreviousScene();
            },
            true))
        return;
    if (auto* info = dynamic_cast<InformationPopup*>(getChildByName("InformationPopup"));
        info && info->isOpen()) {
        info->closePopup();
        return;
    }
    if (_grayedOut) return;
    pressedBack(nullptr);
}
