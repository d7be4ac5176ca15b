/*
 * Shows the player's stories in four tabs that share one table, and leads from each tab to its own
 * scene. Entering requests the story list; onCardStoryLoaded then fills the prince and memory
 * rows, builds tabs and table, and reveals the base node. A tab change stores the scroll position,
 * switches s_currentStoryMode and rebuilds the table, whose callbacks pick their rows by that same
 * mode. The mode, the memory sort type and the last popup card are static, so they outlive the
 * screen and affect the next visit.
 */
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"

#include <algorithm>
#include <set>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigPrinceStoryList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigShopRecoverStamina.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"

StoryMode NewStoryListLayer::s_currentStoryMode = STORY_MODE_PRINCE;
StorySortType NewStoryListLayer::s_memorySortType = STORY_SORT_UPDATE_DATE;
// The card whose row the list scrolls to when the screen is opened again; 0 means none.
// onCardStoryLoaded uses it once and then clears it.
std::int64_t NewStoryListLayer::s_pastPopupUserCardId = 0;

namespace {
using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The layout members this screen binds; any other name is left to the layout.
const std::set<std::string>& boundMembers() {
    static const std::set<std::string> names{
        "_nodeBase",         "_nodeScroll",         "_nodeBaseScroll",   "_princeSortLabel",
        "_memorySortLabel",  "_storyLabel",         "_nodeMsg",          "_msgLabel",
        "_keyLabel",         "_nodePrinceTab",      "_nodeMemoryTab",    "_nodeCorrelationTab",
        "_nodeSideTab",      "_nodeNewPrince",      "_nodeNewMemory",    "_nodeNewCorrelation",
        "_nodeNewSide",      "_nodeMsgCorrelation", "_nodeMsgSideStory", "_nodeMsgMemory",
        "_princeSortButton", "_princeBadge",        "_memoryBadge",      "_correlationBadge",
        "_sideBadge",        "_barRight",           "_barLeft",          "_princeTab",
        "_memoryTab",        "_correlationTab",     "_sideStoryTab"};
    return names;
}

// Letting go outside the button counts as a tap too, so a finger that slides off a tab still
// switches to it.
bool isTabEvent(unsigned int event) {
    return event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside;
}
} // namespace

NewStoryListLayer* NewStoryListLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<NewStoryListLayer>(file, kLayout, "NewStoryListLayer");
}

NewStoryListLayer::NewStoryListLayer() {
    _searchParameter = CardStorySearchParameter::createDefault();
    ExpandCardLimit::installOn(this); // with the warehouse module
    MissionClearNotification::installOn(this);
    if (auto* manager =
            dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager()))
        _sceneType = manager->getCurrentPelmoraSceneType();
    // A type of 0 counts as none. onEnter passes this value to setCaption, so it needs a real
    // scene.
    if (_sceneType == 0) _sceneType = SCENE_NEW_STORY_LIST;
    _beginnerLessonApi = ConfigBeginnerLesson::create();
    if (_beginnerLessonApi) _beginnerLessonApi->setDelegate(this);
}

NewStoryListLayer::~NewStoryListLayer() {
    // The getInstance objects are shared and live longer than this screen, so they must not go on
    // pointing to it.
    replytable::unhook(this, {ConfigQuest::getInstance(), ConfigMypage::getInstance(),
                              ConfigPrinceStory::getInstance(), ConfigPrinceStoryList::getInstance(),
                              ConfigSectionTutorial::getInstance(), _beginnerLessonApi.get()});
    if (_lessonTextLoader) {
        // A reply still on its way must not reach this screen.
        _lessonTextLoader->setCallbackOnComplete(nullptr);
        _lessonTextLoader->setCallbackOnError(nullptr);
    }
    if (_staminaItemApi) {
        // The delegate is cleared before the release, because the object lives on if someone else
        // still holds it, and could then call a screen that is gone.
        _staminaItemApi->setDelegate(nullptr);
        _staminaItemApi->release();
    }
    if (_recoverStaminaApi) {
        _recoverStaminaApi->setDelegate(nullptr);
        _recoverStaminaApi->release();
    }
}

