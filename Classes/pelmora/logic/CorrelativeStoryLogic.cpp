/*
 * Decides whether a story is finished and picks the next one to offer in each group. A story
 * linked to a quest group is finished through its quests, any other through its own play status.
 * newCorrelativeStories combines both tests over the released groups. Status is looked up for the
 * current account, and a missing status row counts as not done.
 */
#include "Classes/pelmora/logic/CorrelativeStoryLogic.h"

#include <algorithm>

#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCustomDao.h"
#include "Classes/pelmora/data/story/MStoryCustomDao.h"
#include "Classes/pelmora/data/story/MStoryQuestGroupCustomDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

std::int64_t account() {
    return PlatformUtils::getAccountId<long long>();
}

// Only playStatus 2 counts as read. The row's existence is tested first, so a story without one is
// simply unread.
bool storyRead(std::int64_t storyId) {
    return TStoryStatusDao::isById(account(), storyId) &&
           TStoryStatusDao::selectById(account(), storyId).playStatus == 2;
}

} // namespace

bool CorrelativeStoryLogic::isCorrelativeSubQuest(std::int64_t storyId) {
    auto groups = MStoryQuestGroupCustomDao::selectByStoryId(storyId);
    return groups.begin() != groups.end();
}

// Only the first linked quest group is examined, and a group without quests counts as clear.
// firstOpenQuest is written only when a quest is still open, so after a true result, or for a
// story without a group, it keeps what the caller put in.
bool CorrelativeStoryLogic::isCorrelativeStoryClear(std::int64_t storyId, MQuest& firstOpenQuest) {
    auto groups = MStoryQuestGroupCustomDao::selectByStoryId(storyId);
    auto first = groups.begin();
    if (first == groups.end()) return storyRead(storyId);
    for (const MQuest& quest : MQuestCustomDao::selectByGroupId(first->questGroupId)) {
        const bool cleared = TQuestStatusDao::isById(account(), quest.questId) &&
                             TQuestStatusDao::selectById(account(), quest.questId).playStatus == 2;
        if (!cleared) {
            firstOpenQuest = quest;
            return false;
        }
    }
    return true;
}

// Gives the first quest whether or not it is cleared, and a default MQuest when there is no group
// or the group is empty.
MQuest CorrelativeStoryLogic::getFirstCorrelativeQuestData(std::int64_t storyId) {
    auto groups = MStoryQuestGroupCustomDao::selectByStoryId(storyId);
    auto first = groups.begin();
    if (first == groups.end()) return MQuest();
    const std::vector<MQuest> quests = MQuestCustomDao::selectByGroupId(first->questGroupId);
    return quests.empty() ? MQuest() : quests.front();
}

std::vector<CorrelativeStoryLogic::CorrelativeStory>
CorrelativeStoryLogic::newCorrelativeStories(std::int64_t now) {
    std::vector<CorrelativeStory> list;
    std::vector<MCorrelationStoryGroup> groups =
        MCorrelationStoryGroupCustomDao::selectByReleaseDate(now).collectTo();
    // Stable, so groups with equal groupSeqNo keep the order the query gave them.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const MCorrelationStoryGroup& a, const MCorrelationStoryGroup& b) {
                         return a.groupSeqNo < b.groupSeqNo;
                     });
    for (const MCorrelationStoryGroup& group : groups) {
        if (!TUserCardBookDao::isById(account(), group.keyCardId)) continue;
        int number = 0;
        // The table's key order is ascending storyId.
        for (const MStory& story :
             MStoryCustomDao::selectByCorrelationStoryGroupId(group.correlationStoryGroupId)) {
            // Counts read stories too: with the first two read, the third is listed as number 3.
            ++number;
            // Needed only as the output argument; the open quest is not used here.
            MQuest open;
            const bool read = isCorrelativeSubQuest(story.storyId)
                                  ? isCorrelativeStoryClear(story.storyId, open)
                                  : storyRead(story.storyId);
            if (read) continue;
            MStory numbered = story;
            numbered.correlationGroupSeqNo = number;
            list.emplace_back(group, numbered);
            // One story per group at most; a group whose stories are all read adds nothing.
            break;
        }
    }
    return list;
}
