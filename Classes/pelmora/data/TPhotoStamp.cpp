#include "Classes/pelmora/data/TPhotoStamp.h"

#include "Classes/pelmora/data/TPhotoStampDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TPhotoStamp>& TPhotoStamp::schema() {
    static const RecordSchema<TPhotoStamp> s{
        column<&TPhotoStamp::accountId>("accountId"),
        column<&TPhotoStamp::photoStampId>("photoStampId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TPhotoStampDao, TPhotoStamp);
