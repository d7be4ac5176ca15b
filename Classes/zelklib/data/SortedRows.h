#pragma once
// The rows of one table in one array sorted by key. Master tables hold hundreds of
// thousands of rows that are loaded whole and then only read, so one array beats a node
// per row in memory and in load time; the few keyed changes of a player table move a
// small array. The key is not stored beside the row: `Table::keyOf(record)` gives it.
//
// Rows are reached like map entries: `it->second` is the record, `it->key()` its key.
// References to rows stay valid while rows of existing keys are changed; adding or
// removing a key moves the rows after it.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace gamedata {

template <class Key, class Record, class Table> struct TableRow {
    using first_type = Key;
    using second_type = Record;
    Record second;
    Key key() const { return Table::keyOf(second); }
};

template <class Key, class Record, class Table> class SortedRows {
public:
    using value_type = TableRow<Key, Record, Table>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    const_iterator begin() const { return _rows.begin(); }
    const_iterator end() const { return _rows.end(); }
    std::size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    void clear() {
        std::vector<value_type>().swap(_rows);
        _sorted = true;
    }
    void swap(SortedRows& other) noexcept {
        _rows.swap(other._rows);
        std::swap(_sorted, other._sorted);
    }

    const_iterator find(const Key& key) const {
        auto it = lowerBound(_rows, key);
        return it != _rows.end() && !(key < it->key()) ? const_iterator(it) : end();
    }

    // The row replaces the one of its key, or joins in key order.
    void assign(Record record) {
        const Key key = Table::keyOf(record);
        auto it = lowerBound(_rows, key);
        if (it != _rows.end() && !(key < it->key()))
            it->second = std::move(record);
        else
            _rows.insert(it, value_type{std::move(record)});
    }
    // The row of an absent key; a present key keeps its row.
    void insertIfAbsent(Record record) {
        const Key key = Table::keyOf(record);
        if (_rows.empty() || _rows.back().key() < key) {
            _rows.push_back(value_type{std::move(record)});
            return;
        }
        auto it = lowerBound(_rows, key);
        if (it == _rows.end() || key < it->key()) _rows.insert(it, value_type{std::move(record)});
    }
    void erase(const Key& key) {
        auto it = lowerBound(_rows, key);
        if (it != _rows.end() && !(key < it->key())) _rows.erase(it);
    }

    // A whole load: rows appended in the order they come, then finishLoad() sorts them
    // (stably) and keeps the first row of each key. Nothing else may run in between.
    void append(Record record) {
        if (_sorted && !_rows.empty() && !(_rows.back().key() < Table::keyOf(record))) _sorted = false;
        _rows.push_back(value_type{std::move(record)});
    }
    void finishLoad() {
        if (!_sorted) {
            std::stable_sort(_rows.begin(), _rows.end(),
                             [](const value_type& a, const value_type& b) { return a.key() < b.key(); });
            auto last = std::unique(_rows.begin(), _rows.end(), [](const value_type& a, const value_type& b) {
                return !(a.key() < b.key()) && !(b.key() < a.key());
            });
            _rows.erase(last, _rows.end());
            _sorted = true;
        }
        // The growth slack of a big table is memory no row uses.
        if (_rows.capacity() - _rows.size() > _rows.size() / 64) _rows.shrink_to_fit();
    }

private:
    template <class Rows> static auto lowerBound(Rows& rows, const Key& key) {
        return std::lower_bound(rows.begin(), rows.end(), key,
                                [](const value_type& row, const Key& k) { return row.key() < k; });
    }

    std::vector<value_type> _rows;
    bool _sorted = true; // false while an unsorted load is under way
};

} // namespace gamedata
