/*
 * Runs the raffle's top page. A queue of entering steps requests the page, receives prizes not yet
 * taken, shows the page and then opens the result and winning popups; a step that must wait
 * returns true, and the reply, animation or popup that ends the wait calls the runner again.
 * Replies come in through eventConnectionEnd, which sends refusals down the error road and the
 * rest to a handler chosen by path. Afterwards button presses drive the page, reading the shared
 * data in _raffle, while _backKeyBusy blocks the back key until a closing popup has gone.
 */
#include "Classes/pelmora/Scene/event/raffle/RaffleTopLayer.h"

#include <algorithm>
#include <climits>

#include "Classes/pelmora/Config/ConfigRaffleApply.h"
#include "Classes/pelmora/Config/ConfigTwitterAccount.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/WebViewUtil.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/event/TUserRafflePrizeStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/RaffleEventTweetProcess.h"
#include "Classes/pelmora/parts/event/raffle/RaffleParts.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopups.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

// The raffle's own background panel, where the top page names none.
constexpr const char* kTopPartsLayout = "ccbi/parts/event/raffle/EventRaffleTopParts";

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
void se(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
void changeTo(int type) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
}
const engine::Color4B kCover(0, 0, 0, 64);

// The delegate is cleared before the release: if something else still holds the request, its reply
// no longer reaches this layer. Null is accepted and the pointer ends as null, so a second call
// does nothing.
template <class T> void releaseRequest(T*& request) {
    if (!request) return;
    request->setDelegate(nullptr);
    request->release();
    request = nullptr;
}

} // namespace

RaffleTopLayer* RaffleTopLayer::create() {
    return engine::createAutoreleased<RaffleTopLayer>();
}

// The request object is made here and lives as long as the layer, which is why the other methods
// use _raffle without a null check. It also carries the page data between them.
RaffleTopLayer::RaffleTopLayer() : _raffle(new ConfigRaffle()) {
    _raffle->init();
    _raffle->setDelegate(this);
}

RaffleTopLayer::~RaffleTopLayer() {
    for (engine::Node** member : {&node_base, &node_prize, &node_background, &node_twitter})
        memberbinding::release(*member);
    memberbinding::release(btn_form);
    memberbinding::release(btn_twitter);
    memberbinding::release(ccb_btn_apply);
    memberbinding::release(ccb_prize);
    releaseRequest(_raffle);
    releaseRequest(_apply);
    releaseRequest(_twitter);
    if (_process) _process->release();
    _enteringActions.clear();
    _resultInfoList.clear();
}

bool RaffleTopLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Only names bound for this layer itself are taken; the layout's nodes may be missing, so the
    // members are tested for null before use.
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("node_base", node_base)
    PELMORA_BIND_MEMBER("node_prize", node_prize)
    PELMORA_BIND_MEMBER("node_background", node_background)
    PELMORA_BIND_MEMBER("node_twitter", node_twitter)
    PELMORA_BIND_MEMBER("btn_form", btn_form)
    PELMORA_BIND_MEMBER("btn_twitter", btn_twitter)
    PELMORA_BIND_MEMBER("ccb_btn_apply", ccb_btn_apply)
    PELMORA_BIND_MEMBER("ccb_prize", ccb_prize)
    return false;
}

