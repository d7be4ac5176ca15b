/*
 * Lists the fund's levels and receives their rewards, one at a time or all at once. When the entry
 * transition has ended the page asks for the fund's info, and the reply fills _entries before the
 * table is built and the get-all button is checked. A tap on a cell or on get-all runs through
 * receive, which either prompts for buying or sends the one receive request the page keeps. A
 * successful answer opens a popup, and closing that opens the scene again with fresh info.
 * _receiving blocks further sends until an answer or a connection error clears it.
 */
#include "Classes/CN/shop/ShopPrinceFundPageLayer.h"

#include <string>

#include "Classes/CN/shop/PrinceFundPopups.h"
#include "Classes/CN/shop/ShopPrinceFundPageCell.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr const char* kGetAllOffImage = "images/ui/cn_fund_btn_getall_off.png";
// Sent as the level of a get-all request, together with type 0.
constexpr int kGetAllLevel = 10;

} // namespace

namespace {
// These sit at the top of the int range: the cover at 2147483643 lies under the buy prompt at
// 2147483646, and the received popup has the highest value an int can hold.
constexpr int kPromptZOrder = 2147483646;
constexpr int kReceivedZOrder = 2147483647;
constexpr int kGrayCoverZOrder = 2147483643;
constexpr int kGrayCoverTag = 255;

using cnlang::lang;

int playerLevel() {
    // Read from the account's row on each call, so the page holds no level of its own that could
    // grow old.
    return TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).lv;
}
} // namespace

ShopPrinceFundPageLayer* ShopPrinceFundPageLayer::create() {
    auto* layer = new ShopPrinceFundPageLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // Until this line the page belongs to create, which is why a failed init deletes it.
    // Afterwards the caller has to add or retain it.
    layer->autorelease();
    return layer;
}

ShopPrinceFundPageLayer::~ShopPrinceFundPageLayer() {
    // Either request may still be waiting for its answer when the page goes, and both have it as
    // their delegate. A request that was never made is null here.
    replytable::unhook(this, {_info.get(), _receive.get()});
}

bool ShopPrinceFundPageLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // Names are bound only if the layout means them for this page, and a null name stops before
    // the lookup.
    return target == this && name && assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfShopPrinceFundPageLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("node_baseScroll", engine::Node),
        LAYOUT_MEMBER("node_top", engine::Node),
        LAYOUT_MEMBER("allGetButton", engine::ControlButton),
    };
    static const layoutmembers::Contract kContract("Classes/CN/shop/ShopPrinceFundPageLayer", kMembers, true);
    return &kContract;
}
[[maybe_unused]] const bool kShopPrinceFundPageLayerRegistered =
    registerMemberContract<ShopPrinceFundPageLayer>(&membersOfShopPrinceFundPageLayer);

engine::SEL_CCControlHandler ShopPrinceFundPageLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    // The trailing colon is part of the first two names and is missing from the third; each has to
    // stay spelled as the layout spells it.
    static constexpr handlertable::Button<ShopPrinceFundPageLayer> kButtons[] = {
        {"pressedAllGet:", &ShopPrinceFundPageLayer::pressedAllGet},
        {"pressedHelp:", &ShopPrinceFundPageLayer::pressedHelp},
        {"pressedBanner", &ShopPrinceFundPageLayer::pressedBanner},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// ---- entering

engine::Size ShopPrinceFundPageLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return palette::ShopPrinceFundPageLayer::CELL_SIZE;
}

engine::Size ShopPrinceFundPageLayer::cellSizeForTable(engine::TableView*) {
    return palette::ShopPrinceFundPageLayer::CELL_SIZE;
}

void ShopPrinceFundPageLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void ShopPrinceFundPageLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // The fund's menu comes in at once.
    shopcell::showMenusAndCaption(
        this, SCENE_SHOP_PRINCE_FOUND_LAYER, this, [this](int type) { _nextSceneType = type; }, nullptr, 0.f,
        0.f);
    showCaption();
}

void ShopPrinceFundPageLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // The reply builds the whole list, so asking only now keeps that work out of the transition.
    _info = new ConfigPrinceFundInfoStatus();
    _info->release(); // kept by the RefPtr alone
    _info->setDelegate(this);
    _info->sendTo(reqpath::ConfigPrinceFund::getInfo, false, false);
}

// ---- the list

