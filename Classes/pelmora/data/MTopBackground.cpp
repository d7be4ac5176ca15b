/*
 * Maps a themed background to its columns in one schema that is built on first use, and pairs the
 * record with its Dao for the null row.
 */
#include "Classes/pelmora/data/MTopBackground.h"

#include "Classes/pelmora/data/MTopBackgroundDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MTopBackground>& MTopBackground::schema() {
    // Three start and end pairs differ only in the ending Time, Date or Datetime, and all six are
    // RecordText, so a mixed-up pair would compile. The int fields timeSlotType and scene go
    // through textColumn.
    static const RecordSchema<MTopBackground> s{
        column<&MTopBackground::topBackgroundId>("topBackgroundId"),
        column<&MTopBackground::topBackgroundImageId>("topBackgroundImageId"),
        column<&MTopBackground::showStartTime>("showStartTime"),
        column<&MTopBackground::showEndTime>("showEndTime"),
        column<&MTopBackground::effectId>("effectId"),
        textColumn<&MTopBackground::timeSlotType>("timeSlotType"),
        column<&MTopBackground::showStartDate>("showStartDate"),
        column<&MTopBackground::showEndDate>("showEndDate"),
        column<&MTopBackground::themeId>("themeId"),
        column<&MTopBackground::showStartDatetime>("showStartDatetime"),
        column<&MTopBackground::showEndDatetime>("showEndDatetime"),
        textColumn<&MTopBackground::scene>("scene"),
        column<&MTopBackground::bgm>("bgm"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MTopBackgroundDao, MTopBackground);