engine::SEL_CCControlHandler RaffleTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<RaffleTopLayer> kButtons[] = {
        {"onClickedFormBtn", &RaffleTopLayer::onClickedFormBtn},
        {"onClickedDetailBtn", &RaffleTopLayer::onClickedDetailBtn},
        {"onClickedTwitterBtn", &RaffleTopLayer::onClickedTwitterBtn},
        {"onClickedItemBtn", &RaffleTopLayer::onClickedItemBtn},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void RaffleTopLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// The page and the prize view start hidden and the form button disabled; viewTop and the receive
// reply bring them out. The button callback and the queue are in place before the first step runs.
void RaffleTopLayer::onEnter() {
    if (node_base) node_base->setVisible(false);
    if (node_prize) node_prize->setVisible(false);
    PelmoraCoreLayer::onEnter();
    setCaption(SCENE_RAFFLE_TOP, true, this);
    hideCaptionTitle();
    if (caption) caption->setCaptionName("");
    if (ccb_btn_apply) ccb_btn_apply->setCallbackOnApply([this] { onApplyButton(); });
    if (btn_form) btn_form->setEnabled(false);
    setupEnteringActions();
    executeNextEnteringAction();
}

// The order carries meaning: receiving needs the list from the top reply, the page appears only
// after the prize animation, and the result popups need the receive reply. Each step returns true
// to wait and false to let the next one run at once.
void RaffleTopLayer::setupEnteringActions() {
    _enteringActions = {[this] { return requestTopApi(); },   [this] { return requestReceiveApi(); },
                        [this] { return viewTop(); },         [this] { return setupResultPopup(); },
                        [this] { return openResultPopup(); }, [this] { return openWinningPopup(); }};
}

void RaffleTopLayer::executeNextEnteringAction() {
    // The step leaves the queue before it runs, so a step whose end calls this runner again from
    // within continues with the following one instead of repeating itself.
    while (!_enteringActions.empty()) {
        std::function<bool()> action = std::move(_enteringActions.front());
        _enteringActions.pop_front();
        if (action && action()) return;
    }
}

// Waits for raffleTopReply, which calls the runner again unless the raffle is over.
bool RaffleTopLayer::requestTopApi() {
    _raffle->sendToTopApi();
    return true;
}

bool RaffleTopLayer::requestReceiveApi() {
    // With nothing to receive, the page follows at once. Otherwise the wait lasts through the
    // reply, the player's touch and the end of the prize animation.
    if (_raffle->topPageInfo.unreceivedPrizeInfoList.empty()) return false;
    _raffle->sendToReceiveApi(_raffle->topPageInfo.unreceivedPrizeInfoList);
    return true;
}

// Reached right after the top reply or after the prize animation, so the prize view is hidden in
// either case. It waits for nothing, and the popups open over the finished page.
bool RaffleTopLayer::viewTop() {
    if (node_prize) node_prize->setVisible(false);
    if (node_base) node_base->setVisible(true);
    showGlobalMainMenu(true, 0.4f, 0.2f, {});
    showStatusBar(true, 0.5f, 0.2f, {}, true);
    if (caption && !caption->isVisible()) {
        showCaption();
        setCaptionEnable(true);
    }
    // This flag comes with the top reply; a prize received on this visit enables the button in
    // rafflePrizeReceiveReply instead.
    if (btn_form && _raffle->topPageInfo.receivedOutOfApp == 1) btn_form->setEnabled(true);
    setupTwitterButton();
    return false;
}

bool RaffleTopLayer::setupResultPopup() {
    // The list from the top reply is left filled after receiving, and serves here and in
    // openWinningPopup as the sign that a receive was made on this visit. Clearing it earlier
    // would drop those popups.
    if (_raffle->topPageInfo.unreceivedPrizeInfoList.empty()) return false;
    std::int64_t previous = 0;
    // A prize counts as double when it follows one of the same box part, so the order of the reply
    // matters: box parts 5, 5, 7 give single, double, single.
    for (const ConfigRaffle::PrizeInfo& prize : _raffle->getPrizeReceiveInfo().prizeObjectDtoList) {
        _resultInfoList.push_back({prize, prize.boxPartId == previous});
        previous = prize.boxPartId;
    }
    return false;
}

// The queue must not be empty; openResultPopup tests it first. The entry is returned by value
// because its place in the queue is gone afterwards.
RaffleTopLayer::ResultInfo RaffleTopLayer::popupFromInfoList() {
    ResultInfo info = _resultInfoList.front();
    _resultInfoList.pop_front();
    return info;
}

void RaffleTopLayer::addPopup(PelmoraPopupBase* popup, const char* name) {
    popup->setName(name);
    addChild(popup, kPopupZOrder);
    popup->open();
}

// Shows one result at a time: the close callback opens the next, and once the queue is empty it
// hands control back to the runner. The popup is created before an entry is taken, so a failed
// creation uses none up.
bool RaffleTopLayer::openResultPopup() {
    if (_resultInfoList.empty()) return false;
    RaffleResultPopup* popup = RaffleResultPopup::createPopup();
    if (!popup) return false;
    const ResultInfo info = popupFromInfoList();
    const ConfigRaffle::PrizeInfo& p = info.prize;
    popup->setDispInfo(p.applyStartDate, p.applyEndDate, p.objectId, p.objectType, p.count,
                       p.outsideOfApp == 1, info.isDouble, p.itemImageFile);
    popup->setCallbackOnOk([popup] {
        se("11001");
        popup->close();
    });
    // The popup is removed first and the back key freed before the next popup opens, so the key
    // works on that one as well.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           popup->removeFromParent();
                           _backKeyBusy = false;
                           if (_resultInfoList.empty() || !openResultPopup()) {
                               // A popup that did not load shows none of the rest either: the
                               // runner goes on, so the winning popup still follows.
                               _resultInfoList.clear();
                               executeNextEnteringAction();
                           }
                       }));
    popup->setName("result-popup");
    addChild(popup, kPopupZOrder);
    se("11005");
    popup->open();
    sendRegisterActionHistory(
        text("02710"),
        PelmoraFormat::format(
            text("02714"), info.isDouble ? text("02712") : std::string(),
            PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(p.objectType), p.objectId, false),
            p.count));
    return true;
}

