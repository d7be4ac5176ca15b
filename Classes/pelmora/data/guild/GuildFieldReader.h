#pragma once
// How every guild record reads a reply: a field is written only when its key is there, so a
// second setup overlays the keys it brings and keeps the rest.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "engine/base/Value.h"

namespace guildfield {

// Ids come as a number or as decimal text; both give the same 64-bit value.
inline void readId(const engine::ValueMap& map, const char* key, std::int64_t& field) {
    if (map.count(key)) field = PartsBaseReader::getDataLL(map, key);
}
inline void readInt(const engine::ValueMap& map, const char* key, int& field) {
    if (map.count(key)) field = PartsBaseReader::getDataInt(map, key);
}
// A quantity (a count, a limit, a level, points): never below 0, a fault said in the log.
inline void readCount(const engine::ValueMap& map, const char* key, int& field) {
    if (map.count(key)) field = PartsBaseReader::getDataCount(map, key);
}
inline void readCount(const engine::ValueMap& map, const char* key, std::int64_t& field) {
    if (map.count(key)) field = PartsBaseReader::getDataCountLL(map, key);
}
inline void readBool(const engine::ValueMap& map, const char* key, bool& field) {
    if (map.count(key)) field = PartsBaseReader::getDataBool(map, key);
}
inline void readText(const engine::ValueMap& map, const char* key, std::string& field) {
    if (map.count(key)) field = PartsBaseReader::getDataStr(map, key);
}
// "%Y-%m-%d %H:%M:%S" in local time, as seconds since the epoch.
inline void readTime(const engine::ValueMap& map, const char* key, std::int64_t& field) {
    if (map.count(key)) field = DateUtil::timeValueOf(PartsBaseReader::getDataStr(map, key));
}
template <class Record> void readRecord(const engine::ValueMap& map, const char* key, Record& field) {
    if (map.count(key)) field.setup(PartsBaseReader::getDataMap(map, key));
}

} // namespace guildfield
