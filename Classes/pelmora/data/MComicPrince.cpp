/*
 * Maps rows that pair a comic with a card, and ties the record to its DAO for null rows.
 */
#include "Classes/pelmora/data/MComicPrince.h"

#include "Classes/pelmora/data/MComicPrinceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MComicPrince>& MComicPrince::schema() {
    static const RecordSchema<MComicPrince> s{
        column<&MComicPrince::comicId>("comicId"),
        column<&MComicPrince::cardId>("cardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MComicPrinceDao, MComicPrince);
