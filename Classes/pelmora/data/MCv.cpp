/*
 * Maps a voice actor's fields to their column names in one shared schema and registers the table's
 * null record row.
 */
#include "Classes/pelmora/data/MCv.h"

#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCv>& MCv::schema() {
    static const RecordSchema<MCv> s{
        column<&MCv::cvId>("cvId"),
        column<&MCv::cvName>("cvName"),
        column<&MCv::cvKanaName>("cvKanaName"),
        column<&MCv::cvDetail>("cvDetail"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCvDao, MCv);
