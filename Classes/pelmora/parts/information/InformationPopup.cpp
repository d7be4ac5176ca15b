/*
 * Runs a notice board popup with three tabs: two lists of notices split by visibleType and one
 * list of event banners. Opening and closing go through _popupStatus, moved on when a timeline
 * ends, and one list reply, marked by _listLoaded, feeds the three tabs until the popup closes.
 * Touching a row either runs its banner action or asks for a detail, which is cached by kind and
 * id and shown in an InformationDetailLayout under _node_webView. Replies come back through
 * eventConnectionEnd, which passes them to listReply or detailReply; the other connection events
 * are handed on to the popup's own delegate. _tabType must be set before the list methods run,
 * since they filter and choose their view by it.
 */
#include "Classes/pelmora/parts/information/InformationPopup.h"

#include <string_view>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/JavaBridges.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/InformationLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/information/EventBannerCellNode.h"
#include "Classes/pelmora/parts/information/InformationCellNode.h"
#include "Classes/pelmora/parts/information/InformationDetailLayout.h"
#include "Classes/pelmora/parts/main/worldmap/InformationBannerLoader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

namespace {

// These two numbers serve both as cell tag offsets in the banner list and as keys of
// _eventBannerCellSizes, so they must stay different from each other.
constexpr int kPlainBannerTag = 1000;
constexpr int kHeadBannerTag = 2000;

} // namespace

// Shared by every popup instance and refilled whenever a banner list is built. The banner list's
// callbacks look it up each time they run instead of keeping a copy.
std::set<std::int64_t> InformationPopup::s_headBannerIds;

namespace {
// One key for the delayed call means one timer: execDelayed schedules under it and
// isDelayedPending asks about it.
constexpr const char* kDelayKey = "InformationPopup.delayed";
// Tabs' pictures: information, event, malfunction.
constexpr const char* kTabImages[3][2] = {{"images/ui/btn_seg01_on.png", "images/ui/btn_seg01_off.png"},
                                          {"images/ui/btn_seg03_on.png", "images/ui/btn_seg03_off.png"},
                                          {"images/ui/btn_seg02_on.png", "images/ui/btn_seg02_off.png"}};
// Read with the numeric tab type as index in setButtonEnableWithTabType, and walked as a plain
// list in onEnter.
constexpr const char* kTabButtons[3] = {"_informationTabButton", "_malfunctionTabButton", "_eventTabButton"};

// Taken from the synced clock, the same one isDisplayableInfo compares notice dates with, so the
// stored opening time and those dates can be set against each other.
std::string nowText() {
    return DateUtil::format("%Y-%m-%d %H:%M:%S", TimeSyncLogic::getInstance()->getSyncedUnixTime());
}
} // namespace

InformationPopup* InformationPopup::create() {
    return engine::createAutoreleased<InformationPopup>();
}

InformationPopup* InformationPopup::createFromFile() {
    return createFromFile(kLayout);
}

// Returns null when the root node of the layout is not an InformationPopup. The reader was made
// with new and is released here by hand, whether or not the read worked.
InformationPopup* InformationPopup::createFromFile(const char* path) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    auto* popup = dynamic_cast<InformationPopup*>(reader->readNodeGraphFromFile(path));
    reader->release();
    if (popup) popup->setAnimationManager();
    return popup;
}

// The null list entries mean "not built yet" and the empty sizes mean "not measured yet"; the list
// code tests for both. EVENT gets no entry in _listViews because its list lives in
// _eventBannerListView.
InformationPopup::InformationPopup()
    : _informationBannerLoader(std::make_unique<InformationBannerLoader>()),
      _eventBannerLoader(EventBannerLoader::create()) {
    _listViews[INFORMATION] = nullptr;
    _listViews[MALFUNCTION] = nullptr;
    _eventBannerCellSizes[kPlainBannerTag] = engine::Size();
    _eventBannerCellSizes[kHeadBannerTag] = engine::Size();
    _configInformation = ConfigInformation::create();
    _configInformation->setDelegate(this);
}

