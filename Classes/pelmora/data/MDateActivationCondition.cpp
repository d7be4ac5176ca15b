#include "Classes/pelmora/data/MDateActivationCondition.h"

#include "Classes/pelmora/data/DateColumn.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

namespace {

// One weekday flag, an entry of the seven-long sequence.
template <int Day> RecordColumn<MDateActivationCondition> weekColumn(const char* name) {
    return {name,
            [](MDateActivationCondition& r, const cJSON* item) {
                int v = 0;
                gamedata::readJson(v, item);
                r.week[Day] = v;
            },
            [](MDateActivationCondition& r, const engine::Value& v) { r.week[Day] = v.asInt(); },
            [](const MDateActivationCondition& r) { return engine::Value(r.week[Day]); }};
}

} // namespace

const RecordSchema<MDateActivationCondition>& MDateActivationCondition::schema() {
    static const RecordSchema<MDateActivationCondition> s{
        column<&MDateActivationCondition::dateActivationId>("dateActivationId"),
        dateColumn<&MDateActivationCondition::startDate>("startDate"),
        dateColumn<&MDateActivationCondition::endDate>("endDate"),
        weekColumn<0>("weekSun"),
        weekColumn<1>("weekMon"),
        weekColumn<2>("weekTue"),
        weekColumn<3>("weekWed"),
        weekColumn<4>("weekThu"),
        weekColumn<5>("weekFri"),
        weekColumn<6>("weekSat"),
        column<&MDateActivationCondition::startTime>("startTime"),
        column<&MDateActivationCondition::endTime>("endTime"),
        column<&MDateActivationCondition::memo>("memo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDateActivationConditionDao, MDateActivationCondition);
