/*
 * Reads the same story and still links from either side.
 */
#include "Classes/pelmora/data/story/MStoryStillCustomDao.h"

MStoryStillCustomDao::View MStoryStillCustomDao::selectByStoryId(std::int64_t storyId) {
    return collectionOf<MStoryStillDao>().filter(
        [storyId](const MStoryStill& r) { return r.storyId == storyId; });
}

// stillId is the second key part, so the matches can lie apart in key order.
MStoryStillCustomDao::View MStoryStillCustomDao::selectByStillId(int stillId) {
    return collectionOf<MStoryStillDao>().filter(
        [stillId](const MStoryStill& r) { return r.stillId == stillId; });
}
