/*
 * Maps the payment state columns to MPaymentStatus and registers the null record row. Both
 * paymentStatus and errorCheckFlg go through textColumn, and the flag is held as an int, not a
 * bool.
 */
#include "Classes/pelmora/data/MPaymentStatus.h"

#include "Classes/pelmora/data/MPaymentStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPaymentStatus>& MPaymentStatus::schema() {
    static const RecordSchema<MPaymentStatus> s{
        column<&MPaymentStatus::id>("id"),
        textColumn<&MPaymentStatus::paymentStatus>("paymentStatus"),
        column<&MPaymentStatus::name>("name"),
        column<&MPaymentStatus::detail>("detail"),
        textColumn<&MPaymentStatus::errorCheckFlg>("errorCheckFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPaymentStatusDao, MPaymentStatus);
