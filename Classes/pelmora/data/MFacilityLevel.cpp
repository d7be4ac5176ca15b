/*
 * Maps a facility level to its columns and registers the null record row. investPoint is the
 * threshold where the level begins, against which MFacilityLevelCustomDao compares a facility's
 * points.
 */
#include "Classes/pelmora/data/MFacilityLevel.h"

#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MFacilityLevel>& MFacilityLevel::schema() {
    static const RecordSchema<MFacilityLevel> s{
        column<&MFacilityLevel::facilityId>("facilityId"),
        column<&MFacilityLevel::facilityLevel>("facilityLevel"),
        column<&MFacilityLevel::imageName>("imageName"),
        column<&MFacilityLevel::investPoint>("investPoint"),
        column<&MFacilityLevel::conversationGroupId>("conversationGroupId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MFacilityLevelDao, MFacilityLevel);
