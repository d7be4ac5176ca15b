#include "Classes/pelmora/data/MGacha.h"

#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MGacha>& MGacha::schema() {
    static const RecordSchema<MGacha> s{
        column<&MGacha::gachaId>("gachaId"),
        column<&MGacha::gachaName>("gachaName"),
        column<&MGacha::eventPopStartDate>("eventPopStartDate"),
        column<&MGacha::eventPopEndDate>("eventPopEndDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MGachaDao, MGacha);