void NewStoryListLayer::setSceneParameter(NewStoryListLayerParameter* parameter) {
    _sceneParameter = parameter;
    if (!parameter) return;
    // The flags are moved from the parameter into the layer, so each works once and the same
    // parameter does not force the tab again. Returning to the prince tab wins over a start tab,
    // whose flag then stays set in the parameter.
    if (parameter->isReturnToPrince) {
        _isReturnToPrince = true;
        parameter->isReturnToPrince = false;
    } else if (parameter->hasStartTab) {
        _isOpenStartTab = true;
        parameter->hasStartTab = false;
    }
}

void NewStoryListLayer::setBeforeSceneId(int sceneId) {
    // Kept in the shared quest object and not in the layer, so the way back is still known to a
    // new instance of this screen.
    ConfigQuest::getInstance()->beforeSceneId = sceneId;
}

int NewStoryListLayer::getBeforeSceneId() {
    return ConfigQuest::getInstance()->beforeSceneId;
}

std::vector<TUserCardStoryStatusInfo> NewStoryListLayer::getStoryStatusInfoList() {
    // Before onEnter has set the member, the shared instance is asked directly, so this can be
    // called at any time.
    ConfigPrinceStoryList* api = _storyListApi ? _storyListApi : ConfigPrinceStoryList::getInstance();
    return api->getPrinceStoryInfoList();
}

// ---- layout

bool NewStoryListLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !boundMembers().count(name)) return false;
    if (!node) {
        // A known name without a node is reported and refused, so the field keeps what it had.
        layoutmembers::reportAssertion("Classes/pelmora/Scene/main/NewStoryListLayer", __LINE__);
        return false;
    }
    // A member bound again: the screen takes the new node and lets the old one go; the name
    // map keeps the first.
    PartsBaseObj::onAssignCCBMemberVariable(name, node);
    using layoutmembers::takeField;
    // The chain of || is used for its short circuit: it stops at the first field that takes the
    // name, and the overall result is not needed.
    takeField(name, "_nodeBase", _nodeBase, node) || takeField(name, "_nodeScroll", _nodeScroll, node) ||
        takeField(name, "_nodeBaseScroll", _nodeBaseScroll, node) ||
        takeField(name, "_princeSortLabel", _princeSortLabel, node) ||
        takeField(name, "_memorySortLabel", _memorySortLabel, node) ||
        takeField(name, "_storyLabel", _storyLabel, node) || takeField(name, "_nodeMsg", _nodeMsg, node) ||
        takeField(name, "_msgLabel", _msgLabel, node) || takeField(name, "_keyLabel", _keyLabel, node) ||
        takeField(name, "_nodePrinceTab", _nodePrinceTab, node) ||
        takeField(name, "_nodeMemoryTab", _nodeMemoryTab, node) ||
        takeField(name, "_nodeCorrelationTab", _nodeCorrelationTab, node) ||
        takeField(name, "_nodeSideTab", _nodeSideTab, node) ||
        takeField(name, "_nodeNewPrince", _nodeNewPrince, node) ||
        takeField(name, "_nodeNewMemory", _nodeNewMemory, node) ||
        takeField(name, "_nodeNewCorrelation", _nodeNewCorrelation, node) ||
        takeField(name, "_nodeNewSide", _nodeNewSide, node) ||
        takeField(name, "_nodeMsgCorrelation", _nodeMsgCorrelation, node) ||
        takeField(name, "_nodeMsgSideStory", _nodeMsgSideStory, node) ||
        takeField(name, "_nodeMsgMemory", _nodeMsgMemory, node) ||
        takeField(name, "_princeSortButton", _princeSortButton, node) ||
        takeField(name, "_princeBadge", _princeBadge, node) ||
        takeField(name, "_memoryBadge", _memoryBadge, node) ||
        takeField(name, "_correlationBadge", _correlationBadge, node) ||
        takeField(name, "_sideBadge", _sideBadge, node) || takeField(name, "_barRight", _barRight, node) ||
        takeField(name, "_barLeft", _barLeft, node) || takeField(name, "_princeTab", _princeTab, node) ||
        takeField(name, "_memoryTab", _memoryTab, node) ||
        takeField(name, "_correlationTab", _correlationTab, node) ||
        takeField(name, "_sideStoryTab", _sideStoryTab, node);
    return true;
}

