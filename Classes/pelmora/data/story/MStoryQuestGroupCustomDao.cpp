/*
 * storyId is only the first key part, so one story can match several rows.
 */
#include "Classes/pelmora/data/story/MStoryQuestGroupCustomDao.h"

MStoryQuestGroupCustomDao::View MStoryQuestGroupCustomDao::selectByStoryId(std::int64_t storyId) {
    return collectionOf<MStoryQuestGroupDao>().filter(
        [storyId](const MStoryQuestGroup& r) { return r.storyId == storyId; });
}
