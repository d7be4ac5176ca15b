#pragma once
#include <string>

#include "Classes/pelmora/data/MMasterOption.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMasterOptionDao : public GameDataDao<MMasterOptionDao, MMasterOption, int> {
public:
    static Key keyOf(const MMasterOption& r) { return Key(r.id); }
    // The optionType of the first row (by id) for the table; 2 when none matches.
    static int getMasterTableOptionIDWithTableName(const std::string& tableName);
};