// The last entering step, so its close callback does not call the runner. It opens only when this
// visit received something and the receive reply sets receivedOutOfApp.
bool RaffleTopLayer::openWinningPopup() {
    if (_raffle->topPageInfo.unreceivedPrizeInfoList.empty() ||
        _raffle->getPrizeReceiveInfo().receivedOutOfApp != 1)
        return false;
    RaffleWinningPopup* popup = RaffleWinningPopup::createPopup();
    if (!popup) return false;
    popup->setCallbackOnInput([this, popup] {
        se("11001");
        onClickedFormBtn(nullptr, 0);
        popup->close();
    });
    popup->setCallbackOnBack([popup] {
        se("11002");
        popup->close();
    });
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           popup->removeFromParent();
                           _backKeyBusy = false;
                       }));
    addPopup(popup, "winning-popup");
    return true;
}

// Adds in 64 bits and clamps to the range of int: 2147483640 plus 10 would be 2147483650 and is
// kept as 2147483647.
int RaffleTopLayer::addedCount(int num, long long count) {
    const long long sum = static_cast<long long>(num) + count;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Brings the local tables in line with the receive reply without loading them again. The status
// rows follow the list that was sent, the item counts the list that came back.
void RaffleTopLayer::takeReceivedPrizes() {
    const long long account = PlatformUtils::getAccountId<long long>();
    for (const ConfigRaffle::BoxPartPrizeInfo& prize : _raffle->topPageInfo.unreceivedPrizeInfoList) {
        TUserRafflePrizeStatus row =
            TUserRafflePrizeStatusDao::selectById(account, prize.boxPartId, prize.prizeId);
        // A prize the load did not bring reads as the null row: keyed here, not written as 0, 0, 0.
        row.accountId = account;
        row.raffleBoxPartId = prize.boxPartId;
        row.rafflePrizeId = prize.prizeId;
        row.rafflePrizeStatus = 2;
        TUserRafflePrizeStatusDao::updateEntity(row);
    }
    for (const ConfigRaffle::PrizeInfo& prize : _raffle->getPrizeReceiveInfo().prizeObjectDtoList) {
        if (prize.outsideOfApp != 1) continue;
        TUserItem item;
        // The row is looked for first, so an item the player never held starts from a fresh row
        // carrying its own keys, and the count is added to that.
        if (TUserItemDao::isById(account, prize.objectId)) {
            item = TUserItemDao::selectById(account, prize.objectId);
        } else {
            item.accountId = account;
            item.itemId = prize.objectId;
        }
        // A reply's count may be past what the column holds: kept at its limit, never wrapped.
        item.num = addedCount(item.num, prize.count);
        TUserItemDao::updateEntity(item);
    }
}

void RaffleTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A refusal comes here, never through the reply's reading: no page to show, no prize
    // taken, no entry made, no logout. It goes the error road (the raffle over, 85, aside).
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A request that is not a ConfigBase has no result code to read and counts as answered.
    const int refusal = config ? config->getResultCode() : 0;
    // Two refusals still go to their handlers, because these have their own message: a finished
    // raffle on the top request, and code 85 on an entry. The same 85 on any other path takes the
    // error road.
    if (refusal != 0 && !(apiPath == ConfigRaffle::API_RAFFLE_TOP && _raffle->getEventFinishFlg()) &&
        !(apiPath == reqpath::ConfigRaffleApply::apply && refusal == 85)) {
        // The refused logout's loading cover is taken off here; for an entry, eventConnectionError
        // does it.
        if (apiPath == ConfigTwitterAccount::kLogoutPath) hideLoadingLayer(0, 0);
        eventConnectionError(apiPath, request);
        return;
    }
    static const replytable::Row<RaffleTopLayer> kReturning[] = {
        {ConfigRaffle::API_RAFFLE_TOP, &RaffleTopLayer::raffleTopReply},
        {ConfigRaffle::API_RAFFLE_PRIZE_RECEIVE, &RaffleTopLayer::rafflePrizeReceiveReply},
        {reqpath::ConfigRaffleApply::apply, &RaffleTopLayer::applyReply},
    };
    if (replytable::dispatch(*this, kReturning, apiPath)) return;
    static const replytable::Row<RaffleTopLayer> kRows[] = {
        {ConfigTwitterAccount::kLogoutPath, &RaffleTopLayer::twitterAccountLogoutReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void RaffleTopLayer::raffleTopReply() {
    // The runner is not called on this road, so the page stays hidden behind the message and its
    // button leads home.
    if (_raffle->getEventFinishFlg()) {
        viewSingleButtonPopup(text("00492"), text("10001"), engine::CallFunc::create([] {
                                  se("11001");
                                  changeTo(SCENE_TOP_PAGE);
                              }),
                              "");
        return;
    }
    const std::string& chosen = _raffle->topPageInfo.backgroundCcbFile;
    // The default layout stands in for an empty name only. A name that fails the tests below, or a
    // panel that cannot be created, leaves the background without a panel while the page goes on.
    const std::string layout = chosen.empty() ? kTopPartsLayout : chosen;
    // The server names the layout: only a plain name among our own files is read.
    if (SafePathJoin::isSafeRelativeName(layout) &&
        engine::FileUtils::getInstance()->isFileExist(layout + ".ccbi")) {
        if (RaffleTopParts* parts = RaffleTopParts::createFromCcbFile(layout)) {
            parts->setupDateText(_raffle->topPageInfo.applyEndDate, _raffle->topPageInfo.showEndDate);
            if (node_background) node_background->addChild(parts);
        }
    }
    setupApplyButton();
    if (_raffle->topPageInfo.doubleChanceEnabled != 1 && node_twitter) node_twitter->setVisible(false);
    // The button and background are set up before the runner goes on, as the next step may show
    // the page at once.
    executeNextEnteringAction();
}

// The tables are updated as soon as the reply is in, not after the animation, so leaving before
// the touch loses nothing locally. The runner is called again from onTouchEnded, when the
// animation ends.
void RaffleTopLayer::rafflePrizeReceiveReply() {
    takeReceivedPrizes();
    if (node_prize) node_prize->setVisible(true);
    if (btn_form && _raffle->getPrizeReceiveInfo().receivedOutOfApp == 1) btn_form->setEnabled(true);
    return; // the touch starts the animation
}

void RaffleTopLayer::applyReply() {
    // The cover and the back key lock go before the code is looked at, so the out-of-period
    // message is not left under a cover.
    _applying = false;
    hideLoadingLayer(0, 0);
    if (_apply && _apply->getResultCode() == 85) {
        outOfPeriod();
        return;
    }
    if (auto* popup = dynamic_cast<RaffleApplyPopup*>(getChildByName("apply-popup"))) {
        // Replaces the close callback set in openApplyPopup: closed after an accepted entry, the
        // popup leads on to the completion popup, the double chance one when that is enabled. The
        // replacement has to come before close().
        popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                               popup->removeFromParent();
                               if (_raffle->topPageInfo.doubleChanceEnabled == 1)
                                   openApplyCompDoublePopup();
                               else
                                   openApplyCompPopup();
                               _backKeyBusy = false;
                           }));
        popup->close();
    }
    sendRegisterActionHistory(text("02710"), text("02711"));
}

