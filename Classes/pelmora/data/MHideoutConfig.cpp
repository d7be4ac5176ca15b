/*
 * Maps a hideout setting's name, value and two descriptive texts to named columns, and ties the
 * settings table to its null record row.
 */
#include "Classes/pelmora/data/MHideoutConfig.h"

#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutConfig>& MHideoutConfig::schema() {
    static const RecordSchema<MHideoutConfig> s{
        column<&MHideoutConfig::name>("name"),
        column<&MHideoutConfig::val>("val"),
        column<&MHideoutConfig::howToUse>("howToUse"),
        column<&MHideoutConfig::example>("example"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutConfigDao, MHideoutConfig);
