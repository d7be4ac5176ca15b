#pragma once
// The rows of one table in a few large blocks, reached through one array of pointers in
// key order. Master tables hold hundreds of thousands of rows that are loaded whole and
// then only read, so blocks beat a node per row in memory and in load time; a keyed change
// moves pointers only. The key is not stored beside the row: `Table::keyOf(record)` gives it.
//
// Rows are reached like map entries: `it->second` is the record, `it->key()` its key.
// A reference to a row, and a position in the key order, stay valid until that row is
// removed or the rows are cleared: adding or removing other keys moves only the key order,
// never a row.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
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

    // A position names its row, not its slot: adding or removing other keys shifts the
    // slots, and a held position then finds its row's slot again (the rows' change count
    // tells it to), so it keeps naming that row until the row is removed or the rows are
    // cleared. A position held across a clear reads as the end.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TableRow<Key, Record, Table>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const { return *_row; }
        pointer operator->() const { return _row; }
        reference operator[](difference_type n) const {
            sync();
            return *_rows->_order[static_cast<std::size_t>(static_cast<difference_type>(_i) + n)];
        }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) {
            const_iterator before = *this;
            *this += 1;
            return before;
        }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) {
            const_iterator before = *this;
            *this -= 1;
            return before;
        }
        const_iterator& operator+=(difference_type n) {
            sync();
            _i = static_cast<std::size_t>(static_cast<difference_type>(_i) + n);
            _row = _i < _rows->_order.size() ? _rows->_order[_i] : nullptr;
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) {
            a.sync();
            b.sync();
            return static_cast<difference_type>(a._i) - static_cast<difference_type>(b._i);
        }
        friend bool operator==(const_iterator a, const_iterator b) {
            a.sync(); // a position held across a clear is the end
            b.sync();
            return a._row == b._row;
        }
        friend auto operator<=>(const_iterator a, const_iterator b) {
            a.sync();
            b.sync();
            return a._i <=> b._i;
        }

    private:
        friend class SortedRows;
        const_iterator(const SortedRows* rows, std::size_t i)
            : _rows(rows), _row(i < rows->_order.size() ? rows->_order[i] : nullptr), _i(i),
              _changes(rows->_changes), _clears(rows->_clears) {}
        // The slot of the row after the rows changed; the end stays the end.
        void sync() const {
            if (!_rows || _changes == _rows->_changes) return;
            if (_clears != _rows->_clears) _row = nullptr;
            _i = _row ? _rows->slotOf(_row) : _rows->_order.size();
            _changes = _rows->_changes;
            _clears = _rows->_clears;
        }

        const SortedRows* _rows = nullptr;
        mutable value_type* _row = nullptr; // none: the end
        mutable std::size_t _i = 0;
        mutable std::uint64_t _changes = 0;
        mutable std::uint64_t _clears = 0;
    };

    SortedRows() = default;
    SortedRows(const SortedRows&) = delete;
    SortedRows& operator=(const SortedRows&) = delete;
    SortedRows(SortedRows&& other) noexcept { swap(other); }
    SortedRows& operator=(SortedRows&& other) noexcept {
        SortedRows(std::move(other)).swap(*this);
        return *this;
    }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, _order.size()); }
    std::size_t size() const { return _order.size(); }
    bool empty() const { return _order.empty(); }
    void clear() {
        std::vector<value_type*>().swap(_order);
        std::vector<value_type*>().swap(_free);
        std::vector<std::vector<value_type>>().swap(_store);
        _nextBlock = kFirstBlock;
        dropLoad();
        _texts.clear(); // after the rows that point into them
        _sorted = true;
        cleared();
    }
    // The blocks the texts of a load into these rows are kept in.
    TextBlocks& texts() { return _texts; }
    void swap(SortedRows& other) noexcept {
        _texts.swap(other._texts);
        _store.swap(other._store);
        _order.swap(other._order);
        _free.swap(other._free);
        std::swap(_nextBlock, other._nextBlock);
        _loading.swap(other._loading);
        std::swap(_lastLoaded, other._lastLoaded);
        std::swap(_loaded, other._loaded);
        std::swap(_sorted, other._sorted);
        cleared();
        other.cleared();
    }

    const_iterator find(const Key& key) const {
        auto it = lowerBound(key);
        return it != _order.end() && !(key < (*it)->key())
                   ? const_iterator(this, static_cast<std::size_t>(it - _order.begin()))
                   : end();
    }

    // The row replaces the one of its key, or joins in key order.
    void assign(Record record) {
        const Key key = Table::keyOf(record);
        auto it = lowerBound(key);
        if (it != _order.end() && !(key < (*it)->key())) {
            (*it)->second = std::move(record);
        } else {
            _order.insert(it, place(std::move(record)));
            ++_changes;
        }
    }
    // The row of an absent key; a present key keeps its row.
    void insertIfAbsent(Record record) {
        const Key key = Table::keyOf(record);
        if (_order.empty() || _order.back()->key() < key) {
            _order.push_back(place(std::move(record)));
            ++_changes;
            return;
        }
        auto it = lowerBound(key);
        if (it == _order.end() || key < (*it)->key()) {
            _order.insert(it, place(std::move(record)));
            ++_changes;
        }
    }
    void erase(const Key& key) {
        auto it = lowerBound(key);
        if (it == _order.end() || key < (*it)->key()) return;
        release(*it);
        _order.erase(it);
        ++_changes;
    }

    // A whole load: rows appended in the order they come, then finishLoad() sorts them
    // (stably) and keeps the first row of each key. Nothing else may run in between.
    // The rows wait in blocks that never move and stay there: only the key order is
    // sorted, and only the last block is trimmed of its slack.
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
        const value_type* before = _lastLoaded ? _lastLoaded : (_order.empty() ? nullptr : _order.back());
        if (_sorted && before && !(before->key() < row.key())) _sorted = false;
        _lastLoaded = &row;
        ++_loaded;
    }
    void finishLoad() {
        if (_loaded) {
            // The slack of a big table is memory no row uses; no row has been handed out yet.
            std::vector<value_type>& last = _loading.back();
            if (last.capacity() - last.size() > last.size() / 64) last.shrink_to_fit();
            const std::size_t first = _order.size();
            _order.reserve(first + _loaded);
            for (std::vector<value_type>& block : _loading) {
                for (value_type& row : block)
                    _order.push_back(&row);
                _store.push_back(std::move(block));
            }
            if (!_sorted) sortOrder();
        }
        dropLoad();
        _sorted = true;
        if (_order.capacity() - _order.size() > _order.size() / 64) _order.shrink_to_fit();
        ++_changes;
    }

