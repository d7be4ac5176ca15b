/*
 * Ties the photo frame record to its columns and gives its table a null record row. Each entry
 * pairs a member pointer with the column name, so a renamed column is changed here without
 * touching the field.
 */
#include "Classes/pelmora/data/MPhotoForeground.h"

#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPhotoForeground>& MPhotoForeground::schema() {
    // The open type goes through textColumn because the column carries decimal text while the
    // field is an int.
    static const RecordSchema<MPhotoForeground> s{
        column<&MPhotoForeground::photoForegroundId>("photoForegroundId"),
        column<&MPhotoForeground::name>("name"),
        column<&MPhotoForeground::imageFile>("imageFile"),
        textColumn<&MPhotoForeground::foregroundOpenType>("foregroundOpenType"),
        column<&MPhotoForeground::openItemId>("openItemId"),
        column<&MPhotoForeground::cost>("cost"),
        column<&MPhotoForeground::startDate>("startDate"),
        column<&MPhotoForeground::endDate>("endDate"),
        column<&MPhotoForeground::seq>("seq"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPhotoForegroundDao, MPhotoForeground);
