/*
 * Maps a facility's visiting card to its columns and registers the null record row. seq tells
 * apart the cards of one level, so a level can have several visitors.
 */
#include "Classes/pelmora/data/MFacilityVisitCard.h"

#include "Classes/pelmora/data/MFacilityVisitCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MFacilityVisitCard>& MFacilityVisitCard::schema() {
    static const RecordSchema<MFacilityVisitCard> s{
        column<&MFacilityVisitCard::facilityId>("facilityId"),
        column<&MFacilityVisitCard::facilityLevel>("facilityLevel"),
        column<&MFacilityVisitCard::seq>("seq"),
        column<&MFacilityVisitCard::cardId>("cardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MFacilityVisitCardDao, MFacilityVisitCard);
