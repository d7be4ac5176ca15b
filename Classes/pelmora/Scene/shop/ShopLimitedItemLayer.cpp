/*
 * Fetches the sales list, lays its limited units out as table rows and takes one unit at a time
 * through a purchase. Entering the screen sends the list request; its reply and the end of the
 * transition can come in either order, and the later one shows the list. A buy runs from the
 * detail popup through the coin check and the reminder to the request, and passes the unit along
 * as a position in itemList, so that list must keep its order meanwhile. isBuying blocks a second
 * buy from the moment of sending until an error or the closing of the final popup.
 */
#include "Classes/pelmora/Scene/shop/ShopLimitedItemLayer.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigShopBuyItem.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TShopBuyCountDao.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Units of this payment type may be paid with purchased and free coins together. The first such
// unit in the sorted list also marks where the second section starts.
constexpr int kBothCoins = 0;
// Only picks the cell layout. The sections are split by kBothCoins, not by this value.
constexpr int kBeginnerUnit = 2;

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Looks the balance up again on each call, so the labels and the coin check work from the row
// stored at that time.
const TCoin& coins() {
    return TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
}

} // namespace

// Until autorelease the raw pointer is the only owner, so a failed init has to delete the layer
// here. Afterwards the caller must add it to a parent or retain it to keep it.
ShopLimitedItemLayer* ShopLimitedItemLayer::create() {
    auto* layer = new ShopLimitedItemLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ShopLimitedItemLayer::~ShopLimitedItemLayer() {
    // The list request is a singleton and outlives this layer, so it must not keep a pointer to
    // it. The comparison leaves the delegate alone if another layer has registered itself since.
    if (ConfigSalesShopList::getInstance()->getDelegate() == this)
        ConfigSalesShopList::getInstance()->setDelegate(nullptr);
}

void ShopLimitedItemLayer::showCoins() {
    const TCoin& coin = coins();
    setText("_purchased_coin", std::to_string(coin.coin));
    setText("_free_coin", std::to_string(coin.fCoin));
}

void ShopLimitedItemLayer::onEnter() {
    // Calls the core layer directly, so ShopItemLayer::onEnter does not run for this screen.
    PelmoraCoreLayer::onEnter();
    // A separately loaded layout root builds nothing of its own.
    if (m_rootNode) return;
    shopcell::showMenusAndCaption(
        this, SCENE_SHOP_LIMITED_ITEM, this, [this](int type) { _nextScene = type; }, [this] { hideList(); });
    showCoins();
    // setShowItemList only ever turns this flag on, and leaves extraRowCount alone for a normal
    // list that has units, so both need their starting values before the reply. The 2 stands for
    // one heading and one blank row at the end: 3 units give 5 rows.
    hasBeginnerSection = false;
    extraRowCount = 2;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    ConfigSalesShopList* list = ConfigSalesShopList::getInstance();
    // Registered before sending, so that the reply finds this layer.
    list->setDelegate(this);
    list->sendTo(reqpath::ConfigSalesShopList::list);
}

bool ShopLimitedItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    return ShopItemLayer::onAssignCCBMemberVariable(target, name, node);
}

void ShopLimitedItemLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    ShopItemLayer::onNodeLoaded(node, loader);
}

void ShopLimitedItemLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // The list shows once both the transition and the reply are done.
    if (isReadyToShow)
        showList();
    else
        isReadyToShow = true;
}

void ShopLimitedItemLayer::setShowItemList() {
    const ConfigSalesShopList* list = ConfigSalesShopList::getInstance();
    itemList = list->getLimitedItemList();
    if (list->isValidBeginnerSale()) {
        // A beginner sale with two or more units counts two headings and the blank end row; with
        // fewer units there is room for one heading only. Example: 4 units give 7 rows.
        extraRowCount = itemList.size() >= 2 ? 3 : 2;
        hasBeginnerSection = true;
    } else if (itemList.empty()) {
        extraRowCount = 2;
    }
    // The row arithmetic relies on this order: units before the first kBothCoins unit form the
    // first section, the rest the second. Nothing here sorts by payment type, so sortNo alone has
    // to keep the sections apart. Units with equal sortNo may come out in either order.
    std::sort(itemList.begin(), itemList.end(),
              [](const auto& a, const auto& b) { return a.sortNo < b.sortNo; });
}

