#pragma once
// The quest object's reply readers, shared by its source files: an absent key reads as 0,
// "", false or an empty container.
#include <cjson/cJSON.h>

#include <climits>
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/WholeNumber.h"
#include "Classes/zelklib/network/LogRedaction.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace questreply {

inline const engine::ValueMap& emptyMap() {
    static const engine::ValueMap m;
    return m;
}
inline const engine::ValueVector& emptyVec() {
    static const engine::ValueVector v;
    return v;
}
inline bool has(const engine::ValueMap& m, const char* key) {
    return m.find(key) != m.end();
}
// Numbers kept within their type's range as they are read, a text that is no number 0;
// either said in one line (gamedata::wholeOf).
inline int getInt(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0
                         : static_cast<int>(gamedata::wholeOf(it->second, INT_MIN, INT_MAX, "reply", key));
}
inline std::int64_t getLL(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : gamedata::wholeOf(it->second, INT64_MIN, INT64_MAX, "reply", key);
}
// A quantity (a balance, a count): the same, never below 0.
inline int getCount(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : static_cast<int>(gamedata::wholeOf(it->second, 0, INT_MAX, "reply", key));
}
inline std::int64_t getCountLL(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : gamedata::wholeOf(it->second, 0, INT64_MAX, "reply", key);
}
inline bool getBool(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it != m.end() && it->second.asBool();
}
inline std::string getStr(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? std::string() : it->second.asString();
}
inline const engine::ValueMap& getMap(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end() || it->second.getType() != engine::Value::Type::MAP) return emptyMap();
    return it->second.asValueMap();
}
inline const engine::ValueVector& getVec(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end() || it->second.getType() != engine::Value::Type::VECTOR) return emptyVec();
    return it->second.asValueVector();
}
// The map of a record the reply stores: null when the key is absent, and when it holds no
// object (said in one line), so that a damaged reply never stores a blank row.
inline const engine::ValueMap* recordAt(const engine::ValueMap& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end()) return nullptr;
    if (it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Error, "reply: \"%s\" is no object; nothing stored", key);
        return nullptr;
    }
    return &it->second.asValueMap();
}
// The same for an element of a list of records.
inline const engine::ValueMap* recordOf(const engine::Value& v, const char* list) {
    if (v.getType() == engine::Value::Type::MAP) return &v.asValueMap();
    engine::log(engine::LogLevel::Error, "reply: an element of \"%s\" is no object; skipped", list);
    return nullptr;
}
// Stores the record at key as one Row through Dao; nothing when recordAt finds no object.
template <class Row, class Dao> void storeRecord(const engine::ValueMap& m, const char* key) {
    const engine::ValueMap* record = recordAt(m, key);
    if (!record) return;
    Row row;
    row.setup(*record);
    Dao::updateEntity(row);
}
// Stores each object of the list at key as one Row through Dao; other elements are skipped.
template <class Row, class Dao> void storeRecords(const engine::ValueMap& m, const char* key) {
    for (const engine::Value& v : getVec(m, key)) {
        const engine::ValueMap* record = recordOf(v, key);
        if (!record) continue;
        Row row;
        row.setup(*record);
        Dao::updateEntity(row);
    }
}
// A 64-bit number as the text the request sends for it.
inline engine::Value text64(std::int64_t v) {
    return engine::Value(std::to_string(static_cast<long long>(v)));
}

inline const engine::ValueMap& asMap(const engine::Value& v) {
    return v.getType() == engine::Value::Type::MAP ? v.asValueMap() : emptyMap();
}

// Bodies and replies go to the debug log with their secrets replaced.
inline void logMap(const char* what, const engine::ValueMap& map) {
    cJSON* doc = CCJSONConverter::getInstance()->convertDictionaryToJson(map);
    std::string text = LogRedaction::redactedJson(doc);
    cJSON_Delete(doc);
    engine::log(engine::LogLevel::Debug, "ConfigQuest %s: %s", what, text.c_str());
}

inline std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}

} // namespace questreply
