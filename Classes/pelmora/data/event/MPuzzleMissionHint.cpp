/*
 * Maps a hint's id and text to their columns and hands the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MPuzzleMissionHint.h"

#include "Classes/pelmora/data/event/MPuzzleMissionHintDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPuzzleMissionHint>& MPuzzleMissionHint::schema() {
    // Built on the first call, whichever file asks first.
    static const RecordSchema<MPuzzleMissionHint> s{
        column<&MPuzzleMissionHint::puzzleMissionHintId>("puzzleMissionHintId"),
        column<&MPuzzleMissionHint::hintText>("hintText"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPuzzleMissionHintDao, MPuzzleMissionHint);