// Tells whether a row is a heading. With an empty list row 0 holds a message instead, so the
// answer is false. The second heading stands one row below the position of the first kBothCoins
// unit: with two beginner units and then two normal ones that unit is at 2, so row 3 is the
// heading.
bool ShopLimitedItemLayer::isTitle(ssize_t row) const {
    if (itemList.empty()) return false;
    if (row == 0) return true;
    if (!hasBeginnerSection) return false;
    for (std::size_t k = 0; k < itemList.size(); ++k)
        if (itemList[k].paymentCoinType == kBothCoins) return row == static_cast<ssize_t>(k) + 1;
    return false;
}

std::size_t ShopLimitedItemLayer::getIndex(ssize_t row) const {
    // Row 0 is the first heading: its "row - 1" as an unsigned index would point past the
    // list, so it gives the first unit's index. An empty list gives 0 too, which holds
    // nothing: callers check the size first.
    if (itemList.empty() || row <= 0) return 0;
    // One heading above the units, so row 1 is unit 0.
    if (!hasBeginnerSection) return static_cast<std::size_t>(row - 1);
    if (row == 1) return 0;
    // Checks whether the second heading lies above this row. For two beginner and two normal
    // units, row 2 sees only unit 0 and gives 1, while row 4 reaches unit 2, the first normal one,
    // and gives 2. The minimum keeps the scan inside the list for the end row: row 6 would
    // otherwise read unit 4 of 4.
    const std::size_t last = std::min(static_cast<std::size_t>(row - 2), itemList.size() - 1);
    for (std::size_t i = 0; i <= last; ++i)
        if (itemList[i].paymentCoinType == kBothCoins) return static_cast<std::size_t>(row - 2);
    return static_cast<std::size_t>(row - 1);
}

ssize_t ShopLimitedItemLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(itemList.size()) + extraRowCount;
}

// Headings are tested first, because getIndex also returns a usable index for them. The starting
// 70 is left for rows without a unit: three units without a beginner section take 35 + 3 * 125 +
// 70 = 480.
engine::Size ShopLimitedItemLayer::tableCellSizeForIndex(engine::TableView*, ssize_t row) {
    float height = 70;
    if (isTitle(row))
        height = 35;
    else if (row == 0 && itemList.empty())
        height = 50;
    else if (row > 0 && getIndex(row) < itemList.size())
        height = 125;
    return engine::Size(320, height);
}

