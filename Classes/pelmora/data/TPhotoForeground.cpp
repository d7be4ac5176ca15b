#include "Classes/pelmora/data/TPhotoForeground.h"

#include "Classes/pelmora/data/TPhotoForegroundDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TPhotoForeground>& TPhotoForeground::schema() {
    static const RecordSchema<TPhotoForeground> s{
        column<&TPhotoForeground::accountId>("accountId"),
        column<&TPhotoForeground::photoForegroundId>("photoForegroundId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TPhotoForegroundDao, TPhotoForeground);
