/*
 * Runs the mission screen from one server reply. onEnter asks for the missions, createDispData
 * sorts the reply into lists, counters and new flags, and buildScreen draws from these. After that
 * _level, _listType and _groupId decide what the table shows: tabs, group rows and the back swipe
 * save the scroll offset, change those fields and rebuild the table, which then pulls its rows
 * through the data source methods. _busy makes the tab, row, help, info and back handlers return
 * without effect.
 */
#include "Classes/pelmora/Scene/mission/MissionTopLayer.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigMissionReceive.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/mission/MissionGroupListCell.h"
#include "Classes/pelmora/parts/mission/MissionListCell.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr int kGroupCellTag = 101;

} // namespace

namespace names::MissionTopLayer {
// Popups added as children are found again by these names when the back key closes them, so no two
// may be equal.
const std::string RECEIVE_POPUP = "pelmora-mission-receivepop";
const std::string CLEAR_POPUP = "pelmora-mission-clearpop";
const std::string DETAIL_POPUP = "pelmora-mission-detailpop";
const std::string INTRO_POPUP = "pelmora-mission-intropop";
} // namespace names::MissionTopLayer

namespace {
const std::string& kIntroPopupName = names::MissionTopLayer::INTRO_POPUP;
// Differs from kGroupCellTag, so tableCellTouched can ask a cell for exactly the kind of row that
// the current level shows.
constexpr int kMissionCellTag = 100;

constexpr int kNewEnoughLevel = 10;

using cnlang::lang;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Orders by ascending sortNo. std::sort is not stable, so missions with an equal sortNo may come
// out in either order.
void sortMissions(std::vector<ConfigMission::MissionInfo>& missions) {
    std::sort(missions.begin(), missions.end(),
              [](const auto& a, const auto& b) { return a.sortNo < b.sortNo; });
}

} // namespace

MissionTopLayer* MissionTopLayer::create() {
    return engine::createAutoreleased<MissionTopLayer>();
}

MissionTopLayer::MissionTopLayer() {
    // _missionTop is used further down without a null test, so it has to exist from construction
    // on.
    _missionTop = ConfigMission::create();
    _receive = engine::createAutoreleased<ConfigMissionReceive>();
}

MissionTopLayer::~MissionTopLayer() {
    // A reply after the screen is gone must not reach it.
    replytable::unhook(this, {_missionTop.get(), _receive.get()});
    // The popup is reference counted and may outlive this layer through another holder; with its
    // delegate cleared it cannot call back into a destroyed screen.
    if (_groupRewardPopup) _groupRewardPopup->setDelegate(nullptr);
}

// A null parameter means that no tab was asked for, which leaves the choice to chooseFirstList
// when buildScreen runs.
void MissionTopLayer::setSceneParameter(const MissionTopLayerParameter* parameter) {
    _requestedListType = parameter ? static_cast<MissionListType>(parameter->listType) : kNoListType;
}

MissionListType MissionTopLayer::chooseFirstList(MissionListType requested, int accountLevel, bool eventNew,
                                                 bool normalNew) {
    if (requested != kNoListType) return requested;
    // Without a request, level 9 gives the normal list even when the event list has something new.
    // Level 10 passes this test, and with both flags set it gives the event list.
    if (accountLevel < kNewEnoughLevel) return MISSION_LIST_NORMAL;
    if (eventNew) return MISSION_LIST_EVENT;
    if (normalNew) return MISSION_LIST_NORMAL;
    return MISSION_LIST_DAILY_WEEKLY;
}

