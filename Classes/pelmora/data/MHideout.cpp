/*
 * Maps the id, name and background of a hideout room to named columns and ties the room table to
 * its null record row.
 */
#include "Classes/pelmora/data/MHideout.h"

#include "Classes/pelmora/data/MHideoutDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideout>& MHideout::schema() {
    static const RecordSchema<MHideout> s{
        column<&MHideout::hideoutId>("hideoutId"),
        column<&MHideout::hideoutName>("hideoutName"),
        column<&MHideout::backgroundImage>("backgroundImage"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutDao, MHideout);
