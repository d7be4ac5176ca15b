/*
 * Maps the comic columns, with startDate left as text, and ties the record to its DAO for null
 * rows.
 */
#include "Classes/pelmora/data/MComic.h"

#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MComic>& MComic::schema() {
    static const RecordSchema<MComic> s{
        column<&MComic::comicId>("comicId"),
        column<&MComic::comicTitle>("comicTitle"),
        column<&MComic::startDate>("startDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MComicDao, MComic);
