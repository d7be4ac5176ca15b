/*
 * Maps the resource version columns onto MCardResouceVersion and names its DAO for the null record
 * registry.
 */
#include "Classes/pelmora/data/card/MCardResouceVersion.h"

#include "Classes/pelmora/data/card/MCardResouceVersionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardResouceVersion>& MCardResouceVersion::schema() {
    // Built once, on the first call; checkSum is mapped as text beside two integer members.
    static const RecordSchema<MCardResouceVersion> s{
        column<&MCardResouceVersion::cardId>("cardId"),
        column<&MCardResouceVersion::resourceVersion>("resourceVersion"),
        column<&MCardResouceVersion::checkSum>("checkSum"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardResouceVersionDao, MCardResouceVersion);
