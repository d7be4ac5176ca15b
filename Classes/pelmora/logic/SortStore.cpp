/*
 * Saves and reloads a sort type and four flags through the PelmoraOptionManager singleton. The
 * caller's key function turns each short value name into the full storage key, so a load finds
 * what a save wrote only if both are given functions that yield the same keys. The caller also
 * supplies the defaults for the sort type and for two of the flags.
 */
#include "Classes/pelmora/logic/SortStore.h"

#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

namespace sortstore {

void saveSortType(const KeyOf& key, int sortType) {
    PelmoraOptionManager::getInstance()->setSortPopupInt(key("SortType"), sortType, true);
}

int loadSortType(const KeyOf& key, int defaultSortType) {
    return PelmoraOptionManager::getInstance()->getSortPopupInt(key("SortType"), defaultSortType);
}

void saveFlags(const KeyOf& key, const Flags& flags) {
    PelmoraOptionManager* store = PelmoraOptionManager::getInstance();
    // These names must match the ones loadFlags reads, letter for letter; otherwise a flag would
    // come back as its default.
    store->setSortPopupBool(key("SelectAsc"), flags.selectAsc, true);
    store->setSortPopupBool(key("SelectFilterTab"), flags.selectFilterTab, true);
    store->setSortPopupBool(key("SelectHighPriorityMembar"), flags.selectHighPriorityMembar, true);
    store->setSortPopupBool(key("SelectGrowLimit"), flags.selectGrowLimit, true);
}

Flags loadFlags(const KeyOf& key, bool defaultIsSelectAsc, bool defaultIsSelectHighPriorityMembar) {
    PelmoraOptionManager* store = PelmoraOptionManager::getInstance();
    Flags flags{};
    flags.selectAsc = store->getSortPopupBool(key("SelectAsc"), defaultIsSelectAsc);
    flags.selectFilterTab = store->getSortPopupBool(key("SelectFilterTab"), true);
    flags.selectHighPriorityMembar =
        store->getSortPopupBool(key("SelectHighPriorityMembar"), defaultIsSelectHighPriorityMembar);
    flags.selectGrowLimit = store->getSortPopupBool(key("SelectGrowLimit"), false);
    return flags;
}

int currentSceneType() {
    return PelmoraNavigation::getCurrentSceneType();
}

} // namespace sortstore
