/*
 * Supplies the stamp table's column bindings and its null record row.
 */
#include "Classes/pelmora/data/MPhotoStamp.h"

#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPhotoStamp>& MPhotoStamp::schema() {
    // A local static is built on the first call, and C++ guards that step, so threads calling at
    // once get the same finished schema.
    static const RecordSchema<MPhotoStamp> s{
        column<&MPhotoStamp::photoStampId>("photoStampId"),
        column<&MPhotoStamp::name>("name"),
        column<&MPhotoStamp::imageFile>("imageFile"),
        textColumn<&MPhotoStamp::stampOpenType>("stampOpenType"),
        column<&MPhotoStamp::openItemId>("openItemId"),
        column<&MPhotoStamp::cost>("cost"),
        column<&MPhotoStamp::startDate>("startDate"),
        column<&MPhotoStamp::endDate>("endDate"),
        column<&MPhotoStamp::seq>("seq"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPhotoStampDao, MPhotoStamp);
