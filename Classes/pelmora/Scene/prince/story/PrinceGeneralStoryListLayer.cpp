/*
 * Lists read stories taken from ConfigPrinceStory, one row per entry, and opens the reader on a
 * touched row. enterList reads the kind and data index, builds the entries, names the caption and
 * starts the icon loader; the table is made after the icons are in. The entries hold quest ids and
 * story statuses, so titles, images and area names are looked up from the masters when needed.
 * Both ways out, a row and the back button, take care not to start a second scene change.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceGeneralStoryListLayer.h"

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/ui/TableViewCell.h"

namespace {
// Entries carry a quest id and no group, so images, types and areas are reached through the quest
// master.
const MQuestGroup& groupOfQuest(std::int64_t questId) {
    return MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId);
}
} // namespace

PrinceGeneralStoryListLayer* PrinceGeneralStoryListLayer::create() {
    return engine::createAutoreleased<PrinceGeneralStoryListLayer>();
}

PrinceGeneralStoryListLayer::PrinceGeneralStoryListLayer()
    : PrinceQuestStoryListBase("general_story_table"),
      // Built while this screen is the scene being made: the reader comes back to it.
      _returnSceneType(PelmoraNavigation::getCurrentSceneType()), _iconLoader(new QuestIconLoader()) {}

PrinceGeneralStoryListLayer::~PrinceGeneralStoryListLayer() {
    // A fetch still on its way must not call back into a screen that has gone.
    _iconLoader->cancelAll();
    _iconLoader->release();
}

void PrinceGeneralStoryListLayer::createStoryList() {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    _entries.clear();
    if (_kind == ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE)
        _entries = config->getOnedayPrinceStoryList();
    else if (_kind == ConfigPrinceStory::STORY_TYPE_AREA)
        _entries = config->getAreaPrinceStoryList(_dataIndex);
}

void PrinceGeneralStoryListLayer::setQuestDispType(int questGroupType) {
    if (questGroupType == 12 || questGroupType == 20)
        _dispType = CellQuestStory::DISP_AREA_STORY;
    else if (questGroupType == 13)
        _dispType = CellQuestStory::DISP_ONEDAY_PRINCE_STORY;
    else
        _dispType = CellQuestStory::DISP_MAIN_STORY;
}

// Kind and data index are read first because createStoryList selects by them. The caption is
// created before setCaptionString, which does nothing without one.
void PrinceGeneralStoryListLayer::enterList() {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    _dataIndex = static_cast<int>(config->getDataindex());
    _kind = config->getGeneralStoryType();
    createStoryList();
    setCaption(SCENE_LAST, true, this);
    setCaptionString();
    if (!_entries.empty()) {
        // The first entry decides the display type for the whole list, which works because a list
        // holds one family. That entry must contain at least one story.
        setQuestDispType(groupOfQuest(_entries.front().front().first).questGroupType);
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    }
    // The loader keeps its callback, and this screen owns the loader: no reference back.
    _iconLoader->load(_entries, [this] {
        // The table is built 0.1 seconds after the loader reports, outside its callback, even if
        // the report comes while load is still running.
        scheduleOnce([this](float delay) { onFinishedLoadIcon(delay); }, 0.1f, "general-story-icons");
    });
}

// The area name is reached from the first entry: quest, quest group, area, area group. An empty
// area list, or another kind, gets a blank caption.
void PrinceGeneralStoryListLayer::setCaptionString() {
    if (!caption) return;
    std::string name;
    if (_kind == ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE) {
        name = CCINIParserManager::getInstance()->getCNLang("01098");
    } else if (_kind == ConfigPrinceStory::STORY_TYPE_AREA && !_entries.empty()) {
        const MArea& area = MAreaDao::selectById(groupOfQuest(_entries.front().front().first).areaId);
        name = MAreaGroupDao::selectById(area.areaGroupId).areaGroupName;
    }
    caption->setCaptionName(name);
}

void PrinceGeneralStoryListLayer::onFinishedLoadIcon(float) {
    hideLoadingLayer(0, 0);
    createTableView();
    showList();
}

ssize_t PrinceGeneralStoryListLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_entries.size());
}

// An index outside the entries returns the cell without new data; an empty entry still becomes a
// row, carrying the display type alone.
engine::TableViewCell* PrinceGeneralStoryListLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    QuestListItem* item = nullptr;
    engine::TableViewCell* cell = questRowCell(table, item);
    if (!item || idx < 0 || static_cast<std::size_t>(idx) >= _entries.size()) return cell;
    // The row's data, from the entry's first read story and its quest's group.
    const Entry& entry = _entries[static_cast<std::size_t>(idx)];
    CellQuestStory row;
    row.dispType = _dispType;
    if (!entry.empty()) {
        const MStory& story = MStoryDao::selectById(entry.front().second.storyId);
        row.imageId = groupOfQuest(entry.front().first).questGroupImageId;
        row.title = story.storyTitle;
        row.subtitle = story.storySubtitle;
        row.outlineText = story.correlationStoryText;
        row.note = story.note;
    }
    item->setQuestGroup(row);
    item->onQuestInfoLoaded(table);
    return cell;
}

// Opens the first story of the entry, the same one the row shows. beginOpening is asked last, so
// an index that cannot be opened does not start the leaving state.
bool PrinceGeneralStoryListLayer::openStory(std::size_t index) {
    if (index >= _entries.size() || _entries[index].empty() || !beginOpening()) return false;
    ScenarioSecondLayerParameter parameter;
    parameter.questId = _entries[index].front().first;
    parameter.storyId = _entries[index].front().second.storyId;
    parameter.questGroupId = MQuestDao::selectById(parameter.questId).questGroupId;
    // Tells the reader which scene to return to, as noted when this screen was constructed.
    parameter.nextSceneType = _returnSceneType;
    ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
    return true;
}

void PrinceGeneralStoryListLayer::pressedBack(Caption*) {
    // A row already opening the reader keeps its way: a back press after the row's touch would
    // run a second scene change once the caption has hidden, and take the player away from the
    // reader the row opened.
    if (getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Copied so that the action run later by leaveWith does not depend on this screen's members.
    const int kind = _kind;
    // Area lists go to the area story scene by type, one-day lists to whatever scene came before;
    // another kind leads to no scene change.
    leaveWith([kind] {
        ApplicationManager* app = ApplicationManager::getInstance();
        if (kind == ConfigPrinceStory::STORY_TYPE_AREA)
            app->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_AREA_STORY, nullptr));
        else if (kind == ConfigPrinceStory::STORY_TYPE_ONEDAY_PRINCE)
            app->changePreviousScene();
    });
}
