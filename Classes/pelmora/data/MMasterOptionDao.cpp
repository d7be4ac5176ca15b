#include "Classes/pelmora/data/MMasterOptionDao.h"

int MMasterOptionDao::getMasterTableOptionIDWithTableName(const std::string& tableName) {
    auto [it, end] = selectAll();
    for (; it != end; ++it)
        if (it->second.tableName == tableName) return it->second.optionType;
    return 2;
}
