#pragma once
// The shown list of the hideout prince grids (princes and their items): the origin list
// narrowed to one name and sorted by name reading or by a number, equal numbers by reading.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hideoutprincegrid {

constexpr int kSortByReading = 0;
constexpr int kSortByNumber = 1;

// `number` gives the entry's sort number; `keep` drops entries before sorting.
template <class Entry, class Number, class Keep>
std::vector<std::shared_ptr<Entry>> shownList(const std::vector<std::shared_ptr<Entry>>& origin,
                                              const std::string& name, int sortType, bool ascending,
                                              Number number, Keep keep) {
    std::vector<std::shared_ptr<Entry>> shown;
    shown.reserve(origin.size());
    for (const auto& entry : origin)
        if (entry && (name.empty() || entry->characterName == name) && keep(*entry)) shown.push_back(entry);
    if (sortType == kSortByReading) {
        std::sort(shown.begin(), shown.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a->kanaName < b->kanaName : b->kanaName < a->kanaName;
        });
    } else if (sortType == kSortByNumber) {
        std::sort(shown.begin(), shown.end(), [ascending, &number](const auto& a, const auto& b) {
            const auto na = number(*a);
            const auto nb = number(*b);
            if (na != nb) return ascending ? na < nb : nb < na;
            return a->kanaName < b->kanaName;
        });
    }
    return shown;
}

} // namespace hideoutprincegrid
