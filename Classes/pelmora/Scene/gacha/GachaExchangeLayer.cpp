/*
 * Runs the exchange shop: it turns the list reply into rows on two tabs, prince and style rewards
 * on one and everything else on the other, and carries an exchange from the amount chooser to its
 * result. A list reply starts the card download, whose completion fills the entry lists, builds
 * the table and shows the holdings, in that order because the table reads the lists. A tapped row
 * goes through dispConformPopup, confirmExchange and sendExchange, and the answer returns through
 * eventConnectionEnd. The current tab selects the list that the table callbacks read, and static
 * scroll values outlive the screen so that a later visit can restore its position.
 */
#include "Classes/pelmora/Scene/gacha/GachaExchangeLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaExchange.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaRules.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"
#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// The refusal that exchangeReply explains with its own texts in place of the general error
// handling.
constexpr int kResultCodeSoldOut = 61;

} // namespace

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

// Static, so the request to restore the position survives this object. A tab switch sets it,
// setSceneParameter overwrites it and createTableView clears it once used.
bool GachaExchangeLayer::_keepScrollOffsetY = false;
// One slot per tab, holding one of two measures. onExit stores the distance scrolled from the top,
// which createTableView accepts when positive; a tab switch stores the raw offset, which
// onClickedTabButton accepts when negative. The sign keeps either reader from applying the other's
// value.
float GachaExchangeLayer::_scrollOffsetY[2] = {0, 0};

namespace {
// The exchange objects shown above the list, with the most each label shows.
struct Holding {
    const char* label;
    std::int64_t itemId;
    // The largest number shown in full; a larger holding shows this number and a plus sign.
    int cap;
};
constexpr Holding kHoldings[] = {{"label_ring", 50000001, 999999},
                                 {"label_love", 50000002, 999},
                                 {"label_birthday", 50000005, 999},
                                 {"label_stardust", 50000058, 999},
                                 {"label_love_SP", 50000059, 999}};

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace

GachaExchangeLayer* GachaExchangeLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<GachaExchangeLayer>(file, kLayout, "GachaExchangeLayer");
}

GachaExchangeLayer::GachaExchangeLayer()
    : ExchangeListLayerBase(Shop{SCENE_GACHA_EXCHANGE, reqpath::ConfigGachaExchange::list}),
      _bannerLoader(EventBannerLoader::create()) {}

// Out of line: the banner loader is complete only here.
GachaExchangeLayer::~GachaExchangeLayer() = default;

// Without a parameter the tab and the scroll flag stay as they are.
void GachaExchangeLayer::setSceneParameter(GachaExchangeLayerParameter* parameter) {
    if (!parameter) return;
    // Any value but 0 becomes 1, which keeps the index within the two slots of _scrollOffsetY.
    _tabIndex = parameter->tab == 0 ? 0 : 1;
    _keepScrollOffsetY = parameter->keepScrollOffset;
}

engine::SEL_CCControlHandler GachaExchangeLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<GachaExchangeLayer> kButtons[] = {
        {"onClickedTabButton", &GachaExchangeLayer::onClickedTabButton},
        {"btnEvent:", &GachaExchangeLayer::btnEvent},
    };
    // Handlers are resolved for this layer's own controls only. The names in the table must match
    // the layout's letter for letter, including the colon of "btnEvent:".
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GachaExchangeLayer::enteredShop() {
    // The banner has to be chosen before the table is built, because createTableView sizes the
    // list by whether there is one.
    setupBanner();
    if (auto* full = dynamic_cast<engine::Sprite*>(getObject("_cn_fullscreen")))
        if (DefineFunc::getInstance()->isFullScreen()) full->setScale(1.2f);
}

