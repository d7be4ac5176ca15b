// The mission screen's receiving: a row's reward or all of them, the acknowledgements one
// popup at a time, a mission's detail and action, a group's reward list.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigIncentiveRecieve.h"
#include "Classes/pelmora/Config/ConfigMissionReceive.h"
#include "Classes/pelmora/Scene/mission/MissionTopLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/BannerAction.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"
#include "Classes/pelmora/parts/mission/MissionGroupListCell.h"
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"
#include "Classes/pelmora/parts/mission/MissionListCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kReceiveAllLayout = "ccbi/parts/mission/MissionRewardReceiveAllPopup";
constexpr const char* kReceivedAllLayout = "ccbi/parts/mission/MissionRewardReceivedAllPopup";
// Value of MissionRewardDto::type that directRewards() keeps. A reward of another type gets no
// clear popup after a receive-all; its presence brings up the received-all popup instead.
constexpr int kDirectRewardType = 4;

} // namespace

namespace {

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Erases at most one entry, the first with this id. An id that is not in the list leaves it
// untouched, so the caller can try every group without knowing which one holds the mission.
void removeFirst(std::vector<ConfigMission::MissionInfo>& list, std::int64_t missionId) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.missionId == missionId; });
    if (it != list.end()) list.erase(it);
}

// Drops each mission whose status is 1 and keeps the others in order: statuses 0, 1, 2, 1 leave 0,
// 2.
void removeCleared(std::vector<ConfigMission::MissionInfo>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& m) { return m.status == 1; }),
               list.end());
}

} // namespace

// Any list type other than event and normal counts as daily. counterOf() and newFlagOf() choose
// the same way, and the three must stay in step or a badge would show another list's number.
int MissionTopLayer::getReceivableCount(int listType) const {
    if (listType == MISSION_LIST_EVENT) return _eventReceivable;
    if (listType == MISSION_LIST_NORMAL) return _normalReceivable;
    return _dailyReceivable;
}

// Returns a reference, so that the decrement in onReceived() changes the member itself and not a
// copy.
int& MissionTopLayer::counterOf(int listType) {
    if (listType == MISSION_LIST_EVENT) return _eventReceivable;
    if (listType == MISSION_LIST_NORMAL) return _normalReceivable;
    return _dailyReceivable;
}

bool MissionTopLayer::newFlagOf(int listType) const {
    if (listType == MISSION_LIST_EVENT) return _eventNew;
    if (listType == MISSION_LIST_NORMAL) return _normalNew;
    return _dailyNew;
}

// Splits a receive-all result: the direct rewards come back in their order, and dropped tells
// whether anything was left out. Types 4, 2, 4 give two rewards and dropped true. A null entry
// also counts as dropped, while an empty list gives dropped false.
std::deque<std::shared_ptr<MissionRewardDto>>
MissionTopLayer::directRewards(const std::deque<std::shared_ptr<MissionRewardDto>>& rewards, bool& dropped) {
    std::deque<std::shared_ptr<MissionRewardDto>> kept;
    dropped = false;
    for (const auto& reward : rewards) {
        if (reward && reward->type == kDirectRewardType)
            kept.push_back(reward);
        else
            dropped = true;
    }
    return kept;
}

// A cleared row sends its receive request at once; any other row opens the mission's detail. Both
// take the row lock first, and each way out has to give it back: the detail's buttons, the end of
// the reward popups, the received-elsewhere popup or releaseAfterError().
void MissionTopLayer::touchMissionRow(MissionListCell* cell) {
    _rowLock = true;
    if (cell->isCleared()) {
        _receive->setDelegate(this);
        // onReceived() reads this id back to find the row to remove, so it must stay unchanged
        // until the reply.
        _receive->missionId = cell->getMissionId();
        _receive->sendTo(reqpath::ConfigMissionReceive::receive, false, false);
        _busy = true;
        return;
    }
    playSE("11001");
    MissionHowToPlayPopup* popup = MissionHowToPlayPopup::createPopup();
    if (!popup) {
        // With no popup there is no button to release the lock later.
        _rowLock = false;
        return;
    }
    popup->setDispData(cell->getMissionTitle(), cell->getMissionDetail(), cell->getRewardLabel(),
                       cell->getRewardImageId(), cell->getActionLabel(), cell->getObjectType(),
                       cell->getMissionPoint());
    popup->setCallbackOnCancel([this](MissionHowToPlayPopup* shown) {
        shown->close();
        _rowLock = false;
    });
    // Copied out of the cell because the button is pressed later, when the table may have reused
    // the cell for another mission.
    const std::string url = cell->getActionUrl();
    const std::string parameter = cell->getActionParam();
    popup->setCallbackOnOk([this, url, parameter](MissionHowToPlayPopup*) {
        // A scene change takes the popup with the screen; an advert closes it on start.
        BannerLogic::getBannerAction(url, parameter, 0).execute(this);
        _rowLock = false;
    });
    // startRewardAd() finds the detail by this name to close it.
    popup->setName(kDetailPopupName);
    addChild(popup, kPopupZOrder);
    popup->open();
}