void RaffleTopLayer::twitterAccountLogoutReply() {
    hideLoadingLayer(0, 0);
    viewSingleButtonPopup(text("00494"), text("10001"), engine::CallFunc::create([this] {
                              se("11001");
                              hidePopup(false);
                              // The page's own copy of the login state is changed without asking
                              // the top again; setupTwitterButton reads it and disables the
                              // button.
                              _raffle->topPageInfo.twitterLoggedIn = false;
                              setupTwitterButton();
                          }),
                          "");
}

void RaffleTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // An entry without answer (lost or refused) must not leave its cover over the page: the
    // error popup closes onto a page that takes touches again.
    if (apiPath == reqpath::ConfigRaffleApply::apply) {
        _applying = false;
        hideLoadingLayer(0, 0);
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void RaffleTopLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // A touch counts only while the prize view is shown, and only once: a second one during the
    // animation would start it again and have the runner called twice.
    if (!node_prize || !node_prize->isVisible() || _prizeTouched || !ccb_prize) return;
    _prizeTouched = true;
    // Set before the animation starts, since its end is what continues the entering steps.
    ccb_prize->setCallbackOnAnimFinish([this] { executeNextEnteringAction(); });
    se("17020");
    ccb_prize->runAnimation(static_cast<int>(_raffle->getPrizeReceiveInfo().receiveEffectType));
}

