/*
 * Maps the fountain's settings to columns with the plain helper and registers the null record row.
 * The recovery cycle is declared in milliseconds, as its column name says, with no conversion to
 * seconds here.
 */
#include "Classes/pelmora/data/MDearnessFountain.h"

#include "Classes/pelmora/data/MDearnessFountainDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDearnessFountain>& MDearnessFountain::schema() {
    static const RecordSchema<MDearnessFountain> s{
        column<&MDearnessFountain::dearnessFountainId>("dearnessFountainId"),
        column<&MDearnessFountain::needMaxDearnessLevel>("needMaxDearnessLevel"),
        column<&MDearnessFountain::dearnessFountainLimit>("dearnessFountainLimit"),
        column<&MDearnessFountain::recoveryCycleMilliSec>("recoveryCycleMilliSec"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDearnessFountainDao, MDearnessFountain);