engine::SEL_CCControlHandler MissionTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    // Buttons are matched by text, so a method may be renamed here but its string has to stay what
    // the layout uses.
    static constexpr handlertable::Button<MissionTopLayer> kButtons[] = {
        {"onClickedDailyWeeklyTabButton", &MissionTopLayer::onClickedDailyWeeklyTabButton},
        {"onClickedLimitedTimeTabButton", &MissionTopLayer::onClickedLimitedTimeTabButton},
        {"onClickedRegularTabButton", &MissionTopLayer::onClickedRegularTabButton},
        {"onClickedInfoButton", &MissionTopLayer::onClickedInfoButton},
        {"onClickedHelpButton", &MissionTopLayer::onClickedHelpButton},
        {"onClickedReceiveAllButton", &MissionTopLayer::onClickedReceiveAllButton},
        {"onClickedPointRewardList", &MissionTopLayer::onClickedPointRewardList},
    };
    // A selector meant for another object is not answered here, even if its name is in the table.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void MissionTopLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // One listener for the screen's life: added again on every entry, one tap would act once
    // for each entry.
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so the tabs, buttons and rows under the finger still get the touch
    // that is tested against the prince.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Kept so that the next entry can remove exactly this listener before it adds a new one.
    _touchListener = listener;

    const engine::ValueMap restriction = ConfigMypage::getInstance()->getRestrictFunctionData(4);
    if (PartsBaseReader::getDataInt(restriction, "playStatus") != 2) {
        // The missions are closed for now: the lessons instead.
        setNodeVisible("node_base", false);
        viewSingleButtonPopup(lang("00814"), lang("10001"), engine::CallFunc::create([] {
                                  playSE("11001");
                                  ApplicationManager::getInstance()->changeSceneExec(
                                      SceneBuildInfo(SCENE_BEGINNER_LESSON_TOP, nullptr));
                              }),
                              "");
        // Returns before the loading cover goes up and before the request is sent, so there is no
        // reply to wait for and no cover to take away.
        return;
    }
    showMenusAndCaption(SCENE_MISSION_TOP);
    hideCaptionTitle();
    // Stays hidden until setMissionPointParts has figures to put in it.
    setNodeVisible("node_pointReward", false);
    // The opaque cover hides the unfilled layout until buildScreen lifts it as its last step.
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    // Set again on each entry that gets this far, because sendConfirmStable takes the delegate
    // away from the same object.
    _missionTop->setDelegate(this);
    _missionTop->sendTo(reqpath::ConfigMission::top, false, false);
}

// Splits the reply into the three tabs' lists and notes what is new or receivable. It adds to what
// the lists and counters already hold, so it expects them to be empty and zero when it starts.
void MissionTopLayer::createDispData() {
    // The loop variable is a copy: sorting its missions and moving it into the list leaves the
    // reply object as it was.
    for (ConfigMission::MissionGroupInfo group : _missionTop->getNormalGroupMissionList()) {
        for (const auto& mission : group.missionList) {
            if (mission.newFlg == 1) _normalNew = true;
            // A mission with status 1 counts as a reward waiting to be received. A group with
            // three such missions raises the counter by 3, and a single mission with newFlg 1 is
            // enough to set the flag.
            if (mission.status == 1) ++_normalReceivable;
        }
        sortMissions(group.missionList);
        _normalGroups.push_back(std::move(group));
    }
    std::sort(_normalGroups.begin(), _normalGroups.end(),
              [](const auto& a, const auto& b) { return a.sortNo < b.sortNo; });
    // Daily and weekly missions have no groups, so they go straight into the list that the table
    // shows.
    for (const ConfigMission::MissionInfo& mission : _missionTop->getDailyWeeklyMissionList()) {
        if (mission.newFlg == 1) _dailyNew = true;
        if (mission.status == 1) ++_dailyReceivable;
        _dailyMissions.push_back(mission);
    }
    sortMissions(_dailyMissions);
    // Event groups are treated like the normal ones. _eventMissions stays untouched here, since
    // touchGroupRow fills it when a group is opened.
    for (ConfigMission::MissionGroupInfo group : _missionTop->getEventGroupMissionList()) {
        for (const auto& mission : group.missionList) {
            if (mission.newFlg == 1) _eventNew = true;
            if (mission.status == 1) ++_eventReceivable;
        }
        sortMissions(group.missionList);
        _eventGroups.push_back(std::move(group));
    }
    std::sort(_eventGroups.begin(), _eventGroups.end(),
              [](const auto& a, const auto& b) { return a.sortNo < b.sortNo; });
}

