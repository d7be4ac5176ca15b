// The quest-group chapters of the main and side story lists.
#include <algorithm>
#include <set>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootCustomDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/FacilityBonusLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

namespace {
constexpr int kMainRootType = 0;
constexpr int kSideStoryRootType = 6;
constexpr std::int64_t kFirstChapterRoot = 1;
// Groups with this questRootSeqNo are kept out of the main chapters by createMainStoryData.
constexpr int kLeftOutRootSeqNo = 99;
// This story and the next one only lend their titles to the second and third entries of the first
// chapter.
constexpr std::int64_t kFirstChapterSecondStory = 10000104;
constexpr std::int64_t kFirstChapterThirdStory = 10000106;

constexpr int kOnedayPrinceGroupType = 13;
constexpr int kReadStatus = 2;

bool isAreaGroupType(int type) {
    return type == 12 || type == 20;
}

bool isMainGroupType(int type) {
    return type == 0 || type == 17;
}

// The group's first quest in key order has a story before or after it.
bool firstQuestHasStory(std::int64_t questGroupId) {
    auto [it, end] = MQuestDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questGroupId == questGroupId)
            return it->second.questBeforeStoryId != 0 || it->second.questAfterStoryId != 0;
    return false;
}

// Builds one chapter per main root, with the accept test choosing the group types. The roots are
// sorted by id first, so a chapter's position follows the root's id and not the order of the
// query.
template <class Accept> std::vector<ConfigPrinceStory::QuestGroupChapter> chaptersWithStory(Accept accept) {
    std::vector<MQuestRoot> roots = MQuestRootCustomDao::selectByRootTypeId(kMainRootType);
    std::sort(roots.begin(), roots.end(),
              [](const MQuestRoot& a, const MQuestRoot& b) { return a.questRootId < b.questRootId; });
    std::vector<ConfigPrinceStory::QuestGroupChapter> out;
    for (const MQuestRoot& root : roots) {
        ConfigPrinceStory::QuestGroupChapter chapter;
        // The whole group table is walked again for each root, and each group that passes the root
        // and type tests costs a walk through the quests. The story test stands last in the
        // condition so that it runs only for those groups.
        auto [it, end] = MQuestGroupDao::selectAll();
        for (; it != end; ++it) {
            const MQuestGroup& g = it->second;
            if (g.questRootId == root.questRootId && accept(g.questGroupType) &&
                firstQuestHasStory(g.questGroupId))
                chapter.push_back(g);
        }
        // One chapter per root, empty or not: callers find a chapter by its first group's root.
        out.push_back(std::move(chapter));
    }
    return out;
}
// Per group, its read stories (before-story first); groups without one are left out.
std::vector<std::vector<ConfigPrinceStory::ReadStory>> readStoriesOf(const std::vector<MQuestGroup>& groups) {
    // A story counts only if it exists in the master table, has a status row for this account and
    // that row says read. The result can be shorter than the input, so an index into it is not an
    // index into the groups.
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    std::vector<std::vector<ConfigPrinceStory::ReadStory>> out;
    for (const MQuestGroup& group : groups) {
        std::vector<ConfigPrinceStory::ReadStory> entries;
        for (const MQuest& quest : MQuestCustomDao::selectByGroupId(group.questGroupId))
            for (std::int64_t storyId : {quest.questBeforeStoryId, quest.questAfterStoryId}) {
                if (!MStoryDao::isById(storyId) || !TStoryStatusDao::isById(account, storyId)) continue;
                const TStoryStatus& status = TStoryStatusDao::selectById(account, storyId);
                if (status.playStatus == kReadStatus) entries.emplace_back(quest.questId, status);
            }
        if (!entries.empty()) out.push_back(std::move(entries));
    }
    return out;
}
} // namespace

ConfigPrinceStory::QuestGroupChapter ConfigPrinceStory::createFirstChapterGroupList() {
    // The first main-type group of the root, in query order, is the model for all three entries.
    MQuestGroup first;
    for (const MQuestGroup& g : MQuestGroupCustomDao::selectByRootId(kFirstChapterRoot))
        if (isMainGroupType(g.questGroupType)) {
            first = g;
            break;
        }
    // The second and third entries are copies with only their sequence number and name changed.
    // All three therefore share one questGroupId, and that id cannot tell them apart.
    MQuestGroup second = first;
    second.questRootSeqNo = 2;
    second.questGroupName = MStoryDao::selectById(kFirstChapterSecondStory).storyTitle;
    MQuestGroup third = first;
    third.questRootSeqNo = 3;
    third.questGroupName = MStoryDao::selectById(kFirstChapterThirdStory).storyTitle;
    return {first, second, third};
}