// Reads the active box part anew on each call, so calling it after an entry or a finished share
// brings the button up to date.
void RaffleTopLayer::setupApplyButton() {
    if (!ccb_btn_apply) return;
    const BoxPartInfo active = _raffle->getActiveBoxPartInfo();
    ccb_btn_apply->setupButton(_raffle->topPageInfo.doubleChanceEnabled == 1,
                               _raffle->topPageInfo.applyEndDate, active.boxPartId, active.startDate);
}

void RaffleTopLayer::setupTwitterButton() {
    if (btn_twitter) btn_twitter->setEnabled(_raffle->topPageInfo.twitterLoggedIn);
}

void RaffleTopLayer::toHome() {
    changeTo(SCENE_TOP_PAGE);
}

void RaffleTopLayer::outOfPeriod() {
    viewSingleButtonPopup(text("00491"), text("10001"), engine::CallFunc::create([] {
                              se("11001");
                              changeTo(SCENE_TOP_PAGE);
                          }),
                          "");
}

// The period may have ended while the page stood open, so the active box part is read again at the
// press; an id of 0 means none is active, and the player gets the out-of-period message.
void RaffleTopLayer::onApplyButton() {
    if (!ccb_btn_apply) return;
    const int type = ccb_btn_apply->getButtonType();
    // 0 may apply, 1 may apply for the double chance; the other faces take no press.
    if (type != 0 && type != 1) return;
    se("11001");
    if (_raffle->getActiveBoxPartInfo().boxPartId == 0) {
        outOfPeriod();
        return;
    }
    if (type == 0)
        openApplyPopup();
    else
        openDoubleChanceSequence();
}

void RaffleTopLayer::openApplyPopup() {
    RaffleApplyPopup* popup = RaffleApplyPopup::createPopup();
    if (!popup) return;
    const BoxPartInfo active = _raffle->getActiveBoxPartInfo();
    popup->setupDateText(active.startDate, active.endDate);
    // The period is checked once more here, because the popup may have been open when it ended.
    // The entry itself is sent only after the animation that this press starts.
    popup->setCallbackOnApply([this, popup] {
        if (_raffle->getActiveBoxPartInfo().boxPartId != 0) {
            popup->runApplyAnimation();
            return;
        }
        se("11001");
        popup->close();
        outOfPeriod();
    });
    popup->setCallbackOnBack([popup] {
        se("11002");
        popup->close();
    });
    popup->setCallbackAfterApplyAnim([this] {
        // Sent once: the popup's apply button went off with the press.
        releaseRequest(_apply);
        // A new request is made for every entry, the previous one having been let go with its
        // delegate cleared, so an old reply cannot be taken for this one.
        _apply = new ConfigRaffleApply();
        _apply->init();
        _apply->setDelegate(this);
        _applying = _apply->apply();
        showLoadingConnectLayerWithBackGroundColor(kCover, 0, 0);
    });
    // Holds for a popup closed without an accepted entry; applyReply puts its own callback in this
    // place.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           popup->removeFromParent();
                           _backKeyBusy = false;
                       }));
    addPopup(popup, "apply-popup");
}