// Needs createDispData to have run, because the first tab, the badges and the rows are taken from
// its results. The tab has to be chosen before the tab parts and the table are set up, as both
// read _listType.
void MissionTopLayer::buildScreen() {
    setupPrince();
    // Creates the voice label that is started further down, once the rest of the screen stands.
    setDispItems();
    setDispMissionPoint();
    // Without an account row the level is 0, which is below kNewEnoughLevel, so the normal list
    // opens unless a tab was requested.
    const int level = TAccountDao::isById(PlatformUtils::getAccountId<long long>())
                          ? TAccountDao::selectById(PlatformUtils::getAccountId<long long>()).lv
                          : 0;
    _listType = chooseFirstList(_requestedListType, level, _eventNew, _normalNew);
    // The request is used up here; a later build chooses by level and new flags again.
    _requestedListType = kNoListType;
    // Opening on this tab counts as having seen it, so setTabParts below sends no confirm request
    // for it.
    if (_listType == MISSION_LIST_DAILY_WEEKLY) _dailyConfirmed = true;
    setupArrowButton();
    setVisibleArrowButton();
    setTabBadges();
    setTabParts();
    createTableView();
    showList();
    setMissionPointParts();
    if (_voiceLabel) _voiceLabel->start();
    dispPopup();
    // Comes last, so that the cover uncovers a finished screen.
    hideLoadingLayer(0.2f, 0.2f);
}

void MissionTopLayer::setupPrince() {
    const ConfigMission::TopInfo top = _missionTop->getTopInfo();
    // The prince and the background are independent: without the node, or if create returns null,
    // the rest of the method still runs.
    if (engine::Node* node = getObject("nodePrince")) {
        _prince = EmotionalPrince::create(CardViewSituationType(2100));
        if (_prince) {
            _prince->setCardId(static_cast<long>(top.cardId));
            _prince->reload();
            _prince->setAnchorPointToFaceCenter();
            _prince->setScale(0.45f);
            _prince->startBlinking();
            node->addChild(_prince);
        }
    }
    // A name that would leave the backgrounds folder gives no path (logged), and so no picture.
    if (!top.bgImageId.empty()) {
        const std::string path = resourcenames::join("images/backgrounds/", top.bgImageId);
        if (!path.empty() && engine::FileUtils::getInstance()->isFileExist(path))
            setImg("imgBackground", path);
    }
    // The id is copied out because the callback outlives the local top.
    const std::int64_t cardId = top.cardId;
    // The info button and a tap on the prince share this callback. Until it is set, both do
    // nothing.
    setCallbackOnInfo([this, cardId] {
        playSE("11001");
        auto* parameter = new PrinceDetailLayerParameter();
        parameter->dispType = PrinceDetailLayerParameter::kDispRewardPreview;
        parameter->targetId = cardId;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter));
        hideListItems();
    });
}

