#pragma once
// One in-memory table as the loaders see it.
#include <memory>
#include <vector>

struct cJSON;

// The rows of one table as the streaming reader hands them over, one at a time.
class TableRows {
public:
    virtual ~TableRows() = default;
    // The next row's values in "meta" order (items valid until the next call). A row
    // that is not a list is still a row: an object hands over its members in member
    // order, a number, a text or null hands over none (a record at its defaults).
    // False at the end or on failure.
    virtual bool next(std::vector<const cJSON*>& values) = 0;
    virtual bool failed() const = 0;
    // The table's name and the number of the row last handed over (from 1), for logs.
    virtual const char* tableName() const = 0;
    virtual std::size_t rowNumber() const = 0;
};

// A full load read completely but not applied yet.
class StagedTable {
public:
    virtual ~StagedTable() = default;
    // The table's rows become the staged ones.
    virtual void apply() = 0;
    // The table's rows as they are now move into this object and go with it, the table left
    // empty: a whole load frees the rows it replaces on several threads once it has applied.
    virtual void takeCurrent() {}
};

class IGameDataRepository {
public:
    virtual ~IGameDataRepository() = default;
    // Applies one table object {"meta": [...], "records": [[...], ...]}:
    // (false, false) the rows become exactly those of the table (null: none);
    // (true, false) insert or overwrite by key; (_, true) remove the keys named.
    // The table's own name (table->string) names it in the log.
    virtual void resetEntities(const cJSON* table, bool update, bool del) = 0;
};

// A table's full load straight from the streaming reader, without the parsed tree of the
// rows, kept aside until it is applied: a plain function of the table class, registered with
// the table (DataManagerBase::registRepository); the data manager reads the parsed tree of a
// table that has none. Null when the rows could not all be read (nothing changes) or the
// table cannot load this way.
using StageRows = std::unique_ptr<StagedTable> (*)(IGameDataRepository& table, const cJSON* meta,
                                                   TableRows& rows);

namespace gamedata {
// The loads of a table class (GameDataDao.h); empty for a class that is no table.
template <class Dao, class = void> struct TableLoads {};

// The streamed load of a table class; null for a class that has none.
template <class Table> constexpr StageRows streamedLoadOf() {
    if constexpr (requires { &TableLoads<Table>::stageRows; })
        return &TableLoads<Table>::stageRows;
    else
        return nullptr;
}
} // namespace gamedata
