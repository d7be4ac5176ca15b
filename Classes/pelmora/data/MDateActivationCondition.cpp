/*
 * Maps a date window's columns to its record, converting some on the way. The two dates go through
 * dateColumn into integer fields, the seven weekday columns share one vector, and the daily times
 * and memo stay text.
 */
#include "Classes/pelmora/data/MDateActivationCondition.h"

#include "Classes/pelmora/data/DateColumn.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDateActivationCondition>& MDateActivationCondition::schema() {
    // The second weekColumn argument is the slot in week: "weekSun" fills 0 and "weekSat" fills 6,
    // so changing a number moves that day for readers that index by local weekday.
    static const RecordSchema<MDateActivationCondition> s{
        column<&MDateActivationCondition::dateActivationId>("dateActivationId"),
        dateColumn<&MDateActivationCondition::startDate>("startDate"),
        dateColumn<&MDateActivationCondition::endDate>("endDate"),
        weekColumn<MDateActivationCondition, 0>("weekSun"),
        weekColumn<MDateActivationCondition, 1>("weekMon"),
        weekColumn<MDateActivationCondition, 2>("weekTue"),
        weekColumn<MDateActivationCondition, 3>("weekWed"),
        weekColumn<MDateActivationCondition, 4>("weekThu"),
        weekColumn<MDateActivationCondition, 5>("weekFri"),
        weekColumn<MDateActivationCondition, 6>("weekSat"),
        column<&MDateActivationCondition::startTime>("startTime"),
        column<&MDateActivationCondition::endTime>("endTime"),
        column<&MDateActivationCondition::memo>("memo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDateActivationConditionDao, MDateActivationCondition);
