/*
 * Shows a list of levels whose rewards can be received, the progress to the next level, and an
 * offer that can be bought. onEnter asks for the state, and the reply builds the list; later
 * replies mark rewards as received or open the offer. _isConnecting holds the buttons back while a
 * request runs, _isBusy while a popup is up or the screen is being left. During a purchase the
 * grey cover is the sign that one runs. The purchase manager reports the outcome through methods
 * here, which unlock the menus and, except after a cancel, rebuild the screen.
 */
#include "Classes/pelmora/Scene/mission/CelebrationMissionLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/CelebrationLogic.h"
#include "Classes/pelmora/Config/ConfigBpInfo.h"
#include "Classes/pelmora/Config/ConfigBpPurchase.h"
#include "Classes/pelmora/Config/ConfigBpReceive.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigSalesPurchasePut.h"
#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/mission/CelebrationLoaders.h"
#include "Classes/pelmora/parts/mission/CelebrationMissionListCell.h"
#include "Classes/pelmora/parts/mission/CelebrationPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Both orders lie just below the largest int, 2147483647, to keep the popups above the screen's
// other children. The receive popup goes over the offer.
constexpr int kOfferZOrder = 2147483641;
constexpr int kReceivePopupZOrder = 2147483646;
// Width of the full progress bar; setUIView shows the fraction of it that has been reached.
constexpr float kProgressWidth = 109.0f;

} // namespace

namespace {
constexpr const char* kOfferPopupName = "select_celebration_popup";

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

CelebrationLogic* logic() {
    return CelebrationLogic::getInstance();
}

} // namespace

CelebrationMissionLayer* CelebrationMissionLayer::create() {
    return engine::createAutoreleased<CelebrationMissionLayer>();
}

// The screen's own loader is registered only when none is there yet, so a repeated call does not
// replace it.
void CelebrationMissionLayer::registerLoaders() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    if (!library->getNodeLoader("CelebrationMissionLayer"))
        library->registerNodeLoader("CelebrationMissionLayer",
                                    BaseNodeLoader<CelebrationMissionLayer>::loader());
    registerCelebrationPartLoaders();
}

CelebrationMissionLayer::CelebrationMissionLayer() = default;

// The three request objects are reached through the shared logic and can outlive this screen, so
// each must drop its pointer to it. The receive level is reset as well, so that no later reply is
// read with it.
CelebrationMissionLayer::~CelebrationMissionLayer() {
    CelebrationLogic* l = logic();
    if (ConfigBpInfo* info = l->getConfigBgInfo()) info->setDelegate(nullptr);
    if (ConfigBpReceive* receive = l->getConfigBpReceive()) receive->setDelegate(nullptr);
    if (ConfigBpPurchase* purchase = l->getConfigBpPurchase()) purchase->setDelegate(nullptr);
    l->setReceiveLv(0);
    PelmoraPurchaseManager::forgetCalledClass(this);
}

void CelebrationMissionLayer::onExit() {
    // A screen that has left hears no more of a purchase: the manager keeps the order itself.
    PelmoraPurchaseManager::forgetCalledClass(this);
    PelmoraCoreLayer::onExit();
}

// Only reports: a missing member and one of another type both come back as null and are logged,
// and the screen still opens.
void CelebrationMissionLayer::checkLayoutMembers() {
    struct Member {
        const char* name;
        bool ok;
    };
    const Member members[] = {
        {"txtTime", getObjectAs<engine::Label>("txtTime") != nullptr},
        {"txtLevel01", getObjectAs<engine::Label>("txtLevel01") != nullptr},
        {"imgProgressBar", getObjectAs<engine::Sprite>("imgProgressBar") != nullptr},
        {"txtLevel02", getObjectAs<engine::Label>("txtLevel02") != nullptr},
        {"txtLvMax", getObjectAs<engine::Label>("txtLvMax") != nullptr},
        {"txtMaxtag", getObjectAs<engine::Label>("txtMaxtag") != nullptr},
        {"taskButton", getObjectAs<engine::ControlButton>("taskButton") != nullptr},
        {"receiveButton", getObjectAs<engine::ControlButton>("receiveButton") != nullptr},
        {"helpButton", getObjectAs<engine::ControlButton>("helpButton") != nullptr},
        {"payButton", getObjectAs<engine::ControlButton>("payButton") != nullptr},
        {"coinButton", getObjectAs<engine::ControlButton>("coinButton") != nullptr},
        {"payEffectImage", getObjectAs<engine::Sprite>("payEffectImage") != nullptr},
    };
    for (const Member& m : members)
        if (!m.ok)
            engine::log(engine::LogLevel::Error, "%s: member %s is missing or of another kind", kLayout,
                        m.name);
}

