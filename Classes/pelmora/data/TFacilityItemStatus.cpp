/*
 * Describes the columns of a facility's last item receipt.
 */
#include "Classes/pelmora/data/TFacilityItemStatus.h"

#include "Classes/pelmora/data/TFacilityItemStatusDao.h"
#include "Classes/pelmora/data/TableColumns.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TFacilityItemStatus>& TFacilityItemStatus::schema() {
    // lastReceivedDate is a 64-bit count of seconds and goes through timeValueColumn, whereas the
    // dates of the hideout records stay strings.
    static const RecordSchema<TFacilityItemStatus> s{
        column<&TFacilityItemStatus::accountId>("accountId"),
        column<&TFacilityItemStatus::facilityId>("facilityId"),
        timeValueColumn<&TFacilityItemStatus::lastReceivedDate>("lastReceivedDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TFacilityItemStatusDao, TFacilityItemStatus);
