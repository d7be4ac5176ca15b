/*
 * Holds one shared set of switches, created on first use. Each setup overwrites the whole set: a
 * key that is missing or null falls back to its default instead of keeping the earlier value.
 */
#include "Classes/pelmora/Config/ConfigQoroFreeData.h"

namespace {
ConfigQoroFreeData* s_instance = nullptr;

bool boolOf(const engine::ValueMap& map, const char* key, bool fallback) {
    auto it = map.find(key);
    return it == map.end() || it->second.isNull() ? fallback : it->second.asBool();
}
} // namespace

ConfigQoroFreeData* ConfigQoroFreeData::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigQoroFreeData();
        s_instance->init();
    }
    return s_instance;
}

// Clearing the pointer lets the next getInstance build a new object with default switches;
// pointers fetched earlier must not be used any more.
void ConfigQoroFreeData::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigQoroFreeData::setup(const engine::ValueMap& reply) {
    // The switches come under "result"; a flat map is read as it is.
    auto result = reply.find("result");
    const engine::ValueMap& map =
        result != reply.end() && result->second.getType() == engine::Value::Type::MAP
            ? result->second.asValueMap()
            : reply;
    m_freedataAll = boolOf(map, "freedataAll", false);
    m_freedataCDN = boolOf(map, "freedataCDN", false);
    m_freedataServer = boolOf(map, "freedataServer", false);
    m_splitMasterAll = boolOf(map, "split_masterall", false);
    auto it = map.find("split_masterall_num");
    // Same default as the member's initial value: a reply with "split_masterall" alone turns the
    // split on with 8.
    m_splitMasterAllNum = it == map.end() || it->second.isNull() ? 8 : it->second.asInt();
    auto interval = map.find("freeDateTimeInterval");
    m_freeDateTimeInterval =
        interval == map.end() || interval->second.isNull() ? 0 : interval->second.asInt();
}
