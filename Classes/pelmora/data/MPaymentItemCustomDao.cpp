#include "Classes/pelmora/data/MPaymentItemCustomDao.h"

MPaymentItemCustomDao::View MPaymentItemCustomDao::selectByPackId(int packId) {
    return collectionOf<MPaymentItemDao>().filter([packId](const MPaymentItem& r) {
        return (r.platformType == 2 || r.platformType == 22) && r.packId == packId;
    });
}