// Renews the voice label and can be called again, because an old label is removed before a new one
// is made.
void MissionTopLayer::setDispItems() {
    updateReceiveAllButton();
    if (_voiceLabel) {
        _voiceLabel->removeFromParent();
        // Cleared at once, since the method may return below without making a new label and
        // buildScreen tests this pointer before it starts the text.
        _voiceLabel = nullptr;
    }
    engine::Node* area = getObject("scriptArea");
    if (!area) return;
    const MVoice& voice = MVoiceDao::selectById(_missionTop->getTopInfo().voiceId);
    _voiceLabel = CharByCharLabel::createWithSysData(
        voice.voiceText, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(0, 0, 0, 255), engine::Size::ZERO,
        0.2f, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!_voiceLabel) return;
    _voiceLabel->setTextColor(engine::Color4B(64, 38, 0, 255));
    // The label was created with a zero size; the script area now gives it the box in which its
    // text is laid out.
    _voiceLabel->setDimensions(area->getContentSize().width, area->getContentSize().height);
    _voiceLabel->setIntervalTime(PelmoraOptionManager::getInstance()->getDrawTextIntervalTime());
    _voiceLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    _voiceLabel->setVerticalAlignment(engine::TextVAlignment::CENTER);
    _voiceLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor in the middle, half the area's size centres the label: an area of 200 by 40
    // puts it at (100, 20).
    _voiceLabel->setPosition(
        engine::Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
    area->addChild(_voiceLabel);
}

void MissionTopLayer::updateReceiveAllButton() {
    // One waiting reward in one of the three tabs is enough to leave the button as it is, since
    // the sum is then 1.
    if (_dailyReceivable + _eventReceivable + _normalReceivable < 1) setBtnEnable("btnReceiveAll", false);
}

void MissionTopLayer::setDispMissionPoint() {
    setText("_missionPointText", PelmoraFormat::format("%dpt", _missionTop->getTopInfo().totalMissionPoint));
}

// Shows the point node that onEnter hid. refreshList comes through here too, so the text is
// written and the reward animation started on each rebuild, not just the first.
void MissionTopLayer::setMissionPointParts() {
    setNodeVisible("node_pointReward", true);
    setText("_missionPointText",
            PelmoraFormat::format("%spt", PartsBaseReader::longToStringWithComma(_missionPoint, false)));
    if (_rewardExists) {
        setNodeVisible("node_reward_exist", true);
        if (auto* part = getObjectAs<PartsBase>("ccbRewradExist"))
            part->runAnimationsForSequenceNamed("idle", 0);
    }
}

void MissionTopLayer::onClickedDailyWeeklyTabButton(engine::Ref*, unsigned int) {
    onClickedTabButton(MISSION_LIST_DAILY_WEEKLY);
}

void MissionTopLayer::onClickedLimitedTimeTabButton(engine::Ref*, unsigned int) {
    onClickedTabButton(MISSION_LIST_EVENT);
}

void MissionTopLayer::onClickedRegularTabButton(engine::Ref*, unsigned int) {
    onClickedTabButton(MISSION_LIST_NORMAL);
}

// Switches to a tab at its first level, also when the tapped tab is the current one. This makes it
// a way out of an opened group.
void MissionTopLayer::onClickedTabButton(MissionListType listType) {
    if (_busy) return;
    playSE("11001");
    // Has to run before the three fields change, because they are the keys under which the offset
    // is stored. Leaving event group 7 stores it under level 2, event, 7; after the change it
    // would land under the new tab.
    setScrollOffsetY();
    _groupId = 0;
    _level = kLevelList;
    _listType = listType;
    refreshList();
}

// Redraws what depends on the level and the tab. Callers set _level, _listType and _groupId
// beforehand, since the steps read them.
void MissionTopLayer::refreshList() {
    setVisibleArrowButton();
    setTabParts();
    createTableView();
    showList();
    setMissionPointParts();
}

// Reports that new missions have come into view: setTabParts calls it for the daily list,
// touchGroupRow for an opened group.
void MissionTopLayer::sendConfirmStable(int listType, int groupId) {
    // No delegate: the reply only refreshes the mission object.
    _missionTop->setDelegate(nullptr);
    // The request object carries its own arguments, so both fields have to be set before sendTo.
    _missionTop->targetType = listType;
    _missionTop->missionGroupId = groupId;
    _missionTop->sendTo(reqpath::ConfigMission::confirmStableMission, false, false);
}

// Marks the active tab and fits the two bars to the left and right of its button.
void MissionTopLayer::setTabParts() {
    setNodeVisible("normalTabNode", _listType == MISSION_LIST_NORMAL);
    setNodeVisible("eventTabNode", _listType == MISSION_LIST_EVENT);
    setNodeVisible("dailyWeeklyTabNode", _listType == MISSION_LIST_DAILY_WEEKLY);
    const char* buttonName = _listType == MISSION_LIST_NORMAL  ? "normalTabBtn"
                             : _listType == MISSION_LIST_EVENT ? "eventTabBtn"
                                                               : "dailyWeeklyTabBtn";
    // The first look at a daily list with new missions is reported once. The flag is set before
    // sending, so later rebuilds of this tab do not report it again.
    if (_listType == MISSION_LIST_DAILY_WEEKLY && !_dailyConfirmed && _dailyNew) {
        _dailyConfirmed = true;
        sendConfirmStable(_listType, _groupId);
    }
    engine::Node* button = getObject(buttonName);
    engine::Node* left = getObject("barLeft");
    engine::Node* right = getObject("barRight");
    if (!button || !left || !right) return;
    const float half = button->getContentSize().width / 2;
    // Each bar reaches one unit under the button, which leaves no gap. A button at x 160 with
    // width 100 puts the right bar at 209 and the left one at 111.
    right->setPositionX(button->getPositionX() + half - 1);
    left->setPositionX(button->getPositionX() - half + 1);
    const float winWidth = engine::Director::getInstance()->getWinSize().width;
    if (right->getParent()) {
        // The bar has to end at the window's edge, so its start is needed in world coordinates. A
        // start at 209 in a window 320 wide gives a width of 111, and a start beyond the edge
        // gives 0 instead of a negative width.
        const float x = right->getParent()->convertToWorldSpace(right->getPosition()).x;
        right->setContentSize(engine::Size(std::max(0.0f, winWidth - x), right->getContentSize().height));
    }
    if (left->getParent()) {
        const float x = left->getParent()->convertToWorldSpace(left->getPosition()).x;
        left->setContentSize(engine::Size(std::max(0.0f, x), left->getContentSize().height));
    }
}

// A new flag wins over the count: new with 5 receivable shows "N", 5 without the flag shows the
// number, and neither of them hides the badge. A layout without the badge is accepted.
void MissionTopLayer::setTabBadge(const char* member, bool newFlag, int counter) {
    auto* badge = getObjectAs<LabeledAttensionBadge>(member);
    if (!badge) return;
    badge->setVisible(newFlag || counter != 0);
    if (newFlag)
        badge->setLabelText("N");
    else if (counter > 0)
        badge->setLabelNumText(counter, 99);
}

void MissionTopLayer::setTabBadges() {
    setTabBadge("dailyWeeklyNewNode", _dailyNew, _dailyReceivable);
    setTabBadge("eventNewNode", _eventNew, _eventReceivable);
    setTabBadge("normalNewNode", _normalNew, _normalReceivable);
}

void MissionTopLayer::setupArrowButton() {
    auto* swipe = getObjectAs<SwipeLeft>("_swipeLeft");
    if (!swipe) return;
    // The callback plays the sound itself, so the swipe part's own is switched off.
    swipe->setSeEnable(false);
    swipe->callback = [this](SwipeLeft*) {
        playSE("11002");
        // Saved while _level and _groupId still name the group being left; reset first, they would
        // file the offset under the group list.
        setScrollOffsetY();
        _level = kLevelList;
        _groupId = 0;
        refreshList();
    };
}

void MissionTopLayer::setVisibleArrowButton() {
    setNodeVisible("_swipeNode", _level == kLevelGroupMissions);
}

// Replaces the table with a new one for the current level and tab. It ends with the scroll bar and
// the empty message, as both read the new table.
void MissionTopLayer::createTableView() {
    engine::Node* holder = getObject("node_dailyweekly_scroll");
    if (!holder) {
        engine::log(engine::LogLevel::Error, "MissionTopLayer: the layout has no node_dailyweekly_scroll");
        return;
    }
    // The list takes up the height by which the base is taller than the scroll base. Heights of
    // 500 and 420 give 80, so a holder of 300 gets a table of 380.
    const float grow = getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll");
    // Works on a copy. The holder keeps its own size, so each rebuild starts from the same height
    // and does not add the growth again.
    engine::Size size = holder->getContentSize();
    size.height += grow;
    if (_tableView) {
        _tableView->setVisible(false);
    } else {
        // The frame does keep its new height, so it is stretched only when there is no earlier
        // table. Growing it on each rebuild would make it taller every time.
        setNodeContentHeight("imgFrame", getNodeContentSizeHeight("imgFrame") + grow);
    }
    // Both pointers are cleared before the children are removed, so that a scroll callback in
    // between finds null rather than a removed node.
    _scrollBar = nullptr;
    _tableView = nullptr;
    holder->removeAllChildren();
    _tableView = addList(this, holder, size, "missionList");
    if (!_tableView) return;
    setupScrollBar();
    setAllClearInfo();
}

void MissionTopLayer::showList() {
    if (!_tableView) return;
    _tableView->setVisible(true);
    _tableView->showListItem();
}

void MissionTopLayer::hideListItems() {
    hideRows();
}

// Adds a bar when the list is longer than its view and puts the list back where the player left
// it.
void MissionTopLayer::setupScrollBar() {
    if (_scrollBar) {
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    engine::Node* holder = getObject("node_dailyweekly_scroll");
    if (!_tableView || !holder) return;
    const engine::Vec2 offset = _tableView->getContentOffset();
    // The offset is negative while content reaches beyond the view: ten rows of 85 make 850, and
    // in a view of 380 the list starts at -470. At 0 or above everything fits, so there is nothing
    // to scroll or restore.
    if (offset.y >= 0) return;
    _scrollBar = addScrollBar(holder, _tableView);
    const float stored = std::max(0.0f, getScrollOffsetY());
    // The stored value is a distance from the list's start: 100 with a start offset of -470 gives
    // -370.
    if (stored != 0) _tableView->setContentOffset(engine::Vec2(0, stored + offset.y), false);
}

void MissionTopLayer::setAllClearInfo() {
    if (!_tableView) return;
    // Asks the data source method directly, so the empty message follows the lists and not what
    // the table has drawn so far.
    setNodeVisible("emptyNode", numberOfCellsInTableView(_tableView) == 0);
    setNodeVisible("_dailyClearText", _listType == MISSION_LIST_DAILY_WEEKLY);
    setNodeVisible("_otherClearText", _listType != MISSION_LIST_DAILY_WEEKLY);
}

// Remembers the position for the current level, tab and group. It has to be called before those
// fields change and before the table is replaced.
void MissionTopLayer::setScrollOffsetY() {
    if (!_tableView) return;
    // A list pulled beyond its start can report a negative position, which is stored as 0. The
    // brackets create missing map entries on the way.
    _scrollOffsets[_level][_listType][_groupId] = std::max(0.0f, _tableView->getScrollPosition());
}

// Looks up without creating entries. A list that has not been left before gives 0, which means its
// start.
float MissionTopLayer::getScrollOffsetY() const {
    auto level = _scrollOffsets.find(_level);
    if (level == _scrollOffsets.end()) return 0;
    auto type = level->second.find(_listType);
    if (type == level->second.end()) return 0;
    auto group = type->second.find(_groupId);
    return group == type->second.end() ? 0 : group->second;
}

ssize_t MissionTopLayer::numberOfCellsInTableView(engine::TableView*) {
    // The choice of list here has to match getMissionGroupDataByIndex and getMissionDataByIndex,
    // or the table would ask for rows that do not exist.
    if (isMissionGroupHierarchy())
        return static_cast<ssize_t>(_listType == MISSION_LIST_EVENT ? _eventGroups.size()
                                                                    : _normalGroups.size());
    if (isMissionHierarchy()) {
        if (_listType == MISSION_LIST_DAILY_WEEKLY) return static_cast<ssize_t>(_dailyMissions.size());
        if (_listType == MISSION_LIST_EVENT) return static_cast<ssize_t>(_eventMissions.size());
        return static_cast<ssize_t>(_normalMissions.size());
    }
    return 0;
}

ConfigMission::MissionInfo MissionTopLayer::getMissionDataByIndex(ssize_t index) const {
    const std::vector<ConfigMission::MissionInfo>& list = _listType == MISSION_LIST_DAILY_WEEKLY
                                                              ? _dailyMissions
                                                          : _listType == MISSION_LIST_EVENT ? _eventMissions
                                                                                            : _normalMissions;
    // An index outside the list gives an empty mission instead of reading past the end. The result
    // is a copy, so it stays valid when a later group touch refills the list.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)];
}

ConfigMission::MissionGroupInfo MissionTopLayer::getMissionGroupDataByIndex(ssize_t index) const {
    // The daily tab has no groups, so an index has no meaning there.
    if (_listType == MISSION_LIST_DAILY_WEEKLY) return {};
    const auto& list = _listType == MISSION_LIST_EVENT ? _eventGroups : _normalGroups;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)];
}

