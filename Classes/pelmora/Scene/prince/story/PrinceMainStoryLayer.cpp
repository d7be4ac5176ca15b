/*
 * Runs one screen in three modes picked by the scene type: the main story under three tabs, the
 * side stories or the area stories. Entering has ConfigPrinceStory make its data, fills the list
 * slot of the shown tab (all three for the main story) and then makes that tab's table. _dispType
 * selects the list, table, data source, scroll bar and saved offset together, so these arrays must
 * stay in step. A tapped row stores its index in ConfigPrinceStory and changes the scene at once,
 * while the way back records _nextSceneType and waits for the caption to end. Scene type and
 * parameter have to be set before onEnter reads them.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceMainStoryLayer.h"

#include <string>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"

namespace {
constexpr int kAreaStoryKind = 7;
// Indexed by DispType, so the order must follow the enum; updateTab shows the node at _dispType
// and hides the other two.
const char* const kTabParts[PrinceMainStoryLayer::kTabCount] = {"node_part_one", "node_part_two",
                                                                "node_part_three"};
} // namespace

PrinceMainStoryLayer* PrinceMainStoryLayer::create() {
    return engine::createAutoreleased<PrinceMainStoryLayer>();
}

PrinceMainStoryLayer::PrinceMainStoryLayer() = default;

// The data sources are members, so they are destroyed right after this body, before the base
// classes. The raw table pointers own nothing; a slot is null for a tab that was never shown.
PrinceMainStoryLayer::~PrinceMainStoryLayer() {
    // The tables are released after this body and must not ask a source that is gone.
    for (PelmoraTableView* table : _tableViews)
        if (table) table->setDataSource(nullptr);
}

// Only the tab number is read and the parameter is not kept. With null or a number outside 0 to 2
// the tab stays as it was, PART_ONE on a new screen.
void PrinceMainStoryLayer::setSceneParameter(PrinceMainStoryLayerParameter* parameter) {
    if (!parameter) return;
    // A tab outside the three would index past the tabs' lists, tables and offsets.
    if (parameter->dispType >= PART_ONE && parameter->dispType <= PART_THREE)
        _dispType = static_cast<DispType>(parameter->dispType);
}

bool PrinceMainStoryLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceMainStoryLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<PrinceMainStoryLayer> kButtons[] = {
        {"onClickedTab1Button", &PrinceMainStoryLayer::onClickedTab1Button},
        {"onClickedTab2Button", &PrinceMainStoryLayer::onClickedTab2Button},
        {"onClickedTab3Button", &PrinceMainStoryLayer::onClickedTab3Button},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceMainStoryLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PrinceMainStoryLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With a root node already in place nothing below may run again: updateMainQuestGroupData
    // appends, so a second pass would list each main story entry twice.
    if (m_rootNode) return;
    princestory::showMenusHidingList(
        this, [this](int type) { _nextSceneType = type; }, [this] { hideList(); });
    setCaption(_sceneType, true, this);

    ConfigPrinceStory* stories = ConfigPrinceStory::getInstance();
    if (_sceneType == SCENE_PRINCE_MAIN_STORY) {
        // The data is made before updateMainQuestGroupData reads the main list out of the same
        // object.
        stories->createMainStoryData();
        updateMainQuestGroupData();
        setNodeVisible("img_bar_top", false);
        setNodeVisible("img_bar_bottom", false);
        // Only the height is fixed; the width stays as the layout gave it. This comes before
        // createTableView, whose table becomes a child of this node.
        if (engine::Node* position = getObject("node_position"))
            position->setContentSize(engine::Size(position->getContentSize().width, 500));
        updateTab();
    } else if (_sceneType == SCENE_PRINCE_SIDE_STORY || _sceneType == SCENE_PRINCE_AREA_STORY) {
        // The single list goes into the slot of the current tab, so the table, title and row code
        // below can index by _dispType without asking which mode is on.
        if (_sceneType == SCENE_PRINCE_SIDE_STORY) {
            stories->createSideStoryData();
            _storyLists[_dispType] = stories->getMQuestGroupListSideStory();
        } else {
            stories->createAreaStoryData();
            _storyLists[_dispType] = stories->getMQuestGroupListAreaStory();
        }
        for (const char* name : {"img_filter", "node_part_one", "node_part_two", "node_part_three",
                                 "node_tab_name", "_barLeft", "_barRight"})
            setNodeVisible(name, false);
        // One list and no tabs: the tab buttons go with their strip, or a tap on them would
        // switch this screen to a part's list it never fills, over its own first row.
        for (const char* name : {"img_tab_1", "img_tab_2", "img_tab_3"})
            setNodeVisible(name, false);
    }
    // Needs the lists filled first, because the table's row count is read from _storyLists.
    createTableView();
    dispStoryEmptyInfo();
}

void PrinceMainStoryLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    showList();
}

// The first group of an entry decides the tab for the whole entry, and entries keep their order
// within a tab. Entries with parts 1, 2, 1 and 4 give two rows in the first tab, one in the second
// and none for part 4. Empty entries are skipped because front() needs an element.
std::array<std::vector<PrinceMainStoryLayer::Entry>, PrinceMainStoryLayer::kTabCount>
PrinceMainStoryLayer::sortMainStoryByPart(const std::vector<Entry>& main) {
    std::array<std::vector<Entry>, kTabCount> tabs;
    for (const Entry& entry : main) {
        if (entry.empty()) continue;
        const int partNo = MQuestRootDao::selectById(entry.front().questRootId).partNo;
        if (partNo >= 1 && partNo <= kTabCount) tabs[partNo - 1].push_back(entry);
    }
    return tabs;
}

// The sorted lists are a local copy, so their entries can be moved out. They are added behind
// whatever the tabs already hold.
void PrinceMainStoryLayer::updateMainQuestGroupData() {
    std::array<std::vector<Entry>, kTabCount> tabs =
        sortMainStoryByPart(ConfigPrinceStory::getInstance()->getMQuestGroupListMain());
    for (int i = 0; i < kTabCount; ++i)
        for (Entry& entry : tabs[i])
            _storyLists[i].push_back(std::move(entry));
}

void PrinceMainStoryLayer::updateTab() {
    for (int i = 0; i < kTabCount; ++i)
        setNodeVisible(kTabParts[i], i == _dispType);
    // Layout names count from 1 and the enum from 0: PART_TWO looks up "img_tab_2".
    engine::Node* tab = getObject(("img_tab_" + std::to_string(_dispType + 1)).c_str());
    engine::Node* right = getObject("_barRight");
    engine::Node* left = getObject("_barLeft");
    // If one of the three nodes is missing the bars stay where they are, but the part node has
    // already been switched.
    if (!tab || !right || !left) return;
    const float x = tab->getPositionX();
    const float w = tab->getContentSize().width;
    right->setPositionX(x + w * 0.5f);
    left->setPositionX(x - w * 0.5f);
    // The bars run from the chosen tab's edges out to the screen's.
    const float screenWidth = engine::Director::getInstance()->getWinSize().width;
    // Positions count from the middle of the screen. On a screen 640 wide, a tab at x -200 that is
    // 200 wide puts the right bar at -100 with width 320 + 100 = 420, and the left bar at -300
    // with width 320 - 300 = 20. Both widths use the positions just set, so the order matters.
    right->setContentSize(
        engine::Size(screenWidth * 0.5f - right->getPositionX(), right->getContentSize().height));
    left->setContentSize(
        engine::Size(screenWidth * 0.5f + left->getPositionX(), left->getContentSize().height));
}

// Makes the shown tab's table on first use and afterwards reloads and shows the same one. It
// doesn't hide the other tabs' tables; reloadTab does that.
void PrinceMainStoryLayer::createTableView() {
    const int n = _dispType;
    if (PelmoraTableView* table = _tableViews[n]) {
        table->reloadData();
        table->setVisible(true);
        if (_scrollBars[n]) _scrollBars[n]->setVisible(true);
        return;
    }
    _dataSources[n] = std::make_unique<PelmoraTableViewDataSource>();
    PelmoraTableViewDataSource* source = _dataSources[n].get();
    // The tab number is captured by value, so this table keeps counting its own tab's list after
    // _dispType has moved on.
    source->cellCountCallback = [this, n](engine::TableView*) {
        return static_cast<ssize_t>(_storyLists[n].size());
    };
    source->cellSizeCallback = [](engine::TableView*, ssize_t) { return engine::Size(275, 60); };
    source->cellAtIndexCallback = [this](engine::TableView* table, ssize_t idx) {
        return tableCellAtIndex(table, idx);
    };
    // The scroll bar comes back through the last argument and may be absent, which is why its
    // users test the slot for null.
    PelmoraTableView* table =
        princestory::createListTable(*this, source, this, "PrinceMainStoryTable", _scrollBars[n]);
    if (!table) return;
    _tableViews[n] = table;
    table->setCellOriginType(0);
    // Keeps the table's own starting offset. reloadTab applies the saved value even on a tab's
    // first display, and would otherwise move the new table to 0.
    _savedOffsetY[n] = table->getContentOffset().y;
}

engine::TableViewCell* PrinceMainStoryLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    PrinceStoryListItem* item = nullptr;
    engine::TableViewCell* cell = princestory::storyRowCell(table, kItemTag, _listItems, item);
    // Without an item there is nothing to fill, so the cell goes back as it is.
    if (!item) return cell;
    item->setPosition(engine::Vec2(table->getViewSize().width / 2, item->getContentSize().height / 2));
    const std::vector<Entry>& list = _storyLists[_dispType];
    // Checked against the shown tab's list; for the table on show this is the list its row count
    // came from. An index outside it, or an empty entry, leaves the title unset.
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size() || list[idx].empty()) return cell;
    // The first group stands for the row. An area story goes from the group's area to that area's
    // group and takes the group's name; the other two modes use the quest root's name.
    const MQuestGroup& group = list[idx].front();
    const std::string title =
        _sceneType == SCENE_PRINCE_AREA_STORY
            ? MAreaGroupDao::selectById(MAreaDao::selectById(group.areaId).areaGroupId).areaGroupName
            : MQuestRootDao::selectById(group.questRootId).questRootName;
    item->setDispData(title, true);
    return cell;
}

// The note is for side stories alone: an empty main story tab or area list shows no message.
void PrinceMainStoryLayer::dispStoryEmptyInfo() {
    setNodeVisible("node_story_empty_info",
                   _sceneType == SCENE_PRINCE_SIDE_STORY && _storyLists[_dispType].empty());
}

void PrinceMainStoryLayer::onClickedTab1Button(engine::Ref*, unsigned int) {
    tabClickedAction(PART_ONE);
}

void PrinceMainStoryLayer::onClickedTab2Button(engine::Ref*, unsigned int) {
    tabClickedAction(PART_TWO);
}

void PrinceMainStoryLayer::onClickedTab3Button(engine::Ref*, unsigned int) {
    tabClickedAction(PART_THREE);
}

// The offset must be saved before _dispType changes, since saveOffsetY works on the current tab
// and reloadTab on the new one. A tap on the tab already shown does nothing, so its list keeps its
// place.
void PrinceMainStoryLayer::tabClickedAction(DispType tab) {
    if (tab == _dispType) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    saveOffsetY();
    _dispType = tab;
    reloadTab();
}

void PrinceMainStoryLayer::saveOffsetY() {
    const int n = _dispType;
    PelmoraTableView* table = _tableViews[n];
    if (!table) return;
    // Scrolling is stopped before the offset is read, so the value can't go stale while the table
    // is hidden.
    table->forceStopScrolling(false);
    const float y = table->getContentOffset().y;
    if (!_scrollBars[n]) return;
    // Clamped into the table's range: a table let go mid-bounce comes back at rest.
    const float lowest = table->getViewSize().height - table->getContainer()->getContentSize().height;
    // With a view 400 high and content of 1000, lowest is -600: an offset of 20 is saved as 0,
    // -650 as -600, and -250 unchanged.
    _savedOffsetY[n] = y > 0 ? 0 : (y > lowest ? y : lowest);
}

void PrinceMainStoryLayer::reloadTab() {
    updateTab();
    createTableView();
    dispStoryEmptyInfo();
    for (int i = 0; i < kTabCount; ++i) {
        if (_tableViews[i]) _tableViews[i]->forceStopScrolling(false);
        const bool shown = i == _dispType;
        if (_tableViews[i]) _tableViews[i]->setVisible(shown);
        if (_scrollBars[i]) _scrollBars[i]->setVisible(shown);
    }
    // Comes after createTableView, so that the reload there happens before the saved offset is put
    // back.
    if (PelmoraTableView* table = _tableViews[_dispType])
        table->setContentOffset(engine::Vec2(0, _savedOffsetY[_dispType]), false);
}

void PrinceMainStoryLayer::showList() {
    if (PelmoraTableView* table = _tableViews[_dispType]) {
        table->showListItem();
        table->setVisible(true);
    }
}

void PrinceMainStoryLayer::hideList() {
    if (PelmoraTableView* table = _tableViews[_dispType]) table->hideListItem();
}

void PrinceMainStoryLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (cell) openRow(static_cast<int>(cell->getIdx()));
}

// The move flag makes a second tap during the scene change return false, so one touch can't start
// two changes.
bool PrinceMainStoryLayer::openRow(int index) {
    if (getIsMovePage()) return false;
    // Never cleared here: the screen leaves with this touch.
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    hideList();
    ConfigPrinceStory* stories = ConfigPrinceStory::getInstance();
    // The index counts within the shown tab, not the whole main list, so for the main story it has
    // meaning only together with the part passed below.
    stories->setDataindex(index);
    ApplicationManager* app = ApplicationManager::getInstance();
    if (_sceneType == SCENE_PRINCE_MAIN_STORY) {
        auto* parameter = new PrinceMainDetailLayerParameter();
        // From PART_TWO this gives partNo 2 and dispType 1. The root id of 0 leaves the quest root
        // to be found from the index stored above.
        parameter->partNo = _dispType + 1;
        parameter->dispType = _dispType;
        parameter->questRootId = 0;
        parameter->returnSceneType = SCENE_LAST;
        app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_MAIN_DETAIL, parameter));
    } else if (_sceneType == SCENE_PRINCE_SIDE_STORY) {
        app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_SIDE_DETAIL, nullptr));
    } else if (_sceneType == SCENE_PRINCE_AREA_STORY) {
        // Set before the change, because this scene is opened without a parameter.
        stories->setGeneralStoryType(kAreaStoryKind);
        app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_GENERAL_STORY_LIST, nullptr));
    }
    return true;
}

// Finds the tab by comparing table pointers, so a scrolling table moves only its own bar.
void PrinceMainStoryLayer::scrollViewDidScroll(engine::ScrollView* view) {
    for (int i = 0; i < kTabCount; ++i)
        if (view && view == _tableViews[i] && _scrollBars[i]) _scrollBars[i]->scrollViewDidScroll(view);
}

// An open popup takes the key first; the screen leaves only if none was closed. pressedBack
// ignores its argument, so null is fine.
void PrinceMainStoryLayer::keyBackClicked(engine::Event*) {
    if (!princestory::closeOpenPopupOnBack(this, false)) pressedBack(nullptr);
}

void PrinceMainStoryLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Recorded before the caption is hidden, because notifyCaptionEndComplete reads it to choose
    // the scene.
    _nextSceneType = SCENE_LAST;
    hideCaption();
    hideList();
}

void PrinceMainStoryLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PrinceMainStoryLayer::notifyCaptionEndComplete(Caption*) {
    princestory::changeAfterCaption(_nextSceneType);
}
