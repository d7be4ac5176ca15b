/*
 * Maps the second table of dearness levels under the same five column names as MDearnessLevel. The
 * two records are separate types with separate schemas, so a column that both need has to be added
 * to each by hand.
 */
#include "Classes/pelmora/data/MDearnessLevelClothesQoro.h"

#include "Classes/pelmora/data/MDearnessLevelClothesQoroDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDearnessLevelClothesQoro>& MDearnessLevelClothesQoro::schema() {
    static const RecordSchema<MDearnessLevelClothesQoro> s{
        column<&MDearnessLevelClothesQoro::dearnessLevelId>("dearnessLevelId"),
        column<&MDearnessLevelClothesQoro::dearnessLevel>("dearnessLevel"),
        column<&MDearnessLevelClothesQoro::totalExp>("totalExp"),
        column<&MDearnessLevelClothesQoro::openDate>("openDate"),
        column<&MDearnessLevelClothesQoro::dearnessQuestBonus>("dearnessQuestBonus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDearnessLevelClothesQoroDao, MDearnessLevelClothesQoro);
