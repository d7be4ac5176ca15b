#pragma once
// The update of the tables that only add rows: each row of a new key goes in, a row whose
// key is already held is dropped, so stored rows keep their values.
#include <cjson/cJSON.h>

#include <cstddef>
#include <vector>

#include "Classes/zelklib/data/GameDataDao.h"

namespace gamedata {
template <class Rows> void addNewRows(Rows& rows, const cJSON* table) {
    if (!table || !table->child) return;
    const cJSON* meta = lastMember(table, "meta");
    const cJSON* records = lastMember(table, "records");
    if (!meta || !records) return;
    using Record = typename Rows::value_type::second_type;
    std::vector<int> columns;
    for (const cJSON* c = meta->child; c; c = c->next)
        columns.push_back(isJsonString(c) ? Record::schema().indexOf(c->valuestring) : -1);
    std::size_t number = 0;
    for (const cJSON* row = records->child; row; row = row->next) {
        ++number;
        // As a full load reads it: any row's children are its cells, none gives the defaults.
        Record r;
        r.setupFromFieldArray(columns, row);
        rows.insertIfAbsent(std::move(r));
    }
}
} // namespace gamedata
