#pragma once
// The material list of a training selection, shared by the prince and the memory-piece
// training: one entry per copy chosen, never more entries of a row than its copies.
#include <cstdint>
#include <functional>
#include <vector>

namespace trainingselection {

// Appends the id up to `count` times, as far as `copies` less the `listed` entries allow.
void addCopies(std::vector<std::int64_t>& list, std::int64_t id, int count, int copies, int listed);
// An index outside the list changes nothing.
void removeAt(std::vector<std::int64_t>& list, int index);
bool contains(const std::vector<std::int64_t>& list, std::int64_t id);
// Keeps, in order, the earliest entries of each id up to the copies the player still has
// of it (`copiesOf` answers 0 for a row that is gone); the surplus at the end goes.
void reconcile(std::vector<std::int64_t>& list, const std::function<int(std::int64_t)>& copiesOf);

} // namespace trainingselection
