/*
 * List operations behind the training selection, where an id appears once for every copy chosen.
 * Adding is capped by the copies available, and reconcile trims the list when those copies have
 * become fewer.
 */
#include "Classes/pelmora/logic/TrainingSelection.h"

#include <algorithm>
#include <map>

namespace trainingselection {

void addCopies(std::vector<std::int64_t>& list, std::int64_t id, int count, int copies, int listed) {
    // copies is a reply's count: the room is taken in 64 bits, so no count can overflow it.
    const std::int64_t room = static_cast<std::int64_t>(copies) - listed;
    // With count 5, copies 3 and 2 already listed, one entry is added; a room of zero or less adds
    // none.
    for (std::int64_t n = std::min<std::int64_t>(count, room); n > 0; --n)
        list.push_back(id);
}

void removeAt(std::vector<std::int64_t>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    list.erase(list.begin() + index);
}

bool contains(const std::vector<std::int64_t>& list, std::int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Counts the entries per id, lowers each count to the copies left, then spends these counts from
// the front. For 7, 8, 7, 7 with two copies of 7 and one of 8, the result is 7, 8, 7.
void reconcile(std::vector<std::int64_t>& list, const std::function<int(std::int64_t)>& copiesOf) {
    std::map<std::int64_t, int> allowance;
    for (std::int64_t id : list)
        ++allowance[id];
    for (auto& [id, n] : allowance)
        n = std::min(n, copiesOf(id));
    std::vector<std::int64_t> kept;
    // The list takes over this buffer below, so reserving its old capacity keeps the room it had.
    kept.reserve(list.capacity());
    for (std::int64_t id : list) {
        if (allowance[id] <= 0) continue;
        --allowance[id];
        kept.push_back(id);
    }
    list = std::move(kept);
}

} // namespace trainingselection