void ShopPrinceFundPageLayer::createTableView() {
    // The table is built once: a later call returns here and does not reload it.
    if (_tableView) return;
    engine::Node* scroll = getObject("node_baseScroll");
    if (!scroll) return;
    _tableView = PelmoraTableView::create(this, scroll->getContentSize());
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setDelegate(this);
    scroll->addChild(_tableView);
    // The rows have to be laid out before the offset is read below.
    _tableView->reloadData();
    _tableView->setCellOriginType(0);
    // A negative offset means that the rows are taller than the view, so a scroll bar is needed.
    // Rows of 1000 in a view of 600, for example, start at -400; a list that fits gets no bar.
    if (_tableView->getContentOffset().y < 0)
        if ((_scrollBar = SpriteBuilderScrollBar::createFromFile())) {
            scroll->addChild(_scrollBar);
            _scrollBar->attachBeside(_tableView);
        }
}

void ShopPrinceFundPageLayer::resetTable() {
    SpriteBuilderScrollBar::reloadList(_tableView, _scrollBar);
}

engine::TableViewCell* ShopPrinceFundPageLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A reused cell still carries the part of its former row. That part is thrown away and a new
    // one loaded, because setDispData never turns a switched-off get button on again.
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    auto* part = dynamic_cast<ShopPrinceFundPageCell*>(PartsBase::loadUI(ShopPrinceFundPageCell::kLayout));
    // A layout that does not load, or a row outside the list, gives an empty cell instead of null.
    if (!part || idx < 0 || static_cast<std::size_t>(idx) >= _entries.size()) return cell;
    part->setTag(kCellTag);
    part->setPosition(engine::Vec2(table->getViewSize().width * 0.5f, 30));
    cell->addChild(part);
    const LvFoundInfoRewardDto& entry = _entries[static_cast<std::size_t>(idx)];
    // The whole list goes along because the cell searches it for the next level. Without info the
    // fund counts as not locked.
    part->setDispData(entry.lv, entry.type, entry.state, static_cast<int>(idx), _entries,
                      _info && _info->isPurchase);
    makeReceiveRequest();
    // The callback keeps the index and not the entry, since _entries can be replaced; receive
    // checks the index against the list as it is at the tap.
    const int index = static_cast<int>(idx);
    part->setCallbackOnClickedBtn([this, index](ShopPrinceFundPageCell*) { receive(index); });
    return cell;
}

void ShopPrinceFundPageLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// Only ever turns the button off: if something can be received, it is left as it is.
void ShopPrinceFundPageLayer::checkGetAll() {
    const int level = playerLevel();
    bool open = false;
    // With a player of level 25, 10 received and 20 and 30 not, the 20 keeps the button on. Once
    // 20 is received too, the 30 does not count, as it lies above the player, and the button goes
    // off.
    for (const LvFoundInfoRewardDto& entry : _entries)
        if (entry.lv <= level && entry.state != ConfigPrinceFundInfoStatus::kReceived) open = true;
    // An empty list leaves nothing to receive.
    if (open && !_entries.empty() && _entries.front().lv <= level) return;
    auto* button = getObjectAs<engine::ControlButton>("allGetButton");
    if (!button) return;
    button->setEnabled(false);
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                       engine::Control::State::DISABLED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(kGetAllOffImage))
            button->setBackgroundSpriteForState(sprite, state);
}

// ---- receiving

void ShopPrinceFundPageLayer::makeReceiveRequest() {
    // One request object serves all taps. receive writes its level and type before each send, and
    // showReceived reads the answer from it.
    if (_receive) return;
    _receive = new ConfigPrinceFundReceiveReward();
    _receive->release(); // kept by the RefPtr alone
    _receive->setDelegate(this);
}