engine::TableViewCell* ShopLimitedItemLayer::tableCellAtIndex(engine::TableView* table, ssize_t row) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // Must come before the children go: _liveCells holds plain pointers to them, and a
        // purchase reply walks that list.
        forgetCell(cell);
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::create();
    }
    const float half = table->getContentSize().width / 2;
    const ssize_t count = static_cast<ssize_t>(itemList.size());
    auto title = [&](const char* layout) {
        if (engine::Node* node = PartsBase::loadUI(layout)) {
            node->setPosition(engine::Vec2(half, node->getContentSize().height / 3));
            cell->addChild(node);
        }
    };
    if (row == 0 && itemList.empty()) {
        engine::Label* label =
            engine::Label::createWithSystemFont(text("01407"), "fonts/ModeMinAStd-B.ttf", 15);
        label->setPosition(engine::Vec2(half, label->getContentSize().height / 2));
        cell->addChild(label);
        return cell;
    }
    if (row == 0) {
        title(hasBeginnerSection ? "ccbi/parts/shop/ShopLimitedItemBeginnerList.ccbi"
                                 : "ccbi/parts/shop/ShopLimitedNormalList.ccbi");
        return cell;
    }
    // The last row stays blank. With 3 units and 2 extra rows that is row 4; with an empty list it
    // is row 1, below the message.
    if (row >= count + extraRowCount - 1) return cell;
    if (isTitle(row)) {
        title("ccbi/parts/shop/ShopLimitedNormalList.ccbi");
        return cell;
    }
    const std::size_t index = getIndex(row);
    // Reached when a beginner sale has units but none of type kBothCoins: two such units give 5
    // rows without a second heading, so row 3 maps to index 2 and stays blank.
    if (index >= itemList.size()) return cell;
    const auto& unit = itemList[index];
    const char* layout = unit.paymentCoinType == kBeginnerUnit ? ShopLimitedItemBeginnerCell::kLayout
                                                               : ShopLimitedItemNormalCell::kLayout;
    auto* part = dynamic_cast<ShopLimitedItemNormalCell*>(PartsBase::loadUI(layout));
    // Null both when the layout did not load and when its root is of another class; the row is
    // then left empty.
    if (!part) return cell;
    part->setTag(kCellTag);
    part->setPosition(engine::Vec2(half, part->getContentSize().height / 2));
    cell->addChild(part);
    // Kept so that shopBuyItemReply can refresh the owned count of the parts now in the table.
    _liveCells.push_back(part);
    part->setItemLabel(unit);
    // Captures the position and not the unit, which is only a reference into itemList; the buy
    // steps check the position again.
    part->setCallbackOnClickedBtnBuy([this, index](ShopLimitedItemNormalCell*) { buyLimitedItem(index); });
    return cell;
}

// ---- buying

void ShopLimitedItemLayer::buyLimitedItem(std::size_t index) {
    if (isBuying || index >= itemList.size()) return;
    playSE("11001");
    const auto& unit = itemList[index];
    const bool bothCoins = unit.paymentCoinType == kBothCoins;
    const TCoin& coin = coins();
    // Free coins count only for a unit that accepts both. With 100 purchased and 250 free coins
    // the player owns 350 for such a unit and 100 for any other.
    const long long owned = saturate::add(static_cast<long long>(coin.coin), bothCoins ? coin.fCoin : 0);
    ShopLimitedItemConfirmPopup* popup = ShopLimitedItemConfirmPopup::createPopup(bothCoins);
    if (!popup) return;
    std::string picture;
    bool isCard = false;
    if (!unit.itemUnitImageId.empty()) {
        picture = resourcenames::join("images/ui/", unit.itemUnitImageId);
    } else {
        // Without an image of its own, the unit shows the card of the first shop item that belongs
        // to it. If none matches, the popup gets an empty picture path.
        auto [it, end] = MShopItemDao::selectAll();
        for (; it != end; ++it)
            if (it->second.shopItemUnitId == unit.shopItemUnitId) {
                picture = PelmoraResourceUtil::getCardImagePath(it->second.objectId, 1);
                isCard = true;
                break;
            }
    }
    // The clamp serves the display only; the coin check below gets the full long long.
    popup->setDispData(unit.itemUnitName, unit.coin, saturate::clamp<int>(owned), picture, bothCoins, isCard);
    // The back key finds the popup by this name.
    popup->setName(kConfirmName);
    popup->setCallbackOnOk([this, index, owned, bothCoins](ShopLimitedItemConfirmPopup* shown) {
        confirmLimitedItem(index, owned, bothCoins);
        shown->close();
    });
    popup->setCallbackOnCancel([](ShopLimitedItemConfirmPopup* shown) {
        playSE("11002");
        shown->close();
    });
    popup->open();
    addChild(popup, PelmoraCoreLayer::kPopupZOrder);
}