// Fills a reused or new cell with the kind of row that the current level shows. If the row cannot
// be created, the cell is returned empty.
engine::TableViewCell* MissionTopLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    // A reused cell still carries its former row, which would otherwise remain under the new one.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    if (isMissionHierarchy()) {
        if (MissionListCell* row = MissionListCell::createByType(_listType)) {
            row->setData(getMissionDataByIndex(idx));
            // tableCellTouched finds the row inside the cell by this tag.
            row->setTag(kMissionCellTag);
            cell->addChild(row);
        }
    } else if (isMissionGroupHierarchy()) {
        if (MissionGroupListCell* row = MissionGroupListCell::createByType(_listType)) {
            row->setData(getMissionGroupDataByIndex(idx));
            row->setRewardListCallback([this](MissionGroupListCell* shown) { openGroupRewardList(shown); });
            row->setTag(kGroupCellTag);
            cell->addChild(row);
        }
    }
    return cell;
}

void MissionTopLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // A list that fits its view has no bar, so the pointer may be null here.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void MissionTopLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // _busy blocks the whole screen, while _rowLock blocks just the rows.
    if (!cell || _busy || _rowLock) return;
    if (isMissionHierarchy()) {
        // A cell without a row of the expected type gives null and the touch is ignored.
        if (auto* row = dynamic_cast<MissionListCell*>(cell->getChildByTag(kMissionCellTag)))
            touchMissionRow(row);
    } else if (isMissionGroupHierarchy()) {
        if (auto* row = dynamic_cast<MissionGroupListCell*>(cell->getChildByTag(kGroupCellTag)))
            touchGroupRow(row);
    }
}