// Receives the reward of the row at index, or everything if the index lies outside the list.
void ShopPrinceFundPageLayer::receive(int index) {
    shopcell::playSE("11001");
    // True means that the fund has still to be bought, so the player is prompted and nothing is
    // sent, for get-all as well.
    if (_info && _info->isPurchase) {
        PrinceFoundIsPurchase* prompt = PrinceFoundIsPurchase::createPopup(PrinceFoundIsPurchase::kLayout);
        if (!prompt) return;
        prompt->setCallbackOnClose([](PrinceFoundIsPurchase* shown) { shown->close(); });
        prompt->setCallbackOnNext([this](PrinceFoundIsPurchase*) {
            // The destination is set before the caption hides, because notifyCaptionEndComplete
            // reads it to change the scene.
            _nextSceneType = SCENE_SHOP_COIN;
            if (caption) caption->hide();
        });
        addChild(prompt, kPromptZOrder);
        prompt->open();
        return;
    }
    // One request per tap: a second tap before the answer would receive and show twice.
    if (_receiving) return;
    // Makes sure of the request even if no row has been drawn to create it.
    makeReceiveRequest();
    // With levels 10, 20 and 30, index 1 sends level 20 and type 1, while -1 sends kGetAllLevel
    // and type 0. The sign is tested before the cast, which would make -1 huge.
    if (index >= 0 && static_cast<std::size_t>(index) < _entries.size()) {
        _receive->lv = _entries[static_cast<std::size_t>(index)].lv;
        _receive->type = 1;
    } else {
        _receive->lv = kGetAllLevel;
        _receive->type = 0;
    }
    // Set before the send, so that an answer arriving within that call could still clear it for
    // good.
    _receiving = true;
    _receive->sendTo(reqpath::ConfigPrinceFund::receiveReward, false, false);
}

void ShopPrinceFundPageLayer::pressedAllGet(engine::Ref*, unsigned int) {
    receive(-1); // reads no entry
}

// Called on success alone, while the receive request still holds the answer whose type and amount
// are shown.
void ShopPrinceFundPageLayer::showReceived() {
    PrincesFoundPopup* popup = PrincesFoundPopup::createPopup();
    if (!popup || !_receive) return;
    popup->setName("PrincesFoundPopup");
    popup->setItemInfo(_receive->getFoundType(), _receive->getFoundAmount());
    popup->setCallBackOnClose([](PrincesFoundPopup* shown) {
        // A second tap while it closes would build the page again.
        if (shown->getState() != PelmoraPopupBase::kOpen) return;
        shopcell::playSE("11001");
        shown->close();
        // The list behind the popup still shows the old states; opening the scene again asks for
        // the info anew and draws them fresh.
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_SHOP_PRINCE_FOUND_LAYER, nullptr));
    });
    popup->open();
    addChild(popup, kReceivedZOrder);
}

// ---- other buttons

void ShopPrinceFundPageLayer::pressedBanner(engine::Ref*, unsigned int) {
    shopcell::playSE("11001");
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
}

void ShopPrinceFundPageLayer::pressedHelp(engine::Ref*, unsigned int) {
    shopcell::playSE("11001");
    // Built at the first tap and then reused: closing only hides it, so each tap has to make it
    // visible again.
    if (!_help) {
        _help = InformationPopup::createFromFile();
        if (!_help) return;
        _help->setDelegate(this);
        _help->setName("InformationPopup");
        _help->setCallbackOnClosed([this] {
            setIsMovePage(false);
            if (_help) _help->setVisible(false);
        });
        addChild(_help, InformationPopup::getDefaultZOrder());
    }
    _help->showInformationDetail(11093, false, false, false);
    _help->setVisible(true);
    _help->openPopup();
}

// ---- replies

void ShopPrinceFundPageLayer::showError(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // Without the config there are no codes to make a message from, so nothing is shown.
    if (!config) return;
    viewSingleButtonPopup(getApiErrorMsg(apiPath, config->getResultCode(), config->getErrorCode()),
                          lang("00567"), engine::CallFunc::create([this] {
                              shopcell::playSE("11002");
                              hidePopup(false);
                          }),
                          "");
}

void ShopPrinceFundPageLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    if (!dynamic_cast<ConfigBase*>(request)) return;
    using L = ShopPrinceFundPageLayer;
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::ConfigPrinceFund::receiveReward, &L::receiveRewardReply},
        {reqpath::ConfigPrinceFund::getInfo, &L::infoReply},
    };
    // A reply on a path without a row still has its refusal shown, if it carries one.
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request)) refusalShown(apiPath, request);
}

void ShopPrinceFundPageLayer::receiveRewardReply(const std::string& apiPath, engine::Ref* request) {
    // Cleared before the result is looked at, so that a refused reward can be tried again.
    _receiving = false;
    if (!refusalShown(apiPath, request)) showReceived();
}

