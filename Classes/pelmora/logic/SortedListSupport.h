#pragma once
// Steps the prince and memory-piece list models share.
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace sortedlist {

// 1 when a is the larger, -1 when b is, 0 when they are equal.
inline int cmp(std::int64_t a, std::int64_t b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}

// a minus b; two int values always differ by something 64 bits hold, and the result is kept
// within int (a master value at either end of the range would wrap it).
inline int difference(int a, int b) {
    const std::int64_t d = static_cast<std::int64_t>(a) - b;
    return d > INT32_MAX ? INT32_MAX : (d < INT32_MIN ? INT32_MIN : static_cast<int>(d));
}

// Master rows of one call, read once per id from the table.
template <class Dao> class RowCache {
public:
    using Row = std::remove_cvref_t<decltype(Dao::selectById(std::int64_t{}))>;
    const Row& operator()(std::int64_t id) {
        auto [it, inserted] = _rows.try_emplace(id, nullptr);
        if (inserted) it->second = &Dao::selectById(id);
        return *it->second;
    }

private:
    std::unordered_map<std::int64_t, const Row*> _rows;
};

// Symbols dropped, letters and digits folded to half-width lower case, so that the
// player's search and the skill texts meet in one form.
std::string normalised(std::string text);

// The items that fit one of values, grouped by value in the order of values; all items
// when no value is chosen.
template <class Item, class Fits>
std::vector<Item> selectByValues(const std::vector<int>& values, const std::vector<Item>& items, Fits fits) {
    if (values.empty()) return items;
    std::vector<Item> out;
    for (int value : values)
        for (const Item& item : items)
            if (fits(item, value)) out.push_back(item);
    return out;
}

// The same where an item fits a value when its key equals it; each item's key is read once,
// not once per chosen value.
template <class Item, class KeyOf>
std::vector<Item> selectByKey(const std::vector<int>& values, const std::vector<Item>& items, KeyOf keyOf) {
    if (values.empty()) return items;
    std::vector<int> keys;
    keys.reserve(items.size());
    for (const Item& item : items)
        keys.push_back(keyOf(item));
    std::vector<Item> out;
    for (int value : values)
        for (std::size_t i = 0; i < items.size(); ++i)
            if (keys[i] == value) out.push_back(items[i]);
    return out;
}

// Applies the saved state; when it leaves nothing, the fallback instead, and answers false.
template <class Config, class Apply>
bool applyOrFallBack(const Config& config, const Config& fallback, Apply apply) {
    if (apply(config)) return true;
    apply(fallback);
    return false;
}

} // namespace sortedlist
