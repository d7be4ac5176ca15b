#pragma once
// The table pattern every master and player table follows: the rows of one table
// in key order (SortedRows), reached through static lookups on a single instance.
//
//     class MFooDao : public GameDataDao<MFooDao, MFoo, int, std::string> {
//     public:
//         static Key keyOf(const MFoo& r) { return {r.fooId, r.fooName}; }
//     };
//
// Lookups that find nothing hand out NullObject, a default record shared by the
// class (never one of the rows). The loads are declared here and built once, in the
// table's own file (GameDataDaoLoad.h, PELMORA_GAME_DATA_DAO_LOAD).
#include <cjson/cJSON.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Classes/zelklib/data/CollectionFilter.h"
#include "Classes/zelklib/data/DataManagerBase.h"
#include "Classes/zelklib/data/IGameDataRepository.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/SortedRows.h"
#include "Classes/zelklib/data/TableTeardown.h"
#include "engine/base/Log.h"

namespace gamedata {
// The last member of that name (the format lets a later "meta" or "records" win).
inline const cJSON* lastMember(const cJSON* object, std::string_view name) {
    const cJSON* found = nullptr;
    for (const cJSON* m = object->child; m; m = m->next)
        if (m->string && name == m->string) found = m;
    return found;
}

inline void logSkippedRow(const char* table, std::size_t row, const char* why) {
    engine::log(engine::LogLevel::Warn, "table %s: row %zu skipped: %s", table ? table : "(unnamed)", row,
                why);
}

// The two loads of a table class, built once, in the table's own file
// (GameDataDaoLoad.h, PELMORA_GAME_DATA_DAO_LOAD): declared only here, so that a file
// that reads a table does not build them again. stageRows is the table's StageRows: table
// is the class's instance.
template <class Dao> struct TableLoads<Dao, std::void_t<typename Dao::GameDataDao>> {
    static void resetEntities(Dao& dao, const cJSON* table, bool update, bool del);
    static std::unique_ptr<StagedTable> stageRows(IGameDataRepository& table, const cJSON* meta,
                                                  TableRows& rows);
};
} // namespace gamedata

template <class Derived, class Record, class... Keys> class GameDataDao : public IGameDataRepository {
public:
    using RecordType = Record;
    using Key = std::tuple<Keys...>;
    using EntityMap = gamedata::SortedRows<Key, Record, Derived>;
    using const_iterator = typename EntityMap::const_iterator;

    static const Record NullObject;

    // Created on first use; it lives until the process ends.
    static Derived* getInstance() {
        if (!s_instance) {
            s_instance = new Derived();
            gamedata::listForReset(&GameDataDao::destroyInstance);
        }
        return s_instance;
    }
    // Drops the table and its rows (tests); it leaves the registries too, so a
    // later getInstance must be registered again.
    static void destroyInstance() {
        if (!s_instance) return;
        DataManagerBase::forgetRepository(s_instance);
        delete s_instance;
        s_instance = nullptr;
    }

    // Every row in ascending key order, in place. A position keeps naming its row while other
    // keys are added or removed (a walk across updateEntity goes on from its row); it is
    // invalid once its own row is removed or the table is reset (a load).
    static std::pair<const_iterator, const_iterator> selectRange() {
        const EntityMap& e = getInstance()->_entities;
        return {e.begin(), e.end()};
    }
    // The same rows as a view: filter, count, collectTo, and a range loop over the records.
    static TableRecords<Derived> selectAll() { return TableRecords<Derived>(selectRange()); }
    // Copies of the rows the predicate takes, in ascending key order.
    static std::vector<Record> select(const std::function<bool(const Record&)>& predicate) {
        std::vector<Record> rows;
        const EntityMap& e = getInstance()->_entities;
        for (auto it = e.begin(); it != e.end(); ++it)
            if (!predicate || predicate(it->second)) rows.push_back(it->second);
        return rows;
    }
    static const Record& selectById(Keys... keys) {
        const EntityMap& e = getInstance()->_entities;
        auto it = e.find(Key(std::move(keys)...));
        return it == e.end() ? NullObject : it->second;
    }
    static bool isById(Keys... keys) {
        const EntityMap& e = getInstance()->_entities;
        return e.find(Key(std::move(keys)...)) != e.end();
    }
    static std::int64_t countAll() { return static_cast<std::int64_t>(getInstance()->_entities.size()); }
    static void updateEntity(const Record& row) { getInstance()->_entities.assign(row); }
    static void deleteEntity(const Record& row) { getInstance()->_entities.erase(Derived::keyOf(row)); }

    void resetEntities(const cJSON* table, bool update, bool del) override {
        gamedata::TableLoads<Derived>::resetEntities(static_cast<Derived&>(*this), table, update, del);
    }

protected:
    GameDataDao() = default;
    EntityMap _entities;

    static std::vector<int> columnsOf(const cJSON* meta) {
        const auto& schema = Record::schema();
        std::vector<int> columns;
        for (const cJSON* c = meta ? meta->child : nullptr; c; c = c->next) {
            int f = gamedata::isJsonString(c) ? schema.indexOf(c->valuestring) : -1;
            if (f >= 0 && schema.at(static_cast<std::size_t>(f)).notInTables) f = -1;
            columns.push_back(f);
        }
        return columns;
    }
    // The row unless its key has one already (the first row of a key wins).
    static void insertFirst(EntityMap& map, Record&& r) { map.insertIfAbsent(std::move(r)); }

private:
    friend struct gamedata::TableLoads<Derived>;
    struct Staged final : StagedTable {
        explicit Staged(GameDataDao* dao) : dao(dao) {}
        void apply() override { dao->_entities.swap(rows); }
        void takeCurrent() override { replaced.swap(dao->_entities); }
        GameDataDao* dao;
        EntityMap rows;
        EntityMap replaced;
    };
    inline static Derived* s_instance = nullptr;
};

template <class Derived, class Record, class... Keys>
const Record GameDataDao<Derived, Record, Keys...>::NullObject{};