void RaffleTopLayer::openApplyCompPopup() {
    RaffleApplyCompPopup* popup = RaffleApplyCompPopup::createPopup();
    if (!popup) return;
    popup->setupDateText(_raffle->getActiveBoxPartInfo().startDate);
    popup->setupDoubleChanceDisabled();
    popup->setCallbackOnOk([popup] {
        se("11001");
        popup->close();
    });
    // The apply button is refreshed on closing, so the page behind shows its state after the
    // entry.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           setupApplyButton();
                           popup->removeFromParent();
                           _backKeyBusy = false;
                       }));
    addPopup(popup, "comp-popup");
}

void RaffleTopLayer::openApplyCompDoublePopup() {
    RaffleApplyCompDoublePopup* popup = RaffleApplyCompDoublePopup::createPopup();
    if (!popup) return;
    popup->setupDispData(_raffle->getActiveBoxPartInfo().startDate);
    // The share run starts while this popup is still closing; the close callback below refreshes
    // the button and removes the popup on its own.
    popup->setCallbackOnApply([this, popup] {
        se("11001");
        popup->close();
        openDoubleChanceSequence();
    });
    popup->setCallbackOnLater([popup] {
        se("11002");
        popup->close();
    });
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           setupApplyButton();
                           popup->removeFromParent();
                           _backKeyBusy = false;
                       }));
    addPopup(popup, "comp-double-popup");
}

void RaffleTopLayer::openDoubleChanceSequence() {
    // A second start during a run is ignored. A process that has stopped but is still held is
    // released before the new one takes its place.
    if (_process && _process->isRunning()) return;
    if (_process) _process->release();
    _process = new RaffleEventTweetProcess(this, _raffle);
    // Each end lets the process go only after it has returned (it touches nothing after).
    auto letGo = [this] {
        // The member is emptied before the object is given up, so the destructor does not release
        // it a second time and a new run can begin at once. Autorelease keeps the object alive
        // until the callback it is calling from has returned.
        RaffleEventTweetProcess* done = _process;
        _process = nullptr;
        if (done) done->autorelease();
    };
    _process->onShowLoading([this] { showLoadingConnectLayerWithBackGroundColor(kCover, 0, 0); });
    _process->onHideLoading([this] { hideLoadingLayer(0, 0); });
    _process->onSuccess([this, letGo] {
        setupApplyButton();
        setupTwitterButton();
        letGo();
        _backKeyBusy = false;
    });
    // After a cancel only the Twitter button is refreshed, because the login may have changed
    // during the run; a success refreshes the apply button too.
    _process->onCancel([this, letGo] {
        setupTwitterButton();
        letGo();
        _backKeyBusy = false;
    });
    _process->onError([this, letGo] {
        letGo();
        toHome();
    });
    _process->startTweetVote();
}

// Returns the address with the account id filled in, or an empty string when it is refused, which
// the caller must test.
std::string RaffleTopLayer::winnerFormAddress(const std::string& url) {
    // The server's outside page, opened as sent; only an address that is not http(s) is refused.
    const std::string lower = [&] {
        std::string s = url.substr(0, 8);
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }();
    if (lower.rfind("https://", 0) != 0 && lower.rfind("http://", 0) != 0) return "";
    return WebViewUtil::replaceAccountId(url);
}

void RaffleTopLayer::onClickedFormBtn(engine::Ref*, unsigned int) {
    se("11001");
    const std::string url = winnerFormAddress(_raffle->topPageInfo.winnerFormUrl);
    if (url.empty()) {
        engine::log(engine::LogLevel::Error,
                    "RaffleTopLayer: winner form address refused (not http or https)");
        return;
    }
    ReviewInterface::openWebView(url.c_str());
}