void GachaExchangeLayer::onExit() {
    if (_tableView) {
        // In a list filled from the top the offset is lowest at the top. With content 1000 high in
        // a view of 400 it is -600 there, giving distance 0; scrolled down by 150 it is -450,
        // giving 150. Measured from the top, the value still fits when the list has changed length
        // by the next visit.
        const float distance = _tableView->getContentSize().height - _tableView->getViewSize().height +
                               _tableView->getContentOffset().y;
        _scrollOffsetY[_tabIndex] = distance;
    }
    PelmoraCoreLayer::onExit();
}

// --- the list ---

void GachaExchangeLayer::buildEntries(const ValueVector& records, std::vector<Entry>& princes,
                                      std::vector<Entry>& others) {
    // Flattens the records: a record may give several rewards, and each becomes an entry of its
    // own carrying the record's values. A record priced 30 with a prince and an item gives one
    // entry in each list, both priced 30.
    for (const Value& rv : records) {
        const ValueMap& record = valueAsMap(rv);
        const bool open = R::getDataInt(record, "openFlg") != 0;
        for (const Value& iv : R::getDataVec(record, "exchangeItems")) {
            // Copied because the record's values are written into it below, while the reply itself
            // stays unchanged.
            ValueMap entry = valueAsMap(iv);
            const int type = R::getDataInt(entry, "objectType");
            // A card counts as a prince only when its enhanceType is 0; other cards go to the
            // others list. The master is looked up for type 1 alone, as the ids of other types are
            // not card ids.
            const bool prince =
                type == 1 && MCardDao::selectById(R::getDataLL(entry, "objectId")).enhanceType == 0;
            const bool style = type == 15;
            // Only an open entry receives objectExchangeId, which the exchange request needs. A
            // closed prince gets the conditions that unlock it, and other closed entries, styles
            // included, get a release date and the price.
            if (open) {
                entry["objectCount"] = Value(R::getDataInt(record, "objectCount"));
                entry["objectExchangeId"] = Value(R::getDataInt(record, "objectExchangeId"));
            } else if (prince) {
                entry["needClearList"] = Value(R::getDataVec(record, "needClearList"));
            } else {
                entry["nextReleaseDate"] = Value(R::getDataStr(record, "exchangeStartDate"));
                entry["objectCount"] = Value(R::getDataInt(record, "objectCount"));
            }
            // Copied only when present, so an entry without a story has no such key unless the
            // reward brought one itself.
            if (record.count("storyId")) entry["storyId"] = record.at("storyId");
            entry["userExchangeCount"] = Value(R::getDataInt(record, "userExchangeCount"));
            entry["maxExchangeCount"] = Value(R::getDataInt(record, "maxExchangeCount"));
            entry["exchangeEndDate"] = Value(R::getDataStr(record, "exchangeEndDate"));
            entry["exchangeDateDispFlg"] = Value(R::getDataInt(record, "exchangeDateDispFlg"));
            // Stored under another name because objectId in the entry already means the reward,
            // while in the record it means what is paid.
            if (record.count("objectId")) entry["exchangeObjectId"] = record.at("objectId");
            (prince || style ? princes : others).emplace_back(std::move(entry), open);
        }
    }
}

// Registers the card files of the open rewards, then downloads them, and builds the list only when
// that is done. It runs on every successful list reply, so its completion must cope both with a
// first build and with a table that already exists.
void GachaExchangeLayer::downloadCardResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    for (const Value& rv : ConfigGachaExchange::getInstance()->getMObjectExchange()) {
        const ValueMap& record = valueAsMap(rv);
        // Rewards not open yet are left out of the download.
        if (R::getDataInt(record, "openFlg") == 0) continue;
        for (const Value& iv : R::getDataVec(record, "exchangeItems")) {
            const ValueMap& item = valueAsMap(iv);
            const int type = R::getDataInt(item, "objectType");
            if (type == 1 || type == 15)
                preloader->registerCard(static_cast<long>(R::getDataLL(item, "objectId")), 1, false);
        }
    }
    const long group = preloader->download(
        [this] {
            // The lists come first, since the table callbacks read them. An existing table is then
            // reloaded, and createTableView does nothing for it; on the first reply there is
            // nothing to reload and createTableView builds it. The cover is lifted last, over a
            // finished screen.
            createTableViewData();
            if (_tableView) _tableView->reloadData();
            createTableView();
            setTab();
            setupPieceData();
            hideLoadingLayer(0.2f, 0.2f);
        },
        false, true);
    // Only this list's own files: the status bar's favourites share the preloader, and a cover
    // shown for their download after this list's has ended would never be taken down.
    if (preloader->isBusyGroup(group))
        showLoadingLayerWithTipsCategory(
            static_cast<ConfigTips::Category>(0), [preloader] { return preloader->getProgressAll(); }, 0, 0,
            false);
}

