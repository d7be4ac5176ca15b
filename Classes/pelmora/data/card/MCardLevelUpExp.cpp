/*
 * Maps the experience curve columns onto MCardLevelUpExp and names its DAO for the null record
 * registry.
 */
#include "Classes/pelmora/data/card/MCardLevelUpExp.h"

#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardLevelUpExp>& MCardLevelUpExp::schema() {
    // Constructed on the first call, then returned by reference each time.
    static const RecordSchema<MCardLevelUpExp> s{
        column<&MCardLevelUpExp::levelUpId>("levelUpId"),
        column<&MCardLevelUpExp::cardLevel>("cardLevel"),
        column<&MCardLevelUpExp::totalExp>("totalExp"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardLevelUpExpDao, MCardLevelUpExp);