InformationPopup::~InformationPopup() {
    // The request object may outlive the popup if something else still holds it, so the pointer
    // back is cleared before the popup's memory goes.
    _configInformation->setDelegate(nullptr);
}

void InformationPopup::onEnter() {
    CoreCCBLayer::onEnter();
    for (const char* tab : kTabButtons)
        setBtnZoomOnTouchDown(tab, false);
    for (const char* hidden :
         {"_newBadgeInfo", "_newBadgeMalfunction", "node_btn_segment", "_scrollArea", "node_button_under"})
        setNodeVisible(hidden, false);
    // Picks the list matching _tabType again, since a popup that re-enters its screen may already
    // have lists built.
    setVisibleListViewByTag();
    // A closed board draws nothing over its screen.
    setVisible(_popupStatus != CLOSED);
}

// Returning true claims the touch, so the popup takes touches only while isOpen() holds and lets
// them pass to what lies below at other times.
bool InformationPopup::onTouchBegan(engine::Touch*, engine::Event*) {
    return isOpen();
}

// The strings are the names the layouts carry, so renaming a method must leave its strings alone,
// and a new button in a layout needs its own row here.
engine::SEL_CCControlHandler InformationPopup::onResolveCCBCCControlSelector(engine::Ref*, const char* name) {
    using P = InformationPopup;
    // Each name with and without the colon the layouts write after some of them.
    static constexpr handlertable::Button<P> kButtons[] = {
        {"onClickedInformationTabButton", &P::onClickedInformationTabButton},
        {"onClickedInformationTabButton:", &P::onClickedInformationTabButton},
        {"onClickedMalfunctionTabButton", &P::onClickedMalfunctionTabButton},
        {"onClickedMalfunctionTabButton:", &P::onClickedMalfunctionTabButton},
        {"onClickedEventTabButton", &P::onClickedEventTabButton},
        {"onClickedEventTabButton:", &P::onClickedEventTabButton},
        {"onClickedCloseButton", &P::onClickedCloseButton},
        {"onClickedCloseButton:", &P::onClickedCloseButton},
        {"onClickedTwiiterButton", &P::onClickedTwiiterButton},
        {"onClickedTwiiterButton:", &P::onClickedTwiiterButton},
        {"onClickedOfficialSiteButton", &P::onClickedOfficialSiteButton},
        {"onClickedOfficialSiteButton:", &P::onClickedOfficialSiteButton},
    };
    return handlertable::find(kButtons, name);
}

bool InformationPopup::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// ---- opening and closing

void InformationPopup::runAnimation(AnimationType type) {
    // An animation type other than open or close gives no name, and then nothing runs and no
    // completion is reported.
    const char* name = type == OPEN_ANIMATION ? "open" : type == CLOSE_ANIMATION ? "close" : nullptr;
    if (name && m_animationManager && m_animationManager->hasSequenceNamed(name))
        m_animationManager->runAnimationsForSequenceNamed(name);
    else if (name)
        completedAnimationSequenceNamed(name); // a layout without the timeline still opens and closes
}

// The status must be OPENING before runAnimation: without an "open" timeline the completion is
// called at once, inside runAnimation, and it is ignored under any other status.
void InformationPopup::openPopup() {
    _popupStatus = OPENING;
    setVisible(true);
    runAnimation(OPEN_ANIMATION);
}

// Ends the session's data: the next opening asks for the list again, and details are fetched anew.
// The list views and measured cell sizes are kept. As in openPopup, the status is set before the
// timeline starts, because the completion may come back immediately.
void InformationPopup::closePopup() {
    _popupStatus = CLOSING;
    PelmoraOptionManager::getInstance()->setInformationOpenTime(nowText(), true);
    _listLoaded = false;
    _detailCache.clear();
    // Clearing the queue means a detail reply that arrives after this finds no entry and is filed
    // by what it names itself.
    _askedDetails.clear();
    removeDetailWebView();
    runAnimation(CLOSE_ANIMATION);
}

