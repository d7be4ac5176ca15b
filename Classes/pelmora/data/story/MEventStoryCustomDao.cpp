/*
 * Filters on storyId, the last key part, so matches may come from several events.
 */
#include "Classes/pelmora/data/story/MEventStoryCustomDao.h"

MEventStoryCustomDao::View MEventStoryCustomDao::selectByStoryId(std::int64_t storyId) {
    return collectionOf<MEventStoryDao>().filter(
        [storyId](const MEventStory& r) { return r.storyId == storyId; });
}
