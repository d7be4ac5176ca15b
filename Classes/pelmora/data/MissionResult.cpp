/*
 * Turns one mission element of a reply into a MissionResult, or into nothing if a required key is
 * absent. The keys are checked first, so the reads below can use them without further tests.
 */
#include "Classes/pelmora/data/MissionResult.h"

#include <cstdlib>

#include "Classes/pelmora/data/DateUtil.h"
#include "engine/base/Log.h"

namespace {
// A number or a numeric text; other text reads 0.
std::int64_t number(const engine::Value& v) {
    // strtoll stops at the first non-digit, so "12ab" gives 12, and it holds an overflowing number
    // at the 64-bit limit.
    if (v.getType() == engine::Value::Type::STRING) return std::strtoll(v.asString().c_str(), nullptr, 10);
    return v.asInt64();
}
} // namespace

std::optional<MissionResult> MissionResult::fromValueMap(const engine::ValueMap& map) {
    // This check must stay ahead of the map.at calls, which throw on a missing key.
    for (const char* key : {"title", "needCount", "beforeCount", "afterCount", "dispStartCount", "objectType",
                            "objectId", "isComplete"})
        if (map.find(key) == map.end()) {
            engine::log(engine::LogLevel::Error, "MissionResult: no \"%s\"; the mission is left out", key);
            return std::nullopt;
        }
    MissionResult r;
    // The end date is optional; without it missionEndDate stays 0.
    if (auto it = map.find("missionEndDate"); it != map.end())
        r.missionEndDate = DateUtil::timeValueOf(it->second.asString());
    r.title = map.at("title").asString();
    r.needCount = number(map.at("needCount"));
    r.beforeCount = number(map.at("beforeCount"));
    r.afterCount = number(map.at("afterCount"));
    r.dispStartCount = number(map.at("dispStartCount"));
    r.objectType = map.at("objectType").asInt();
    r.objectId = number(map.at("objectId"));
    r.isComplete = map.at("isComplete").asBool();
    return r;
}
