#include "Classes/pelmora/data/quest/MKeyquestArea.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"

const RecordSchema<MKeyquestArea>& MKeyquestArea::schema() {
    static const RecordSchema<MKeyquestArea> s{
        column<&MKeyquestArea::keyquestAreaId>("keyquestAreaId"),
        column<&MKeyquestArea::keyquestAreaName>("keyquestAreaName"),
        column<&MKeyquestArea::howToObtainKey>("howToObtainKey"),
        column<&MKeyquestArea::keyquestTabType>("keyquestTabType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MKeyquestAreaDao, MKeyquestArea);