// The name alone is not enough to move on. If closePopup is called while "open" still runs, the
// status is CLOSING, so a late end of "open" changes nothing and the popup can't fall back to
// OPEN.
void InformationPopup::completedAnimationSequenceNamed(const char* name) {
    const std::string_view timeline(name ? name : "");
    if (timeline == "open" && _popupStatus == OPENING) {
        _popupStatus = OPEN;
    } else if (timeline == "close" && _popupStatus == CLOSING) {
        setNodeVisible("_newBadgeInfo", false);
        setNodeVisible("_newBadgeMalfunction", false);
        // The closing work runs from the scheduler instead of inside the animation manager's
        // completion call, so a closed function that removes the popup doesn't pull that manager
        // away while it is still running.
        execDelayed(
            [this] {
                // The closed function may take the popup off its screen: it lives to the frame's end.
                retain();
                autorelease();
                // Set before the closed function runs, so that function already sees a closed
                // popup and may open it again without its new status being overwritten.
                _popupStatus = CLOSED;
                setVisible(false);
                setNodeVisible("_scrollArea", false);
                // Done a second time because a detail reply that came in while the close timeline
                // ran can have put up a new web view after closePopup hid the first.
                removeDetailWebView();
                if (_callbackOnClosed) _callbackOnClosed();
            },
            0.01f);
    }
}

// Taps are dropped while a timeline is under way, in OPENING and CLOSING, so a second tap can't
// start the close again halfway through.
void InformationPopup::onClickedCloseButton(engine::Ref*, unsigned int) {
    if (_popupStatus != OPEN && _popupStatus != CLOSED) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    closePopup();
}

// Holds a single function: a second call before the first has run replaces it. Callers that must
// not lose the first one ask isDelayedPending beforehand.
void InformationPopup::execDelayed(std::function<void()> function, float delay) {
    _delayedFunction = std::move(function);
    scheduleOnce(
        [this](float) {
            // Runs a copy, because the function may itself lead to execDelayed and overwrite the
            // member. A delayed banner action does so when it closes a popup whose layout has no
            // "close" timeline, and the running closure would be destroyed under its own feet.
            if (auto function = _delayedFunction) function();
        },
        delay, kDelayKey);
}

bool InformationPopup::isDelayedPending() const {
    return isScheduled(kDelayKey);
}

// ---- tabs and lists

void InformationPopup::onClickedInformationTabButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The tab is set before the list is asked for, since both the filter and the choice of view
    // read it.
    _tabType = INFORMATION;
    showInformationList();
}

void InformationPopup::onClickedMalfunctionTabButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _tabType = MALFUNCTION;
    showInformationList();
}

void InformationPopup::onClickedEventTabButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    _tabType = EVENT;
    showEventBannerList();
}

void InformationPopup::onClickedTwiiterButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The pointer comes from a temporary string that lives until this call returns, so it must not
    // be kept in a local variable for later use.
    ReviewInterface::openWebView(PelmoraAppConfig::getAsString(APP_CONFIG_ORVANEL_TWITTER_URL, "").c_str());
}

void InformationPopup::onClickedOfficialSiteButton(engine::Ref*, unsigned int) {
    ReviewInterface::openWebView(
        PelmoraAppConfig::getAsString(APP_CONFIG_ORVANEL_OFFICIAL_HOMEPAGE_URL, "").c_str());
}

// The tab type is used as a plain index, so each value needs an entry in both tables. The current
// tab gets the first picture of its pair and a disabled button, which keeps it from being pressed
// again.
void InformationPopup::setButtonEnableWithTabType() {
    for (int tab = 0; tab < 3; ++tab) {
        const bool current = tab == _tabType;
        setBtnEnable(kTabButtons[tab], !current);
        setBtnimg(kTabButtons[tab], kTabImages[tab][current ? 0 : 1]);
    }
}