engine::SEL_CCControlHandler CelebrationMissionLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<CelebrationMissionLayer> kButtons[] = {
        {"onClickedTaskButton", &CelebrationMissionLayer::onClickedTaskButton},
        {"onClickedReceiveButton", &CelebrationMissionLayer::onClickedReceiveButton},
        {"onClickedHelpButton", &CelebrationMissionLayer::onClickedHelpButton},
        {"onClickedPayButton", &CelebrationMissionLayer::onClickedPayButton},
        {"onClickedCoinButton", &CelebrationMissionLayer::onClickedCoinButton},
    };
    // Only buttons that name this screen as their target are bound here; for others null is
    // returned.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void CelebrationMissionLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Under the lesson guide nothing below happens: no delegates are set and no request goes out.
    if (ledByLessonGuide()) return;
    checkLayoutMembers();
    showMenusAndCaption(SCENE_CELEBRATION_LAYER);
    _purchaseManager = PelmoraPurchaseManager::getInstance();
    _purchaseManager->setCalledClass(this);
    // The levels must be there before the reply comes, since createTableView fills its rows from
    // them.
    _levels = logic()->getMBpRewardQoroLevelArray();
    CelebrationLogic* l = logic();
    // The delegates are set before the request is sent, as the replies reach this screen through
    // them.
    l->getConfigBgInfo()->setDelegate(this);
    l->getConfigBpReceive()->setDelegate(this);
    l->getConfigBpPurchase()->setDelegate(this);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    // Set before sending, not after: a reply handled at once would clear the flag first, and the
    // screen would then stay blocked.
    _isConnecting = true;
    l->getConfigBgInfo()->sendRequest();
}

// ---- the list

void CelebrationMissionLayer::createTableView() {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) return;
    // Height the list gains from the taller base. With a base of 1136 and a scroll base of 960,
    // that is 1136 - 960 - 88 = 88.
    const float extra =
        getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll") - 88.0f;
    const engine::Size size(scroll->getContentSize().width, scroll->getContentSize().height + extra);
    // The frame is grown once only. The height is added to its current size, so doing it on each
    // rebuild would make it taller every time.
    if (_tableView) {
        _tableView->removeFromParent();
        _tableView = nullptr;
    } else if (!_frameGrown) {
        if (engine::Node* frame = getObject("imgFrame")) {
            const engine::Size s = frame->getContentSize();
            frame->setContentSize(engine::Size(s.width, s.height + extra));
        }
        _frameGrown = true;
    }
    // The pointer is cleared along with the node, because scrollViewDidScroll uses the bar
    // whenever it is not null.
    if (_scrollBar) {
        _scrollBar->removeAllChildren();
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    scroll->removeAllChildren();
    _tableView = addList(this, scroll, size, "celebrationList");
    if (!_tableView) return;
    // A new list stands at its top, where y is the view height minus the content height. At zero
    // or above everything fits, and neither a bar nor a saved position is needed.
    const engine::Vec2 offset = _tableView->getContentOffset();
    if (offset.y >= 0) return;
    _scrollBar = addScrollBar(scroll, _tableView);
    const float saved = std::max(0.0f, _savedScrollPosition);
    // The saved value is a distance from the top. With a view of 600 and content of 1000 the top
    // is -400, so 150 gives -250; 500 would give 100 and is held at 0, the end of the list.
    if (saved != 0) _tableView->setContentOffset(engine::Vec2(0, std::min(0.0f, offset.y + saved)), false);
}