private:
    using Order = std::vector<value_type*>;

    // A clear or a swap: held positions read as the end, their rows gone or another's.
    void cleared() {
        ++_changes;
        ++_clears;
    }
    std::size_t slotOf(const value_type* row) const {
        return static_cast<std::size_t>(lowerBound(row->key()) - _order.begin());
    }

    static bool lessAt(const void* order, std::size_t a, std::size_t b) {
        const auto& o = *static_cast<const Order*>(order);
        return o[a]->key() < o[b]->key();
    }
    typename Order::iterator lowerBound(const Key& key) {
        return std::lower_bound(_order.begin(), _order.end(), key,
                                [](const value_type* row, const Key& k) { return row->key() < k; });
    }
    typename Order::const_iterator lowerBound(const Key& key) const {
        return std::lower_bound(_order.begin(), _order.end(), key,
                                [](const value_type* row, const Key& k) { return row->key() < k; });
    }

    void sortOrder() {
        const std::vector<std::size_t> order = stableOrder(_order.size(), &lessAt, &_order);
        Order sorted;
        sorted.reserve(_order.size());
        for (std::size_t i : order) {
            // Equal keys come in load order: the first one stays.
            if (!sorted.empty() && !(sorted.back()->key() < _order[i]->key())) {
                release(_order[i]);
                continue;
            }
            sorted.push_back(_order[i]);
        }
        _order.swap(sorted);
    }

    // A place for a new row that no later change moves: a freed one, or the end of a block
    // that has room (a block never grows past what it reserved).
    value_type* place(Record&& record) {
        if (!_free.empty()) {
            value_type* row = _free.back();
            _free.pop_back();
            row->second = std::move(record);
            return row;
        }
        if (_store.empty() || _store.back().size() == _store.back().capacity()) {
            std::vector<value_type> block;
            block.reserve(_nextBlock);
            _nextBlock = std::min(2 * _nextBlock, kLargestBlock);
            _store.push_back(std::move(block));
        }
        return &_store.back().emplace_back(value_type{std::move(record)});
    }
    // A removed row's place waits for the next new row; what it held goes now.
    void release(value_type* row) {
        row->second = Record{};
        _free.push_back(row);
    }

    void dropLoad() {
        std::vector<std::vector<value_type>>().swap(_loading);
        _lastLoaded = nullptr;
        _loaded = 0;
    }

    static constexpr std::size_t kFirstBlock = 16;
    static constexpr std::size_t kLargestBlock = 1024;
    TextBlocks _texts; // before the rows: they go first
    // Rows live in blocks that never reallocate, so a row keeps its address until it is
    // removed or the rows are cleared; `_order` holds them in key order.
    std::vector<std::vector<value_type>> _store;
    Order _order;
    std::vector<value_type*> _free; // places of removed rows
    std::size_t _nextBlock = kFirstBlock;
    // A load under way: its blocks, its last row and how many rows it holds.
    std::vector<std::vector<value_type>> _loading;
    const value_type* _lastLoaded = nullptr;
    std::size_t _loaded = 0;
    bool _sorted = true; // false while an unsorted load is under way
    // Counts of the changes of the key order and of the clears, for held positions. They
    // only grow, and a move or swap changes both tables: a position never matches anew.
    std::uint64_t _changes = 0;
    std::uint64_t _clears = 0;
};

} // namespace gamedata