engine::SEL_CCControlHandler NewStoryListLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    // The names have to match those in the layout to the letter. The four tab handlers carry a
    // colon and the other three do not.
    static constexpr handlertable::Button<NewStoryListLayer> kButtons[] = {
        {"onClickedPrinceSortButton", &NewStoryListLayer::onClickedPrinceSortButton},
        {"onClickedMemorySortButton", &NewStoryListLayer::onClickedMemorySortButton},
        {"onClickedStory", &NewStoryListLayer::onClickedStory},
        {"btnPrinceEvent:", &NewStoryListLayer::btnPrinceEvent},
        {"btnMemoryEvent:", &NewStoryListLayer::btnMemoryEvent},
        {"btnCorrelationEvent:", &NewStoryListLayer::btnCorrelationEvent},
        {"btnSideEvent:", &NewStoryListLayer::btnSideEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void NewStoryListLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Hidden until onCardStoryLoaded, so the player does not see tabs without their contents.
    showNode(_nodeBase.get(), false);
}

void NewStoryListLayer::buildViews() {
    // Only the music is started here. The tabs and the table need the story list and are built in
    // onCardStoryLoaded.
    PelmoraSoundManager::getInstance()->playLimitedBGM(
        "00002", std::to_string(ConfigQuest::getInstance()->areaGroupId), true);
}

// ---- life

PelmoraCoreLayer::SceneCallback NewStoryListLayer::menuCallback() {
    return [this](PelmoraSceneType type) {
        // Stored first, because without a caption leaveByCaption runs the end notice at once, and
        // the target scene must be known by then.
        _nextSceneType = type;
        leaveByCaption();
        if (_tableView) hideList();
        return true;
    };
}

void NewStoryListLayer::leaveByCaption() {
    // Without a caption no hide ends, and a change waiting for it would never run: the player
    // could not leave.
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

void NewStoryListLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node already set, the rest is skipped, so entering again neither sends a second
    // request nor resets the chosen tab.
    if (m_rootNode) return;
    showGlobalMainMenu(true, 0.4f, 0.2f, menuCallback());
    showStatusBar(true, 0.5f, 0.2f, menuCallback(), true);
    setCaption(_sceneType, true, this);
    if (caption) caption->setCaptionName(lang("00126"));
    // A parameter without its previous scene keeps the one recorded, so back still leads somewhere.
    if (_sceneParameter && _sceneParameter->beforeSceneId != 0)
        setBeforeSceneId(_sceneParameter->beforeSceneId);
    _searchParameter = CardStorySearchParameter::createDefault();
    if (!_storyListApi) _storyListApi = ConfigPrinceStoryList::getInstance();
    // The delegate is set before the request goes out, so that the answer finds this screen.
    _storyListApi->setDelegate(this);
    _storyListApi->request();
    _accountId = PlatformUtils::getAccountId<long long>();
    _isReady = false;
    // With neither flag set, the static mode stays and the screen opens on the tab used last.
    // Returning to the prince tab also puts the memory sort back to the update date.
    if (_isReturnToPrince) {
        s_memorySortType = STORY_SORT_UPDATE_DATE;
        s_currentStoryMode = STORY_MODE_PRINCE;
    } else if (_isOpenStartTab) {
        // A number that names no tab (a banner's parameter) is taken too: no tab part, no rows,
        // and a story button that does nothing until a tab is chosen.
        const int start = _sceneParameter ? _sceneParameter->startTab : STORY_MODE_PRINCE;
        if (start < STORY_MODE_PRINCE || start > STORY_MODE_SIDE)
            engine::log(engine::LogLevel::Warn, "NewStoryListLayer: start tab %d names no tab", start);
        s_currentStoryMode = static_cast<StoryMode>(start);
    }
    // The new correlative data must be created before the list is read on the next line.
    ConfigPrinceStory::getInstance()->createNewCorrelativeStoryData();
    _correlativeStoryData = ConfigPrinceStory::getInstance()->getNewCorrelativeStoryList();
    setKeyLabel();
    // These two lists are built at once, while the prince and memory lists wait for
    // onCardStoryLoaded.
    createCorrelationStoryList();
    createSideStoryList();
}

void NewStoryListLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    _isEnterFinished = true;
}

void NewStoryListLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void NewStoryListLayer::onCardStoryLoaded() {
    _isReady = true;
    // The search parameters are loaded ahead of the row lists below, and the rows have to exist
    // before setPartsView sorts them and checks for empty tabs.
    loadPrinceStorySearchParam();
    createTableViewStory(false);
    createMemoryStoryList();
    setPartsView();
    localSaveCurrentTabNewIds(false);
    // The popup card counts only on the prince tab and only while it is still listed. Otherwise it
    // is cleared, because a leftover id would make findScrollTargetRow return -1 and never try the
    // user card of the scene parameter.
    const bool pastListed =
        s_currentStoryMode == STORY_MODE_PRINCE &&
        std::any_of(_princeRows.begin(), _princeRows.end(),
                    [](const CellQuestStory& row) { return row.userCardId == s_pastPopupUserCardId; });
    if (!pastListed) s_pastPopupUserCardId = 0;
    setupTableContents();
    // Cleared only after the table was built with it. Later rebuilds, such as on a tab change, are
    // then no longer pulled back to this card.
    s_pastPopupUserCardId = 0;
    showNode(_nodeBase.get(), true);
}

// ---- small parts

void NewStoryListLayer::showList() {
    if (_tableView) _tableView->showListItem();
}

void NewStoryListLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

void NewStoryListLayer::setListVisible(bool visible) {
    if (_tableView) _tableView->setListItemVisible(visible);
}

void NewStoryListLayer::setStoryButtonLabel(const std::string& text) {
    if (_storyLabel) _storyLabel->setString(text);
}

void NewStoryListLayer::setEmptyStoryLabel(const std::string& text) {
    if (_msgLabel) _msgLabel->setString(text);
}

bool NewStoryListLayer::checkBtnEnable() const {
    // _isReady is set by onCardStoryLoaded, so a tab tap before that is dropped and not kept for
    // later.
    return _isReady && !_isConnecting && !_isLeaving;
}

void NewStoryListLayer::reload(bool resetOffset) {
    if (!_tableView) return;
    // Read before the reload, which can move the content, and put back afterwards unless the
    // caller wants a fresh position.
    const engine::Vec2 offset = _tableView->getContentOffset();
    _tableView->reloadData();
    if (!resetOffset) _tableView->setContentOffset(offset);
}

void NewStoryListLayer::setScrollOffsetY() {
    if (!_tableView) return;
    // Pulling the list past its top can give a negative position; -12, for example, is stored as
    // 0. createTable reads the value for the same mode.
    _scrollPositionByMode[s_currentStoryMode] = std::max(_tableView->getScrollPosition(), 0.0f);
}

// ---- tabs

void NewStoryListLayer::btnPrinceEvent(engine::Ref*, unsigned int event) {
    if (isTabEvent(event)) tabClicked(STORY_MODE_PRINCE);
}

void NewStoryListLayer::btnMemoryEvent(engine::Ref*, unsigned int event) {
    if (isTabEvent(event)) tabClicked(STORY_MODE_MEMOPI);
}

void NewStoryListLayer::btnCorrelationEvent(engine::Ref*, unsigned int event) {
    if (isTabEvent(event)) tabClicked(STORY_MODE_CORRELATIVE);
}

void NewStoryListLayer::btnSideEvent(engine::Ref*, unsigned int event) {
    if (isTabEvent(event)) tabClicked(STORY_MODE_SIDE);
}

void NewStoryListLayer::tabClicked(StoryMode mode) {
    // A tap on the tab already open does nothing, so its scroll position and table stay as they
    // are.
    if (!checkBtnEnable() || mode == s_currentStoryMode) return;
    playSE("11001");
    // Must come before the mode changes, or the old tab's position would be stored under the new
    // tab.
    setScrollOffsetY();
    s_currentStoryMode = mode;
    setPartsView();
    localSaveCurrentTabNewIds(false);
    setupTableContents();
}

void NewStoryListLayer::setPartsView() {
    // Has to run first, as it moves the two bars and the widths below are worked out from their
    // new positions.
    showTabs();
    showEmptyStoryLabel();
    const float half = engine::Director::getInstance()->getWinSize().width / 2;
    // The x values are taken as counted from the middle of the window. With a window 640 wide, a
    // right bar at 100 gets 320 - 100 = 220, and a left bar at -100 gets 320 - 100 = 220 too.
    if (engine::Node* right = _barRight.get())
        right->setContentSize(engine::Size(half - right->getPositionX(), right->getContentSize().height));
    if (engine::Node* left = _barLeft.get())
        left->setContentSize(engine::Size(half + left->getPositionX(), left->getContentSize().height));
}