// Reuses a cell the table gives back if it still holds a row, and builds a new one otherwise. If
// the row's layout cannot be made, the table still gets an empty cell rather than null.
engine::TableViewCell* CelebrationMissionLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    auto* row = cell ? dynamic_cast<CelebrationMissionListCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!cell || !row) {
        cell = engine::TableViewCell::create();
        row = CelebrationMissionListCell::createFromFile();
        if (!row) return cell;
        cell->addChild(row);
    }
    // The tag is how the row is found again when its cell is reused.
    row->setTag(kCellTag);
    if (idx < 0 || static_cast<std::size_t>(idx) >= _levels.size()) return cell;
    row->setData(_levels[static_cast<std::size_t>(idx)], logic()->getCurrentShowLevel());
    // The level is read from the pressed row, not taken from the index, because a reused row may
    // by then show another level.
    row->setCallbackReceive([this](CelebrationMissionListCell* pressed) {
        // One receive at a time: a second one before the reply would overwrite the level and the
        // kind the reply is read by, and mark the wrong levels received. No cover: the list stays.
        if (_isConnecting || _isBusy) return;
        _isConnecting = true;
        // Level and kind are stored before sending, as bpReceiveReply reads them to know which
        // rewards to mark.
        logic()->setReceiveLv(pressed->getRewardLevel());
        _receiveType = ConfigBpReceive::BP_RECEIVE_LEVEL;
        ConfigBpReceive* receive = logic()->getConfigBpReceive();
        receive->setRequestParam(pressed->getRewardLevel(), ConfigBpReceive::BP_RECEIVE_LEVEL);
        receive->sendRequest();
    });
    // This press receives nothing itself; it fetches the purchase offer, as the pay button does.
    row->setCallbackContinueReceive([this](CelebrationMissionListCell*) { sendPurchaseInformation(); });
    return cell;
}

void CelebrationMissionLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// Gives the share reached, from 0 to 1. With 3 of 12 it is 0.25, and 15 of 12 is held at 1. A need
// of zero or less counts as full, which also avoids dividing by zero.
float CelebrationMissionLayer::progressOf(int collected, int needed) {
    collected = std::max(0, collected);
    if (needed <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(collected) / static_cast<float>(needed));
}

// Writes the logic's current state into the header and the buttons. It does not touch the list, so
// it can run before one exists.
void CelebrationMissionLayer::setUIView() {
    CelebrationLogic* l = logic();
    const ConfigBpInfo* info = l->getConfigBgInfo();
    const int collected = std::max(0, l->getCurrentCrownNum());
    const int needed = std::max(0, l->getUpgradeNeedCrownNum());
    setText("txtLevel01", PelmoraFormat::format("%02d", l->getCurrentShowLevel()));
    setText("txtLevel02", PelmoraFormat::format("%d", collected));
    setText("txtLvMax", PelmoraFormat::format("/%d", needed));
    setText("txtTime", l->getBpDateInfoStr());
    // At the highest level there is nothing left to collect: the two counts give way to the max
    // tag and the bar is full.
    const bool max = l->isMaxLevel();
    setNodeVisible("txtLevel02", !max);
    setNodeVisible("txtLvMax", !max);
    setNodeVisible("txtMaxtag", max);
    const float progress = max ? 1.0f : progressOf(collected, needed);
    if (auto* bar = getObjectAs<engine::Sprite>("imgProgressBar")) {
        // The bar is cropped from its left edge rather than scaled, so its picture is not
        // squeezed. A quarter shows 27.25 of the 109 width; the height stays as it is.
        const engine::Rect rect = bar->getTextureRect();
        bar->setTextureRect(engine::Rect(0, 0, progress * kProgressWidth, rect.size.height));
    }
    setNodeVisible("taskButton", !max);
    setBtnEnable("receiveButton", l->isCanReceiveReward());
    // A bought pass shows the pay button. Without it the coin button stands there below the
    // highest level, and at that level neither does. The effect image is visible whenever one of
    // the two is.
    const bool bought = info && info->getIsPurchase();
    setNodeVisible("payButton", bought);
    setNodeVisible("coinButton", !bought && !max);
    setNodeVisible("payEffectImage", bought || !max);
}

