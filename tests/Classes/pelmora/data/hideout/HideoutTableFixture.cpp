/*
 * Checks one table object against its JSON fixture by turning expected and stored rows into the
 * same kind of text and comparing them in order. The fixture lists name just the columns that
 * matter, and the table's defaults fill in the rest. One check loads the whole table twice, from a
 * parsed tree and from text through a manager; the other tries the update and delete flags, where
 * master and player tables are expected to differ. Both work on the table object passed in and
 * empty it before they end, so the next check starts without rows.
 */
#include "tests/Classes/pelmora/data/hideout/HideoutTableFixture.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Classes/zelklib/data/DataManagerBase.h"
#include "engine/base/Log.h"
#include "tests/support/Scenario.h"

namespace hideouttest {
namespace {

// cJSON_Delete frees a whole tree, so this owner is for roots only; the plain cJSON pointers in
// this code are borrowed from inside such a tree.
struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

std::string fixturePath(const std::string& name) {
    // An unset and an empty variable both fall back to ".", so the path is then relative to the
    // working directory.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string root = src && *src ? src : ".";
    return root + "/tests/fixtures/Classes/pelmora/data/hideout/" + name + ".json";
}

// The table pointer is a node inside document and is valid only as long as that lives. Moving a
// Fixture keeps it valid, since the nodes themselves stay where they are.
struct Fixture {
    std::string text;
    Json document;
    const cJSON* table = nullptr;
};

// Each failure is recorded here with its cause, so a caller only has to stop when it gets nothing
// back.
std::optional<Fixture> readFixture(const std::string& name) {
    const auto text = fixture::Scenario::readFile(fixturePath(name));
    if (!text) {
        ADD_FAILURE() << "no fixture " << fixturePath(name);
        return std::nullopt;
    }
    Fixture f;
    f.text = *text;
    f.document.reset(cJSON_Parse(f.text.c_str()));
    if (!f.document) {
        ADD_FAILURE() << "fixture " << name << " is not JSON";
        return std::nullopt;
    }
    // The table sits under its own name; the lists rows, updated and logged are its neighbours in
    // the document.
    f.table = cJSON_GetObjectItemCaseSensitive(f.document.get(), name.c_str());
    if (!f.table) {
        ADD_FAILURE() << "fixture " << name << " holds no table " << name;
        return std::nullopt;
    }
    return f;
}

// A value as text, whatever integer kind holds a number, so that expectations written as
// JSON compare with what toValueMap writes.
std::string show(const engine::Value& v) {
    // The integer kinds share one form but text keeps its quotes, so INTEGER 5 and INT64 5 both
    // give 5 while the string gives "5" and still counts as different.
    switch (v.getType()) {
    case engine::Value::Type::INTEGER:
    case engine::Value::Type::INT64:
    case engine::Value::Type::BYTE:
        return std::to_string(static_cast<long long>(v.asInt64()));
    case engine::Value::Type::STRING:
        return "\"" + v.asString() + "\"";
    case engine::Value::Type::VECTOR: {
        std::string out = "[";
        for (const engine::Value& e : v.asValueVector())
            out += (out.size() > 1 ? "," : "") + show(e);
        return out + "]";
    }
    case engine::Value::Type::MAP: {
        std::vector<std::string> members;
        for (const auto& [k, e] : v.asValueMap())
            members.push_back(k + ":" + show(e));
        // Sorting makes the text independent of the order in which the map hands out its members.
        std::sort(members.begin(), members.end());
        std::string out = "{";
        for (const std::string& m : members)
            out += (out.size() > 1 ? "," : "") + m;
        return out + "}";
    }
    default:
        // Kinds without a case above, the empty value among them, all give the same mark and so
        // compare as equal.
        return "?";
    }
}

engine::Value valueOf(const cJSON* j) {
    // A null pointer is treated as JSON null. The mask drops the flag bits that cJSON keeps above
    // the type, which would otherwise match no case.
    switch (j ? j->type & 0xFF : cJSON_NULL) {
    case cJSON_Number:
        // The number passes through a double: fractions are cut toward zero, and integers beyond 2
        // to the power of 53 may lose their last digits.
        return engine::Value(static_cast<long long>(j->valuedouble));
    case cJSON_String:
        return engine::Value(std::string(j->valuestring));
    case cJSON_Object: {
        engine::ValueMap m;
        for (const cJSON* c = j->child; c; c = c->next)
            m[c->string] = valueOf(c);
        return engine::Value(std::move(m));
    }
    case cJSON_Array: {
        engine::ValueVector v;
        for (const cJSON* c = j->child; c; c = c->next)
            v.push_back(valueOf(c));
        return engine::Value(std::move(v));
    }
    default:
        return engine::Value();
    }
}

// The rows a fixture list names: the record's defaults with the listed columns over them.
std::vector<std::string> expectedRows(const Table& table, const cJSON* document, const char* list) {
    std::vector<std::string> out;
    const cJSON* rows = cJSON_GetObjectItemCaseSensitive(document, list);
    // A missing list is a failure, unlike an empty one, which states that no rows are expected.
    if (!cJSON_IsArray(rows)) {
        ADD_FAILURE() << table.name << ": the fixture has no list \"" << list << "\"";
        return out;
    }
    for (const cJSON* row = rows->child; row; row = row->next) {
        engine::ValueMap full = table.defaults;
        for (const cJSON* c = row->child; c; c = c->next) {
            // An unknown column is reported and still added, so a misspelt name in the fixture
            // cannot pass unnoticed.
            if (!full.count(c->string)) ADD_FAILURE() << table.name << " has no column " << c->string;
            full[c->string] = valueOf(c);
        }
        out.push_back(show(engine::Value(std::move(full))));
    }
    return out;
}

// The same rows as values of the record's own kinds, for a record to be set up from.
std::vector<engine::ValueMap> inputRows(const Table& table, const cJSON* document, const char* list) {
    std::vector<engine::ValueMap> out;
    const cJSON* rows = cJSON_GetObjectItemCaseSensitive(document, list);
    // A missing list gives no rows without a message here; checkWholeLoad calls expectedRows on
    // the same list first, and that reports it.
    for (const cJSON* row = cJSON_IsArray(rows) ? rows->child : nullptr; row; row = row->next) {
        engine::ValueMap full = table.defaults;
        for (const cJSON* c = row->child; c; c = c->next) {
            engine::Value v = valueOf(c);
            // valueOf makes every number an INT64, so a column whose default is an INTEGER is
            // narrowed to that kind; other columns keep the value as read.
            const auto d = full.find(c->string);
            if (d != full.end() && d->second.getType() == engine::Value::Type::INTEGER &&
                v.getType() == engine::Value::Type::INT64)
                v = engine::Value(v.asInt());
            full[c->string] = v;
        }
        out.push_back(std::move(full));
    }
    return out;
}

// Rows keep the order in which the table gives them, so the comparisons also check key order.
std::vector<std::string> storedRows(const Table& table) {
    std::vector<std::string> out;
    for (engine::ValueMap& row : table.rows())
        out.push_back(show(engine::Value(std::move(row))));
    return out;
}

// With a null member and both flags off this empties the table, which the checks use between their
// steps.
void reset(const Table& table, const cJSON* member, bool update, bool del) {
    table.repository->resetEntities(member, update, del);
}

} // namespace

void checkWholeLoad(const Table& table) {
    SCOPED_TRACE(table.name);
    std::optional<Fixture> f = readFixture(table.name);
    if (!f) return;
    const std::vector<std::string> rows = expectedRows(table, f->document.get(), "rows");
    const std::vector<engine::ValueMap> inputs = inputRows(table, f->document.get(), "rows");

    std::vector<std::string> lines;
    // The sink is in place for this one load and removed right after, so lines holds nothing from
    // later steps; it also refers to a local and must not outlive it.
    const int sink =
        engine::addLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    reset(table, f->table, false, false);
    engine::removeLogSink(sink);
    EXPECT_EQ(storedRows(table), rows) << "the parsed form";
    // The logged list is optional, and each entry only has to be part of some captured line.
    const cJSON* logged = cJSON_GetObjectItemCaseSensitive(f->document.get(), "logged");
    for (const cJSON* l = logged ? logged->child : nullptr; l; l = l->next) {
        const std::string wanted = l->valuestring ? l->valuestring : "";
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(),
                        [&](const std::string& line) { return line.find(wanted) != std::string::npos; }))
            << "not logged: " << wanted;
    }
    EXPECT_TRUE(table.keepsRows(inputs));

    // The text form, read in place as the master and player loads read it.
    reset(table, nullptr, false, false);
    // A manager of its own knows just this table. The table was emptied above, so the rows found
    // afterwards must come from the text.
    DataManagerBase manager;
    manager.registRepository(table.name, table.repository, table.stage);
    // The printed text is allocated by cJSON and is copied into the wrapper before it is freed.
    // For a table MHideout the wrapper reads {"data":{"MHideout":...}}.
    char* member = cJSON_PrintUnformatted(f->table);
    const std::string text = std::string(R"({"data":{")") + table.name + "\":" + member + "}}";
    cJSON_free(member);
    ASSERT_TRUE(manager.setTableData(text.c_str(), "data", false));
    EXPECT_EQ(storedRows(table), rows) << "the text form";
    EXPECT_TRUE(table.keepsRows(inputs));
    reset(table, nullptr, false, false);
}

