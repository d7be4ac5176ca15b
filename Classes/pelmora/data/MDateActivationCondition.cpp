#include "Classes/pelmora/data/MDateActivationCondition.h"

#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/logic/DateUtil.h"

namespace {

using R = MDateActivationCondition;

template <std::int64_t R::*Field>
RecordColumn<R> dateColumn(const char* name) {
    return {name,
            [](R& r, const cJSON* item) {
                r.*Field = gamedata::isJsonString(item) ? DateUtil::timeValueOf(item->valuestring) : 0;
            },
            [](R& r, const engine::Value& v) { r.*Field = DateUtil::timeValueOf(v.asString()); },
            [](const R& r) { return engine::Value(DateUtil::format("%Y-%m-%d %H:%M:%S", r.*Field)); }};
}

template <int Day>
RecordColumn<R> weekColumn(const char* name) {
    return {name, [](R& r, const cJSON* item) { gamedata::readJson(r.week[Day], item); },
            [](R& r, const engine::Value& v) { gamedata::readValue(r.week[Day], v); },
            [](const R& r) { return gamedata::writeValue(r.week[Day]); }};
}

} // namespace

const RecordSchema<R>& MDateActivationCondition::schema() {
    static const RecordSchema<R> s{
        column<&R::dateActivationId>("dateActivationId"),
        dateColumn<&R::startDate>("startDate"),
        dateColumn<&R::endDate>("endDate"),
        weekColumn<0>("weekSun"),
        weekColumn<1>("weekMon"),
        weekColumn<2>("weekTue"),
        weekColumn<3>("weekWed"),
        weekColumn<4>("weekThu"),
        weekColumn<5>("weekFri"),
        weekColumn<6>("weekSat"),
        column<&R::startTime>("startTime"),
        column<&R::endTime>("endTime"),
        column<&R::memo>("memo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDateActivationConditionDao, MDateActivationCondition);
