#pragma once
// Helpers of the card table tests: parsed JSON that frees itself, table loads from
// text, and JSON written as the variant a key-value map would hold.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Value.h"

namespace cardtest {

struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

inline Json parse(const std::string& text) {
    Json j(cJSON_Parse(text.c_str()));
    EXPECT_NE(nullptr, j.get()) << text;
    return j;
}

// Applies a table JSON text to a table class as the data managers do.
template <class Dao> void load(const std::string& table, bool update = false, bool del = false) {
    Json j = parse(table);
    Dao::getInstance()->resetEntities(j.get(), update, del);
}

template <class Dao> void clear() {
    Dao::getInstance()->resetEntities(nullptr, false, false);
}

// Numbers become integers, strings text, objects maps, arrays vectors.
inline engine::Value toValue(const cJSON* j) {
    switch (j ? j->type & 0xFF : cJSON_NULL) {
    case cJSON_Number:
        return engine::Value(j->valueint);
    case cJSON_String:
        return engine::Value(std::string(j->valuestring));
    case cJSON_Object: {
        engine::ValueMap m;
        for (const cJSON* c = j->child; c; c = c->next)
            m[c->string] = toValue(c);
        return engine::Value(std::move(m));
    }
    case cJSON_Array: {
        engine::ValueVector v;
        for (const cJSON* c = j->child; c; c = c->next)
            v.push_back(toValue(c));
        return engine::Value(std::move(v));
    }
    default:
        return engine::Value();
    }
}

inline engine::ValueMap mapOf(const std::string& json) {
    return toValue(parse(json).get()).asValueMap();
}

} // namespace cardtest