void NewStoryListLayer::showTabs() {
    // All four are hidden first, so that just the one chosen below ends up visible.
    for (engine::Node* node :
         {_nodePrinceTab.get(), _nodeMemoryTab.get(), _nodeCorrelationTab.get(), _nodeSideTab.get()})
        showNode(node, false);
    switch (s_currentStoryMode) {
    case STORY_MODE_PRINCE:
        // Sorted before the table is rebuilt, because cells and scroll targets go by a row's
        // index.
        sortPrinceStory();
        putText(_princeSortLabel.get(), lang("00761"));
        setStoryButtonLabel(lang("00782"));
        showNode(_nodePrinceTab.get(), true);
        break;
    case STORY_MODE_MEMOPI:
        sortMemopiStory();
        putText(_memorySortLabel.get(), getSortTypeAsString());
        setStoryButtonLabel(lang("02814"));
        showNode(_nodeMemoryTab.get(), true);
        break;
    case STORY_MODE_CORRELATIVE:
        setStoryButtonLabel(lang("02815"));
        showNode(_nodeCorrelationTab.get(), true);
        break;
    case STORY_MODE_SIDE:
        setStoryButtonLabel(lang("00785"));
        showNode(_nodeSideTab.get(), true);
        break;
    // A mode that names no tab stops here with all tab parts hidden. This also keeps the array
    // index below within its four entries.
    default:
        return;
    }
    engine::Node* const tabButtons[] = {_princeTab.get(), _memoryTab.get(), _correlationTab.get(),
                                        _sideStoryTab.get()};
    // The array has to stand in the same order as the StoryMode values, since the mode is turned
    // into an index by subtraction.
    if (engine::Node* button = tabButtons[s_currentStoryMode - STORY_MODE_PRINCE]) {
        // The bars start at the edges of the chosen button. A button at x = -50 with a width of
        // 100 puts the right bar at 0 and the left one at -100.
        const float x = button->getPositionX(), halfWidth = button->getContentSize().width / 2;
        if (_barRight) _barRight->setPositionX(x + halfWidth);
        if (_barLeft) _barLeft->setPositionX(x - halfWidth);
    }
    if (s_currentStoryMode == STORY_MODE_PRINCE) setPrinceSortButtonColorByFiltering();
}

void NewStoryListLayer::showEmptyStoryLabel() {
    // The text and the three nodes are reset first, since the tab shown before may have been an
    // empty one.
    setEmptyStoryLabel("");
    showNode(_nodeMsgCorrelation.get(), false);
    showNode(_nodeMsgSideStory.get(), false);
    showNode(_nodeMsgMemory.get(), false);
    engine::Node* node = nullptr;
    switch (s_currentStoryMode) {
    case STORY_MODE_CORRELATIVE:
        node = _nodeMsgCorrelation.get();
        break;
    case STORY_MODE_MEMOPI:
        node = _nodeMsgMemory.get();
        break;
    case STORY_MODE_SIDE:
        node = _nodeMsgSideStory.get();
        break;
    // The prince tab has no node for an empty list, so it ends here with the text cleared.
    default:
        return;
    }
    if (!isEmptyStoryModeCellQuestStory(s_currentStoryMode)) return;
    setEmptyStoryLabel(lang("00778"));
    showNode(node, true);
}

// ---- table

bool NewStoryListLayer::isLessonThreeGuiding(int upToSeq) {
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    // The limit is inclusive: with upToSeq 2, steps 1 and 2 match and step 3 does not.
    return lesson->getNowGuidingFlg() && lesson->getBeginnerLessonId() == 3 &&
           lesson->getGuidedSeq() <= upToSeq;
}

void NewStoryListLayer::setupTableContents() {
    createTable();
    showList();
    // The beginner lesson and the section tutorial are alternatives here, so the two guides are
    // never set up by the same call.
    if (isLessonThreeGuiding(2))
        setupBeginnerLesson();
    else
        setupTutorialParts(0.1f);
}

