/*
 * Maps a facility level's bonus to its columns. The two parameters are stored raw, and bonusType
 * decides which one counts: type 1 reads bonusParam1 as seconds, type 3 takes its quest group from
 * bonusParam2.
 */
#include "Classes/pelmora/data/MFacilityBonus.h"

#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MFacilityBonus>& MFacilityBonus::schema() {
    static const RecordSchema<MFacilityBonus> s{
        column<&MFacilityBonus::facilityId>("facilityId"),
        column<&MFacilityBonus::facilityLevel>("facilityLevel"),
        column<&MFacilityBonus::bonusType>("bonusType"),
        column<&MFacilityBonus::bonusParam1>("bonusParam1"),
        column<&MFacilityBonus::bonusParam2>("bonusParam2"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MFacilityBonusDao, MFacilityBonus);
