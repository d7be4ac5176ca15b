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
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace gamedata {

// The bytes of a whole load's long texts, kept in a few blocks that go with the rows
// instead of a heap block per text: a master load has hundreds of thousands of them, and
// their allocation and freeing were a fifth of its time. A text kept here (RecordText)
// does not own its bytes; it may move only among the rows of its table.
class TextBlocks {
public:
    TextBlocks() = default;
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;
    TextBlocks(TextBlocks&&) noexcept = default;
    TextBlocks& operator=(TextBlocks&&) noexcept = default;

    // A copy of s followed by a NUL, valid until the blocks are cleared.
    const char* keep(std::string_view s) {
        if (s.size() >= _left) return keepInNewBlock(s);
        char* p = _next;
        std::memcpy(p, s.data(), s.size());
        p[s.size()] = '\0';
        _next += s.size() + 1;
        _left -= s.size() + 1;
        return p;
    }
    void clear() noexcept {
        std::vector<std::unique_ptr<char[]>>().swap(_blocks);
        _next = nullptr;
        _left = 0;
        _blockSize = 0;
    }
    void swap(TextBlocks& other) noexcept {
        _blocks.swap(other._blocks);
        std::swap(_next, other._next);
        std::swap(_left, other._left);
        std::swap(_blockSize, other._blockSize);
    }

private:
    const char* keepInNewBlock(std::string_view s);

    std::vector<std::unique_ptr<char[]>> _blocks;
    char* _next = nullptr;      // the free end of the last block
    std::size_t _left = 0;      // its bytes
    std::size_t _blockSize = 0; // the last block's size: blocks double up to a limit
};

// The blocks the texts read on this thread go to, for the scope's lifetime (a table's
// staged rows while they are read); none outside it, and texts get blocks of their own.
TextBlocks*& currentTextBlocksSlot();
inline TextBlocks* currentTextBlocks() {
    return currentTextBlocksSlot();
}
class TextBlocksScope {
public:
    explicit TextBlocksScope(TextBlocks& blocks) : _before(currentTextBlocksSlot()) {
        currentTextBlocksSlot() = &blocks;
    }
    ~TextBlocksScope() { currentTextBlocksSlot() = _before; }
    TextBlocksScope(const TextBlocksScope&) = delete;
    TextBlocksScope& operator=(const TextBlocksScope&) = delete;

private:
    TextBlocks* _before;
};

// Positions 0..n-1 in the stable order that less(context, a, b) gives. One sort for every
// table: a sort instantiated per record type made the table code slow to compile.
std::vector<std::size_t> stableOrder(std::size_t n,
                                     bool (*less)(const void* context, std::size_t a, std::size_t b),
                                     const void* context);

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
        dropLoad();
        _texts.clear(); // after the rows that point into them
        _sorted = true;
    }
    // The blocks the texts of a load into these rows are kept in.
    TextBlocks& texts() { return _texts; }
    void swap(SortedRows& other) noexcept {
        _rows.swap(other._rows);
        _texts.swap(other._texts);
        _loading.swap(other._loading);
        std::swap(_lastLoaded, other._lastLoaded);
        std::swap(_loaded, other._loaded);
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
    // The rows wait in blocks that never move and are moved once, into an array of the
    // exact size: a growing array would move every row again on each growth and trim.
    void append(Record record) {
        appendNew() = std::move(record);
        appended();
    }
    // The same filled in place: appendNew() is the new row's record, appended() takes it
    // once it is filled.
    Record& appendNew() {
        if (_loading.empty() || _loading.back().size() == _loading.back().capacity()) {
            std::vector<value_type> block;
            block.reserve(_loading.empty() ? kFirstBlock : 2 * _loading.back().capacity());
            _loading.push_back(std::move(block));
        }
        return _loading.back().emplace_back().second;
    }
    void appended() {
        const value_type& row = _loading.back().back();
        const value_type* before = _lastLoaded ? _lastLoaded : (_rows.empty() ? nullptr : &_rows.back());
        if (_sorted && before && !(before->key() < row.key())) _sorted = false;
        _lastLoaded = &row;
        ++_loaded;
    }
    void finishLoad() {
        if (_loaded) {
            _rows.reserve(_rows.size() + _loaded);
            for (std::vector<value_type>& block : _loading)
                for (value_type& row : block)
                    _rows.push_back(std::move(row));
        }
        dropLoad();
        if (!_sorted) {
            const std::vector<std::size_t> order = stableOrder(_rows.size(), &lessAt, &_rows);
            std::vector<value_type> sorted;
            sorted.reserve(_rows.size());
            for (std::size_t i : order) {
                // Equal keys come in load order: the first one stays.
                if (!sorted.empty() && !(sorted.back().key() < _rows[i].key())) continue;
                sorted.push_back(std::move(_rows[i]));
            }
            _rows.swap(sorted);
            _sorted = true;
        }
        // The slack of a big table is memory no row uses.
        if (_rows.capacity() - _rows.size() > _rows.size() / 64) _rows.shrink_to_fit();
    }

private:
    static bool lessAt(const void* rows, std::size_t a, std::size_t b) {
        const auto& r = *static_cast<const std::vector<value_type>*>(rows);
        return r[a].key() < r[b].key();
    }
    template <class Rows> static auto lowerBound(Rows& rows, const Key& key) {
        return std::lower_bound(rows.begin(), rows.end(), key,
                                [](const value_type& row, const Key& k) { return row.key() < k; });
    }

    void dropLoad() {
        std::vector<std::vector<value_type>>().swap(_loading);
        _lastLoaded = nullptr;
        _loaded = 0;
    }

    static constexpr std::size_t kFirstBlock = 16;
    TextBlocks _texts; // before the rows: they go first
    std::vector<value_type> _rows;
    // A load under way: its blocks, its last row and how many rows it holds.
    std::vector<std::vector<value_type>> _loading;
    const value_type* _lastLoaded = nullptr;
    std::size_t _loaded = 0;
    bool _sorted = true; // false while an unsorted load is under way
};

} // namespace gamedata
