/*
 * Maps an age band and its spending limit to MPaymentAgeLimit, and registers the null record row.
 */
#include "Classes/pelmora/data/MPaymentAgeLimit.h"

#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPaymentAgeLimit>& MPaymentAgeLimit::schema() {
    // Outlives the call, so the reference returned below does not dangle.
    static const RecordSchema<MPaymentAgeLimit> s{
        column<&MPaymentAgeLimit::paymentLimitId>("paymentLimitId"),
        column<&MPaymentAgeLimit::limitMinAge>("limitMinAge"),
        column<&MPaymentAgeLimit::limitMaxAge>("limitMaxAge"),
        column<&MPaymentAgeLimit::paymentLimitAmount>("paymentLimitAmount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPaymentAgeLimitDao, MPaymentAgeLimit);
