/*
 * Maps a date spot to its columns, with backgrounds, loading backgrounds and music each in a
 * daytime and a night variant.
 */
#include "Classes/pelmora/data/MDateSpot.h"

#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDateSpot>& MDateSpot::schema() {
    // startDate and endDate use the plain column helper and land in text fields, unlike
    // MDateActivationCondition, whose dateColumn fills integers; code that compares them with a
    // clock has to parse them first.
    static const RecordSchema<MDateSpot> s{
        column<&MDateSpot::dateSpotId>("dateSpotId"),
        column<&MDateSpot::name>("name"),
        column<&MDateSpot::daytimeBackground>("daytimeBackground"),
        column<&MDateSpot::nightBackground>("nightBackground"),
        column<&MDateSpot::dateSpotType>("dateSpotType"),
        column<&MDateSpot::dateConditionType>("dateConditionType"),
        column<&MDateSpot::datePrinceType>("datePrinceType"),
        column<&MDateSpot::loadingDaytimeBackground>("loadingDaytimeBackground"),
        column<&MDateSpot::loadingNightBackground>("loadingNightBackground"),
        column<&MDateSpot::dateQuestDaytimeBgm>("dateQuestDaytimeBgm"),
        column<&MDateSpot::dateQuestNightBgm>("dateQuestNightBgm"),
        column<&MDateSpot::startDate>("startDate"),
        column<&MDateSpot::endDate>("endDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDateSpotDao, MDateSpot);
