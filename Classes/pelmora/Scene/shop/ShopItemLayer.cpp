/*
 * Lists the item units sold for coins and carries a purchase from the tap to the result popup.
 * setShowItemList fills _units on entering, and cells, popups and the request all name a unit by
 * its index there, so the list must keep its order while a purchase is under way. A tap runs
 * through buyItem, confirmPurchase and sendPurchase, and the reply arrives in eventConnectionEnd
 * or eventConnectionError. _purchaseBusy blocks new taps from the confirmation until the bought
 * popup closes or an error arrives. Leaving records _nextScene first; the scene changes when the
 * caption has gone.
 */
#include "Classes/pelmora/Scene/shop/ShopItemLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigShopBuyItem.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopItemMenuItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"

namespace {

// The popup that asks how many of a unit to buy.
constexpr const char* kTendingName = "pelmora-popup-ShopTendingPopup";

// The shopId whose units setShowItemList leaves out.
constexpr int kHiddenShop = 2;

std::string text(const char* key) {
    return shopcell::lang(key);
}
using shopcell::playSE;

// Climbs to the topmost ancestor, where keyBackClicked looks for the named popups. A node without
// a parent is its own root, and null gives null.
engine::Node* rootOf(engine::Node* node) {
    while (node && node->getParent())
        node = node->getParent();
    return node;
}

} // namespace

// The returned layer is autoreleased, so the caller must add it to a parent or retain it. A failed
// init gives nullptr.
ShopItemLayer* ShopItemLayer::create() {
    auto* layer = new ShopItemLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ShopItemLayer::~ShopItemLayer() {
    // The request may outlive the layer, so a late reply must not reach a destroyed delegate. It
    // is detached only if it still points here.
    if (_buyRequest && _buyRequest->getDelegate() == this) _buyRequest->setDelegate(nullptr);
}

// Lists the layout names this class accepts, each with its node type. The table is built on the
// first call and shared by all instances.
static const layoutmembers::Contract* membersOfShopItemLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_saleTimeLabel", engine::Label), LAYOUT_MEMBER("_saleCountLabel", engine::Label),
        LAYOUT_MEMBER("node_saleInfo", engine::Node),   LAYOUT_MEMBER("node_scroll", engine::Node),
        LAYOUT_MEMBER("node_base", engine::Node),       LAYOUT_MEMBER("node_position", engine::Node),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/shop/ShopItemLayer", kMembers,
                                                   false);
    return &kContract;
}
// The bool exists only so that the registration runs during static initialisation, before any
// layout is loaded.
[[maybe_unused]] const bool kShopItemLayerRegistered =
    registerMemberContract<ShopItemLayer>(&membersOfShopItemLayer);

bool ShopItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Returning false leaves the name unclaimed by this layer, as for a member meant for another
    // target.
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void ShopItemLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // No sale band on this screen: the list takes its place.
    engine::Node* band = getObject("node_saleInfo");
    engine::Node* scroll = getObject("node_scroll");
    if (!band) return;
    // Hiding the band alone would leave a gap. With a scroll node 300 high and a band 40 high, the
    // scroll node becomes 340, and createTableView later takes its size from that.
    band->setVisible(false);
    if (scroll)
        scroll->setContentSize(engine::Size(scroll->getContentSize().width,
                                            scroll->getContentSize().height + band->getContentSize().height));
}

void ShopItemLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void ShopItemLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The first callback only records the chosen scene; the change itself is left to
    // notifyCaptionEndComplete.
    shopcell::showMenusAndCaption(
        this, SCENE_SHOP_ITEM, this, [this](int type) { _nextScene = type; }, [this] { hideList(); });
    // Must come before createTableView, since the table asks this layer for its row count and
    // units.
    setShowItemList();
    createTableView();
    // A purchase whose reply was lost: the coins and the item counts shown are read again.
    _paidReload.listen(this, {reqpath::Paying::shopBuyItem}, true, [this] {
        for (ShopListCell* item : _liveCells)
            item->updateUserItemCount();
    });
}

void ShopItemLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
}

void ShopItemLayer::setShowItemList() {
    // Emptied first, so that entering the scene again does not list each unit twice.
    _units.clear();
    auto [it, end] = MShopItemUnitDao::selectAll();
    for (; it != end; ++it)
        if (it->second.shopId != kHiddenShop) _units.push_back(it->second);
    // Row indices are positions after this sort. Units with the same sortNo have no guaranteed
    // order between them.
    std::sort(_units.begin(), _units.end(),
              [](const MShopItemUnit& a, const MShopItemUnit& b) { return a.sortNo < b.sortNo; });
}

