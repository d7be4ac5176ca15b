#pragma once
// What the prince and memory-piece sort states share: the sort key with its default, the
// order and priority flags with theirs, and how the key and flags are saved. The key is kept
// as its number; each state reads it as its own SortType.
#include <functional>
#include <string>
#include <vector>

// The saved key and flags, for any sort state: the keys are the state's own, the value names
// shared.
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

class ConfigSortBase {
public:
    bool getDefaultIsSelectAsc() const { return defaultIsSelectAsc; }
    bool getDefaultIsSelectHighPriorityMembar() const { return defaultIsSelectHighPriorityMembar; }
    bool isSelectAsc() const { return selectAsc; }
    void setSelectAsc(bool v) { selectAsc = v; }
    bool isSelectFilterTab() const { return selectFilterTab; }
    void setSelectFilterTab(bool v) { selectFilterTab = v; }
    bool isSelectHighPriorityMembar() const { return selectHighPriorityMembar; }
    void setSelectHighPriorityMembar(bool v) { selectHighPriorityMembar = v; }
    bool isSelectGrowLimit() const { return selectGrowLimit; }
    void setSelectGrowLimit(bool v) { selectGrowLimit = v; }

protected:
    // The store key of a saved value of this screen.
    using KeyOf = sortstore::KeyOf;

    ConfigSortBase(int sortType, bool isSelectAsc, bool isSelectHighPriorityMembar);

    // The key and flags back to their defaults, the grow limit off; the filter tab stays.
    void resetSortAndFlags();
    // The key is written first and the flags last, around the state's own values.
    void saveSortType(const KeyOf& key) const;
    void saveFlags(const KeyOf& key) const;
    void loadSortType(const KeyOf& key);
    void loadFlags(const KeyOf& key);

    static int currentSceneType() { return sortstore::currentSceneType(); }
    template <class E> static std::vector<int> asInts(const std::vector<E>& values) {
        std::vector<int> out;
        out.reserve(values.size());
        for (E v : values)
            out.push_back(static_cast<int>(v));
        return out;
    }

    int sortType;
    int defaultSortType;

private:
    bool selectAsc;
    bool selectFilterTab = true;
    bool selectHighPriorityMembar;
    bool selectGrowLimit = false;
    bool defaultIsSelectAsc;
    bool defaultIsSelectHighPriorityMembar;
};