// Builds a new table for the current mode and places it by one of three rules: a short list stands
// at the top, a long one returns to the tab's stored position, and a target row, if there is one,
// overrides that.
void NewStoryListLayer::createTable() {
    engine::Node* host = _nodeScroll.get();
    if (!host) {
        engine::log(engine::LogLevel::Error, "NewStoryListLayer: the layout has no _nodeScroll");
        return;
    }
    engine::Size size = host->getContentSize();
    // The list grows by what the base has over the scroll base. With heights of 700 for the host,
    // 960 for the base and 900 for the scroll base, the table becomes 760 high.
    size.height += (_nodeBase ? _nodeBase->getContentSize().height : 0.f) -
                   (_nodeBaseScroll ? _nodeBaseScroll->getContentSize().height : 0.f);
    // The bar was set up for the old table, so it goes before that table does. It must also be
    // null before the new table scrolls, as scrollViewDidScroll passes events on to it.
    if (_scrollBar) {
        _scrollBar->removeAllChildren();
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    host->removeAllChildren();
    _tableView = PelmoraTableView::create(this, size);
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setDelegate(this);
    _tableView->setCellOriginType(PelmoraTableView::kCellOriginCenter);
    _tableView->setName("story_table");
    // Items stay hidden while the table is filled and positioned; setupTableContents shows them
    // afterwards.
    setListVisible(false);
    host->addChild(_tableView);
    _tableView->reloadData();

    // After the reload a negative offset means that the content is higher than the view. Only then
    // is there something to scroll, and a bar is made.
    if (_tableView->getContentOffset().y < 0) {
        _scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (_scrollBar) {
            host->addChild(_scrollBar);
            _scrollBar->init(_tableView, 0);
            _scrollBar->setPosition(
                engine::Vec2(_tableView->getPositionX() + size.width - 5, _tableView->getPositionY()));
        }
    }
    // How far the content is higher than the view. An offset of -excess shows the first row at the
    // top, and 0 shows the end of the list.
    const float excess = _tableView->getContentSize().height - size.height;
    if (excess < 0) {
        // For a short list this offset is positive and lifts the rows to the top edge. Content of
        // 348 in a view of 700 gives an excess of -352 and an offset of 352.
        _tableView->setContentOffset(engine::Vec2(0, -excess));
    } else {
        const float stored = _scrollPositionByMode[s_currentStoryMode];
        // The stored position counts down from the top. With an excess of 468, a stored 116 gives
        // -352. A stored 600, from a time when the list was longer, is limited to 0, the end of
        // the list.
        _tableView->setContentOffset(engine::Vec2(0, -std::max(excess - stored, 0.0f)));
    }
    // Without a bar no target row is looked for, and the position set above stands.
    if (!_scrollBar) return;
    const int target = findScrollTargetRow();
    if (target < 0) return;
    // Starts at the top and adds the heights of the rows above the target. With an excess of 468
    // and rows of 124 and 116, row 2 gives -468 + 240 = -228. Row 5 would give 120 and is limited
    // to 0, so the list does not run past its end.
    float offset = -excess;
    for (int i = 0; i < target; ++i)
        offset += tableCellSizeForIndex(_tableView, i).height;
    _tableView->setContentOffset(engine::Vec2(0, std::min(offset, 0.0f)));
}

// Returns the row to scroll to, or -1 for none. The story named by the scene parameter comes
// first, then the popup card, then the parameter's user card.
int NewStoryListLayer::findScrollTargetRow() const {
    if (s_currentStoryMode != STORY_MODE_PRINCE) return -1;
    auto byUserCard = [this](std::int64_t userCardId) {
        for (std::size_t i = 0; i < _princeRows.size(); ++i)
            if (_princeRows[i].userCardId == userCardId) return static_cast<int>(i);
        return -1;
    };
    if (_sceneParameter) {
        if (_sceneParameter->cardStorySeqNo >= 1 && _sceneParameter->cardId >= 1) {
            for (std::size_t i = 0; i < _princeRows.size(); ++i)
                if (_princeRows[i].cardId == _sceneParameter->cardId &&
                    _princeRows[i].cardStorySeqNo == _sceneParameter->cardStorySeqNo)
                    return static_cast<int>(i);
            // A story that was asked for by name but is not listed ends the search. The popup card
            // and the user card are not tried in its place.
            return -1;
        }
        if (s_pastPopupUserCardId > 0) return byUserCard(s_pastPopupUserCardId);
        if (_sceneParameter->userCardId > 0) return byUserCard(_sceneParameter->userCardId);
        return -1;
    }
    return s_pastPopupUserCardId > 0 ? byUserCard(s_pastPopupUserCardId) : -1;
}

const std::vector<CellQuestStory>* NewStoryListLayer::rowsOf(StoryMode mode) const {
    switch (mode) {
    case STORY_MODE_PRINCE:
        return &_princeRows;
    case STORY_MODE_MEMOPI:
        return &_memoryRows;
    case STORY_MODE_CORRELATIVE:
        return &_correlationRows;
    case STORY_MODE_SIDE:
        return &_sideRows;
    }
    // A mode that names no tab has no rows. numberOfCellsInTableView turns the null into 0, so the
    // table stays empty.
    return nullptr;
}

ssize_t NewStoryListLayer::numberOfCellsInTableView(engine::TableView*) {
    const std::vector<CellQuestStory>* rows = rowsOf(s_currentStoryMode);
    return rows ? static_cast<ssize_t>(rows->size()) : 0;
}

// createTable adds up these heights to find a target row, so they must agree with the cells that
// are really drawn.
engine::Size NewStoryListLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    if (s_currentStoryMode != STORY_MODE_PRINCE) return engine::Size(305, 85);
    // Only the first prince row can be higher, at 124 instead of 116. It is so when the card's
    // level allows evolution or, unless the story's sub type is 3, the last story.
    if (idx == 0 && !_princeRows.empty()) {
        const CellQuestStory& first = _princeRows.front();
        bool tall = CardLogic::isCardLevelPossibleForEvo(first.userCardId);
        if (!tall && MCardStoryDao::selectById(first.cardId, first.cardStorySeqNo).cardStorySubType != 3)
            tall = CardLogic::isCardLevelPossibleForLastStory(first.userCardId);
        if (tall) return engine::Size(298, 124);
    }
    return engine::Size(298, 116);
}

