/*
 * Maps the gacha text columns onto MCardTextOption and names its DAO for the null record registry.
 */
#include "Classes/pelmora/data/card/MCardTextOption.h"

#include "Classes/pelmora/data/card/MCardTextOptionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardTextOption>& MCardTextOption::schema() {
    // Built once, on the first call; the line and its break position are separate columns.
    static const RecordSchema<MCardTextOption> s{
        column<&MCardTextOption::cardId>("cardId"),
        column<&MCardTextOption::voiceId>("voiceId"),
        column<&MCardTextOption::gachaVoiceText>("gachaVoiceText"),
        column<&MCardTextOption::positionNewline>("positionNewline"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardTextOptionDao, MCardTextOption);
