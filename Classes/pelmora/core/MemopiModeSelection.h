#pragma once
// The memory mode's two saved rows of five piece ids, kept in the settings store. The
// mode's rules write them; the image cache reads them to keep those pieces' pictures.
#include <cstdint>
#include <vector>

namespace memopimode {

inline constexpr const char* kNormalKey = "pelmora:memory_mode_myset_normal_save";
inline constexpr const char* kHighKey = "pelmora:memory_mode_myset_high_save";

// Five ids; five zeros when the saved text is missing or not five numbers.
std::vector<std::int64_t> loadSelection(const char* key);
// Saves only a row of exactly five ids.
void saveSelection(const char* key, const std::vector<std::int64_t>& ids);

} // namespace memopimode
