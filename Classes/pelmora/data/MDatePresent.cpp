/*
 * Maps a date present to its five columns. dateTimeType has a type of its own, yet it uses the
 * same plain column helper as the numbers and the text characterId.
 */
#include "Classes/pelmora/data/MDatePresent.h"

#include "Classes/pelmora/data/MDatePresentDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDatePresent>& MDatePresent::schema() {
    static const RecordSchema<MDatePresent> s{
        column<&MDatePresent::characterId>("characterId"),
        column<&MDatePresent::dateSpotId>("dateSpotId"),
        column<&MDatePresent::dateTimeType>("dateTimeType"),
        column<&MDatePresent::itemId>("itemId"),
        column<&MDatePresent::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDatePresentDao, MDatePresent);
