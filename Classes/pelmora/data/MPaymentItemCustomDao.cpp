/*
 * Narrows the paid items to one pack by testing platform type and pack id.
 */
#include "Classes/pelmora/data/MPaymentItemCustomDao.h"

MPaymentItemCustomDao::View MPaymentItemCustomDao::selectByPackId(int packId) {
    // Captures packId by value, since the returned view outlives the parameter.
    return collectionOf<MPaymentItemDao>().filter([packId](const MPaymentItem& r) {
        // A packId of 0 selects the items sold alone.
        return (r.platformType == kPlatformNormal || r.platformType == kPlatformBeginner) &&
               r.packId == packId;
    });
}