void ConfigPrinceStory::createMainStoryData() {
    // Built only while empty; later calls return at once and keep the chapters already made.
    if (!_mainList.empty()) return;
    for (const MQuestRoot& root : MQuestRootCustomDao::selectByRootTypeId(kMainRootType)) {
        QuestGroupChapter groups;
        if (root.questRootId == kFirstChapterRoot) {
            // The made-up entries still pass the filter below: the copies keep the model's type
            // and carry the numbers 2 and 3, not the left-out one.
            groups = createFirstChapterGroupList();
        } else {
            groups = MQuestGroupCustomDao::selectByRootId(root.questRootId);
            // Groups go by sequence number, and equal numbers by group id. Groups 7 and 3 with
            // number 2 and group 9 with number 1 come out as 9, 3, 7.
            std::stable_sort(groups.begin(), groups.end(), [](const MQuestGroup& a, const MQuestGroup& b) {
                return a.questRootSeqNo != b.questRootSeqNo ? a.questRootSeqNo < b.questRootSeqNo
                                                            : a.questGroupId < b.questGroupId;
            });
        }
        QuestGroupChapter chapter;
        for (const MQuestGroup& g : groups)
            if (isMainGroupType(g.questGroupType) && g.questRootSeqNo != kLeftOutRootSeqNo)
                chapter.push_back(g);
        // A root without a fitting group gets no chapter here, so a position in this list need not
        // match the root's position.
        if (!chapter.empty()) _mainList.push_back(std::move(chapter));
    }
}

void ConfigPrinceStory::createFreeQuestStoryData() {
    _freeList = chaptersWithStory([](int type) { return type == 2; });
}

void ConfigPrinceStory::createMainAreaStoryData() {
    // Takes the same two types as isAreaGroupType but gathers them by main root, while
    // createAreaStoryData gathers them by area group.
    _mainAreaList = chaptersWithStory([](int type) { return type == 12 || type == 20; });
}

void ConfigPrinceStory::createAreaStoryData() {
    _areaList.clear();
    QuestGroupChapter groups;
    auto [it, end] = MQuestGroupDao::selectAll();
    for (; it != end; ++it)
        if (isAreaGroupType(it->second.questGroupType)) groups.push_back(it->second);
    // Two passes give area order with group id order inside each area. The second sort has to be
    // stable, or the id order from the first would be lost. Groups 10 and 30 in area 2 and group
    // 20 in area 1 end up as 20, 10, 30.
    std::sort(groups.begin(), groups.end(), questGroupIdCompare);
    std::stable_sort(groups.begin(), groups.end(), areaIdCompare);
    // Buckets in the order their area group first appears; a missing area reads as group 0.
    std::vector<std::int64_t> bucketGroups;
    for (const MQuestGroup& g : groups) {
        const std::int64_t areaGroupId = MAreaDao::selectById(g.areaId).areaGroupId;
        // bucketGroups and _areaList grow together, so the position found in one is the chapter's
        // index in the other. If area 1 belongs to area group 5 and area 2 to area group 4,
        // chapter 0 is for group 5 and chapter 1 for group 4, because first appearance decides and
        // not the number.
        auto found = std::find(bucketGroups.begin(), bucketGroups.end(), areaGroupId);
        if (found == bucketGroups.end()) {
            bucketGroups.push_back(areaGroupId);
            _areaList.push_back({g});
        } else {
            _areaList[static_cast<std::size_t>(found - bucketGroups.begin())].push_back(g);
        }
    }
}

void ConfigPrinceStory::createOnedayPrinceStoryData() {
    _onedayList.clear();
    auto [it, end] = MQuestGroupDao::selectAll();
    for (; it != end; ++it)
        if (it->second.questGroupType == kOnedayPrinceGroupType) _onedayList.push_back(it->second);
    std::stable_sort(_onedayList.begin(), _onedayList.end(), questGroupIdCompare);
}

std::vector<std::vector<ConfigPrinceStory::ReadStory>> ConfigPrinceStory::getOnedayPrinceStoryList() {
    // The kept list is rebuilt first, so this call also changes what
    // getMQuestGroupListOnedayPrinceStory returns.
    createOnedayPrinceStoryData();
    return readStoriesOf(_onedayList);
}

std::vector<std::vector<ConfigPrinceStory::ReadStory>> ConfigPrinceStory::getAreaPrinceStoryList(int index) {
    createAreaStoryData();
    // The chapters are rebuilt before the index is checked, so it is measured against the current
    // list. The negative test must come first: cast to size_t, -1 would become a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= _areaList.size()) {
        engine::log(engine::LogLevel::Error, "area stories: chapter %d of %zu; none listed", index,
                    _areaList.size());
        return {};
    }
    return readStoriesOf(_areaList[static_cast<std::size_t>(index)]);
}

void ConfigPrinceStory::createSideStoryData() {
    _sideList.clear();
    // The readable groups are collected as ids once, so each group of a root needs only a set
    // lookup.
    std::set<std::int64_t> readable;
    for (const MQuestGroup& group : FacilityBonusLogic::getReadableSideStoryList())
        readable.insert(group.questGroupId);
    for (const MQuestRoot& root : MQuestRootCustomDao::selectByRootTypeId(kSideStoryRootType)) {
        QuestGroupChapter chapter;
        for (const MQuestGroup& group : MQuestGroupCustomDao::selectByRootId(root.questRootId))
            if (readable.count(group.questGroupId)) chapter.push_back(group);
        // Roots with nothing readable are left out, so chapters here are not numbered like the
        // roots.
        if (!chapter.empty()) _sideList.push_back(std::move(chapter));
    }
}
