/*
 * Binds a score weight's columns to the record and pairs it with its Dao for the null record
 * registry.
 */
#include "Classes/pelmora/data/quest/MScoreCoefficient.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MScoreCoefficientDao.h"

const RecordSchema<MScoreCoefficient>& MScoreCoefficient::schema() {
    // Built on first use and shared. coefficientType is the one int here read through textColumn.
    static const RecordSchema<MScoreCoefficient> s{
        column<&MScoreCoefficient::scoreCoefficientId>("scoreCoefficientId"),
        column<&MScoreCoefficient::scoremodeId>("scoremodeId"),
        textColumn<&MScoreCoefficient::coefficientType>("coefficientType"),
        column<&MScoreCoefficient::param>("param"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MScoreCoefficientDao, MScoreCoefficient);
