/*
 * Maps a player's area effect status onto the record and pairs it with its Dao.
 */
#include "Classes/pelmora/data/quest/TAreaEffectStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"

const RecordSchema<TAreaEffectStatus>& TAreaEffectStatus::schema() {
    // Built on first use. viewStatus is an int read through textColumn; both ids are plain
    // columns.
    static const RecordSchema<TAreaEffectStatus> s{
        column<&TAreaEffectStatus::accountId>("accountId"),
        column<&TAreaEffectStatus::areaEffectId>("areaEffectId"),
        textColumn<&TAreaEffectStatus::viewStatus>("viewStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAreaEffectStatusDao, TAreaEffectStatus);