void InformationPopup::showInformationPopup() {
    if (_tabType == EVENT)
        showEventBannerList();
    else
        showInformationList();
}

// The list is requested only when none is held. Otherwise the tab is drawn at once from the reply
// already received, so switching tabs costs no request.
void InformationPopup::showInformationList() {
    if (_listLoaded) {
        updateContentToList();
        return;
    }
    removeDetailWebView();
    _configInformation->sendToInformationListApi();
}

// Asks for the same list as the notice tabs: the banner ids come from that one request object, so
// whichever tab asks first also fills the others.
void InformationPopup::showEventBannerList() {
    if (_listLoaded) {
        updateEventBannerContentToList();
        return;
    }
    removeDetailWebView();
    _configInformation->sendToInformationListApi();
}

// Null stands for a list not built yet as well as for EVENT, which has no entry; callers must
// check.
ListboxView<InformationListItemDto>* InformationPopup::getListView(TabType tab) const {
    auto it = _listViews.find(tab);
    return it == _listViews.end() ? nullptr : it->second;
}

// Visible types 1 and 3 belong to the information tab, 2 and 3 to the malfunction tab, so a type 3
// notice appears in both. The result depends on _tabType, and a list filtered for one tab can't be
// reused for the other.
bool InformationPopup::isDisplayableInfo(const InformationListItemDto& item) const {
    const bool visible = _tabType == INFORMATION ? (item.visibleType == 1 || item.visibleType == 3)
                                                 : (item.visibleType == 2 || item.visibleType == 3);
    if (!visible) return false;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (!DateUtil::isStillValidNow(now, item.startDate, item.endDate)) return false;
    if (item.platform == 2) return false; // hidden on Android, where the game runs
    // Hides a notice from new players for a number of hours after their start date. A value of 24
    // gives 24 * 3600 = 86400 seconds, so the notice appears one day after the start. The cast
    // keeps the product in 64 bits, and zero or less skips the check.
    if (item.disableFromStart > 0) {
        const std::int64_t start = DateUtil::timeValueOf(TMyAccountDao::selectMyTAccount().startGameDate);
        if (now < start + static_cast<std::int64_t>(item.disableFromStart) * 3600) return false;
    }
    if (!BannerLogic::isVisibleBanner(item.displayControlType, item.displayControlParam)) return false;
    return item.informationClass != 5;
}

// Scrolling is stopped on hidden lists too, so a list left while still gliding stands still when
// its tab comes back. Lists not built yet are skipped.
void InformationPopup::setVisibleListViewByTag() {
    setNodeVisible("_scrollArea", true);
    for (auto& [tab, list] : _listViews) {
        if (!list) continue;
        list->forceStopScrolling(true);
        list->setVisible(tab == _tabType);
    }
    if (_eventBannerListView) {
        _eventBannerListView->forceStopScrolling(true);
        _eventBannerListView->setVisible(_tabType == EVENT);
    }
}

