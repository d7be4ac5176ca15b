#include "Classes/pelmora/data/quest/MDamageRate.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MDamageRateDao.h"

const RecordSchema<MDamageRate>& MDamageRate::schema() {
    static const RecordSchema<MDamageRate> s{
        column<&MDamageRate::damageRateId>("damageRateId"),
        textColumn<&MDamageRate::rateType>("rateType"),
        column<&MDamageRate::rateTypeParam>("rateTypeParam"),
        column<&MDamageRate::rateTypeSubParam>("rateTypeSubParam"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDamageRateDao, MDamageRate);
