/*
 * Keeps one program-wide list of null records, filled through add and searched by table name
 * through find.
 */
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

std::vector<NullRecordRegistry::Row>& NullRecordRegistry::rows() {
    static std::vector<Row> all;
    return all;
}

bool NullRecordRegistry::add(std::string table, const void* record, std::function<bool()> isDefault) {
    rows().push_back(Row{std::move(table), record, std::move(isDefault)});
    return true;
}

// Returns the first row of that name, or nullptr; a later add may move the rows and invalidate the
// pointer.
const NullRecordRegistry::Row* NullRecordRegistry::find(const std::string& table) {
    for (const Row& r : rows())
        if (r.table == table) return &r;
    return nullptr;
}