// Opens a group: its missions are copied into the tab's mission list and the table moves to the
// second level.
void MissionTopLayer::touchGroupRow(MissionGroupListCell* cell) {
    playSE("11001");
    // Runs while _level and _groupId still describe the group list, so the way back finds the list
    // at this position.
    setScrollOffsetY();
    _level = kLevelGroupMissions;
    _groupId = cell->getMissionGroupId();
    std::vector<ConfigMission::MissionInfo>& target =
        _listType == MISSION_LIST_EVENT ? _eventMissions : _normalMissions;
    const std::vector<ConfigMission::MissionInfo> missions = cell->getMissionInfoList();
    // The list holds one group at a time, so the missions of the group opened before are dropped.
    target.clear();
    target.reserve(missions.size());
    target.insert(target.end(), missions.begin(), missions.end());
    if (cell->getNewFlag()) sendConfirmStable(_listType, _groupId);
    setVisibleArrowButton();
    setTabParts();
    // The list is rebuilt after the touch has ended: the table is still reading it.
    scheduleOnce(
        [this](float) {
            // Runs after a delay of one animation interval and then does the steps of refreshList
            // that were left out above.
            createTableView();
            showList();
            setMissionPointParts();
        },
        engine::Director::getInstance()->getAnimationInterval(), "touchEndedWait");
}

