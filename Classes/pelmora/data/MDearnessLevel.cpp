/*
 * Maps a dearness level to its columns and registers the null record row. dearnessQuestBonus stays
 * an integer in ten-thousandths: a stored 250 means 250 / 10000, or 2.5 percent.
 */
#include "Classes/pelmora/data/MDearnessLevel.h"

#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDearnessLevel>& MDearnessLevel::schema() {
    static const RecordSchema<MDearnessLevel> s{
        column<&MDearnessLevel::dearnessLevelId>("dearnessLevelId"),
        column<&MDearnessLevel::dearnessLevel>("dearnessLevel"),
        column<&MDearnessLevel::totalExp>("totalExp"),
        column<&MDearnessLevel::openDate>("openDate"),
        column<&MDearnessLevel::dearnessQuestBonus>("dearnessQuestBonus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDearnessLevelDao, MDearnessLevel);