void GachaExchangeLayer::createTableViewData() {
    // Emptied first, or a second list reply would show each reward twice. Rows already built are
    // not affected, as their callbacks hold copies.
    _princeItemList.clear();
    _othersItemList.clear();
    buildEntries(ConfigGachaExchange::getInstance()->getMObjectExchange(), _princeItemList, _othersItemList);
}

void GachaExchangeLayer::createTableView() {
    // The layout must be adjusted just once: the nodes below are moved and stretched relative to
    // where they stand, so a second pass would shift them again.
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* base = getObject("node_base");
    if (!scroll || !base) {
        engine::log(engine::LogLevel::Error,
                    "GachaExchangeLayer: the layout has no node_scroll or node_base");
        return;
    }
    engine::Size size = scroll->getContentSize();
    // d is the extra height the list can take. With node_base 800, node_baseScroll 500, banner 80
    // and holdings 40 high it is 800 - 500 - 80 - 40 = 180 with a banner; without one it is 260,
    // and the holdings move up by 80.
    float d = getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll");
    if (_banner.bannerId > 0) {
        d -= getNodeContentSizeHeight("node_banner");
    } else if (engine::Node* piece = getObject("node_piece")) {
        // Without a banner its room goes to the list.
        piece->setPositionY(piece->getPositionY() + getNodeContentSizeHeight("node_banner"));
    }
    d -= getNodeContentSizeHeight("node_piece");
    size.height += d;
    // The tabs sit above the list, so they rise by the height it gained, and their background
    // stretches by the same amount.
    if (engine::Node* tabs = getObject("tabNode")) tabs->setPositionY(tabs->getPositionY() + d);
    if (engine::Node* tabBack = getObject("imgTabBackground")) {
        const engine::Size back = tabBack->getContentSize();
        tabBack->setContentSize(engine::Size(back.width, back.height + d));
    }
    addList(scroll, base, size, getNodeContentSize("node_baseScroll").width);
    // Turns the saved distance back into an offset. With content 1000, view 400 and distance 150,
    // o is 450 and the offset -450. If the content has shrunk to 500, o is -50 and the list stays
    // where it is. The restore needs the table that addList has just set up.
    if (_keepScrollOffsetY) {
        const float m = _scrollOffsetY[_tabIndex];
        const float o = _tableView->getContentSize().height - size.height - m;
        if (m > 0 && o >= 0) _tableView->setContentOffset(engine::Vec2(0, -o), false);
        // Used up here, so the position is not restored a second time.
        _keepScrollOffsetY = false;
    }
}

// Must read the same list as the size and cell callbacks, which also choose it by _tabIndex.
ssize_t GachaExchangeLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_tabIndex != 0 ? _othersItemList.size() : _princeItemList.size());
}

