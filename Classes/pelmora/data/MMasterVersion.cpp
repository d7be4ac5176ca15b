#include "Classes/pelmora/data/MMasterVersion.h"

const RecordSchema<MMasterVersion>& MMasterVersion::schema() {
    static const RecordSchema<MMasterVersion> s{
        column<&MMasterVersion::versionId>("versionId"),
        column<&MMasterVersion::versionName>("versionName"),
        column<&MMasterVersion::versionCode>("versionCode"),
    };
    return s;
}