namespace {
// How far the list is scrolled down from its top.
float distanceFromTop(const PelmoraTableView* table) {
    // The offset at the top is negative for content taller than the view: 600 - 1000 = -400. An
    // offset of -250 is then 150 below the top.
    const float top = table->getViewSize().height - table->getContentSize().height;
    return std::max(0.0f, table->getContentOffset().y - top);
}
} // namespace

// Remembers the position for createTableView, which applies it to the next list it builds.
void CelebrationMissionLayer::setScrollOffsetY() {
    if (_tableView) _savedScrollPosition = distanceFromTop(_tableView);
}

// Refreshes the header and the rows while keeping the place the player had scrolled to.
void CelebrationMissionLayer::reloadData() {
    setUIView();
    if (!_tableView) return;
    const float view = _tableView->getViewSize().height;
    // Measured before the reload, from the old content height, since the new height may differ.
    const float fromTop = distanceFromTop(_tableView);
    _tableView->reloadData();
    const float content = _tableView->getContentSize().height;
    // Content of 400 in a view of 600 gets offset 200, which keeps it at the top. With content of
    // 1000 and 150 scrolled, the offset is -250. If the content shrinks to 700, the result is held
    // at 0, the end of the list.
    if (content < view)
        _tableView->setContentOffset(engine::Vec2(0, view - content), false);
    else
        _tableView->setContentOffset(engine::Vec2(0, -std::max(content - view - fromTop, 0.0f)), false);
}

// ---- requests

void CelebrationMissionLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A refusal comes here with its reply unread: nothing was received and the offer is not
    // known, so no reward is marked and no popup says otherwise. The error popup says why,
    // and the screen takes its buttons again.
    if (auto* config = dynamic_cast<ConfigBase*>(request); config && config->getResultCode() != 0) {
        hideLoadingLayer(0.2f, 0.2f);
        _isConnecting = false;
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    using L = CelebrationMissionLayer;
    // The paths are built at each call; the rows only view them.
    const std::string info = ConfigBpInfo::toApiTag(), receive = ConfigBpReceive::toApiTag(),
                      purchase = ConfigBpPurchase::toApiTag();
    // The path of the reply picks the method that reads it; the strings above must outlive the
    // rows.
    const replytable::Row<L> rows[] = {
        {info, &L::bpInfoReply},
        {receive, &L::bpReceiveReply},
        {purchase, &L::bpPurchaseReply},
    };
    replytable::dispatch(*this, rows, apiPath);
    // Cleared for the purchase offer too: from then on keyBackClicked goes by the open popup
    // instead of the flag.
    _isConnecting = false;
}

// The list comes first because setScrollOffsetY reads its position. The cover is taken away last,
// when everything behind it is in place.
void CelebrationMissionLayer::bpInfoReply() {
    createTableView();
    if (_tableView) {
        _tableView->showListItem();
        _tableView->setVisible(true);
    }
    setUIView();
    setScrollOffsetY();
    hideLoadingLayer(0.2f, 0.2f);
}

void CelebrationMissionLayer::bpReceiveReply() {
    reloadSetDispData();
    hideLoadingLayer(0.2f, 0.2f);
    // The kind stored at the press decides what is marked as received: the one level of a row, or
    // all of them. This has to happen before reloadData, which draws the rows from it.
    if (_receiveType == ConfigBpReceive::BP_RECEIVE_LEVEL)
        logic()->receiveLogic(logic()->getReceiveLv());
    else
        logic()->receiveAllLogic();
    reloadData();
    openReceivedPopup();
}

void CelebrationMissionLayer::bpPurchaseReply() {
    hideLoadingLayer(0.2f, 0.2f);
    showPurchasePopup();
}

void CelebrationMissionLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The screen stays blocked until a retry answers or the player leaves through the popup.
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Closing leaves the player on this screen. The other button names the present screen as the next
// scene and hides the caption.
void CelebrationMissionLayer::openReceivedPopup() {
    CommonDoubleButtonPopup* popup =
        CommonDoubleButtonPopup::createPopup("ccbi/parts/mission/CelebrationReceivePopup");
    if (!popup) return;
    popup->setCallbackOnClose([](CommonDoubleButtonPopup* shown) { shown->close(); });
    popup->setCallbackOnNext([this](CommonDoubleButtonPopup*) {
        _nextSceneType = SCENE_PRESENT_TOP;
        hideCaption();
    });
    // keyBackClicked finds the popup by this name.
    popup->setName(kReceivePopupName);
    addChild(popup, kReceivePopupZOrder);
    popup->open();
}

// ---- buttons

void CelebrationMissionLayer::onClickedReceiveButton(engine::Ref*, unsigned int) {
    if (_isConnecting || _isBusy) return;
    _isConnecting = true;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    // Unlike a row's press, this covers the screen. The level is sent as 0 because the request is
    // for every level, and the stored kind tells the reply the same.
    _receiveType = ConfigBpReceive::BP_RECEIVE_ALL;
    ConfigBpReceive* receive = logic()->getConfigBpReceive();
    receive->setRequestParam(0, ConfigBpReceive::BP_RECEIVE_ALL);
    receive->sendRequest();
}

// Opens the tasks through the banner's action when the function's status is 2; with any other
// status the restriction's note is shown instead.
void CelebrationMissionLayer::onClickedTaskButton(engine::Ref*, unsigned int) {
    if (_isConnecting || _isBusy) return;
    _isBusy = true;
    const engine::ValueMap restriction = ConfigMypage::getInstance()->getRestrictFunctionData(4);
    if (PartsBaseReader::getDataInt(restriction, "playStatus") == 2) {
        const int bannerId = logic()->getConfigBgInfo()->getBannerId();
        // Without the banner there is no action to run, so the screen gives its buttons back and
        // stays.
        if (!MBannerDao::isById(bannerId)) {
            engine::log(engine::LogLevel::Error, "CelebrationMissionLayer: no banner %d for the tasks",
                        bannerId);
            _isBusy = false;
            return;
        }
        const MBanner& banner = MBannerDao::selectById(bannerId);
        BannerLogic::getBannerAction(banner.actionUrl, banner.actionParam, 0).execute(this);
        return;
    }
    viewSingleButtonPopup(lang("00740"), PartsBaseReader::getDataStr(restriction, "note"), lang("10001"),
                          engine::CallFunc::create([this] {
                              // The buttons work again only once the note has been confirmed.
                              _isBusy = false;
                              hidePopup(false);
                          }),
                          "", PartsBaseObj::_color3BMain);
}

// The help popup is made on the first press and kept: closing only hides it, and later presses
// fill it again with the current information id.
void CelebrationMissionLayer::onClickedHelpButton(engine::Ref*, unsigned int) {
    if (_isConnecting || _isBusy) return;
    if (!_helpPopup) {
        _helpPopup = InformationPopup::createFromFile();
        // Nothing is marked busy yet, so the other buttons still work when the popup cannot be
        // made.
        if (!_helpPopup) return;
        _helpPopup->setDelegate(this);
        _helpPopup->setName("InformationPopup");
        InformationPopup* help = _helpPopup;
        _helpPopup->setCallbackOnClosed([this, help] {
            help->setVisible(false);
            _isBusy = false;
        });
        addChild(_helpPopup, InformationPopup::getDefaultZOrder());
    }
    _isBusy = true;
    _helpPopup->showInformationDetail(logic()->getConfigBgInfo()->getInformationId(), false, false, false);
    _helpPopup->setVisible(true);
    _helpPopup->openPopup();
}

void CelebrationMissionLayer::onClickedPayButton(engine::Ref*, unsigned int) {
    if (_isConnecting || _isBusy) return;
    sendPurchaseInformation();
}

void CelebrationMissionLayer::onClickedCoinButton(engine::Ref*, unsigned int) {
    if (_isConnecting || _isBusy) return;
    _isBusy = true;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_LIMITED_ITEM, nullptr));
}

