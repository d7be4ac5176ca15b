/*
 * Declares a table of a single column: a row carries nothing beyond imageId, so its presence is
 * the whole information.
 */
#include "Classes/pelmora/data/card/MImageBoxQoro.h"

#include "Classes/pelmora/data/card/MImageBoxQoroDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MImageBoxQoro>& MImageBoxQoro::schema() {
    static const RecordSchema<MImageBoxQoro> s{
        column<&MImageBoxQoro::imageId>("imageId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MImageBoxQoroDao, MImageBoxQoro);
