/*
 * Maps the player's puzzle event row to its columns; the DAO keys it by account and event, which
 * leaves selectedStillId as the one value that can change in place.
 */
#include "Classes/pelmora/data/event/TPuzzleEvent.h"

#include "Classes/pelmora/data/event/TPuzzleEventDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TPuzzleEvent>& TPuzzleEvent::schema() {
    static const RecordSchema<TPuzzleEvent> s{
        column<&TPuzzleEvent::accountId>("accountId"),
        column<&TPuzzleEvent::planEventId>("planEventId"),
        column<&TPuzzleEvent::selectedStillId>("selectedStillId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TPuzzleEventDao, TPuzzleEvent);
