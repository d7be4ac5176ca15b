#pragma once
// Searches of the item master table by columns other than its key.
#include <cstdint>
#include <iterator>

#include "Classes/pelmora/data/MItemDao.h"

class MItemCustomDao {
public:
    MItemCustomDao() = delete;

    // An item is valid at a time when either date is empty, or when it lies between
    // them, both ends included. A reader treats an invalid item as absent.
    static bool isValid(const MItem& item, std::int64_t now);
    // The item's row when it is valid at the server's time now; otherwise the empty row.
    static const MItem& selectValidById(std::int64_t itemId);

    // The rows of MItemDao that pass a test fixed at the call (the server time then, the
    // item type), walked lazily in key order, in place: the table must not gain or lose
    // rows while a walk is under way.
    class Rows {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = MItem;
            using difference_type = std::ptrdiff_t;
            using pointer = const MItem*;
            using reference = const MItem&;

            iterator() = default;
            const MItem& operator*() const { return _it->second; }
            const MItem* operator->() const { return &_it->second; }
            iterator& operator++() {
                ++_it;
                skip();
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++*this;
                return old;
            }
            bool operator==(const iterator& o) const { return _it == o._it; }

        private:
            friend class Rows;
            iterator(MItemDao::const_iterator it, MItemDao::const_iterator end, const Rows* rows)
                : _it(it), _end(end), _rows(rows) {
                skip();
            }
            void skip() {
                while (_it != _end && !_rows->passes(_it->second))
                    ++_it;
            }
            MItemDao::const_iterator _it{}, _end{};
            const Rows* _rows = nullptr; // not owned: the range outlives its iterators
        };

        iterator begin() const {
            auto [b, e] = MItemDao::selectAll();
            return iterator(b, e, this);
        }
        iterator end() const {
            auto [b, e] = MItemDao::selectAll();
            return iterator(e, e, this);
        }
        bool empty() const { return begin() == end(); }

    private:
        friend class MItemCustomDao;
        Rows(std::int64_t now, bool byType, int itemType) : _now(now), _byType(byType), _itemType(itemType) {}
        bool passes(const MItem& item) const {
            return (!_byType || item.itemType == _itemType) && isValid(item, _now);
        }
        std::int64_t _now;
        bool _byType;
        int _itemType;
    };

    // The items valid now.
    static Rows selectAllValid();
    // The items of the type (ItemType) valid now.
    static Rows selectByItemType(ItemType itemType);
};
