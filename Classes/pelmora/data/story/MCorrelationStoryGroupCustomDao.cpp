#include "Classes/pelmora/data/story/MCorrelationStoryGroupCustomDao.h"

MCorrelationStoryGroupCustomDao::View
MCorrelationStoryGroupCustomDao::selectByReleaseDate(std::int64_t time) {
    return collectionOf<MCorrelationStoryGroupDao>().filter(
        [time](const MCorrelationStoryGroup& r) { return r.releaseDate <= time; });
}
