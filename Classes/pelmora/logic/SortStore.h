#pragma once
// How the prince and memory-piece sort states save their sort key and flags: the keys are the
// state's own, the value names shared.
#include <functional>
#include <string>

namespace sortstore {
using KeyOf = std::function<std::string(const char* name)>;
struct Flags {
    bool selectAsc;
    bool selectFilterTab;
    bool selectHighPriorityMembar;
    bool selectGrowLimit;
};
void saveSortType(const KeyOf& key, int sortType);
int loadSortType(const KeyOf& key, int defaultSortType);
void saveFlags(const KeyOf& key, const Flags& flags);
// The tab falls back to shown and the grow limit to off.
Flags loadFlags(const KeyOf& key, bool defaultIsSelectAsc, bool defaultIsSelectHighPriorityMembar);
// The screen the keys are saved under (0 outside a game scene).
int currentSceneType();
} // namespace sortstore
