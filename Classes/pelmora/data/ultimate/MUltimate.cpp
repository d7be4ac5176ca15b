/*
 * Ties the columns of a challenge season to their fields through a schema built on first use and
 * then shared. The DAO keys the rows by ultimateId, widened to 64 bits.
 */
#include "Classes/pelmora/data/ultimate/MUltimate.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"

const RecordSchema<MUltimate>& MUltimate::schema() {
    static const RecordSchema<MUltimate> s{
        column<&MUltimate::ultimateId>("ultimateId"),
        column<&MUltimate::playCountLimit>("playCountLimit"),
        column<&MUltimate::receivePresentTime>("receivePresentTime"),
        column<&MUltimate::receivePresentTimeMin>("receivePresentTimeMin"),
        column<&MUltimate::levelLimit>("levelLimit"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MUltimateDao, MUltimate);
