#include "Classes/pelmora/data/TPhotoBackground.h"

#include "Classes/pelmora/data/TPhotoBackgroundDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TPhotoBackground>& TPhotoBackground::schema() {
    static const RecordSchema<TPhotoBackground> s{
        column<&TPhotoBackground::accountId>("accountId"),
        column<&TPhotoBackground::photoBackgroundId>("photoBackgroundId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TPhotoBackgroundDao, TPhotoBackground);