// Needs the list reply and a non-EVENT _tabType. The first call for a tab builds its list view;
// later calls show that view again and refresh the cells it is running.
void InformationPopup::updateContentToList() {
    setNodeVisible("_node_webView", false);
    setButtonEnableWithTabType();
    for (const char* shown : {"node_btn_segment", "_scrollArea", "node_button_under"})
        setNodeVisible(shown, true);
    std::vector<InformationListItemDto> kept;
    for (const InformationListItemDto& item : _configInformation->getInformationList())
        if (isDisplayableInfo(item)) kept.push_back(item);
    // The completion function is empty, so nothing here waits for this load and the list is built
    // straight on.
    _informationBannerLoader->load(kept, [] {});
    setVisibleListViewByTag();
    if (ListboxView<InformationListItemDto>* list = getListView(_tabType)) {
        for (engine::Node* node : list->getRunningCellNodes())
            if (auto* cell = dynamic_cast<InformationCellNode*>(node)) cell->updateView();
        return;
    }
    engine::Node* area = getObject("_scrollArea");
    // Without the scroll area nothing is stored, so the next call tries to build the list again.
    if (!area) return;
    auto* list = ListboxView<InformationListItemDto>::create(area->getContentSize());
    if (!list) return;
    _listViews[_tabType] = list;
    list->setRows(kept);
    list->setCellCount(static_cast<long long>(kept.size()));
    // Tags are built from the notice id, giving rows with different ids different tags. With a
    // base of 100, notice 42 has tag 142. This list and the cell tag function below must compute
    // them the same way.
    list->setCallbackGetTagList([list](int base) {
        std::vector<int> tags;
        for (const InformationListItemDto& row : list->getRows())
            tags.push_back(saturate::add(base, row.informationId)); // a reply's id near INT_MAX
        return tags;
    });
    list->setCallbackCellTag([list](long long index, int base) {
        return saturate::add(base, list->getRows()[static_cast<std::size_t>(index)].informationId);
    });
    list->setCallbackOnCellTouched([this](long long, InformationListItemDto row) {
        if (enableTouchCell()) interfaceClickedMotion(row);
    });
    // Sizes are remembered by notice id, so a notice shown in both tabs is measured once. A cell
    // that can't be made gives an empty size that is not stored, and the next query measures
    // again.
    list->setCallbackTableCellSizeForIndex([this, list](engine::TableView*, long long index) {
        const InformationListItemDto& row = list->getRows()[static_cast<std::size_t>(index)];
        auto cached = _cellSizes.find(row.informationId);
        if (cached != _cellSizes.end()) return cached->second;
        InformationCellNode* measured = InformationCellNode::createFromFile(row);
        if (!measured) return engine::Size();
        return _cellSizes[row.informationId] = measured->getContentSize();
    });
    // Each cell is made for its row, whose title and picture decide its height.
    list->setCellNodeLoader([list](long long index) -> engine::Node* {
        return InformationCellNode::createFromFile(list->getRows()[static_cast<std::size_t>(index)]);
    });
    list->setCellNodeSetupper([list](engine::Node* node, long long index) {
        auto* cell = dynamic_cast<InformationCellNode*>(node);
        // The index is checked against the rows before use, because the cast to an unsigned type
        // would turn a negative index into a huge one.
        if (cell && index >= 0 && index < static_cast<long long>(list->getRows().size()))
            cell->setDispData(list->getRows()[static_cast<std::size_t>(index)]);
    });
    list->reloadData();
    list->showList();
    area->addChild(list);
}