void CelebrationMissionLayer::pressedBack(Caption*) {
    // The request is tested first, so that a press refused during one does not use up the single
    // leave.
    if (_isConnecting || !leaveOnce()) return;
    playSE("11002");
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    hideCaption();
    if (_tableView) _tableView->hideListItem();
}

// One press deals with one thing, from the front to the back: an open popup is answered, closed or
// left to its own button, and the screen is left only when none is there.
void CelebrationMissionLayer::keyBackClicked(engine::Event*) {
    if (_isConnecting) return;
    PelmoraPopupBase* common = getCurrentPopup();
    if (common && common->isOpen()) {
        common->execSingleButtonPressed();
        return;
    }
    // A bought pack's popup must be read and closed by its own button.
    if (getChildByName("ShopCoinPackBuyPopup")) return;
    // The help popup stays a child after it closes, so finding it is not enough: it must also be
    // open.
    if (auto* info = dynamic_cast<InformationPopup*>(getChildByName("InformationPopup"));
        info && info->isOpen()) {
        info->closePopup();
        return;
    }
    // A purchase runs under the cover until its message is answered: the key only answers that
    // message. Closing the offer and leaving would drop the purchase's outcome unseen.
    if (getChildByTag(kGrayCoverTag)) {
        CommonSingleButtonPopup::pressOkOf(engine::Director::getInstance()->getRunningScene());
        return;
    }
    if (_purchasePopup && _purchasePopup->isOpened()) {
        _purchasePopup->closePopup();
        return;
    }
    if (closeChildPopup(kReceivePopupName)) return;
    if (CommonSingleButtonPopup::pressOkOf(engine::Director::getInstance()->getRunningScene())) return;
    pressedBack(caption);
}

// ---- the purchase

void CelebrationMissionLayer::sendPurchaseInformation() {
    // The offer is asked for at each press, and its popup opens only with the reply, in
    // bpPurchaseReply.
    _isConnecting = true;
    showLoadingConnect();
    logic()->getConfigBpPurchase()->sendRequest();
}

void CelebrationMissionLayer::showPurchasePopup() {
    // The cover goes up again until the popup's "start" event takes it away. If no popup can be
    // made it is removed here, as no such event would follow.
    showLoadingConnect();
    CelebrationPopup* popup = CelebrationPopup::createPopup();
    if (!popup) {
        hideLoadingLayer(0.2f, 0.2f);
        return;
    }
    _purchasePopup = popup;
    popup->setName(kOfferPopupName);
    popup->setData(*logic()->getConfigBpPurchase());
    popup->setCallbackPay([this](CelebrationPopup*) { buyStart(); });
    // After "end" the pointer is dropped, so that keyBackClicked no longer treats the offer as
    // open.
    popup->setCallbackAnimationEvent([this](const std::string& name) {
        if (name == "start") hideLoadingLayer(0.2f, 0.2f);
        if (name == "end") _purchasePopup = nullptr;
    });
    addChild(popup, kOfferZOrder);
}

void CelebrationMissionLayer::buyStart() {
    // One order: the cover keeps every button, the pay button too, off until the purchase ends.
    if (getChildByTag(kGrayCoverTag)) return;
    // The manager refuses a start while any purchase runs, without a word back: a cover put up
    // now would never come down.
    if (PelmoraPurchaseManager::getInstance()->isBusy()) {
        engine::log(engine::LogLevel::Warn,
                    "CelebrationMissionLayer: a purchase runs, the pay tap is refused");
        return;
    }
    // Everything is locked before the purchase starts, so an outcome that comes at once finds the
    // lock in place and can undo it.
    setCaptionEnable(false);
    setGrayedOut(true);
    setAllGlobalMenuEnable(false, false);
    setStatusBarButtonEnable(false);
    const MPaymentItem item = logic()->getConfigBpPurchase()->getPayItem();
    // The screen names itself again as the receiver, so that the outcome of this order comes back
    // to it.
    _purchaseManager = PelmoraPurchaseManager::getInstance();
    _purchaseManager->setCalledClass(this);
    // The pass's own sale id goes as it is, whether the sale table knows it or not.
    ShopCoinRows::startPurchase(item, true, true);
}

