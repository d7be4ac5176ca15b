#pragma once
// A lazy, read-only view over the rows of one table: the rows for which every
// predicate holds, in the table's key order. Nothing is copied until collectTo; the
// table's range is taken afresh each time the view is iterated, so the view follows
// later changes of the table and never holds an iterator that a change may have
// invalidated.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <class MapIterator> class CollectionFilter {
public:
    using Record = std::remove_cv_t<typename std::iterator_traits<MapIterator>::value_type::second_type>;
    using Range = std::pair<MapIterator, MapIterator>;
    using Source = Range (*)();
    using Predicate = std::function<bool(const Record&)>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = const Record*;
        using reference = const Record&;

        iterator() = default;
        reference operator*() const { return _it->second; }
        pointer operator->() const { return &_it->second; }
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
        friend class CollectionFilter;
        iterator(MapIterator it, MapIterator end, const CollectionFilter* view)
            : _it(it), _end(end), _view(view) {
            skip();
        }
        void skip() {
            while (_it != _end && !_view->accepts(_it->second))
                ++_it;
        }
        MapIterator _it{};
        MapIterator _end{};
        const CollectionFilter* _view = nullptr;
    };

    explicit CollectionFilter(Source source) : _source(source) {}

    // A narrower view: this view's rows for which the predicate also holds.
    CollectionFilter filter(Predicate predicate) const {
        CollectionFilter narrower = *this;
        narrower._predicates.push_back(std::make_shared<Predicate>(std::move(predicate)));
        return narrower;
    }

    iterator begin() const {
        Range r = _source();
        return iterator(r.first, r.second, this);
    }
    iterator end() const {
        Range r = _source();
        return iterator(r.second, r.second, this);
    }

    long count() const {
        long n = 0;
        for (auto it = begin(), e = end(); it != e; ++it)
            ++n;
        return n;
    }

    // A vector is counted first and filled in a second pass with room for exactly that many.
    template <class Container = std::vector<Record>> Container collectTo() const {
        Container out;
        if constexpr (std::is_same_v<Container, std::vector<Record>>)
            out.reserve(static_cast<std::size_t>(count()));
        for (const Record& r : *this)
            out.insert(out.end(), r);
        return out;
    }

private:
    bool accepts(const Record& r) const {
        for (const auto& p : _predicates)
            if (!(*p)(r)) return false;
        return true;
    }

    Source _source;
    std::vector<std::shared_ptr<Predicate>> _predicates;
};

// A position of a table's rows read as its record.
template <class MapIterator> class ProjectionIterator {
public:
    using Record = typename CollectionFilter<MapIterator>::Record;
    using iterator_category = std::forward_iterator_tag;
    using value_type = Record;
    using difference_type = std::ptrdiff_t;
    using pointer = const Record*;
    using reference = const Record&;

    ProjectionIterator() = default;
    explicit ProjectionIterator(MapIterator base) : base(base) {}
    reference operator*() const { return base->second; }
    pointer operator->() const { return &base->second; }
    ProjectionIterator& operator++() {
        ++base;
        return *this;
    }
    ProjectionIterator operator++(int) {
        ProjectionIterator old = *this;
        ++base;
        return old;
    }
    bool operator==(const ProjectionIterator& o) const { return base == o.base; }

    MapIterator base{};
};

// Every record of a table in key order: what a table's selectAll() gives. It is also the
// pair of row positions, so a walk over positions reads it as one; the views made from it
// by filter() take the table's range afresh when they are walked.
template <class Dao>
class TableRecords : public std::pair<typename Dao::const_iterator, typename Dao::const_iterator> {
public:
    using MapIterator = typename Dao::const_iterator;
    using View = CollectionFilter<MapIterator>;
    using Record = typename View::Record;
    using iterator = ProjectionIterator<MapIterator>;

    explicit TableRecords(std::pair<MapIterator, MapIterator> range)
        : std::pair<MapIterator, MapIterator>(range) {}

    View filter(typename View::Predicate predicate) const { return all().filter(std::move(predicate)); }
    long count() const { return static_cast<long>(std::distance(this->first, this->second)); }
    template <class Container = std::vector<Record>> Container collectTo() const {
        return Container(begin(), end());
    }
    iterator begin() const { return iterator(this->first); }
    iterator end() const { return iterator(this->second); }

private:
    static View all() { return View(&Dao::selectRange); }
};

// The view of every row of a table class.
template <class Dao> CollectionFilter<typename Dao::const_iterator> collectionOf() {
    return CollectionFilter<typename Dao::const_iterator>(&Dao::selectRange);
}
