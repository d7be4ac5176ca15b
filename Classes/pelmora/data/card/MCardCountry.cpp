/*
 * Maps the country and role columns onto MCardCountry and names its DAO for the null record
 * registry.
 */
#include "Classes/pelmora/data/card/MCardCountry.h"

#include "Classes/pelmora/data/card/MCardCountryDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardCountry>& MCardCountry::schema() {
    // Built on the first call and shared afterwards; the RecordText members use the same column
    // helper as the integer ids.
    static const RecordSchema<MCardCountry> s{
        column<&MCardCountry::baseCardId>("baseCardId"),
        column<&MCardCountry::countryId>("countryId"),
        column<&MCardCountry::countryName>("countryName"),
        column<&MCardCountry::countryKanaName>("countryKanaName"),
        column<&MCardCountry::countryDetailName>("countryDetailName"),
        column<&MCardCountry::roleName>("roleName"),
        column<&MCardCountry::memo>("memo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardCountryDao, MCardCountry);