void RaffleTopLayer::onClickedDetailBtn(engine::Ref*, unsigned int) {
    se("11001");
    // The notice popup is created at the first press and then kept as a hidden child, so later
    // presses only load the detail and open it again.
    if (!_information) {
        _information = InformationPopup::createFromFile();
        if (!_information) return;
        _information->setDelegate(this);
        _information->setName("information-tray");
        addChild(_information, InformationPopup::getDefaultZOrder());
    }
    _information->showInformationDetail(_raffle->topPageInfo.informationId, false, false, false);
    _information->setVisible(true);
    _information->openPopup();
    // closePopup in keyBackClicked relies on this callback to free the back key; the popup is
    // hidden here, not removed.
    _information->setCallbackOnClosed([this] {
        if (_information) _information->setVisible(false);
        _backKeyBusy = false;
    });
}

void RaffleTopLayer::onClickedTwitterBtn(engine::Ref*, unsigned int) {
    se("11001");
    // An earlier logout request is let go first, so at most one can answer this layer.
    releaseRequest(_twitter);
    _twitter = new ConfigTwitterAccount();
    _twitter->init();
    _twitter->setDelegate(this);
    _twitter->logout();
    showLoadingConnectLayerWithBackGroundColor(kCover, 0, 0);
}

void RaffleTopLayer::onClickedItemBtn(engine::Ref*, unsigned int) {
    se("11001");
    changeTo(SCENE_ITEMVIEW);
}

void RaffleTopLayer::pressedBack(Caption*) {
    se("11002");
    changeTo(SCENE_TOP_PAGE);
}

void RaffleTopLayer::notifyCaptionStartComplete(Caption*) {
    // The caption's back button takes presses only after its opening has finished.
    setCaptionEnable(true);
}

// Asks from the most urgent down: a running entry, the share run, a common popup, the notice, the
// raffle's own popups, and last the way home. At most one of them acts on a press.
void RaffleTopLayer::keyBackClicked(engine::Event*) {
    // While an entry is on its way its popup stays: the answer closes it onto the completion.
    if (_backKeyBusy || _applying) return;
    // The share run answers the key before the screen; the busy flag is the screen's own
    // road's. Set before, a key the run takes without ending (its apply animation) would
    // leave the key dead until the run ended, its completed popup out of the key's reach.
    if (_process && _process->handleBackKey()) return;
    // Set before anything is closed, so a second press during the closing is dropped; the close
    // callbacks clear it again.
    _backKeyBusy = true;
    if (PelmoraPopupBase* common = getCurrentPopup()) {
        // A popup whose close has already completed calls no further close callback: the busy
        // flag would stay set and the back key dead, so the key is only dropped.
        if (common->getState() == PelmoraPopupBase::kClosed) {
            _backKeyBusy = false;
            return;
        }
        common->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] {
                                popupCompleteClose();
                                _backKeyBusy = false;
                            }));
        se("11001");
        hidePopup(false);
        return;
    }
    if (_information && _information->isOpen()) {
        _information->closePopup();
        return;
    }
    struct Named {
        const char* name;
        const char* cue;
    };
    // Each popup closes with the sound of its own closing button: "11002" where that is back or
    // later, "11001" where it is OK. The names must match those given when the popups are added,
    // or the key would pass the popup by and leave the page.
    for (const Named& n :
         {Named{"apply-popup", "11002"}, Named{"comp-popup", "11001"}, Named{"comp-double-popup", "11002"},
          Named{"result-popup", "11001"}, Named{"winning-popup", "11002"}}) {
        auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(n.name));
        if (!popup) continue;
        if (auto* apply = dynamic_cast<RaffleApplyPopup*>(popup); apply && apply->isRunnningAnim()) return;
        se(n.cue);
        popup->close();
        return;
    }
    // Nothing is open, so the key leaves the page. The busy flag stays set, and further presses do
    // not ask for the scene change again.
    pressedBack(nullptr);
}