void ShopLimitedItemLayer::confirmLimitedItem(std::size_t index, long long owned, bool bothCoins) {
    playSE("11001");
    if (index >= itemList.size()) return;
    const int price = itemList[index].coin;
    // A price equal to the balance passes. The balance is the one read when the detail popup
    // opened.
    if (price <= owned) {
        CommonRemindPopup* remind = CommonRemindPopup::createPopup();
        if (!remind) return;
        remind->setName(kRemindName);
        remind->setDisplayText(PelmoraFormat::format(text("03186"), price));
        remind->setCallbackOnSelect([this, index](CommonRemindPopup* chosen) {
            playSE("11001");
            chosen->close();
            sendLimitedPurchase(index);
        });
        remind->setCallbackOnClose([](CommonRemindPopup* closed) {
            playSE("11002");
            closed->close();
        });
        remind->open();
        remind->show(this);
        return;
    }
    if (bothCoins) {
        // Shows the missing amount: a price of 500 against 350 owned gives 150. The name passed
        // last lets the back key close this popup without reloading the screen.
        viewDoubleButtonPopup(PelmoraFormat::format(text("01408"), price - owned), text("01409"),
                              engine::CallFunc::create([this] {
                                  playSE("11002");
                                  hidePopup(false);
                              }),
                              text("01410"), engine::CallFunc::create([] {
                                  playSE("11001");
                                  ApplicationManager::getInstance()->changeSceneExec(
                                      SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
                              }),
                              kChangeShopCoinName);
        return;
    }
    // For a unit that takes purchased coins only, a shortage gets its own popup, which also leads
    // to the coin shop.
    ShopUnableBuyItemPopup* unable = ShopUnableBuyItemPopup::createFromFile();
    if (!unable) return;
    unable->setCallbackOnOk([unable] {
        playSE("11001");
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
        unable->close();
    });
    unable->setCallbackOnCancel([unable] {
        playSE("11002");
        unable->close();
    });
    unable->setName(kUnableName);
    unable->open();
    addChild(unable, PelmoraCoreLayer::kPopupZOrder);
}

void ShopLimitedItemLayer::sendLimitedPurchase(std::size_t index) {
    if (index >= itemList.size()) return;
    const auto& unit = itemList[index];
    // Created at the first purchase and reused, so each field is written anew below.
    if (!_buyRequest) _buyRequest = ConfigShopBuyItem::create();
    _buyRequest->setDelegate(this);
    _buyRequest->shopItemUnitId = unit.shopItemUnitId;
    _buyRequest->itemCount = 1;
    _buyRequest->price = unit.coin;
    // Cleared first, so a unit without a remaining-count condition does not inherit the values of
    // the purchase before it.
    limitItemIndex = -1;
    limitRemainedCount = 0;
    for (const auto& [type, param] : unit.conditions)
        if (type == SHOP_CONDITION_TYPE_REMAINED_COUNT) {
            limitRemainedCount = unit.remainedCount;
            limitItemIndex = static_cast<int>(index);
        }
    // Spends stones: sent once, never again by itself.
    _buyRequest->sendTo(reqpath::Paying::shopBuyItem, false, false);
    // Kept for the popup after the reply, on success and on failure alike.
    _boughtName = unit.itemUnitName;
    isBuying = true;
}

void ShopLimitedItemLayer::reenter() {
    ApplicationManager::getInstance()->backToParentSceneExec(
        SceneBuildInfo(SCENE_SHOP_LIMITED_ITEM, nullptr));
}

void ShopLimitedItemLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A refused reply changed nothing: no bought popup, no buy counted.
    if (auto* reply = dynamic_cast<ConfigBase*>(request); reply && reply->getResultCode() != 0) {
        // Takes the same path as a failed connection, which also releases isBuying.
        eventConnectionError(apiPath, request);
        return;
    }
    // Maps a request path to the member that handles its reply; a further request of this screen
    // needs a row here.
    static const replytable::Row<ShopLimitedItemLayer> kRows[] = {
        {reqpath::ConfigSalesShopList::list, &ShopLimitedItemLayer::listReply},
        {reqpath::Paying::shopBuyItem, &ShopLimitedItemLayer::shopBuyItemReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void ShopLimitedItemLayer::listReply() {
    // The rows must be worked out before the table is created, since its size and cells come from
    // itemList.
    setShowItemList();
    createTableView();
    hideLoadingLayer(0.2f, 0.2f);
    if (isReadyToShow)
        showList();
    else
        isReadyToShow = true;
}

void ShopLimitedItemLayer::shopBuyItemReply() {
    reloadSetDispData();
    for (ShopListCell* part : _liveCells)
        part->updateUserItemCount();
    showCoins();
    // Stores a count only when this purchase took the last remaining one: 1 left before buying
    // qualifies, 3 left does not. The index is -1 for a unit without that condition.
    if (limitItemIndex >= 0 && limitRemainedCount <= 1 &&
        limitItemIndex < static_cast<int>(itemList.size())) {
        const long long me = PlatformUtils::getAccountId<long long>();
        const int unitId = itemList[static_cast<std::size_t>(limitItemIndex)].shopItemUnitId;
        TShopBuyCount count = TShopBuyCountDao::selectById(me, unitId);
        count.accountId = me;
        count.shopItemUnitId = unitId;
        // The count is the stored row's: one at the type's limit stays there rather than
        // overflow.
        saturate::addTo(count.buyCount, 1);
        TShopBuyCountDao::updateEntity(count);
    }
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kAfterPurchaseLayout);
    if (!popup) {
        // Without the popup its close callback can never run, so the buy lock is released here.
        isBuying = false;
        return;
    }
    popup->setCallbackOnClose([this](CommonDoubleButtonPopup* shown) {
        isBuying = false;
        playSE("11001");
        shown->close();
        reenter();
    });
    popup->setCallbackOnNext([this](CommonDoubleButtonPopup*) { leave(SCENE_PRESENT_TOP); });
    popup->setText("_itemName", _boughtName);
    addChild(popup, PelmoraCoreLayer::kPopupZOrder);
    popup->setName(kAfterPurchaseName);
    popup->open();
}

void ShopLimitedItemLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Released for both requests, so a failed purchase can be tried again.
    isBuying = false;
    if (apiPath == reqpath::ConfigSalesShopList::list) {
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    viewSingleButtonPopup(PelmoraFormat::format(text("01413"), _boughtName), text("10001"),
                          engine::CallFunc::create([this] { hidePopup(false); }), "");
}

// ---- leaving

void ShopLimitedItemLayer::pressedBack(Caption*) {
    playSE("11002");
    ApplicationManager* app = ApplicationManager::getInstance();
    const auto& history = app->getSceneHistory();
    // Used as it stands when there is no history. Otherwise the front entry decides, unless that
    // is this very screen, where the previous scene id is taken so that going back does not lead
    // here again.
    _nextScene = SCENE_SHOP_TOP;
    if (!history.empty()) {
        _nextScene = history.front().sceneType;
        if (_nextScene == SCENE_SHOP_LIMITED_ITEM) _nextScene = app->getPreviousSceneId();
    }
    hideList();
    leave(_nextScene);
}

void ShopLimitedItemLayer::keyBackClicked(engine::Event*) {
    // One press handles one layer of popups: first the current message popup, then a buy popup,
    // then the popup after a purchase, and only with none of them the screen itself.
    if (currentPopup && currentPopup->isOpen()) {
        if (currentPopup->getName() == kChangeShopCoinName) {
            playSE("11002");
            hidePopup(true);
        } else {
            playSE("11001");
            hidePopup(false);
            reenter();
        }
        return;
    }
    // The reminder is searched for on the topmost node, while the other named popups are children
    // of this layer.
    engine::Node* root = this;
    while (root->getParent())
        root = root->getParent();
    PelmoraPopupBase* shown = dynamic_cast<PelmoraPopupBase*>(getChildByName(kConfirmName));
    if (!shown) shown = dynamic_cast<PelmoraPopupBase*>(root->getChildByName(kRemindName));
    if (!shown) shown = dynamic_cast<PelmoraPopupBase*>(getChildByName(kUnableName));
    if (shown) {
        playSE("11002");
        shown->close();
        return;
    }
    if (auto* after = dynamic_cast<PelmoraPopupBase*>(getChildByName(kAfterPurchaseName))) {
        playSE("11002");
        reenter();
        after->close();
        return;
    }
    // pressedBack ignores its caption, so null is fine here.
    pressedBack(nullptr);
}
