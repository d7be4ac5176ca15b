/*
 * Maps the player's puzzle mission row to its columns; progress is a 64-bit plain column, while
 * status goes through textColumn although its field is an int.
 */
#include "Classes/pelmora/data/event/TPuzzleMissionStatus.h"

#include "Classes/pelmora/data/event/TPuzzleMissionStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TPuzzleMissionStatus>& TPuzzleMissionStatus::schema() {
    // A function-local static, so callers can keep the returned reference.
    static const RecordSchema<TPuzzleMissionStatus> s{
        column<&TPuzzleMissionStatus::accountId>("accountId"),
        column<&TPuzzleMissionStatus::puzzleMissionId>("puzzleMissionId"),
        column<&TPuzzleMissionStatus::progress>("progress"),
        textColumn<&TPuzzleMissionStatus::status>("status"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TPuzzleMissionStatusDao, TPuzzleMissionStatus);
