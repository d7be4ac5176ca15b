#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardCustomDao.h"

MCorrelationStoryGroupCardCustomDao::View
MCorrelationStoryGroupCardCustomDao::selectByCorrelationStoryGroupCardGroupId(
    int correlationStoryGroupCardGroupId) {
    return collectionOf<MCorrelationStoryGroupCardDao>().filter(
        [correlationStoryGroupCardGroupId](const MCorrelationStoryGroupCard& r) {
            return r.correlationStoryGroupCardGroupId == correlationStoryGroupCardGroupId;
        });
}
