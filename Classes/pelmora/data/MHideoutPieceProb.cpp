/*
 * Maps the fields of a lottery entry to named columns and ties its table to its null record row.
 */
#include "Classes/pelmora/data/MHideoutPieceProb.h"

#include "Classes/pelmora/data/MHideoutPieceProbDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutPieceProb>& MHideoutPieceProb::schema() {
    // Both hideoutPieceProbId and seq feed the table key, so neither binding can be dropped.
    static const RecordSchema<MHideoutPieceProb> s{
        column<&MHideoutPieceProb::hideoutPieceProbId>("hideoutPieceProbId"),
        column<&MHideoutPieceProb::seq>("seq"),
        column<&MHideoutPieceProb::lotteryId>("lotteryId"),
        column<&MHideoutPieceProb::prob>("prob"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutPieceProbDao, MHideoutPieceProb);
