/*
 * Binds the photo background columns to MPhotoBackground and registers the null record row. The
 * dates are mapped as text like the name, and backgroundOpenType is the only field here to go
 * through textColumn.
 */
#include "Classes/pelmora/data/MPhotoBackground.h"

#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPhotoBackground>& MPhotoBackground::schema() {
    // One object, made on the first call, backs the references handed out.
    static const RecordSchema<MPhotoBackground> s{
        column<&MPhotoBackground::photoBackgroundId>("photoBackgroundId"),
        column<&MPhotoBackground::name>("name"),
        column<&MPhotoBackground::imageFile>("imageFile"),
        textColumn<&MPhotoBackground::backgroundOpenType>("backgroundOpenType"),
        column<&MPhotoBackground::openItemId>("openItemId"),
        column<&MPhotoBackground::cost>("cost"),
        column<&MPhotoBackground::startDate>("startDate"),
        column<&MPhotoBackground::endDate>("endDate"),
        column<&MPhotoBackground::seq>("seq"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPhotoBackgroundDao, MPhotoBackground);
