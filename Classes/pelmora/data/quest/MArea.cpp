/*
 * Ties the members of MArea to their column names and registers the null record of MAreaDao when
 * the program's statics are built.
 */
#include "Classes/pelmora/data/quest/MArea.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"

// Built once, on the first call. The int members areaType and questGroupSortType go through
// textColumn, unlike the other numbers, so keep that wrapper when editing the list.
const RecordSchema<MArea>& MArea::schema() {
    static const RecordSchema<MArea> s{
        column<&MArea::areaId>("areaId"),
        column<&MArea::areaGroupId>("areaGroupId"),
        column<&MArea::areaName>("areaName"),
        textColumn<&MArea::areaType>("areaType"),
        column<&MArea::areaIconImageId>("areaIconImageId"),
        column<&MArea::areaBackgroundImageId>("areaBackgroundImageId"),
        column<&MArea::seqNo>("seqNo"),
        column<&MArea::roadId>("roadId"),
        column<&MArea::areaCardId>("areaCardId"),
        column<&MArea::areaVoiceId>("areaVoiceId"),
        column<&MArea::inactiveAreaIconImageId>("inactiveAreaIconImageId"),
        textColumn<&MArea::questGroupSortType>("questGroupSortType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAreaDao, MArea);
