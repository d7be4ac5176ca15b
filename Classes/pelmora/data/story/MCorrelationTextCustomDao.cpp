#include "Classes/pelmora/data/story/MCorrelationTextCustomDao.h"

MCorrelationTextCustomDao::View
MCorrelationTextCustomDao::selectByCorrelationGroupId(int correlationGroupId) {
    return collectionOf<MCorrelationTextDao>().filter([correlationGroupId](const MCorrelationText& r) {
        return r.correlationGroupId == correlationGroupId;
    });
}
