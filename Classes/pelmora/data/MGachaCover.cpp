/*
 * Maps gacha cover fields to named columns and ties the cover table to its null record row.
 */
#include "Classes/pelmora/data/MGachaCover.h"

#include "Classes/pelmora/data/MGachaCoverDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MGachaCover>& MGachaCover::schema() {
    // A function-local static is initialized once even when threads race to the first call, and
    // the returned reference stays valid until program exit.
    static const RecordSchema<MGachaCover> s{
        column<&MGachaCover::gachaId>("gachaId"),
        column<&MGachaCover::sortNo>("sortNo"),
        column<&MGachaCover::cardId>("cardId"),
        column<&MGachaCover::playVoiceId>("playVoiceId"),
        column<&MGachaCover::princeOrderReverseFlg>("princeOrderReverseFlg"),
        column<&MGachaCover::speakText>("speakText"),
        column<&MGachaCover::memoryPieceId>("memoryPieceId"),
        column<&MGachaCover::positionOffsetX>("positionOffsetX"),
        column<&MGachaCover::positionOffsetY>("positionOffsetY"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MGachaCoverDao, MGachaCover);