void ShopItemLayer::createTableView() {
    // One table serves the layer's whole life, so entering again keeps the existing one.
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "ShopItemLayer: the layout has no node_scroll");
        return;
    }
    engine::Size size = scroll->getContentSize();
    // The list also gains the height by which node_base exceeds node_position: 300 with a base of
    // 568 and a position of 480 gives 388.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    _tableView = shopcell::createListTable(scroll, size, this, this, "item_table", &_scrollBar);
}

void ShopItemLayer::showList() {
    if (!_tableView) return;
    _tableView->showListItem();
    _tableView->setVisible(true);
}

void ShopItemLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

ssize_t ShopItemLayer::numberOfCellsInTableView(engine::TableView*) {
    // One row more than there are units: the last stays blank as space below the final item.
    return static_cast<ssize_t>(_units.size()) + 1;
}

engine::Size ShopItemLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    // With three units, rows 0 to 2 are 85 high and the blank row 3 is 60, so the content is 315
    // high.
    return engine::Size(320, idx < static_cast<ssize_t>(_units.size()) ? 85 : 60);
}

// Drops the items that sit in this cell from _liveCells. The match goes by parent, so it must run
// while the items are still attached; after removeAllChildren it would find nothing and leave
// pointers to released items behind.
void ShopItemLayer::forgetCell(engine::TableViewCell* cell) {
    if (!cell) return;
    _liveCells.erase(std::remove_if(_liveCells.begin(), _liveCells.end(),
                                    [cell](ShopListCell* part) { return part->getParent() == cell; }),
                     _liveCells.end());
}

void ShopItemLayer::tableCellWillRecycle(engine::TableView*, engine::TableViewCell* cell) {
    forgetCell(cell);
}

engine::TableViewCell* ShopItemLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        forgetCell(cell);
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::create();
    }
    // The blank closing row ends here as an empty cell.
    if (idx < 0 || idx >= static_cast<ssize_t>(_units.size())) return cell;
    auto* item = dynamic_cast<ShopItemMenuItem*>(PartsBase::loadUI(ShopItemMenuItem::kLayout));
    if (!item) return cell;
    item->setTag(kItemTag);
    item->setPosition(engine::Vec2(table->getContentSize().width / 2, item->getContentSize().height / 2));
    cell->addChild(item);
    _liveCells.push_back(item);
    item->setItemLabel(_units[static_cast<std::size_t>(idx)]);
    const std::size_t index = static_cast<std::size_t>(idx);
    // Captures the index and not the unit; buyItem checks the index against _units again at the
    // tap.
    item->setCallbackOnClickedBtnBuy([this, index](ShopItemMenuItem*) { buyItem(index); });
    return cell;
}

void ShopItemLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// ---- buying

