#pragma once
// One in-memory table as the loaders see it.
#include <vector>

struct cJSON;

// The rows of one table as the streaming reader hands them over, one at a time.
class TableRows {
public:
    virtual ~TableRows() = default;
    // The next row's values in "meta" order (items valid until the next call; a
    // row that is not an array has none). False at the end or on failure.
    virtual bool next(std::vector<const cJSON*>& values) = 0;
    virtual bool failed() const = 0;
};

class IGameDataRepository {
public:
    virtual ~IGameDataRepository() = default;
    // Applies one table object {"meta": [...], "records": [[...], ...]}:
    // (false, false) the rows become exactly those of the table (null: none);
    // (true, false) insert or overwrite by key; (_, true) remove the keys named.
    virtual void resetEntities(const cJSON* table, bool update, bool del) = 0;
    // A full load straight from the reader, without the parsed tree of the rows.
    // The rows are replaced only when every row was read; false leaves them as they
    // were (and a table that cannot load this way answers false at once).
    virtual bool loadRows(const cJSON* meta, TableRows& rows) { return false; }
};
