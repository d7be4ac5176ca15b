/*
 * Holds the sort key and flags common to the sort states and moves them to and from the option
 * store. The caller passes a function that turns a value name into the full store key, so the
 * names used for saving and loading must stay identical.
 */
#include "Classes/pelmora/logic/ConfigSortBase.h"

#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

// Each argument sets both the current value and the default that a later reset returns to.
ConfigSortBase::ConfigSortBase(int type, bool isSelectAsc, bool isSelectHighPriorityMembar)
    : sortType(type), defaultSortType(type), selectAsc(isSelectAsc),
      selectHighPriorityMembar(isSelectHighPriorityMembar), defaultIsSelectAsc(isSelectAsc),
      defaultIsSelectHighPriorityMembar(isSelectHighPriorityMembar) {}

void ConfigSortBase::resetSortAndFlags() {
    sortType = defaultSortType;
    selectGrowLimit = false;
    selectAsc = defaultIsSelectAsc;
    selectHighPriorityMembar = defaultIsSelectHighPriorityMembar;
}

void ConfigSortBase::saveSortType(const KeyOf& key) const {
    PelmoraOptionManager::getInstance()->setSortPopupInt(key("SortType"), sortType, true);
}

void ConfigSortBase::saveFlags(const KeyOf& key) const {
    // Each of the four writes passes true to ask for a flush.
    PelmoraOptionManager* store = PelmoraOptionManager::getInstance();
    store->setSortPopupBool(key("SelectAsc"), selectAsc, true);
    store->setSortPopupBool(key("SelectFilterTab"), selectFilterTab, true);
    store->setSortPopupBool(key("SelectHighPriorityMembar"), selectHighPriorityMembar, true);
    store->setSortPopupBool(key("SelectGrowLimit"), selectGrowLimit, true);
}

void ConfigSortBase::loadSortType(const KeyOf& key) {
    // The stored number is taken as it is, with no check that it is a valid sort type.
    sortType = PelmoraOptionManager::getInstance()->getSortPopupInt(key("SortType"), defaultSortType);
}

void ConfigSortBase::loadFlags(const KeyOf& key) {
    PelmoraOptionManager* store = PelmoraOptionManager::getInstance();
    // The order and priority flags fall back to this state's own defaults, the other two to fixed
    // values.
    selectAsc = store->getSortPopupBool(key("SelectAsc"), defaultIsSelectAsc);
    selectFilterTab = store->getSortPopupBool(key("SelectFilterTab"), true);
    selectHighPriorityMembar =
        store->getSortPopupBool(key("SelectHighPriorityMembar"), defaultIsSelectHighPriorityMembar);
    selectGrowLimit = store->getSortPopupBool(key("SelectGrowLimit"), false);
}

int ConfigSortBase::currentSceneType() {
    return PelmoraNavigation::getCurrentSceneType();
}
