/*
 * Maps a setting's two columns, both plain strings; code that needs a number must convert val
 * itself.
 */
#include "Classes/pelmora/data/MAppConfig.h"

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MAppConfig>& MAppConfig::schema() {
    static const RecordSchema<MAppConfig> s{
        column<&MAppConfig::name>("name"),
        column<&MAppConfig::val>("val"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAppConfigDao, MAppConfig);
