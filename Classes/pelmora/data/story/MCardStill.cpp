#include "Classes/pelmora/data/story/MCardStill.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"

const RecordSchema<MCardStill>& MCardStill::schema() {
    static const RecordSchema<MCardStill> s{
        column<&MCardStill::cardId>("cardId"),
        column<&MCardStill::stillId>("stillId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardStillDao, MCardStill);
