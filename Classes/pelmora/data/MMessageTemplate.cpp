/*
 * Maps the message template columns to MMessageTemplate and registers the table's null record row.
 * Here messageType goes through column, where type codes such as MItem's itemType use textColumn.
 */
#include "Classes/pelmora/data/MMessageTemplate.h"

#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MMessageTemplate>& MMessageTemplate::schema() {
    // One schema object serves all callers.
    static const RecordSchema<MMessageTemplate> s{
        column<&MMessageTemplate::messageTemplateId>("messageTemplateId"),
        column<&MMessageTemplate::messageType>("messageType"),
        column<&MMessageTemplate::message>("message"),
        column<&MMessageTemplate::param>("param"),
        column<&MMessageTemplate::note>("note"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMessageTemplateDao, MMessageTemplate);
