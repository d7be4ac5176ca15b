/*
 * Shows one chapter's read stories, main or side, and opens the reader from a row. On entry the
 * chapter's quest groups are chosen from the ConfigPrinceStory lists, by root id or by position,
 * and then turned into rows of quest id and story status. A group with an unread story gives no
 * row, while the first chapter has fixed rows that count as read. The first pair of a row is what
 * the table shows and what opens. The scene type decides between main and side data, the empty
 * text and the default way back.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/ui/TableViewCell.h"

namespace {
// The quest of the first chapter's stories.
constexpr std::int64_t kFirstChapterQuestId = 111;
constexpr std::int64_t kFirstChapterRoot = 1;
constexpr int kReadStatus = 2;
// Groups with this compType are listed only for an account that has all of their completion items.
constexpr int kItemGateCompType = 2;
// Quest groups of this type and of the two area types open in SCENE_SCENARIO_SECOND_TOP; the
// others open in SCENE_SCENARIO.
constexpr int kFreeQuestGroupType = 2;
constexpr int kAreaQuestGroupType = 12;
constexpr int kAreaQuestGroupType2 = 20;
// The first chapter's stories, three rows, all counted as read.
const std::vector<std::vector<std::int64_t>> kFirstChapterStories = {
    {10000101, 10000102, 10000103}, {10000104, 10000105}, {10000106}};

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}

int groupTypeOfQuest(std::int64_t questId) {
    return MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId).questGroupType;
}

// Looks for a status record of the account for each item the group requires. The record's presence
// is enough, no other field is checked. A group without required items passes.
bool ownsEveryCompItem(std::int64_t questGroupId, std::int64_t account) {
    auto [it, end] = MQuestGroupCompItemDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.questGroupId != questGroupId) continue;
        bool found = false;
        auto [st, stEnd] = TQuestGroupCompItemStatusDao::selectAll();
        for (; st != stEnd && !found; ++st)
            found = st->second.accountId == account &&
                    st->second.questGroupCompItemId == it->second.questGroupCompItemId;
        if (!found) return false;
    }
    return true;
}

// Appends the groups of the lists' entries of the chapter's root and part, walking no further
// than the main list is long.
void appendMatching(const std::vector<ConfigPrinceStory::QuestGroupChapter>& lists, std::size_t bound,
                    int partNo, std::vector<MQuestGroup>& chapter,
                    std::vector<MQuestGroup>* firstChapterFree) {
    // An empty chapter has no root to match, and front() below needs an element.
    if (chapter.empty()) return;
    // Taken by value, because the insert below can move the chapter's storage and a reference into
    // it would dangle.
    const std::int64_t rootId = chapter.front().questRootId;
    // With 10 main chapters and a list of 14, the last four entries are not looked at.
    const std::size_t n = std::min(bound, lists.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto& entry = lists[i];
        if (entry.empty() || entry.front().questRootId != rootId) continue;
        const MQuestRoot& root = MQuestRootDao::selectById(entry.front().questRootId);
        if (root.partNo != partNo) continue;
        chapter.insert(chapter.end(), entry.begin(), entry.end());
        // If several entries match the first chapter's root, the last one is kept.
        if (firstChapterFree && root.questRootId == kFirstChapterRoot) *firstChapterFree = entry;
    }
}
} // namespace

PrinceMainDetailLayer* PrinceMainDetailLayer::create() {
    return engine::createAutoreleased<PrinceMainDetailLayer>();
}

// A null parameter is ignored, so one set earlier stays in force.
void PrinceMainDetailLayer::setSceneParameter(PrinceMainDetailLayerParameter* parameter) {
    if (parameter) _sceneParameter = parameter;
}

// Callers can read fields without a null test; with no parameter set they get one shared, constant
// set of defaults.
const PrinceMainDetailLayerParameter& PrinceMainDetailLayer::parameter() const {
    static const PrinceMainDetailLayerParameter defaults;
    return _sceneParameter ? *_sceneParameter : defaults;
}

// Side chapters are taken straight by data index. Main chapters are found by root id, or by
// position within the part, and come out as sorted main groups, then area groups, then free quest
// groups. Another scene type, or a chapter that is not found, gives an empty list.
std::vector<MQuestGroup>
PrinceMainDetailLayer::chooseChapterGroups(int sceneType, const PrinceMainDetailLayerParameter& parameter,
                                           std::int64_t dataIndex,
                                           std::vector<MQuestGroup>& firstChapterFree) {
    ConfigPrinceStory* config = ConfigPrinceStory::getInstance();
    std::vector<MQuestGroup> chapter;
    if (sceneType == SCENE_PRINCE_SIDE_DETAIL) {
        const auto& side = config->getMQuestGroupListSideStory();
        if (dataIndex >= 0 && static_cast<std::uint64_t>(dataIndex) < side.size())
            chapter = side[static_cast<std::size_t>(dataIndex)];
        else
            engine::log(engine::LogLevel::Error, "chapter list: side story %lld of %zu; none shown",
                        static_cast<long long>(dataIndex), side.size());
        return chapter;
    }
    if (sceneType != SCENE_PRINCE_MAIN_DETAIL) return chapter;
    config->createMainStoryData();
    const auto& main = config->getMQuestGroupListMain();
    // Without a root id, dataIndex counts just the chapters of the wanted part. If the list holds
    // parts 1, 1, 2, 2, then part 2 with index 1 passes over the first two entries, counts the
    // third as 0 and takes the fourth.
    if (parameter.questRootId < 1) {
        std::int64_t position = 0;
        for (const auto& entry : main) {
            if (entry.empty() ||
                MQuestRootDao::selectById(entry.front().questRootId).partNo != parameter.partNo)
                continue;
            if (position++ == dataIndex) {
                chapter = entry;
                break;
            }
        }
        if (chapter.empty())
            engine::log(engine::LogLevel::Error, "chapter list: row %lld of part %d not found; none shown",
                        static_cast<long long>(dataIndex), parameter.partNo);
    } else {
        // A root id identifies the chapter by itself, so the part is not compared here.
        // appendMatching does compare it, and adds area and free groups only if partNo fits the
        // root.
        for (const auto& entry : main)
            if (!entry.empty() && entry.front().questRootId == parameter.questRootId) {
                chapter = entry;
                break;
            }
    }
    // Orders the main groups by sequence number, with the group id settling ties. It runs before
    // the appends, so area and free groups stay behind the main ones in the order of their own
    // lists.
    std::stable_sort(chapter.begin(), chapter.end(), [](const MQuestGroup& a, const MQuestGroup& b) {
        return a.questRootSeqNo != b.questRootSeqNo ? a.questRootSeqNo < b.questRootSeqNo
                                                    : a.questGroupId < b.questGroupId;
    });
    config->createMainAreaStoryData();
    appendMatching(config->getMQuestGroupListMainAreaStory(), main.size(), parameter.partNo, chapter,
                   nullptr);
    // The free list is built before it is read, and this second append is the one that also fills
    // firstChapterFree, which stays empty for chapters of another root.
    config->createFreeQuestStoryData();
    appendMatching(config->getMQuestGroupListFreeWithStory(), main.size(), parameter.partNo, chapter,
                   &firstChapterFree);
    return chapter;
}

// Builds the fixed rows of the first chapter. The saved status is fetched but its play status is
// overwritten, so these stories are listed even on an account that has no read record for them.
std::vector<PrinceMainDetailLayer::Row> PrinceMainDetailLayer::createFirstChapterStoryList() {
    const std::int64_t account = accountId();
    std::vector<Row> rows;
    for (const auto& stories : kFirstChapterStories) {
        Row row;
        for (std::int64_t storyId : stories) {
            // A copy, so that forcing the values below changes the row and not the stored status.
            // The ids are written as well, so the row is complete whatever the lookup gave.
            TStoryStatus status = TStoryStatusDao::selectById(account, storyId);
            status.accountId = account;
            status.storyId = storyId;
            status.playStatus = kReadStatus;
            // All fixed rows carry the same quest id, by which openChapter recognises them.
            row.emplace_back(kFirstChapterQuestId, status);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gives one row per group, holding its stories in quest order, the before story ahead of the after
// story. For quests with stories (5, none) and (6, 7), all read, the row is 5, 6, 7; if 7 is
// unread the group gets no row at all.
std::vector<PrinceMainDetailLayer::Row>
PrinceMainDetailLayer::createPlayableStoryList(const std::vector<MQuestGroup>& groups) {
    const std::int64_t account = accountId();
    std::vector<Row> rows;
    for (const MQuestGroup& group : groups) {
        if (group.compType == kItemGateCompType && !ownsEveryCompItem(group.questGroupId, account)) continue;
        Row row;
        bool allRead = true;
        for (const MQuest& quest : MQuestCustomDao::selectByGroupId(group.questGroupId)) {
            for (std::int64_t storyId : {quest.questBeforeStoryId, quest.questAfterStoryId}) {
                // Zero means the quest has no story at this point, and does not count as unread.
                if (storyId == 0) continue;
                const TStoryStatus& status = TStoryStatusDao::selectById(account, storyId);
                if (status.playStatus != kReadStatus) {
                    allRead = false;
                    break;
                }
                row.emplace_back(quest.questId, status);
            }
            // The break above leaves only the inner loop; this one ends the walk over the quests
            // as well.
            if (!allRead) break;
        }
        // A group without any story ends with allRead still true, so the empty row has to be
        // tested separately.
        if (allRead && !row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

// Chooses the chapter, names the caption after its root and fills the rows. The caption must exist
// by then, or the name is not set.
void PrinceMainDetailLayer::buildRows() {
    _dataIndex = ConfigPrinceStory::getInstance()->getDataindex();
    std::vector<MQuestGroup> firstChapterFree;
    _chapterGroups = chooseChapterGroups(_sceneType, parameter(), _dataIndex, firstChapterFree);
    // Cleared ahead of the early return, so an empty chapter cannot keep rows from before.
    _chapterRows.clear();
    // An empty chapter list keeps the caption's own name and shows the empty text.
    if (_chapterGroups.empty()) return;
    const MQuestGroup& first = _chapterGroups.front();
    if (caption) caption->setCaptionName(MQuestRootDao::selectById(first.questRootId).questRootName);
    // The first chapter's rows are the fixed ones followed by its readable free quest groups. Its
    // other groups stay in _chapterGroups, where tableCellAtIndex looks them up by row.
    if (first.questRootId == kFirstChapterRoot) {
        _chapterRows = createFirstChapterStoryList();
        for (Row& row : createPlayableStoryList(firstChapterFree))
            _chapterRows.push_back(std::move(row));
    } else {
        _chapterRows = createPlayableStoryList(_chapterGroups);
    }
}

// The caption is set before buildRows, which renames it, and the rows are ready before
// createTableView asks for their number. The info text is visible only when there are no rows.
void PrinceMainDetailLayer::enterList() {
    setCaption(_sceneType, true, this);
    buildRows();
    createTableView();
    setNodeVisible("txt_info", _chapterRows.empty());
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    setText("txt_info", texts->getCNLang(_sceneType == SCENE_PRINCE_SIDE_DETAIL ? "01100" : "01099"));
}

ssize_t PrinceMainDetailLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_chapterRows.size());
}

engine::TableViewCell* PrinceMainDetailLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    QuestListItem* item = nullptr;
    engine::TableViewCell* cell = questRowCell(table, item);
    if (!item) return cell;
    // Rows outside the list or without a story return the cell unfilled, since front() below needs
    // an element.
    if (idx < 0 || static_cast<std::size_t>(idx) >= _chapterRows.size() || _chapterRows[idx].empty())
        return cell;
    const auto& [questId, status] = _chapterRows[static_cast<std::size_t>(idx)].front();
    // A copy, because the first chapter replaces it just below.
    MQuestGroup group = MQuestGroupDao::selectById(MQuestDao::selectById(questId).questGroupId);
    // The fixed rows share one quest, so looking up its group would give them all the same image
    // and number. The group at the same position in the chapter is used instead, as long as there
    // is one.
    if (group.questRootId == kFirstChapterRoot && static_cast<std::size_t>(idx) < _chapterGroups.size())
        group = _chapterGroups[static_cast<std::size_t>(idx)];
    const MQuestRoot& root = MQuestRootDao::selectById(group.questRootId);
    const MStory& story = MStoryDao::selectById(status.storyId);
    CellQuestStory record;
    record.dispType = group.questGroupType == kFreeQuestGroupType ? CellQuestStory::DISP_FREE_QUEST_STORY
                                                                  : CellQuestStory::DISP_MAIN_STORY;
    record.questGroupId = group.questGroupId;
    record.rootOrTotalSeqNo = root.seqNo;
    record.rootSeqNo = group.questRootSeqNo;
    record.imageId = group.questGroupImageId;
    record.title = story.storyTitle;
    record.subtitle = story.storySubtitle;
    record.note = story.note;
    item->setQuestGroup(record);
    item->onQuestInfoLoaded(table);
    return cell;
}

// Opens the first story of the row, or returns false if the row is missing, empty or a move is
// refused. beginOpening comes last in the test, so a bad index does not reach it. The quest
// group's type then selects the reader scene.
bool PrinceMainDetailLayer::openChapter(std::size_t index) {
    if (index >= _chapterRows.size() || _chapterRows[index].empty() || !beginOpening()) return false;
    const std::int64_t questId = _chapterRows[index].front().first;
    const std::int64_t storyId = _chapterRows[index].front().second.storyId;
    const std::int64_t questGroupId = MQuestDao::selectById(questId).questGroupId;
    const int type = groupTypeOfQuest(questId);
    ApplicationManager* app = ApplicationManager::getInstance();
    if (type == kFreeQuestGroupType || type == kAreaQuestGroupType || type == kAreaQuestGroupType2) {
        ScenarioSecondLayerParameter second;
        second.questId = questId;
        second.storyId = storyId;
        second.questGroupId = questGroupId;
        // The reader is told to return to this same list, main or side.
        second.nextSceneType = _sceneType;
        app->changeScene(SCENE_SCENARIO_SECOND_TOP, second);
        return true;
    }
    ScenarioTopLayerParameter top;
    top.questId = questId;
    top.storyId = storyId;
    top.nextSceneType = _sceneType;
    // The first chapter's quest passes neither a group id nor following stories, so those fields
    // keep their defaults. For other quests, opening row 1 of four where row 2 has group type 12
    // passes the stories of rows 1 and 3, starting with the opened one.
    if (questId != kFirstChapterQuestId) {
        top.questGroupId = questGroupId;
        // The stories that follow, read on without coming back; area chapters are left out.
        for (std::size_t i = index; i < _chapterRows.size(); ++i)
            if (!_chapterRows[i].empty() &&
                groupTypeOfQuest(_chapterRows[i].front().first) != kAreaQuestGroupType)
                top.storyIds.push_back(_chapterRows[i].front().second.storyId);
    }
    app->changeScene(SCENE_SCENARIO, top);
    return true;
}

// A return scene in the parameter takes precedence; without one, the side list goes back to the
// side story screen and the main list to the main story screen.
void PrinceMainDetailLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    int back = 0;
    if (_sceneParameter && _sceneParameter->returnSceneType != PrinceMainDetailLayerParameter::kDefaultReturn)
        back = _sceneParameter->returnSceneType;
    else
        back = _sceneType == SCENE_PRINCE_SIDE_DETAIL ? SCENE_PRINCE_SIDE_STORY : SCENE_PRINCE_MAIN_STORY;
    // Set before leaving begins, so a second back press while the caption goes away stops at the
    // check above.
    setIsMovePage(true);
    leaveWith([this, back] { goBackTo(back); });
}

// The quest map detail and the two story screens are returned to as parent scenes; any other scene
// type is opened by an ordinary scene change.
void PrinceMainDetailLayer::goBackTo(int sceneType) {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (sceneType == SCENE_QUEST_MAP_DETAIL || sceneType == SCENE_PRINCE_SIDE_STORY) {
        app->backToParentSceneExec(SceneBuildInfo(sceneType, nullptr));
    } else if (sceneType == SCENE_PRINCE_MAIN_STORY) {
        // The main story screen gets a new parameter carrying this list's dispType, or the default
        // one if no parameter was set, so the display choice survives the way back.
        auto* back = new PrinceMainStoryLayerParameter();
        back->dispType = parameter().dispType;
        app->backToParentSceneExec(SceneBuildInfo(sceneType, back));
    } else {
        app->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
    }
}
