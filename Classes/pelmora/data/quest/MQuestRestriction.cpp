/*
 * Joins the restriction columns to their members and pairs the record with its Dao for the null
 * record registry.
 */
#include "Classes/pelmora/data/quest/MQuestRestriction.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"

const RecordSchema<MQuestRestriction>& MQuestRestriction::schema() {
    // Built on first use. restrictionType is an int read through textColumn; restrictionParam uses
    // column because its member is itself text.
    static const RecordSchema<MQuestRestriction> s{
        column<&MQuestRestriction::restrictionId>("restrictionId"),
        column<&MQuestRestriction::restrictionText>("restrictionText"),
        textColumn<&MQuestRestriction::restrictionType>("restrictionType"),
        column<&MQuestRestriction::restrictionParam>("restrictionParam"),
        column<&MQuestRestriction::restrictionSubParam>("restrictionSubParam"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestRestrictionDao, MQuestRestriction);