void ShopPrinceFundPageLayer::infoReply(const std::string& apiPath, engine::Ref* request) {
    if (refusalShown(apiPath, request)) {
        hideLoadingConnect();
        return;
    }
    if (!_info) return;
    // Filled before the two calls below: the cells and the get-all check both read _entries.
    _entries = _info->getRewardDtoList();
    createTableView();
    checkGetAll();
}

// The base handles the error first. After that a message is added only if the request carries a
// result code other than 0.
void ShopPrinceFundPageLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    if (!dynamic_cast<ConfigBase*>(request)) return;
    using L = ShopPrinceFundPageLayer;
    static const replytable::Row<L, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::ConfigPrinceFund::getInfo, &L::infoError},
        {reqpath::ConfigPrinceFund::receiveReward, &L::receiveRewardError},
    };
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request)) refusalShown(apiPath, request);
}

void ShopPrinceFundPageLayer::infoError(const std::string& apiPath, engine::Ref* request) {
    if (refusalShown(apiPath, request)) hideLoadingConnect();
}

void ShopPrinceFundPageLayer::receiveRewardError(const std::string& apiPath, engine::Ref* request) {
    // Cleared even if no message follows, or a lost connection would block all later taps on this
    // page.
    _receiving = false;
    if (refusalShown(apiPath, request)) hideLoadingConnect();
}

// Shows the server's refusal and tells whether there was one, so callers take true as the sign to
// stop. Result code 0, or a request that is no ConfigBase, counts as no refusal.
bool ShopPrinceFundPageLayer::refusalShown(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (!config || config->getResultCode() == 0) return false;
    showError(apiPath, request);
    return true;
}

// ---- covers

void ShopPrinceFundPageLayer::setGrayedOut(bool grey) {
    // keyBackClicked reads this flag: under the cover the back key does not leave the page.
    _grayedOut = grey;
    shopcell::setPurchaseCover(this, grey, kGrayCoverZOrder, kGrayCoverTag);
}

void ShopPrinceFundPageLayer::showLoading() {
    // Black at 64 of 255, about a quarter, so the page stays visible behind the loading layer.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
}

void ShopPrinceFundPageLayer::hideLoading() {
    hideLoadingLayer(0.2f, 0.2f);
}

void ShopPrinceFundPageLayer::createSinglePopup(const char* message,
                                                std::function<void(CommonSingleButtonPopup*)> onOk) {
    // On the parent the popup is a sibling of the page, not its child. The page itself takes it
    // while it has no parent.
    CommonSingleButtonPopup::showOn(getParent() ? getParent() : this, message, std::move(onOk));
}

// ---- leaving

void ShopPrinceFundPageLayer::pressedBack(Caption*) {
    shopcell::playSE("11002");
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    if (caption) caption->hide();
}

void ShopPrinceFundPageLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

void ShopPrinceFundPageLayer::notifyCaptionEndComplete(Caption*) {
    // Zero stands for no destination chosen and leads to the top page. A menu choice or the buy
    // prompt has stored another scene, such as SCENE_SHOP_COIN, before the caption hid.
    const int target = _nextSceneType != 0 ? _nextSceneType : SCENE_TOP_PAGE;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(target, nullptr));
}

// One press deals with one thing, from the current popup down to the page itself; each branch
// returns so that the same press does not also close what lies beneath.
void ShopPrinceFundPageLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        // Presses the popup's button instead of just hiding it, so the action tied to that button
        // runs as on a tap.
        currentPopup->execSingleButtonPressed();
        return;
    }
    if (auto* age =
            dynamic_cast<PelmoraPopupBase*>(shopgate::findUnderTop(this, shopgate::kAgeLimitConfirmName))) {
        // While it closes (answered, or a key before) it has gone back already or sent its
        // answer: the key is taken and goes back no further.
        if (age->getState() != PelmoraPopupBase::kOpen) return;
        shopcell::playSE("11002");
        age->close();
        ApplicationManager::getInstance()->changePreviousScene();
        return;
    }
    if (shopgate::pressMessageUnderTop(this)) return;
    if (_help && _help->isOpen()) {
        // Closing runs the callback set in pressedHelp, which hides the popup and keeps it for the
        // next tap.
        _help->closePopup();
        return;
    }
    // Null will do, as pressedBack works on the page's own caption and ignores its argument.
    if (!_grayedOut) pressedBack(nullptr);
}
