/*
 * Describes how the running-date record is read and written. Most members use a ready-made column,
 * but the spot choices are a nested list and get a column made of three functions: one reads JSON,
 * one reads a value map and one writes a value. The JSON function hands over to the record's own
 * setter.
 */
#include "Classes/pelmora/data/TAccountDateStatus.h"

#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// An element that is no number is stored as 0 and keeps its place: {"l": [3, "x", 7]} gives 3, 0,
// 7.
void TAccountDateStatus::setDateSpotSelectJson(const cJSON* item) {
    // Cleared before the lookup, so a missing list drops the old choices.
    dateSpotSelectList.clear();
    // The first member "l", whatever follows it; its elements are taken whatever its kind.
    const cJSON* l = gamedata::firstListMember(item);
    if (!l) return;
    // Spot ids arrive as numbers; they are read as the 32-bit values they are.
    for (const cJSON* e = l->child; e; e = e->next)
        dateSpotSelectList.push_back(gamedata::isJsonNumber(e) ? e->valueint : 0);
}

namespace {
// The choice list: {"l": [...]} in JSON, a map whose "l" is a vector in value maps.
RecordColumn<TAccountDateStatus> spotSelectColumn(const char* name) {
    return {name, [](TAccountDateStatus& r, const cJSON* item) { r.setDateSpotSelectJson(item); },
            [](TAccountDateStatus& r, const engine::Value& v) {
                if (v.getType() != engine::Value::Type::MAP) return;
                const engine::ValueMap& map = v.asValueMap();
                auto it = map.find("l");
                if (it == map.end()) return;
                // Up to here a value that is no map, or has no "l", leaves the old list untouched,
                // unlike the JSON reader. From here the list is replaced, and an "l" that is no
                // vector empties it.
                r.dateSpotSelectList.clear();
                if (it->second.getType() != engine::Value::Type::VECTOR) return;
                for (const engine::Value& e : it->second.asValueVector())
                    r.dateSpotSelectList.push_back(e.asInt64());
            },
            [](const TAccountDateStatus& r) {
                engine::ValueVector l;
                l.reserve(r.dateSpotSelectList.size());
                for (std::int64_t id : r.dateSpotSelectList)
                    l.emplace_back(static_cast<long long>(id));
                // An empty list is still written as an empty "l", so reading it back clears the
                // list.
                return engine::Value(engine::ValueMap{{"l", engine::Value(std::move(l))}});
            }};
}
} // namespace

const RecordSchema<TAccountDateStatus>& TAccountDateStatus::schema() {
    static const RecordSchema<TAccountDateStatus> s{
        column<&TAccountDateStatus::accountId>("accountId"),
        spotSelectColumn("dateSpotSelectList"),
        column<&TAccountDateStatus::characterId>("characterId"),
        column<&TAccountDateStatus::dateItemId>("dateItemId"),
        column<&TAccountDateStatus::dateSpotId>("dateSpotId"),
        column<&TAccountDateStatus::dateTimeType>("dateTimeType"),
        column<&TAccountDateStatus::preDateStoryId>("preDateStoryId"),
        column<&TAccountDateStatus::dateStoryId>("dateStoryId"),
        textColumn<&TAccountDateStatus::dateStatus>("dateStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountDateStatusDao, TAccountDateStatus);
