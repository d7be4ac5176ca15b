#include "Classes/pelmora/data/story/MCorrelationStoryCardCustomDao.h"

MCorrelationStoryCardCustomDao::View
MCorrelationStoryCardCustomDao::selectByCorrelationGroupId(int correlationGroupId) {
    return collectionOf<MCorrelationStoryCardDao>().filter(
        [correlationGroupId](const MCorrelationStoryCard& r) {
            return r.correlationGroupId == correlationGroupId;
        });
}