// Undoes the four locks buyStart puts on. Each outcome of a purchase has to come through here, or
// the menus stay off.
void CelebrationMissionLayer::restoreMenus() {
    setGrayedOut(false);
    setCaptionEnable(true);
    setAllGlobalMenuEnable(true, true);
    setStatusBarButtonEnable(true);
}

// Enters the same scene anew, so that onEnter asks for the state after the purchase. The old entry
// is then removed from the history, and going back does not lead to this screen a second time.
void CelebrationMissionLayer::rebuildScreen() {
    ApplicationManager* app = ApplicationManager::getInstance();
    // A refused change leaves this screen on display: its own history entry must stay.
    if (app->changeSceneExec(SceneBuildInfo(SCENE_CELEBRATION_LAYER, nullptr))) app->deletePreviousScene();
}

void CelebrationMissionLayer::showPutting() {
    showPurchaseLoading();
}

void CelebrationMissionLayer::hidePutting() {
    hidePurchaseLoading();
}

void CelebrationMissionLayer::sendPurchaseAgain(const char*) {
    shopcell::schedulePurchaseCheck(this);
}

void CelebrationMissionLayer::cancelSendPurchaseAgain(const char*) {
    shopcell::cancelPurchaseCheck(this);
}

void CelebrationMissionLayer::createSinglePopup(const char* text,
                                                std::function<void(CommonSingleButtonPopup*)> onOk) {
    shopcell::showSingleMessage(this, text, std::move(onOk));
}

// The cover's tag is also what buyStart and keyBackClicked test to learn that a purchase is
// running.
void CelebrationMissionLayer::setGrayedOut(bool grey) {
    shopcell::setPurchaseCover(this, grey, kGrayCoverZOrder, kGrayCoverTag);
}

// Only two known messages are passed on; any other text, or null, is replaced by the general one.
// The menus come back when the player confirms.
void CelebrationMissionLayer::finishPurchase(const char* message) {
    const std::string said = message ? message : "";
    const std::string shown = said == lang("10396") || said == lang("10397") ? said : lang("10395");
    createSinglePopup(shown.c_str(), [this](CommonSingleButtonPopup* popup) {
        playSE("11001");
        restoreMenus();
        if (popup) popup->close();
        rebuildScreen();
    });
}

// The given message is shown as it is, with null as an empty text. The screen is rebuilt after a
// failure too, so its state is asked for again.
void CelebrationMissionLayer::failPurchase(const char* message) {
    createSinglePopup(message ? message : "", [this](CommonSingleButtonPopup* popup) {
        playSE("11001");
        restoreMenus();
        rebuildScreen();
        if (popup) popup->close();
    });
}

// A cancel shows no message and rebuilds nothing; it only unlocks the menus.
void CelebrationMissionLayer::cancelPurchase(const char*) {
    restoreMenus();
}

void CelebrationMissionLayer::finishCoinPackBuy(const ConfigSalesPurchasePut* put) {
    ShopCoinPackBuyPopup* popup = put ? ShopCoinPackBuyPopup::createFromFile() : nullptr;
    // Without pack data or its popup the plain message takes over, so that the purchase still ends
    // with the menus unlocked.
    if (!popup) {
        finishPurchase(nullptr);
        return;
    }
    const SendItem coins = put->getSendItem();
    // The two coin amounts are shown as one sum, added so that very large values stop at the limit
    // instead of wrapping round.
    popup->setDispData(MPackDao::selectById(put->packId), saturate::add(coins.addCoin, coins.addFCoin),
                       put->getRewardList());
    popup->setCallbackOnOkButton([this, popup] {
        // Once: a second press while it closes would rebuild the screen again.
        popup->setCallbackOnOkButton(nullptr);
        playSE("11001");
        restoreMenus();
        popup->close();
        rebuildScreen();
    });
    // While a child of this name exists, keyBackClicked swallows the key.
    popup->setName("ShopCoinPackBuyPopup");
    addChild(popup, kPackPopupZOrder);
    popup->open();
}
