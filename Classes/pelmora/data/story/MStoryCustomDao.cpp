/*
 * Matches correlationStoryGroupId, a different column from correlationGroupId; the predicate holds
 * its own copy of the id.
 */
#include "Classes/pelmora/data/story/MStoryCustomDao.h"

MStoryCustomDao::View MStoryCustomDao::selectByCorrelationStoryGroupId(int correlationStoryGroupId) {
    return collectionOf<MStoryDao>().filter([correlationStoryGroupId](const MStory& r) {
        return r.correlationStoryGroupId == correlationStoryGroupId;
    });
}
