#include "Classes/pelmora/data/MAppConfig.h"

const RecordSchema<MAppConfig>& MAppConfig::schema() {
    static const RecordSchema<MAppConfig> s{
        column<&MAppConfig::name>("name"),
        column<&MAppConfig::val>("val"),
    };
    return s;
}
