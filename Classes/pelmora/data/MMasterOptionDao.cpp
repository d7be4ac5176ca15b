#include "Classes/pelmora/data/MMasterOptionDao.h"

#include "Classes/zelklib/data/GameDataDaoLoad.h"

int MMasterOptionDao::getMasterTableOptionIDWithTableName(const std::string& tableName) {
    auto [it, end] = selectAll();
    for (; it != end; ++it)
        if (it->second.tableName == tableName) return it->second.optionType;
    return 2;
}

// The table has no null record row: its loads are built here.
PELMORA_GAME_DATA_DAO_LOAD(MMasterOptionDao);
