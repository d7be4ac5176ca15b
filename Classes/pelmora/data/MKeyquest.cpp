#include "Classes/pelmora/data/MKeyquest.h"

#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MKeyquest>& MKeyquest::schema() {
    static const RecordSchema<MKeyquest> s{
        column<&MKeyquest::keyquestId>("keyquestId"),
        column<&MKeyquest::keyquestAreaId>("keyquestAreaId"),
        column<&MKeyquest::seqNo>("seqNo"),
        column<&MKeyquest::worldId>("worldId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MKeyquestDao, MKeyquest);
