#pragma once
// What every guild store shares: one doubly linked list of records read from reply maps (a
// reference to a record stays good while others come and go), a lazily made instance, and its
// drop for the next run. Not a game table: no null record, no key.
#include <cstdint>
#include <list>

#include "engine/base/Value.h"

template <class Store, class Record> class GuildListStore {
public:
    static Store* getInstance() {
        if (!s_instance) s_instance = new Store();
        return s_instance;
    }
    static void destroyInstance() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Replaces the list with one record per element, in order; an element that is no map
    // reads as an empty one (a zeroed record).
    void resetEntities(const engine::ValueVector& values) {
        static const engine::ValueMap kEmpty;
        _records.clear();
        for (const engine::Value& value : values) {
            Record record;
            record.setup(value.getType() == engine::Value::Type::MAP ? value.asValueMap() : kEmpty);
            _records.push_back(record);
        }
    }
    const std::list<Record>& findAll() const { return _records; }

protected:
    std::list<Record> _records;

private:
    static inline Store* s_instance = nullptr;
};

// A guild store whose records carry an id: every record with an id goes at once, since a
// reply may repeat one. Stores that replace records make `update` public.
template <class Store, class Record, auto IdField>
class GuildKeyedStore : public GuildListStore<Store, Record> {
public:
    void remove(std::int64_t id) {
        std::erase_if(this->_records, [id](const Record& r) { return r.*IdField == id; });
    }

protected:
    // Drops the records with the given one's id, then appends it.
    void update(const Record& record) {
        remove(record.*IdField);
        this->_records.push_back(record);
    }
};