// Shows the chosen tab and fits the two bars around its button. It relies on _tabIndex being up to
// date, so a tab switch changes that first.
void GachaExchangeLayer::setTab() {
    setNodeVisible("princeTab", _tabIndex == 0);
    setNodeVisible("othersTab", _tabIndex != 0);
    engine::Node* button = getObject(_tabIndex == 0 ? "princeTabBtn" : "othersTabBtn");
    engine::Node* right = getObject("barRight");
    engine::Node* left = getObject("barLeft");
    if (!button || !right || !left) return;
    const engine::Vec2 p = button->getPosition();
    const float w = button->getContentSize().width;
    // For a button at x 100 and 60 wide, barRight goes to 100 - 5 - 30 = 65 and barLeft to 100 -
    // 90 - 2 = 8. On a screen 320 wide barRight is then 255 wide. Positions are set before widths,
    // because the widths are worked out from them.
    right->setPositionX(p.x - 5 - 0.5f * w);
    left->setPositionX(p.x - 1.5f * w - 2);
    // barLeft's width reaches to its x on the screen.
    const float leftX = left->getParent() ? left->getParent()->convertToWorldSpace(left->getPosition()).x
                                          : left->getPositionX();
    const float screen = engine::Director::getInstance()->getWinSize().width;
    right->setContentSize(engine::Size(screen - right->getPositionX(), right->getContentSize().height));
    left->setContentSize(engine::Size(leftX, left->getContentSize().height));
}

void GachaExchangeLayer::setupPieceData() {
    for (const Holding& h : kHoldings) {
        const int n = UserItemLogic::itemCount(h.itemId);
        // A holding of 999 with a cap of 999 shows as 999, and 1000 shows as 999+. The parentheses
        // around the choice are needed, since + binds tighter than the comparison.
        setText(h.label,
                PartsBaseReader::longToStringWithComma(std::min(n, h.cap), false) + (n > h.cap ? "+" : ""));
    }
}

// Switches tabs on the one table: saves the old tab's offset, changes the index, reloads the rows,
// then restores the new tab's offset and makes a scroll bar to match.
void GachaExchangeLayer::onClickedTabButton(engine::Ref*, unsigned int) {
    playSE("11001");
    float y0 = 0;
    if (_tableView) {
        // A glide is no action: it is ended here, or it goes on over the next tab's rows.
        _tableView->forceStopScrolling(false);
        y0 = _tableView->getContentOffset().y;
    }
    // Saved before the index changes, so that the offset lands in the slot of the tab being left.
    _scrollOffsetY[_tabIndex] = y0;
    _tabIndex = _tabIndex == 0 ? 1 : 0;
    _keepScrollOffsetY = true;
    setTab();
    if (!_tableView) return;
    _tableView->reloadData();
    // The bar belongs to the old tab's content height, so it is taken off and a new one is made
    // below. The pointer is cleared with it, since the removed node may already be gone.
    if (engine::Node* base = getObject("node_base")) base->removeChildByTag(kScrollBarTag);
    _scrollBar = nullptr;
    // An offset of zero or more after the reload means the rows fit the view, so there is nothing
    // to restore and no bar to show.
    if (_tableView->getContentOffset().y >= 0) return;
    const float d = _scrollOffsetY[_tabIndex];
    // A saved offset too far down for the new content is ignored: with content 1000 and view 400,
    // -600 is applied, while -1500 gives -100 in this test and is not.
    if (d < 0 && _tableView->getContentSize().height + _tableView->getViewSize().height + d > 0)
        _tableView->setContentOffset(engine::Vec2(0, d), false);
    _scrollBar =
        gachascreen::addScrollBar(_tableView, getObject("node_base"),
                                  engine::Vec2(_tableView->getPositionX() + _tableView->getViewSize().width,
                                               _tableView->getPositionY()));
    if (_scrollBar) _scrollBar->setTag(kScrollBarTag);
}

// --- exchanging ---