void MissionTopLayer::dispPopup() {
    showHowToPlayPopup();
}

void MissionTopLayer::showHowToPlayPopup() {
    // A copy is taken because the pages are sorted below. Without pages there is no popup.
    std::vector<HowToInformation> pages = _missionTop->getHowToInfoList();
    if (pages.empty()) return;
    // The stable sort keeps pages with an equal seq in the order of the reply.
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    HowToPlayPopup* popup = HowToPlayPopup::createPopup();
    if (!popup) return;
    popup->setHowToList(pages);
    popup->setDispData(0);
    // The popup holds this callback itself, so the plain pointer in it is not used after the popup
    // is gone.
    popup->setCallBackOnOk([popup] { popup->close(); });
    popup->openPopup(0);
    popup->setName(kIntroPopupName);
    // The largest int as the z order puts the popup above its siblings.
    addChild(popup, 2147483647);
}

// Tests the touch against a box around the tap area's position, taken as its centre. A centre of
// (160, 300) and a size of 100 by 200 give a box from (110, 200) to (210, 400).
bool MissionTopLayer::isPrinceTouch(engine::Touch* touch) const {
    engine::Node* area = getObject("princeTapArea");
    if (!touch || !area || !area->getParent()) return false;
    // A node's position is relative to its parent, while the touch is in world coordinates, so the
    // parent converts it first.
    const engine::Vec2 centre = area->getParent()->convertToWorldSpace(area->getPosition());
    const engine::Size size = area->getContentSize();
    const engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return box.containsPoint(touch->getLocation());
}