void InformationPopup::updateEventBannerContentToList() {
    setNodeVisible("_node_webView", false);
    setButtonEnableWithTabType();
    for (const char* shown : {"node_btn_segment", "_scrollArea", "node_button_under"})
        setNodeVisible(shown, true);
    setVisibleListViewByTag();
    // The banner list is built once per popup; after that this method only shows it again.
    if (_eventBannerListView) return;
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    std::list<long> ids;
    for (std::int64_t id : _configInformation->getBannerIdList())
        ids.push_back(static_cast<long>(id));
    const std::list<MBanner> found =
        BannerLogic::findInformationBannerListByBannerId(BANNER_PLACE_INFORMATION, ids);
    _eventBannerLoader->load(found, [] {});
    auto* list = ListboxView<MBanner>::create(area->getContentSize());
    if (!list) return;
    _eventBannerListView = list;
    list->setRows(std::vector<MBanner>(found.begin(), found.end()));
    list->setCellCount(static_cast<long long>(found.size()));
    s_headBannerIds.clear();
    // A banner is a head when its group differs from the one just before it. Groups 3, 3, 7, 3
    // make the first, third and fourth banners heads: neighbours are compared, so a group that
    // returns later gets a new head. The order of the found list therefore decides the result.
    int previousGroup = -1;
    for (const MBanner& banner : found) {
        if (banner.bannerGroupId != previousGroup) s_headBannerIds.insert(banner.bannerId);
        previousGroup = banner.bannerGroupId;
    }
    auto isHead = [list](long long index) {
        return s_headBannerIds.count(list->getRows()[static_cast<std::size_t>(index)].bannerId) > 0;
    };
    // Two tags are enough here, as banner cells come in two layouts, head and plain, and the cell
    // setupper fills in the banner itself.
    list->setCallbackGetTagList([](int base) {
        return std::vector<int>{base + kPlainBannerTag, base + kHeadBannerTag};
    });
    list->setCallbackCellTag([isHead](long long index, int base) {
        return base + (isHead(index) ? kHeadBannerTag : kPlainBannerTag);
    });
    list->setCallbackTableCellSizeForIndex([this, isHead](engine::TableView*, long long index) {
        const bool head = isHead(index);
        // A reference into the map, so the measured size is stored by the assignment below. Both
        // sides at zero mean not measured yet; if the cell can't be made the size stays zero and
        // the next query tries again.
        engine::Size& size = _eventBannerCellSizes[head ? kHeadBannerTag : kPlainBannerTag];
        if (size.width == 0 && size.height == 0)
            if (EventBannerCellNode* measured = EventBannerCellNode::createFromFile(head))
                size = measured->getContentSize();
        return size;
    });
    list->setCellNodeLoader([isHead](long long index) -> engine::Node* {
        return EventBannerCellNode::createFromFile(isHead(index));
    });
    list->setCellNodeSetupper([list](engine::Node* node, long long index) {
        auto* cell = dynamic_cast<EventBannerCellNode*>(node);
        if (cell && index >= 0 && index < static_cast<long long>(list->getRows().size()))
            cell->setDispData(list->getRows()[static_cast<std::size_t>(index)]);
    });
    list->setCallbackOnCellTouched([this](long long, MBanner banner) {
        // execDelayed keeps one function, so a second touch before the first has run would replace
        // its action. Such touches are dropped instead.
        if (!enableTouchCell() || isDelayedPending()) return;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        execDelayed([this, banner] { callBannerAction(parentLayer(), banner.actionUrl, banner.actionParam); },
                    0.01f);
    });
    list->reloadData();
    area->addChild(list);
}

// ---- details

void InformationPopup::showInformationDetail(int informationId, bool showReturn, bool disableAction,
                                             bool extraFlag) {
    // The flags wait in members because the layout is built only when the detail is at hand,
    // perhaps after a request. If another detail is asked for meanwhile, the later call's flags
    // apply to both.
    _detailShowReturn = showReturn;
    _detailDisableAction = disableAction;
    _detailExtraFlag = extraFlag;
    const DetailKey key{DetailKind::NOTICE, informationId};
    if (_detailCache.count(key)) {
        updateContentToDetail(key);
        return;
    }
    // Queued before the request goes out, so a reply or an error finds its entry however soon it
    // comes.
    _askedDetails.push_back(key);
    _configInformation->sendToInformationDetailApi(informationId);
}

// Same path as a notice, but under the MISSION_GROUP kind: group 7 and notice 7 have separate
// cache entries.
void InformationPopup::showMissionListDetail(std::int64_t missionGroupId, bool showReturn) {
    _detailShowReturn = showReturn;
    const DetailKey key{DetailKind::MISSION_GROUP, missionGroupId};
    if (_detailCache.count(key)) {
        updateContentToDetail(key);
        return;
    }
    _askedDetails.push_back(key);
    _configInformation->sendToMissionListDetailApi(missionGroupId);
}