void GachaExchangeLayer::dispConformPopup(const ValueMap& entry) {
    // While an exchange awaits its answer, taps on other rows open nothing.
    if (_isExchanging) return;
    const int price = R::getDataInt(entry, "objectCount");
    const std::int64_t objectId = R::getDataLL(entry, "exchangeObjectId");
    const int held = ConfigGachaExchange::getInstance()->getItemCount(objectId);
    const int rewardCount = R::getDataInt(entry, "rewardCount");
    // The entry's record is looked up again by objectExchangeId for its exchange limit and the
    // count already used. The first match is taken; if there is none, the record stays empty.
    ValueMap record;
    for (const Value& v : ConfigGachaExchange::getInstance()->getMObjectExchange()) {
        const ValueMap& m = valueAsMap(v);
        if (R::getDataInt(m, "objectExchangeId") != R::getDataInt(entry, "objectExchangeId")) continue;
        record = m;
        break;
    }
    RingExchangePopup* chooser = RingExchangePopup::createFromFile();
    if (!chooser) return;
    // The confirm popup uses the same name, so keyBackClicked can find either with one lookup on
    // the running scene.
    chooser->setName("GachaPopupConfirm");
    chooser->setDispData(price, held, static_cast<GameObjectType>(R::getDataInt(entry, "objectType")),
                         R::getDataLL(entry, "objectId"), rewardCount,
                         R::getDataInt(record, "maxExchangeCount"),
                         R::getDataInt(record, "userExchangeCount"), objectId);
    // The popup owns its callbacks: a plain pointer, or it would keep itself alive.
    chooser->setCallbackOnOkButton([this, chooser, entry] {
        playSE("11001");
        // Read before the chooser closes, while it is certain to exist.
        const int amount = chooser->getAmount();
        chooser->close();
        confirmExchange(entry, amount);
    });
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(chooser, kPopupZOrder);
    else
        addChild(chooser, kPopupZOrder);
    chooser->open();
}

// The second step, after the amount is chosen. The amount counts rewards, while the price applies
// per exchange, so it is first converted to a number of exchanges: if that gives 3 and the price
// is 30, the popup shows a cost of 90.
void GachaExchangeLayer::confirmExchange(const ValueMap& entry, int amount) {
    const int rewardCount = R::getDataInt(entry, "rewardCount");
    const int times = gacharules::exchangeTimes(amount, rewardCount);
    CommonConfirmPopup* popup = CommonConfirmPopup::createFromFile();
    if (!popup) return;
    popup->setName("GachaPopupConfirm");
    popup->setDispData(GameObjectType::Item, static_cast<long>(R::getDataLL(entry, "exchangeObjectId")),
                       saturate::mul<int>(times, R::getDataInt(entry, "objectCount")),
                       static_cast<GameObjectType>(R::getDataInt(entry, "objectType")),
                       static_cast<long>(R::getDataLL(entry, "objectId")), amount);
    // Captures a plain pointer for the same reason as the chooser: the popup holds this callback
    // itself.
    popup->setCallbackOnCancelButton([popup] {
        playSE("11002");
        popup->close();
    });
    popup->setCallbackOnOkButton([this, popup, entry, amount] {
        playSE("11001");
        sendExchange(entry, amount);
        popup->close();
    });
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(popup, kPopupZOrder);
    else
        addChild(popup, kPopupZOrder);
    popup->open();
}

// Starts the request unless one is already running, and returns whether it did. The number of
// exchanges is worked out exactly as in confirmExchange, so what is sent agrees with the cost that
// was shown; change both together.
bool GachaExchangeLayer::sendExchange(const ValueMap& entry, int amount) {
    const int times = gacharules::exchangeTimes(amount, R::getDataInt(entry, "rewardCount"));
    if (_isExchanging) return false;
    sendExchangeRequest(R::getDataInt(entry, "objectExchangeId"), times, 5);
    return true;
}

// --- replies ---

void GachaExchangeLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    using L = GachaExchangeLayer;
    // Maps each request path to its handler. Single and multiple exchanges share one, which
    // receives the path too, so that it can pass it on to the general error handling.
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &L::tutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &L::tutorialFinishReply},
        {reqpath::ConfigGachaExchange::list, &L::listReply},
        {reqpath::Paying::objectMultipleExchange, &L::exchangeReply},
        {reqpath::Paying::objectExchange, &L::exchangeReply},
    };
    // Only an exchange's own reply is an exchange result.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void GachaExchangeLayer::exchangeReply(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // An answer that is not a ConfigBase has no result code; 4 stands in, which is neither success
    // nor sold out and so leads to the general error handling.
    const int code = config ? config->getResultCode() : 4;
    ConfigGacha* gacha = ConfigGacha::getInstance();
    if (code == 0) {
        // Counts the results that are a card or a style; a single one is enough to make the first
        // argument true.
        int k = 0;
        for (const Value& v : gacha->getResultList()) {
            const ValueMap& m = valueAsMap(v);
            k += m.count("cardId") || m.count("princeStyleId") ? 1 : 0;
        }
        openExchangeResult(k > 0, true);
        return;
    }
    // Reached only when the exchange failed. The flag is cleared before any message appears, so
    // the player can try again afterwards.
    _isExchanging = false;
    if (code == kResultCodeSoldOut) {
        CCINIParserManager* texts = CCINIParserManager::getInstance();
        showExchangeRefused(texts->getCNLang("00257"), texts->getCNLang("00258"));
        return;
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// A reply of an unexpected type is treated like a failed one, so the list is built only from a
// reply whose code is 0.
void GachaExchangeLayer::listReply(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (config && config->getResultCode() == 0)
        downloadCardResource();
    else
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// --- leaving ---

void GachaExchangeLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A finger lifted outside the button counts as a press too; any other event is ignored.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    playSE("11001");
    if (button->getName() == "btn_banner" && _banner.bannerId != 0)
        BannerLogic::getBannerAction(_banner.actionUrl, _banner.actionParam, 0).execute(this);
}

void GachaExchangeLayer::setupBanner() {
    // Reset first, so that with no banner for this place a default one is left and no earlier
    // choice remains. When there are several, the first is used.
    _banner = MBanner();
    const std::list<MBanner> banners = BannerLogic::findBannerList(BANNER_PLACE_GACHA_EXCHANGE);
    if (!banners.empty()) _banner = banners.front();
    gachascreen::showListBanner(*_bannerLoader, *this, _banner);
}

// Returns to the top page or the others menu if the player came from there. Any other previous
// scene, such as the scenario player after a prologue, leads to the gacha top in prince mode. The
// mode is set before the scene change.
void GachaExchangeLayer::pressedBack(Caption*) {
    playSE("11002");
    leave([] {
        ApplicationManager* app = ApplicationManager::getInstance();
        const int previous = app->getPreviousSceneId();
        if (previous == SCENE_TOP_PAGE || previous == SCENE_OTHERS_MENU) {
            app->changeSceneExec(SceneBuildInfo(previous, nullptr));
            return;
        }
        ConfigGacha::getInstance()->setGachaMode(ConfigGacha::GACHA_MODE_PRINCE);
        app->changeSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
    });
}

// Closes one thing per press, in a fixed order: the screen's current popup, the chooser or confirm
// popup on the running scene, then the skill and profile popups. Only when none of these is open
// does the key leave the screen.
void GachaExchangeLayer::keyBackClicked(engine::Event*) {
    if (getCurrentPopup() && getCurrentPopup()->isOpen()) {
        hidePopup(true);
        return;
    }
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        engine::Node* open = scene->getChildByName("GachaPopupConfirm");
        // Both popups answer to the same name, so the casts tell them apart; with no such child
        // both give null and the search goes on.
        if (auto* chooser = dynamic_cast<RingExchangePopup*>(open)) {
            playSE("11002");
            chooser->close();
            return;
        }
        if (auto* confirm = dynamic_cast<CommonConfirmPopup*>(open)) {
            playSE("11002");
            confirm->close();
            return;
        }
    }
    // The prince popups of the cells are the screen's own children.
    for (const char* name : {kSkillPopupName, kProfilePopupName})
        if (closeChildPopup(name)) return;
    // Leaving is left to the shared helper and not done directly, because an exchange may still be
    // waiting for its answer.
    backUnlessExchanging();
}
