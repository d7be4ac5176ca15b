/*
 * Describes the columns of a guild facility value, with no Dao or null row beside it.
 */
#include "Classes/pelmora/data/TGuildFacility.h"

const RecordSchema<TGuildFacility>& TGuildFacility::schema() {
    static const RecordSchema<TGuildFacility> s{
        column<&TGuildFacility::guildId>("guildId"),
        column<&TGuildFacility::facilityId>("facilityId"),
        column<&TGuildFacility::facilityLevel>("facilityLevel"),
        column<&TGuildFacility::investPoint>("investPoint"),
    };
    return s;
}
