#include "Classes/pelmora/data/quest/MKeyquestOpenItem.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"

const RecordSchema<MKeyquestOpenItem>& MKeyquestOpenItem::schema() {
    static const RecordSchema<MKeyquestOpenItem> s{
        column<&MKeyquestOpenItem::keyquestId>("keyquestId"),
        column<&MKeyquestOpenItem::needItemId>("needItemId"),
        column<&MKeyquestOpenItem::needItemAmount>("needItemAmount"),
        column<&MKeyquestOpenItem::openTimeMinutes>("openTimeMinutes"),
        column<&MKeyquestOpenItem::playableCount>("playableCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MKeyquestOpenItemDao, MKeyquestOpenItem);