engine::TableViewCell* NewStoryListLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    // Recycled cells without this screen's tag are dropped. When the queue runs out the cell is
    // null, and the two methods below must be able to deal with that.
    while (cell && cell->getTag() != kCellTag)
        cell = table->dequeueCell();
    if (s_currentStoryMode == STORY_MODE_PRINCE) return tableCellAtIndexForPrinceStory(table, cell, idx);
    return tableCellAtIndexForOtherStories(table, cell, idx);
}

void NewStoryListLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar exists only for a list higher than its view, and scroll events also come while the
    // table is being built, before the bar is made.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// ---- story button

void NewStoryListLayer::onClickedStory(engine::Ref*, unsigned int) {
    if (_isConnecting || _isLeaving) return;
    // Leaving only for a tab that leads somewhere: otherwise every later tap would be refused.
    if (s_currentStoryMode < STORY_MODE_PRINCE || s_currentStoryMode > STORY_MODE_SIDE) return;
    // Set before the scene change, so a second tap is refused here and tab taps are refused by
    // checkBtnEnable.
    _isLeaving = true;
    playSE("11001");
    changeScene();
}

void NewStoryListLayer::changeScene() {
    ApplicationManager* app = ApplicationManager::getInstance();
    // No default is needed, because onClickedStory lets only the modes from prince to side
    // through.
    switch (s_currentStoryMode) {
    case STORY_MODE_PRINCE:
        app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_PRINCE_STORY, nullptr));
        break;
    case STORY_MODE_MEMOPI: {
        // The memory tab is the one that hands a parameter to its scene, which is why it uses
        // changeScene; the other three pass null through changeSceneExec.
        ArchivePrinceSelectLayerParameter parameter;
        parameter.value = 3;
        app->changeScene(SCENE_ARCHIVE_PRINCE_SELECT, parameter);
        break;
    }
    case STORY_MODE_CORRELATIVE:
        app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_CORRELATIVE_STORY, nullptr));
        break;
    case STORY_MODE_SIDE:
        app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_SIDE_STORY, nullptr));
        break;
    }
}
