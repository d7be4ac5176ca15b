/*
 * Decides whether a story group is open, first by a time window and, failing that, by the player's
 * read status for the group's stories.
 */
#include "Classes/pelmora/logic/EventStoryLogic.h"

#include <cstdint>
#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

bool EventStoryLogic::isReadbleStory(const MEventStoryGroup& group) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::string start = group.viewableStartDate, finish = group.viewableEndDate;
    // One missing end replaces both: a group with only a start date takes the event's start and
    // finish, so the two windows are never mixed.
    if (start.empty() || finish.empty()) {
        const MEventGroup& event = MEventGroupDao::selectById(group.eventId);
        start = event.viewableStartDate;
        finish = event.viewableEndDate;
    }
    if (DateUtil::isStillValidNow(now, start, finish)) return true;
    // A missing status row counts as not read.
    const long long account = PlatformUtils::getAccountId<long long>();
    auto [it, end] = MEventStoryDao::selectAll();
    for (; it != end; ++it) {
        const MEventStory& story = it->second;
        if (story.eventId != group.eventId || story.eventStoryGroupId != group.eventStoryGroupId) continue;
        // The first story not read settles the answer; a playStatus of 2 is what counts as read.
        if (!TStoryStatusDao::isById(account, story.storyId) ||
            TStoryStatusDao::selectById(account, story.storyId).playStatus != 2)
            return false;
    }
    // A group without any story rows also ends here and is readable.
    return true;
}
