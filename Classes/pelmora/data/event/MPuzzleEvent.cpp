/*
 * Maps the puzzle event's settings to three columns and hands the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MPuzzleEvent.h"

#include "Classes/pelmora/data/event/MPuzzleEventDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPuzzleEvent>& MPuzzleEvent::schema() {
    // planEventId is the key here, with no id of its own.
    static const RecordSchema<MPuzzleEvent> s{
        column<&MPuzzleEvent::planEventId>("planEventId"),
        column<&MPuzzleEvent::infoGroupId>("infoGroupId"),
        column<&MPuzzleEvent::ticketItemId>("ticketItemId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPuzzleEventDao, MPuzzleEvent);