// Only asks for confirmation. The request goes out from the popup's next button, and closing the
// popup sends nothing.
void MissionTopLayer::onClickedReceiveAllButton(engine::Ref*, unsigned int) {
    if (_busy) return;
    playSE("11001");
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kReceiveAllLayout);
    if (!popup) return;
    popup->setCallbackOnClose([](CommonDoubleButtonPopup* shown) { shown->close(); });
    popup->setCallbackOnNext([this](CommonDoubleButtonPopup* shown) {
        // Sent once: the busy flag refuses every button until the reply.
        _receive->setDelegate(this);
        _receive->sendTo(reqpath::ConfigMissionReceive::receiveAll, false, false);
        _busy = true;
        // onReceivedAll() takes the loading layer down after a reply, releaseAfterError() after an
        // error that is not retried.
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
        shown->close();
    });
    popup->setName(kReceivePopupName);
    addChild(popup, kPopupZOrder);
    popup->open();
}

// Routes a reply by its path. The single receive has a table of its own because it decides itself
// whether the screen stays busy; the other replies run their handler, then the base's, and end
// with the busy flag down.
void MissionTopLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    using L = MissionTopLayer;
    static const replytable::Row<L, const std::string&, engine::Ref*> kOwnEnding[] = {
        {reqpath::ConfigMissionReceive::receive, &L::receiveReply},
    };
    // Returning here keeps the shared release at the end from clearing a busy flag that the
    // received-elsewhere popup still needs.
    if (replytable::dispatch(*this, kOwnEnding, apiPath, apiPath, request)) return;
    static const replytable::Row<L> kRows[] = {
        {reqpath::ConfigMission::top, &L::missionTopReply},
        {reqpath::ConfigMissionReceive::receiveAll, &L::receiveAllReply},
        {ConfigIncentiveRecieve::API_PATH, &L::incentiveReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
    // The base acts on the finished-advert reply alone, which has no row here, and changes the
    // scene for it.
    RewardAdMissionLayer::eventConnectionEnd(apiPath, request);
    _busy = false;
}

// Takes the points and the pass flag from the reply, then registers the card and the group banners
// before the download starts. The screen is built from the download's callback, not here.
void MissionTopLayer::missionTopReply() {
    _errorShown = false;
    const ConfigMission::TopInfo top = _missionTop->getTopInfo();
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(top.cardId), 1, false);
    _missionPoint = top.totalMissionPoint;
    _rewardExists = top.missionPassRewardFlg;
    createDispData();
    for (const auto& group : _normalGroups)
        preloader->registerMissionBanner(group.imageName);
    for (const auto& group : _eventGroups)
        preloader->registerMissionBanner(group.imageName);
    // The screen owns the preloader, which drops the callback with it: holding the screen
    // here would keep it alive for good.
    preloader->download([this] { buildScreen(); }, false, true);
    // The first reply is all the screen needs from this object; it takes no further ones.
    _missionTop->setDelegate(nullptr);
}

void MissionTopLayer::receiveReply(const std::string& apiPath, engine::Ref* request) {
    _errorShown = false;
    onReceived();
    // Code 84: the popup's button ends the wait.
    const bool waiting = _busy;
    RewardAdMissionLayer::eventConnectionEnd(apiPath, request);
    if (!waiting) _busy = false;
}

void MissionTopLayer::receiveAllReply() {
    _errorShown = false;
    onReceivedAll();
}

void MissionTopLayer::incentiveReply() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_MISSION_TOP, nullptr));
}