// Shows a detail already in the cache; an unknown key does nothing. With enableDetail off, a reply
// is still cached by detailReply but not shown.
void InformationPopup::updateContentToDetail(const DetailKey& key) {
    if (!enableDetail) return;
    auto found = _detailCache.find(key);
    if (found == _detailCache.end()) return;
    // A copy, which the button functions then carry with them. Running an action can close the
    // popup, and closePopup clears the cache while callBannerAction still has to read the action's
    // strings for the history entry.
    const InformationDetailDto detail = found->second;
    for (const char* hidden : {"node_btn_segment", "_scrollArea", "node_button_under"})
        setNodeVisible(hidden, false);
    if (ListboxView<InformationListItemDto>* list = getListView(_tabType)) list->setVisible(false);
    setNodeVisible("_node_webView", true);
    InformationDetailLayout* layout = InformationDetailLayout::createFromFile();
    engine::Node* holder = getObject("_node_webView");
    if (!layout || !holder) return;
    // Keeps one detail layout in the holder at a time, so looking it up by kDetailName finds the
    // current one.
    holder->removeAllChildren();
    holder->addChild(layout);
    layout->setName(kDetailName);
    layout->setDispData(detail, _detailShowReturn, _detailDisableAction, _detailExtraFlag);
    layout->setCallbackOnActionButton([this, detail] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        callBannerAction(parentLayer(), detail.actionUrl, detail.actionParam);
    });
    layout->setCallbackOnActionButton2([this, detail] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        callBannerAction(parentLayer(), detail.actionUrl2, detail.actionParam2);
    });
    layout->setCallbackOnReturnButton([this] {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        removeDetailWebView();
        showInformationPopup();
    });
    if (PelmoraCoreLayer* screen = parentLayer())
        screen->sendRegisterActionHistory(CCINIParserManager::getInstance()->getCNLang("02847"),
                                          std::to_string(detail.informationId));
}

// Hides the web view only; the layout node stays in its holder until the next detail replaces it.
// Calling it with no holder or no layout does nothing, so it can be called before any detail was
// shown.
void InformationPopup::removeDetailWebView() {
    engine::Node* holder = getObject("_node_webView");
    if (auto* layout =
            holder ? dynamic_cast<InformationDetailLayout*>(holder->getChildByName(kDetailName)) : nullptr)
        layout->hideWebView();
}

// Gives null unless the direct parent is a PelmoraCoreLayer. Putting the popup under another node
// would silence its banner actions, because callBannerAction returns at once without a layer.
PelmoraCoreLayer* InformationPopup::parentLayer() const {
    return dynamic_cast<PelmoraCoreLayer*>(getParent());
}

void InformationPopup::callBannerAction(PelmoraCoreLayer* layer, const std::string& action,
                                        const std::string& param) {
    if (!layer) return;
    // The popup closes after an action unless getBannerAction turns this flag on. The action runs
    // first, while the popup is still on its screen, and the history entry can still use the layer
    // afterwards because the closed function is delayed.
    bool keepOpen = false;
    BannerLogic::getBannerAction(action, param, 0, keepOpen).execute(layer);
    if (!keepOpen) closePopup();
    layer->sendRegisterActionHistory(CCINIParserManager::getInstance()->getCNLang("02848"),
                                     "url：" + action + "：param：" + param);
}

void InformationPopup::interfaceClickedMotion(const InformationListItemDto& item) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (item.detailButtonFlg == 1) {
        // The id is copied out because the item is a reference to the caller's row, which is gone
        // by the time the delayed function runs.
        const int id = item.informationId;
        execDelayed([this, id] { showInformationDetail(id, true, false, false); }, 0.01f);
        return;
    }
    callBannerAction(parentLayer(), item.actionUrl, item.actionParam);
}

// Both badges are hidden first, so one left from an earlier list disappears when nothing new
// remains. Type 1 counts for the information badge, types 2 and 3 for the malfunction badge.
void InformationPopup::setNewBadge() {
    setNodeVisible("_newBadgeInfo", false);
    setNodeVisible("_newBadgeMalfunction", false);
    bool info = false, malfunction = false;
    for (const InformationListItemDto& item : _configInformation->getInformationList()) {
        if (!InformationLogic::needNewBadge(item)) continue;
        info = info || item.visibleType == 1;
        malfunction = malfunction || item.visibleType == 2 || item.visibleType == 3;
    }
    for (auto [member, shown] :
         {std::pair{"_newBadgeInfo", info}, std::pair{"_newBadgeMalfunction", malfunction}}) {
        if (!shown) continue;
        setNodeVisible(member, true);
        if (auto* badge = getObjectAs<LabeledAttensionBadge>(member)) badge->setLabelText("N");
    }
}

