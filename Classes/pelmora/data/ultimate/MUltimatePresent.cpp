/*
 * Ties the columns of a ranking band to their fields through a schema built on first use and then
 * shared. Rows are keyed by ultimatePresentId, not by ranking, so table order need not follow the
 * bands.
 */
#include "Classes/pelmora/data/ultimate/MUltimatePresent.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/ultimate/MUltimatePresentDao.h"

const RecordSchema<MUltimatePresent>& MUltimatePresent::schema() {
    static const RecordSchema<MUltimatePresent> s{
        column<&MUltimatePresent::ultimatePresentId>("ultimatePresentId"),
        column<&MUltimatePresent::minRanking>("minRanking"),
        column<&MUltimatePresent::maxRanking>("maxRanking"),
        column<&MUltimatePresent::lotteryId>("lotteryId"),
        column<&MUltimatePresent::titleId>("titleId"),
        column<&MUltimatePresent::messageId>("messageId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MUltimatePresentDao, MUltimatePresent);
