#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeek.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"

const RecordSchema<MQuestGroupOpenConditionWeek>& MQuestGroupOpenConditionWeek::schema() {
    static const RecordSchema<MQuestGroupOpenConditionWeek> s{
        column<&MQuestGroupOpenConditionWeek::questGroupOpenConditionWeeklyId>(
            "questGroupOpenConditionWeeklyId"),
        column<&MQuestGroupOpenConditionWeek::openQuestGroupId>("openQuestGroupId"),
        column<&MQuestGroupOpenConditionWeek::weekSun>("weekSun"),
        column<&MQuestGroupOpenConditionWeek::weekMon>("weekMon"),
        column<&MQuestGroupOpenConditionWeek::weekTues>("weekTues"),
        column<&MQuestGroupOpenConditionWeek::weekWed>("weekWed"),
        column<&MQuestGroupOpenConditionWeek::weekThur>("weekThur"),
        column<&MQuestGroupOpenConditionWeek::weekFri>("weekFri"),
        column<&MQuestGroupOpenConditionWeek::weekSat>("weekSat"),
        column<&MQuestGroupOpenConditionWeek::startTime>("startTime"),
        column<&MQuestGroupOpenConditionWeek::endTime>("endTime"),
        column<&MQuestGroupOpenConditionWeek::note>("note"),
        column<&MQuestGroupOpenConditionWeek::shiftGroupSeq>("shiftGroupSeq"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestGroupOpenConditionWeekDao, MQuestGroupOpenConditionWeek);
