#include "Classes/pelmora/data/MMasterVersion.h"

#include "Classes/pelmora/data/MMasterVersionDao.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h"

const RecordSchema<MMasterVersion>& MMasterVersion::schema() {
    static const RecordSchema<MMasterVersion> s{
        column<&MMasterVersion::versionId>("versionId"),
        column<&MMasterVersion::versionName>("versionName"),
        column<&MMasterVersion::versionCode>("versionCode"),
    };
    return s;
}

// The table has no null record row: its loads are built here.
PELMORA_GAME_DATA_DAO_LOAD(MMasterVersionDao);