void checkLoadFlags(const Table& table) {
    SCOPED_TRACE(table.name);
    std::optional<Fixture> f = readFixture(table.name);
    if (!f) return;
    const std::vector<std::string> rows = expectedRows(table, f->document.get(), "rows");

    // An update of an empty table.
    reset(table, nullptr, false, false);
    // The same records can leave different rows here than in a whole load, so master tables have
    // their own expected list, updated, in the fixture.
    reset(table, f->table, true, false);
    if (table.player)
        EXPECT_EQ(storedRows(table), rows) << "a player table is replaced whole";
    else
        EXPECT_EQ(storedRows(table), expectedRows(table, f->document.get(), "updated"))
            << "an update keeps the last row of a key";

    // A deletion listing the first record's key only.
    const cJSON* records = cJSON_GetObjectItemCaseSensitive(f->table, "records");
    ASSERT_TRUE(records && records->child);
    // Builds a table with the same meta and a single record. Both parts are duplicated because a
    // cJSON node has one parent, and the originals still belong to the fixture.
    Json first(cJSON_CreateObject());
    cJSON_AddItemToObject(first.get(), "meta",
                          cJSON_Duplicate(cJSON_GetObjectItemCaseSensitive(f->table, "meta"), true));
    cJSON* only = cJSON_AddArrayToObject(first.get(), "records");
    cJSON_AddItemToArray(only, cJSON_Duplicate(records->child, true));
    // The full table is loaded again so that the deletion has other rows to leave alone.
    reset(table, f->table, false, false);
    const std::vector<std::string> before = storedRows(table);
    reset(table, first.get(), false, true);
    const std::vector<std::string> after = storedRows(table);
    if (table.player) {
        // A plain load of the same single record gives the reference for a player table: the
        // delete flag must make no difference, and one row remains.
        reset(table, first.get(), false, false);
        EXPECT_EQ(after, storedRows(table)) << "a player table asked to delete loads the rows given";
        EXPECT_EQ(after.size(), 1u);
    } else {
        EXPECT_EQ(after.size() + 1, before.size()) << "only the key listed goes";
        // The count alone would miss a changed row, so each survivor must also match a row from
        // before the deletion.
        for (const std::string& row : after)
            EXPECT_NE(std::find(before.begin(), before.end(), row), before.end()) << row;
    }
    reset(table, nullptr, false, false);
    EXPECT_EQ(table.rows().size(), 0u);
}

} // namespace hideouttest
