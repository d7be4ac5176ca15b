/*
 * Maps a guild facility to its columns and registers the null record row. The texts and plain
 * numbers use the ordinary helper, while the four window dates go through timeValueColumn.
 */
#include "Classes/pelmora/data/MFacility.h"

#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/TableColumns.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MFacility>& MFacility::schema() {
    // The window fields hold seconds with the end outside: an end of 1000 still admits 999 but not
    // 1000.
    static const RecordSchema<MFacility> s{
        column<&MFacility::facilityId>("facilityId"),
        column<&MFacility::facilityName>("facilityName"),
        column<&MFacility::facilityText>("facilityText"),
        column<&MFacility::showPosition>("showPosition"),
        column<&MFacility::sortOrder>("sortOrder"),
        timeValueColumn<&MFacility::effectStartDate>("effectStartDate"),
        timeValueColumn<&MFacility::effectEndDate>("effectEndDate"),
        timeValueColumn<&MFacility::investStartDate>("investStartDate"),
        timeValueColumn<&MFacility::investEndDate>("investEndDate"),
        column<&MFacility::investItemId>("investItemId"),
        column<&MFacility::newVisitorImageName>("newVisitorImageName"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MFacilityDao, MFacility);
