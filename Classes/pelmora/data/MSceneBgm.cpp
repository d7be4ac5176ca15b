/*
 * Binds the columns of a screen's replacement music and gives the table its null record row. Only
 * dateActivationId is a number; the other three fields stay texts.
 */
#include "Classes/pelmora/data/MSceneBgm.h"

#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MSceneBgm>& MSceneBgm::schema() {
    static const RecordSchema<MSceneBgm> s{
        column<&MSceneBgm::sceneId>("sceneId"),
        column<&MSceneBgm::sceneKeyParam>("sceneKeyParam"),
        column<&MSceneBgm::playBgmId>("playBgmId"),
        column<&MSceneBgm::dateActivationId>("dateActivationId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MSceneBgmDao, MSceneBgm);