// ---- request events

void InformationPopup::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Called before the reply is handled, so at that point the lists and details still show their
    // earlier state.
    if (_callbackOnConnectionEnd) _callbackOnConnectionEnd();
    static const replytable::Row<InformationPopup> kRows[] = {
        {reqpath::ConfigInformation::list, &InformationPopup::listReply},
        {reqpath::ConfigInformation::detail, &InformationPopup::detailReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
    (void)request;
}

// Draws the tab chosen when the reply arrives, not the one that sent the request; a player who
// switched tabs meanwhile sees the tab now selected. The loaded mark makes later tab changes use
// this reply.
void InformationPopup::listReply() {
    _listLoaded = true;
    setNewBadge();
    if (_tabType == EVENT)
        updateEventBannerContentToList();
    else
        updateContentToList();
}

void InformationPopup::detailReply() {
    // A notice is kept under the id its reply names, not under the one asked for last: a
    // second notice opened while the first is on its way must not get the first one's body.
    // A group's reply names no group, and a group and a notice may share a number, so a
    // group is kept under the id its request carried (requests leave and answer in order).
    DetailKey asked{DetailKind::NOTICE, 0};
    // Example: notice 7 and then group 7 are asked for. The first reply takes the notice entry and
    // is stored under the id it names; the second takes the group entry and is stored as group 7,
    // leaving the notice's body untouched.
    if (!_askedDetails.empty()) {
        asked = _askedDetails.front();
        _askedDetails.pop_front();
    } else if (_configInformation->getMissionGroupId() != 0) {
        asked = {DetailKind::MISSION_GROUP, _configInformation->getMissionGroupId()};
    }
    const InformationDetailDto detail = _configInformation->getInformationDetail();
    const DetailKey key = asked.first == DetailKind::MISSION_GROUP
                              ? asked
                              : DetailKey{DetailKind::NOTICE, detail.informationId};
    _detailCache[key] = detail;
    updateContentToDetail(key);
}

// From here on the popup stands between its request object and its own delegate: it is the
// delegate of the first and passes events to the second. Without a delegate they are dropped.
void InformationPopup::eventConnectionStart(std::string apiPath) {
    if (_delegate) _delegate->eventConnectionStart(apiPath);
}
void InformationPopup::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A detail that failed gets no reply: left queued, its entry would file every later reply
    // under the wrong key (a notice kept as the group asked before it). A retry's reply finds
    // no entry and is filed by what it names, as any reply without one.
    if (apiPath == reqpath::ConfigInformation::detail && !_askedDetails.empty()) _askedDetails.pop_front();
    if (_delegate) _delegate->eventConnectionError(apiPath, request);
}
void InformationPopup::eventConnectionReview() {
    if (_delegate) _delegate->eventConnectionReview();
}
void InformationPopup::eventConnectionUpdateApplication() {
    if (_delegate) _delegate->eventConnectionUpdateApplication();
}
void InformationPopup::eventConnectionUpdateResource() {
    if (_delegate) _delegate->eventConnectionUpdateResource();
}
void InformationPopup::eventConnectionUpdateMaster(bool flag) {
    if (_delegate) _delegate->eventConnectionUpdateMaster(flag);
}
void InformationPopup::eventConnectionMaintenance(const engine::ValueMap& reply) {
    if (_delegate) _delegate->eventConnectionMaintenance(reply);
}
void InformationPopup::eventConnectionRetryNotify(engine::Ref* request, bool flag) {
    if (_delegate) _delegate->eventConnectionRetryNotify(request, flag);
}