void ShopItemLayer::buyItem(std::size_t index) {
    // Taps are ignored while a purchase awaits its answer or the bought popup is still open.
    if (_purchaseBusy || index >= _units.size()) return;
    playSE("11001");
    ShopTendingPopup* popup = ShopTendingPopup::createPopup();
    if (!popup) return;
    // The name is how keyBackClicked finds this popup.
    popup->setName(kTendingName);
    popup->setPopupLabel(_units[index]);
    popup->setCallbackOnSelect([this, index](ShopTendingPopup* shown) {
        confirmPurchase(index);
        shown->close();
    });
    popup->setCallbackOnClose([](ShopTendingPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->open();
    popup->show(this);
}

// Runs when the quantity popup is accepted. It either reports the missing coins or asks for a last
// confirmation; nothing is sent before that is accepted.
void ShopItemLayer::confirmPurchase(std::size_t index) {
    playSE("11001");
    if (index >= _units.size()) return;
    const long long owned = shopCoinsOwned();
    const int price = _units[index].coin;
    // Exactly enough coins pass. With 30 owned and a price of 50 the popup names 20 missing; with
    // 50 owned the confirmation opens.
    if (owned < price) {
        viewDoubleButtonPopup(PelmoraFormat::format(text("01401"), price - owned), text("01402"),
                              engine::CallFunc::create([this] {
                                  playSE("11002");
                                  hidePopup(false);
                              }),
                              text("01403"), engine::CallFunc::create([] {
                                  // Goes straight to the coin shop, without hiding the list or the
                                  // caption first.
                                  playSE("11001");
                                  ApplicationManager::getInstance()->changeSceneExec(
                                      SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
                              }),
                              "");
        return;
    }
    CommonRemindPopup* remind = CommonRemindPopup::createPopup();
    if (!remind) return;
    remind->setName(kRemindName);
    remind->setDisplayText(PelmoraFormat::format(text("03186"), price));
    remind->setCallbackOnSelect([this, index](CommonRemindPopup* chosen) {
        // Busy from here: a second tap anywhere buys nothing until the answer.
        _purchaseBusy = true;
        playSE("11001");
        chosen->close();
        sendPurchase(index);
    });
    // Declining has no flag to reset, because _purchaseBusy is set only on acceptance.
    remind->setCallbackOnClose([](CommonRemindPopup* closed) {
        playSE("11002");
        closed->close();
    });
    remind->open();
    remind->show(this);
}

void ShopItemLayer::sendPurchase(std::size_t index) {
    if (index >= _units.size()) return;
    // One request object is made on the first purchase and filled afresh for each later one.
    if (!_buyRequest) _buyRequest = ConfigShopBuyItem::create();
    _buyRequest->setDelegate(this);
    _buyRequest->shopItemUnitId = _units[index].shopItemUnitId;
    _buyRequest->itemCount = 1;
    // The same coin value that confirmPurchase compared with the coins owned.
    _buyRequest->price = _units[index].coin;
    // Spends stones: sent once, never again by itself.
    _buyRequest->sendTo(reqpath::Paying::shopBuyItem, false, false);
    // Kept because both the bought popup and the failure popup show this name when the reply
    // arrives.
    _boughtName = _units[index].itemUnitName;
}

void ShopItemLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A purchase the server refused bought nothing: its failure popup, never the bought one.
    if (auto* reply = dynamic_cast<ConfigBase*>(request); reply && reply->getResultCode() != 0) {
        eventConnectionError(apiPath, request);
        return;
    }
    // Only items in _liveCells are refreshed below; those in recycled cells have already been
    // dropped from it.
    reloadSetDispData();
    for (ShopListCell* item : _liveCells)
        item->updateUserItemCount();
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kAfterPurchaseLayout);
    if (!popup) {
        // Without the popup no close callback would ever clear the flag, and every later tap would
        // be ignored.
        _purchaseBusy = false;
        return;
    }
    popup->setCallbackOnClose([this](CommonDoubleButtonPopup* shown) {
        _purchaseBusy = false;
        playSE("11001");
        shown->close();
    });
    // The flag stays set on this way out, so nothing can be bought while the caption hides.
    popup->setCallbackOnNext([this](CommonDoubleButtonPopup*) { leave(SCENE_PRESENT_TOP); });
    popup->setText("_itemName", _boughtName);
    popup->setName(kAfterPurchaseName);
    // Added to this layer itself, so keyBackClicked looks for it among the layer's own children
    // and not at the root.
    addChild(popup, PelmoraCoreLayer::kPopupZOrder);
    popup->open();
}

void ShopItemLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Covers both a failed connection and a reply with a nonzero result code, which
    // eventConnectionEnd forwards here.
    _purchaseBusy = false;
    // A failure of the list request is left to the base class; the popup below speaks of a bought
    // item.
    if (apiPath == reqpath::ConfigSalesShopList::list) {
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    viewSingleButtonPopup(PelmoraFormat::format(text("01406"), _boughtName), text("10001"),
                          engine::CallFunc::create([this, apiPath] {
                              hidePopup(false);
                              // The purchase may have been charged: the coins and counts are
                              // the server's to say.
                              PayingRequests::ErrorClosed closed{this, apiPath};
                              // The event carries a pointer to a local, so listeners must read it
                              // during the dispatch and not keep it.
                              getEventDispatcher()->dispatchCustomEvent(PayingRequests::kErrorClosedEvent,
                                                                        &closed);
                          }),
                          "");
}

// ---- leaving

void ShopItemLayer::leave(int sceneType) {
    // Stored before the caption hides, because notifyCaptionEndComplete reads it to choose the
    // scene.
    _nextScene = sceneType;
    if (caption)
        caption->hide();
    else
        scheduleOnce([this](float) { notifyCaptionEndComplete(nullptr); }, 0.0f, "captionEndFallback");
}

// Reached from the caption's back button and, when no popup is open, from the back key.
void ShopItemLayer::pressedBack(Caption*) {
    playSE("11002");
    hideList();
    leave(SCENE_SHOP_TOP);
}

void ShopItemLayer::notifyCaptionStartComplete(Caption* c) {
    // The buttons become usable only when the caption has finished coming in.
    if (c) c->setButtonEnable(true);
}

// Relies on _nextScene having been set by leave or by the menu callback from onEnter.
void ShopItemLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextScene, nullptr));
}

// One press closes one thing: the current common popup, then the quantity or confirmation popup,
// then the bought popup. Only with none of these open does it leave the shop.
void ShopItemLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    engine::Node* root = rootOf(this);
    for (const char* name : {kTendingName, kRemindName}) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(root->getChildByName(name))) {
            playSE("11002");
            popup->close();
            return;
        }
    }
    if (auto* after = dynamic_cast<PelmoraPopupBase*>(getChildByName(kAfterPurchaseName))) {
        // Closing from here does not go through the handler set in eventConnectionEnd, so the flag
        // is cleared by hand; otherwise buying would stay blocked.
        _purchaseBusy = false;
        playSE("11002");
        after->close();
        return;
    }
    pressedBack(caption);
}