bool MissionTopLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // With false the dispatcher sends no end for this touch, so a touch begun while busy cannot
    // open the prince's details.
    if (_busy) return false;
    _princeTouch = isPrinceTouch(touch);
    return true;
}

void MissionTopLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // A tap counts when it both begins and ends on the prince; sliding off before letting go
    // cancels it.
    if (_princeTouch && isPrinceTouch(touch) && _onInfo) _onInfo();
    _princeTouch = false;
}

void MissionTopLayer::onClickedInfoButton(engine::Ref*, unsigned int) {
    if (_busy || !_onInfo) return;
    _onInfo();
}

void MissionTopLayer::onClickedHelpButton(engine::Ref*, unsigned int) {
    // _busy is tested first, so leaveOnce is not called for a tap that is refused anyway.
    if (_busy || !leaveOnce()) return;
    playSE("11001");
    ConfigHelp::getInstance()->setHelpConfig("1-17", SCENE_MISSION_TOP);
    // The next scene is only noted here. Unlike the point reward button, this handler does not
    // call changeSceneExec.
    _nextSceneType = SCENE_HELP_LIST;
    hideCaption();
    hideListItems();
}

void MissionTopLayer::onClickedPointRewardList(engine::Ref*, unsigned int) {
    playSE("11001");
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_MISSION_PASS, nullptr));
    hideListItems();
}

// The caption is not used, which lets keyBackClicked pass null.
void MissionTopLayer::pressedBack(Caption*) {
    if (_busy || !leaveOnce()) return;
    playSE("11002");
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
    hideCaption();
    hideListItems();
}

// Closes one thing per press, tested in a fixed order from the common popup down to the intro
// popup. The screen itself is left only when none of them is open.
void MissionTopLayer::keyBackClicked(engine::Event*) {
    if (_busy) return;
    PelmoraPopupBase* common = getCurrentPopup();
    if (common && common->isOpen()) {
        playSE("11002");
        hidePopup(false);
        return;
    }
    if (_groupRewardPopup && _groupRewardPopup->isOpen()) {
        _groupRewardPopup->closePopup();
        return;
    }
    if (engine::Node* clear = getChildByName(kClearPopupName)) {
        playSE("11001");
        // Removed before displayMissionClearPopup runs, so that a lookup by this name does not
        // find the popup just closed.
        clear->removeFromParent();
        displayMissionClearPopup();
        return;
    }
    if (closeChildPopup(kDetailPopupName)) {
        // Rows were locked while the detail popup was open; without this release tableCellTouched
        // would go on ignoring them.
        _rowLock = false;
        return;
    }
    if (closeChildPopup(kReceivePopupName)) {
        // Closing the receive popup goes on to the clear popup, the same step as after closing a
        // clear popup above.
        displayMissionClearPopup();
        return;
    }
    if (closeChildPopup(kIntroPopupName)) return;
    pressedBack(nullptr);
}
