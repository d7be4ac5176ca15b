/*
 * Maps the named columns of an area story's cast onto the record's members, and pairs the record
 * with its Dao for the null record registry. The seven appearance cards are separate columns, not
 * a list, so each has its own entry.
 */
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearance.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"

const RecordSchema<MQuestGroupAreaStoryAppearance>& MQuestGroupAreaStoryAppearance::schema() {
    // Function-local static: built on the first call and shared by later ones, so the returned
    // reference stays valid after the call returns. An eighth card would need a new member and a
    // new entry here.
    static const RecordSchema<MQuestGroupAreaStoryAppearance> s{
        column<&MQuestGroupAreaStoryAppearance::questGroupId>("questGroupId"),
        column<&MQuestGroupAreaStoryAppearance::mainCardId>("mainCardId"),
        column<&MQuestGroupAreaStoryAppearance::appearanceCardId1>("appearanceCardId1"),
        column<&MQuestGroupAreaStoryAppearance::appearanceCardId2>("appearanceCardId2"),
        column<&MQuestGroupAreaStoryAppearance::appearanceCardId3>("appearanceCardId3"),
        column<&MQuestGroupAreaStoryAppearance::appearanceCardId4>("appearanceCardId4"),
        column<&MQuestGroupAreaStoryAppearance::appearanceCardId5>("appearanceCardId5"),
        column<&MQuestGroupAreaStoryAppearance::appearanceCardId6>("appearanceCardId6"),
        column<&MQuestGroupAreaStoryAppearance::appearanceCardId7>("appearanceCardId7"),
        column<&MQuestGroupAreaStoryAppearance::clearShowAreaId>("clearShowAreaId"),
        column<&MQuestGroupAreaStoryAppearance::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestGroupAreaStoryAppearanceDao, MQuestGroupAreaStoryAppearance);
