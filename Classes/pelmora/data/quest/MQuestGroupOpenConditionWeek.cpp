/*
 * Reads a weekly opening window. The table has one column per weekday, and the schema folds these
 * seven into the record's single week vector, while the other columns map one to one onto members.
 */
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeek.h"

#include "Classes/pelmora/data/DateColumn.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"

const RecordSchema<MQuestGroupOpenConditionWeek>& MQuestGroupOpenConditionWeek::schema() {
    // The second template argument of weekColumn is the slot in week: "weekWed" has 3, so it
    // belongs to week[3]. Keep the numbers in step with the Sunday-first order, since a swapped
    // pair would still compile and open the group on the wrong day.
    static const RecordSchema<MQuestGroupOpenConditionWeek> s{
        column<&MQuestGroupOpenConditionWeek::questGroupOpenConditionWeeklyId>(
            "questGroupOpenConditionWeeklyId"),
        column<&MQuestGroupOpenConditionWeek::openQuestGroupId>("openQuestGroupId"),
        weekColumn<MQuestGroupOpenConditionWeek, 0>("weekSun"),
        weekColumn<MQuestGroupOpenConditionWeek, 1>("weekMon"),
        weekColumn<MQuestGroupOpenConditionWeek, 2>("weekTues"),
        weekColumn<MQuestGroupOpenConditionWeek, 3>("weekWed"),
        weekColumn<MQuestGroupOpenConditionWeek, 4>("weekThur"),
        weekColumn<MQuestGroupOpenConditionWeek, 5>("weekFri"),
        weekColumn<MQuestGroupOpenConditionWeek, 6>("weekSat"),
        column<&MQuestGroupOpenConditionWeek::startTime>("startTime"),
        column<&MQuestGroupOpenConditionWeek::endTime>("endTime"),
        column<&MQuestGroupOpenConditionWeek::note>("note"),
        column<&MQuestGroupOpenConditionWeek::shiftGroupSeq>("shiftGroupSeq"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestGroupOpenConditionWeekDao, MQuestGroupOpenConditionWeek);
