#pragma once
// Helpers of the card table tests: parsed JSON that frees itself, table loads from
// text, and JSON written as the variant a key-value map would hold.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/zelklib/data/IGameDataRepository.h"
#include "engine/base/Value.h"
#include "tests/support/RecordValues.h"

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

// Whether the table class's null record holds its type's default; none when the class
// listed no null record. Out of line: the registry's header builds the loads of every
// table a file names, and the family tests name dozens.
std::optional<bool> nullRecordIsDefault(const std::string& daoName);

// Which manager a table is registered with.
enum class Home { Master, User, None };

// One table seen through type-erased operations, so that one loop covers them all.
struct Table {
    std::string name;
    Home home;
    IGameDataRepository* repo;
    std::size_t columnCount;
    // Plain functions: a std::function per table and operation made these files slow to build.
    std::vector<std::string> (*columns)();
    engine::ValueMap (*defaults)();
    std::size_t (*count)();
    engine::ValueMap (*firstRow)();
    // A record set up from the test's own row writes that row back.
    ::testing::AssertionResult (*keepsRow)(const engine::ValueMap& input);
};

template <class Dao> Table table(const char* name, Home home, std::size_t columnCount) {
    using R = typename Dao::RecordType;
    return {name,
            home,
            Dao::getInstance(),
            columnCount,
            [] {
                std::vector<std::string> names;
                for (std::size_t i = 0; i < R::schema().size(); ++i)
                    names.emplace_back(R::schema().at(i).name);
                return names;
            },
            [] { return R{}.toValueMap(); },
            [] { return static_cast<std::size_t>(Dao::countAll()); },
            [] {
                auto [b, e] = Dao::selectAll();
                return b == e ? engine::ValueMap{} : b->second.toValueMap();
            },
            recordvalues::keepsRow<R>};
}

} // namespace cardtest
