// The quest-group chapters of the main and side story lists.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestRootCustomDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"

namespace {
constexpr int kMainRootType = 0;
constexpr std::int64_t kFirstChapterRoot = 1;
constexpr int kLeftOutRootSeqNo = 99;
constexpr std::int64_t kFirstChapterSecondStory = 10000104;
constexpr std::int64_t kFirstChapterThirdStory = 10000106;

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

template <class Accept> std::vector<ConfigPrinceStory::QuestGroupChapter> chaptersWithStory(Accept accept) {
    std::vector<MQuestRoot> roots = MQuestRootCustomDao::selectByRootTypeId(kMainRootType);
    std::sort(roots.begin(), roots.end(),
              [](const MQuestRoot& a, const MQuestRoot& b) { return a.questRootId < b.questRootId; });
    std::vector<ConfigPrinceStory::QuestGroupChapter> out;
    for (const MQuestRoot& root : roots) {
        ConfigPrinceStory::QuestGroupChapter chapter;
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
} // namespace

ConfigPrinceStory::QuestGroupChapter ConfigPrinceStory::createFirstChapterGroupList() {
    MQuestGroup first;
    for (const MQuestGroup& g : MQuestGroupCustomDao::selectByRootId(kFirstChapterRoot))
        if (isMainGroupType(g.questGroupType)) {
            first = g;
            break;
        }
    MQuestGroup second = first;
    second.questRootSeqNo = 2;
    second.questGroupName = MStoryDao::selectById(kFirstChapterSecondStory).storyTitle;
    MQuestGroup third = first;
    third.questRootSeqNo = 3;
    third.questGroupName = MStoryDao::selectById(kFirstChapterThirdStory).storyTitle;
    return {first, second, third};
}

void ConfigPrinceStory::createMainStoryData() {
    if (!_mainList.empty()) return;
    for (const MQuestRoot& root : MQuestRootCustomDao::selectByRootTypeId(kMainRootType)) {
        QuestGroupChapter groups;
        if (root.questRootId == kFirstChapterRoot) {
            groups = createFirstChapterGroupList();
        } else {
            groups = MQuestGroupCustomDao::selectByRootId(root.questRootId);
            std::stable_sort(groups.begin(), groups.end(), [](const MQuestGroup& a, const MQuestGroup& b) {
                return a.questRootSeqNo != b.questRootSeqNo ? a.questRootSeqNo < b.questRootSeqNo
                                                            : a.questGroupId < b.questGroupId;
            });
        }
        QuestGroupChapter chapter;
        for (const MQuestGroup& g : groups)
            if (isMainGroupType(g.questGroupType) && g.questRootSeqNo != kLeftOutRootSeqNo)
                chapter.push_back(g);
        if (!chapter.empty()) _mainList.push_back(std::move(chapter));
    }
}

void ConfigPrinceStory::createFreeQuestStoryData() {
    _freeList = chaptersWithStory([](int type) { return type == 2; });
}

void ConfigPrinceStory::createMainAreaStoryData() {
    _mainAreaList = chaptersWithStory([](int type) { return type == 12 || type == 20; });
}

void ConfigPrinceStory::createSideStoryData() {
    _sideList.clear();
    // waits for FacilityBonusLogic::getReadableSideStoryList: the readable groups of each side-story root.
}
