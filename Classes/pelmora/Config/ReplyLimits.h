#pragma once
// What a reply may ask the client to build. The battle screen spreads a stage's monsters over
// its width and tags each by stage and place, and a list shows its rows in one scroll view:
// a reply past these is refused as faulty instead of built (a stage of 100,000 monsters
// would stall a frame for minutes).
#include <cstddef>

namespace replylimits {

constexpr std::size_t kMaxStages = 99;
constexpr std::size_t kMaxStageMonsters = 10;
constexpr std::size_t kMaxMonsterDrops = 20;
constexpr std::size_t kMaxMonsterRows = kMaxStages * kMaxStageMonsters;
constexpr std::size_t kMaxMonsterSkillRows = kMaxMonsterRows * 10;
// Rows of one list of a supporter tab.
constexpr std::size_t kMaxSupporterRows = 100;

} // namespace replylimits
