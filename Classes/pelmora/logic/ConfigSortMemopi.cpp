/*
 * Keeps the memory-piece sort and filter choices and saves them per screen in the option store.
 * Each list is stored as one bool per possible value, described by the SavedList tables, which
 * saving and loading both walk so that their keys agree. Single values and flags use the same key
 * format with both indices 0. Loading resets the state first and then fills it from the store.
 */
#include "Classes/pelmora/logic/ConfigSortMemopi.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/logic/SortStore.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

namespace {

// A list saved as one bool per value: name, first index (or -1 when the value is the first
// index) and the values, in the order they are written and read back.
struct SavedList {
    const char* name;
    int first;
    std::vector<int> values;
};

// Only the values listed here are saved; a choice missing from its table would be lost on the next
// load. The seven tables hold 38 values, which with the sort key, three single values and four
// flags make the 46 writes of one save.
const SavedList kRare{"Rare", -1, {3, 4, 5}};
const SavedList kCategory{"Category", -1, {0, 1}};
const SavedList kSkillFilter{
    "MemopiSkillFilter", -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
// From here the first index is a fixed number that is part of the stored key, so changing it would
// make existing saves unreadable under the new key.
const SavedList kStatusAttr{"StatusAttr", 0, {1, 2, 3, 4, 5}};
const SavedList kChangeGuard{"ChangeGuardReduce", 11, {0, 1, 2}};
const SavedList kProbGuard{"ProbGuardReduce", 10, {0, 1, 2}};
const SavedList kDamageCut{"DamageCut", 9, {1, 2, 3, 4, 5}};

// With secondOf this forms the index pair of a value: rarity 4 gives 4 and 0, damage cut 3 gives 9
// and 3.
int firstOf(const SavedList& list, int value) {
    return list.first < 0 ? value : list.first;
}
int secondOf(const SavedList& list, int value) {
    return list.first < 0 ? 0 : value;
}

} // namespace

ConfigSortMemopi::ConfigSortMemopi(SortType type, bool isSelectAsc, bool isSelectHighPriorityMembar)
    : sortType(type), defaultSortType(type), selectAsc(isSelectAsc),
      selectHighPriorityMembar(isSelectHighPriorityMembar), defaultIsSelectAsc(isSelectAsc),
      defaultIsSelectHighPriorityMembar(isSelectHighPriorityMembar) {}

// Leaves the filter tab and the defaults themselves untouched.
void ConfigSortMemopi::allReset() {
    sortType = defaultSortType;
    sortRarityType.clear();
    sortCategoryType.clear();
    skillFilterType.clear();
    for (std::vector<int>* list :
         {&skillStatusAttr, &skillChangeGuardReduce, &skillProbGuardReduce, &skillDamageCutAttr})
        list->clear();
    eventId = 0;
    relationShipCardId = 0;
    inputSkillText.clear();
    selectGrowLimit = false;
    selectAsc = defaultIsSelectAsc;
    selectHighPriorityMembar = defaultIsSelectHighPriorityMembar;
}

void ConfigSortMemopi::resetAndSave() {
    allReset();
    saveNowData();
}

// The copy brings the other state's defaults along, so later resets return to those. The save goes
// under the current screen.
void ConfigSortMemopi::overwriteAndSave(ConfigSortMemopi config) {
    *this = config;
    saveNowData();
}

std::string ConfigSortMemopi::createDataNameKey(int sceneType, const std::string& name, int first,
                                                int second) const {
    // Damage cut 3 on scene 5 becomes "MemopiSort:5_DamageCut_9_3". snprintf cuts a longer text at
    // 159 characters; the fixed part and three numbers need at most 47, which leaves 112 for the
    // name.
    char buf[160];
    std::snprintf(buf, sizeof buf, "MemopiSort:%d_%s_%d_%d", sceneType, name.c_str(), first, second);
    return buf;
}

bool ConfigSortMemopi::isSaveButtonEnable(int sceneType, const std::string& name, int first,
                                          int second) const {
    // The fallback false makes a value that was never saved load as not chosen.
    return PelmoraOptionManager::getInstance()->getSortPopupBool(
        createDataNameKey(sceneType, name, first, second), false);
}

void ConfigSortMemopi::saveNowData() {
    // Every value asks for a flush, but one flush per value would rewrite the whole store 46
    // times for one save, a cost growing with the store times the values, and a stop between
    // two of them would leave the file half saved: the batch replaces the file once, with all.
    const PelmoraOptionManager::FlushBatch batch;
    // The batch lives to the end of the function, so all the writes below fall inside it.
    PelmoraOptionManager* store = PelmoraOptionManager::getInstance();
    const int scene = sortstore::currentSceneType();
    const sortstore::KeyOf key = [&](const char* name) { return createDataNameKey(scene, name, 0, 0); };
    // Values that are not chosen are written as false too; otherwise a choice taken back would
    // keep its earlier true and return on loading.
    const auto saveList = [&]<class T>(const SavedList& saved, const std::vector<T>& list) {
        for (int v : saved.values)
            store->setSortPopupBool(
                createDataNameKey(scene, saved.name, firstOf(saved, v), secondOf(saved, v)),
                std::find(list.begin(), list.end(), static_cast<T>(v)) != list.end(), true);
    };
    sortstore::saveSortType(key, static_cast<int>(sortType));
    saveList(kRare, sortRarityType);
    saveList(kCategory, sortCategoryType);
    saveList(kSkillFilter, skillFilterType);
    saveList(kStatusAttr, skillStatusAttr);
    saveList(kChangeGuard, skillChangeGuardReduce);
    saveList(kProbGuard, skillProbGuardReduce);
    saveList(kDamageCut, skillDamageCutAttr);
    store->setSortPopupInt64_t(key("EventId"), static_cast<long>(eventId), true);
    store->setSortPopupInt64_t(key("RelationshipCardId"), static_cast<long>(relationShipCardId), true);
    store->setSortPopupString(key("InputSkillText"), inputSkillText, true);
    // The flags are matched by position, and all four are bools, so an order differing from
    // sortstore::Flags would still compile and save them swapped.
    sortstore::saveFlags(key, {selectAsc, selectFilterTab, selectHighPriorityMembar, selectGrowLimit});
}

void ConfigSortMemopi::loadSaveData() {
    // loadList only appends, so the lists must be empty first or loading twice would double the
    // choices.
    allReset();
    PelmoraOptionManager* store = PelmoraOptionManager::getInstance();
    const int scene = sortstore::currentSceneType();
    const sortstore::KeyOf key = [&](const char* name) { return createDataNameKey(scene, name, 0, 0); };
    // The list comes back in table order, not in the order of choosing: rarities 5 and 3 load as 3
    // and 5.
    const auto loadList = [&]<class T>(const SavedList& saved, std::vector<T>& list) {
        for (int v : saved.values)
            if (isSaveButtonEnable(scene, saved.name, firstOf(saved, v), secondOf(saved, v)))
                list.push_back(static_cast<T>(v));
    };
    sortType = static_cast<SortType>(sortstore::loadSortType(key, static_cast<int>(defaultSortType)));
    loadList(kRare, sortRarityType);
    loadList(kCategory, sortCategoryType);
    loadList(kSkillFilter, skillFilterType);
    loadList(kStatusAttr, skillStatusAttr);
    loadList(kChangeGuard, skillChangeGuardReduce);
    loadList(kProbGuard, skillProbGuardReduce);
    loadList(kDamageCut, skillDamageCutAttr);
    eventId = store->getSortPopupInt64_t(key("EventId"));
    relationShipCardId = store->getSortPopupInt64_t(key("RelationshipCardId"));
    inputSkillText = store->getSortPopupString(key("InputSkillText"));
    // This also sets the filter tab, which the reset above left as it was.
    const sortstore::Flags flags =
        sortstore::loadFlags(key, defaultIsSelectAsc, defaultIsSelectHighPriorityMembar);
    selectAsc = flags.selectAsc;
    selectFilterTab = flags.selectFilterTab;
    selectHighPriorityMembar = flags.selectHighPriorityMembar;
    selectGrowLimit = flags.selectGrowLimit;
}
