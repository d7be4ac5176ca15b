#include "Classes/pelmora/data/TPaymentStatus.h"

#include "Classes/pelmora/data/TPaymentStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TPaymentStatus>& TPaymentStatus::schema() {
    static const RecordSchema<TPaymentStatus> s{
        column<&TPaymentStatus::accountId>("accountId"),
        textColumn<&TPaymentStatus::platformType>("platformType"),
        column<&TPaymentStatus::paymentItemId>("paymentItemId"),
        column<&TPaymentStatus::productId>("productId"),
        textColumn<&TPaymentStatus::status>("status"),
        column<&TPaymentStatus::supplementData>("supplementData"),
        column<&TPaymentStatus::supplementData2>("supplementData2"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TPaymentStatusDao, TPaymentStatus);
