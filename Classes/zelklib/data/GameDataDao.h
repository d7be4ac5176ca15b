#pragma once
// The table pattern every master and player table follows: the rows of one table
// in an ordered map by key, reached through static lookups on a single instance.
//
//     class MFooDao : public GameDataDao<MFooDao, MFoo, int, std::string> {
//     public:
//         static Key keyOf(const MFoo& r) { return {r.fooId, r.fooName}; }
//     };
//
// Lookups that find nothing hand out NullObject, a default record shared by the
// class (never one of the rows).
#include <cjson/cJSON.h>

#include <cstddef>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Classes/zelklib/data/DataManagerBase.h"
#include "Classes/zelklib/data/IGameDataRepository.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/TableTeardown.h"

namespace gamedata {
// The last member of that name (the format lets a later "meta" or "records" win).
inline const cJSON* lastMember(const cJSON* object, std::string_view name) {
    const cJSON* found = nullptr;
    for (const cJSON* m = object->child; m; m = m->next)
        if (m->string && name == m->string) found = m;
    return found;
}
} // namespace gamedata

template <class Derived, class Record, class... Keys> class GameDataDao : public IGameDataRepository {
public:
    using RecordType = Record;
    using Key = std::tuple<Keys...>;
    using EntityMap = std::map<Key, Record>;
    using const_iterator = typename EntityMap::const_iterator;

    static const Record NullObject;

    // Created on first use and freed at exit.
    static Derived* getInstance() {
        if (!s_instance) {
            s_instance = new Derived();
            gamedata::freeAtExit(&GameDataDao::destroyInstance);
        }
        return s_instance;
    }
    // Drops the table and its rows (tests, exit); it leaves the registries too, so a
    // later getInstance must be registered again.
    static void destroyInstance() {
        if (!s_instance) return;
        DataManagerBase::forgetRepository(s_instance);
        delete s_instance;
        s_instance = nullptr;
    }

    // Every row in ascending key order, in place.
    static std::pair<const_iterator, const_iterator> selectAll() {
        const EntityMap& e = getInstance()->_entities;
        return {e.begin(), e.end()};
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
    static std::size_t countAll() { return getInstance()->_entities.size(); }
    static void updateEntity(const Record& row) {
        getInstance()->_entities.insert_or_assign(Derived::keyOf(row), row);
    }
    static void deleteEntity(const Record& row) { getInstance()->_entities.erase(Derived::keyOf(row)); }

    void resetEntities(const cJSON* table, bool update, bool del) override {
        if (!update && !del) _entities.clear();
        if (!table || !table->child) return;
        const cJSON* meta = gamedata::lastMember(table, "meta");
        const cJSON* records = gamedata::lastMember(table, "records");
        if (!meta || !records) return;

        const std::vector<int> columns = columnsOf(meta);
        const auto& schema = Record::schema();
        for (const cJSON* row = records->child; row; row = row->next) {
            Record r;
            schema.setupFromFieldArray(r, columns, row);
            if (del)
                _entities.erase(Derived::keyOf(r));
            else if (update)
                _entities.insert_or_assign(Derived::keyOf(r), std::move(r));
            else
                insertFirst(_entities, std::move(r));
        }
    }

    bool loadRows(const cJSON* meta, TableRows& rows) override {
        const std::vector<int> columns = columnsOf(meta);
        const auto& schema = Record::schema();
        EntityMap fresh;
        std::vector<const cJSON*> values;
        while (rows.next(values)) {
            Record r;
            const std::size_t n = values.size() < columns.size() ? values.size() : columns.size();
            for (std::size_t i = 0; i < n; ++i) {
                const int f = columns[i];
                if (f < 0 || (values[i]->type & 0xFF) == cJSON_NULL) continue;
                schema.at(static_cast<std::size_t>(f)).fromJson(r, values[i]);
            }
            insertFirst(fresh, std::move(r));
        }
        if (rows.failed()) return false;
        _entities.swap(fresh);
        return true;
    }

protected:
    GameDataDao() = default;
    EntityMap _entities;

    static std::vector<int> columnsOf(const cJSON* meta) {
        const auto& schema = Record::schema();
        std::vector<int> columns;
        for (const cJSON* c = meta ? meta->child : nullptr; c; c = c->next)
            columns.push_back(gamedata::isJsonString(c) ? schema.indexOf(c->valuestring) : -1);
        return columns;
    }
    // A full load keeps the first row of a key. Rows mostly come in key order: hint at the end.
    static void insertFirst(EntityMap& map, Record&& r) {
        Key k = Derived::keyOf(r);
        if (map.empty() || map.rbegin()->first < k)
            map.emplace_hint(map.end(), std::move(k), std::move(r));
        else
            map.try_emplace(std::move(k), std::move(r));
    }

private:
    inline static Derived* s_instance = nullptr;
};

template <class Derived, class Record, class... Keys>
const Record GameDataDao<Derived, Record, Keys...>::NullObject{};