// Brings the screen up to date after one mission was received, then starts its reward popups. The
// list, counter, badge and points are handled before the result code is looked at, so a mission
// received elsewhere leaves the list too.
void MissionTopLayer::onReceived() {
    reloadSetDispData();
    _missionPoint = _receive->totalMissionPoint;
    _rewardExists = _receive->missionPassRewardFlg;
    const std::int64_t missionId = _receive->missionId;
    // A normal or event mission can sit in a group's list as well as in the flat list, so both are
    // searched. Daily missions have no groups.
    if (_listType == MISSION_LIST_NORMAL) {
        for (auto& group : _normalGroups)
            removeFirst(group.missionList, missionId);
        removeFirst(_normalMissions, missionId);
    } else if (_listType == MISSION_LIST_EVENT) {
        for (auto& group : _eventGroups)
            removeFirst(group.missionList, missionId);
        removeFirst(_eventMissions, missionId);
    } else {
        removeFirst(_dailyMissions, missionId);
    }
    int& counter = counterOf(_listType);
    --counter;
    // While the list's new flag is set the badge is left alone. Otherwise it follows the counter:
    // going from 5 to 4 relabels it, going from 1 to 0 hides it.
    if (!newFlagOf(_listType)) {
        const char* member = _listType == MISSION_LIST_NORMAL  ? "normalNewNode"
                             : _listType == MISSION_LIST_EVENT ? "eventNewNode"
                                                               : "dailyWeeklyNewNode";
        if (auto* badge = getObjectAs<LabeledAttensionBadge>(member)) {
            badge->setVisible(counter > 0);
            if (counter > 0) badge->setLabelNumText(counter, 99);
        }
    }
    if (_tableView) _tableView->reloadData();
    setupScrollBar();
    setAllClearInfo();
    setMissionPointParts();
    updateReceiveAllButton();
    if (_receive->getResultCode() == ConfigMissionReceive::kStatusReceivedElsewhere) {
        // Already received elsewhere: the list is up to date; no rewards to show. The row
        // lock goes with the popup too, or the list would refuse every touch from now on.
        _busy = true;
        viewSingleButtonPopup(lang("00816"), lang("10001"), engine::CallFunc::create([this] {
                                  playSE("11001");
                                  _busy = false;
                                  _rowLock = false;
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    _rewardQueue = _receive->rewardList;
    // Set before displayMissionClearPopup(), which runs it at once when the queue is empty. The
    // row lock therefore holds until the last popup has been confirmed.
    _onQueueDone = [this] {
        setScrollOffsetY();
        _rowLock = false;
    };
    _busy = false;
    displayMissionClearPopup();
}

// Unlike onReceived(), this covers all three lists whichever one is on show. The missions go out
// of the lists right away, but the table is reloaded only when the reward queue has run out.
void MissionTopLayer::onReceivedAll() {
    reloadSetDispData();
    _missionPoint = _receive->totalMissionPoint;
    _rewardExists = _receive->missionPassRewardFlg;
    _dailyReceivable = _eventReceivable = _normalReceivable = 0;
    // A badge stays up if its list still has the new flag, even though nothing is left to receive.
    if (!_normalNew) setNodeVisible("normalNewNode", false);
    if (!_eventNew) setNodeVisible("eventNewNode", false);
    if (!_dailyNew) setNodeVisible("dailyWeeklyNewNode", false);
    setBtnEnable("btnReceiveAll", false);
    for (auto& group : _normalGroups)
        removeCleared(group.missionList);
    removeCleared(_normalMissions);
    for (auto& group : _eventGroups)
        removeCleared(group.missionList);
    removeCleared(_eventMissions);
    removeCleared(_dailyMissions);
    setAllClearInfo();
    setMissionPointParts();
    bool dropped = false;
    _rewardQueue = directRewards(_receive->rewardList, dropped);
    _onQueueDone = [this] {
        if (_tableView) _tableView->reloadData();
        setupScrollBar();
    };
    // Three ways lead to the clear popups: directly when nothing was dropped, on closing the
    // received-all popup, or directly when that popup can't be made. The last keeps the queue's
    // final step from being lost.
    if (!dropped) {
        displayMissionClearPopup();
    } else if (CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(kReceivedAllLayout)) {
        popup->setCallbackOnClose([this](CommonDoubleButtonPopup* shown) {
            shown->close();
            displayMissionClearPopup();
        });
        // Goes to the present screen instead of showing the clear popups, so the queued rewards
        // are not stepped through. The target is set before the caption starts to hide.
        popup->setCallbackOnNext([this](CommonDoubleButtonPopup*) {
            _nextSceneType = SCENE_PRESENT_TOP;
            hideCaption();
        });
        popup->setName(kReceivePopupName);
        addChild(popup, kPopupZOrder);
        popup->open();
    } else {
        displayMissionClearPopup();
    }
    hideLoadingLayer(0.2f, 0.2f);
}

// Shows one popup per call; its OK button calls this again for the next. The loop only passes over
// entries that can't be shown. With mission ids 7, 0, 9 the first call shows 7, the OK shows 9,
// and the next OK finds the queue empty and runs the final step.
void MissionTopLayer::displayMissionClearPopup() {
    while (true) {
        if (_rewardQueue.empty()) {
            // Moved out and cleared before it runs, so it runs once per queue, and a new step set
            // from inside it would not be wiped.
            std::function<void()> done = std::move(_onQueueDone);
            _onQueueDone = nullptr;
            if (done) done();
            return;
        }
        std::shared_ptr<MissionRewardDto> reward = _rewardQueue.front();
        // Taken off before the checks below: a skipped entry left at the front would make the loop
        // run for ever.
        _rewardQueue.pop_front();
        if (!reward || reward->missionId < 1) continue;

        std::string text;
        const std::string name =
            PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(reward->type), reward->id, false);
        const std::string count = PelmoraResourceUtil::createItemCountAndUnitString(
            static_cast<GameObjectType>(reward->type), reward->amount, reward->id, false);
        // Type 15 shows a prefix and the name without a count, types 3 and 6 show the count alone,
        // and the others show the name followed by the count.
        if (reward->type == 15)
            text = lang("02998") + name;
        else if (reward->type == 3 || reward->type == 6)
            text = count;
        else
            text = name + count;
        MissionClearPopup* popup = MissionClearPopup::createPopup();
        // A popup that can't be made skips its reward only; stopping here would leave the final
        // step, and with it the row lock, waiting.
        if (!popup) continue;
        popup->setDispData(
            reward->title,
            PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(reward->type), reward->id),
            text, static_cast<GameObjectType>(reward->type), reward->missionPoint);
        popup->setCallbackOnOk([this](MissionClearPopup* shown) {
            playSE("11001");
            shown->removeFromParent();
            displayMissionClearPopup();
        });
        popup->setName(kClearPopupName);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        popup->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        playSE("13013");
        addChild(popup, kPopupZOrder);
        return;
    }
}

// Opens the reward list of the cell's group. A null cell or group id 0 opens nothing.
void MissionTopLayer::openGroupRewardList(MissionGroupListCell* cell) {
    if (!cell || cell->getMissionGroupId() == 0) return;
    InformationPopup* popup = InformationPopup::createFromFile();
    _groupRewardPopup = popup;
    if (!popup) return;
    playSE("11001");
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Added to the running scene and not to this layer, so it lies above the screen's own popups.
    // The order is 5 below the largest int, which leaves a little room on top.
    scene->addChild(popup, 2147483642);
    popup->setDelegate(this);
    popup->enableDetail = true;
    popup->showMissionListDetail(cell->getMissionGroupId(), false);
    popup->openPopup();
    // The detail flag is raised only for this list and goes down again when it closes.
    popup->setCallbackOnClosed([popup] {
        popup->enableDetail = false;
        popup->setCallbackOnClosed(nullptr);
    });
}

// Closes this screen's own detail; the base then closes the one it opened under its own name. If
// neither is up, the advert simply starts.
void MissionTopLayer::startRewardAd() {
    if (auto* detail = dynamic_cast<PelmoraPopupBase*>(getChildByName(kDetailPopupName))) detail->close();
    RewardAdMissionLayer::startRewardAd();
}

// A completed advert makes the base send a report, so the screen is held busy until the scene
// changes or the error popup closes. An advert broken off sends nothing and must not set the flag.
void MissionTopLayer::finishRewardAd(bool completed) {
    if (completed) _busy = true;
    RewardAdMissionLayer::finishRewardAd(completed);
}

// Marks the failure of the three requests that hold the screen. Other paths have no row and leave
// the mark as it is.
void MissionTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    static const replytable::Row<MissionTopLayer> kRows[] = {
        {reqpath::ConfigMissionReceive::receive, &MissionTopLayer::receiveFailed},
        {reqpath::ConfigMissionReceive::receiveAll, &MissionTopLayer::receiveFailed},
        {ConfigMissionAdvertisementComplete::API_PATH, &MissionTopLayer::receiveFailed},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

// Only notes the error. The screen stays held until popupCompleteClose() sees the popup go, since
// the player may choose a retry there.
void MissionTopLayer::receiveFailed() {
    _errorShown = true;
}

void MissionTopLayer::popupCompleteClose() {
    PelmoraCoreLayer::popupCompleteClose();
    // Other popups close through here too; without the mark they must not release a screen that is
    // waiting for a reply.
    if (!_errorShown) return;
    _errorShown = false;
    // A retry is on its way: its reply releases the screen.
    if (HttpRequestCommon::getInstance()->getInFlightCount() > 0) return;
    // Without a retry no later reply comes: the busy flag would refuse the menus, the caption's
    // back and the back key for good and the player could never leave.
    releaseAfterError();
}

// Undoes all that touchMissionRow() and the receive-all button may have set, whichever of them
// sent the request.
void MissionTopLayer::releaseAfterError() {
    _busy = false;
    _rowLock = false;
    hideLoadingConnect();
}
