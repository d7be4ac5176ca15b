/*
 * Keys settings by name, so lookups take a string instead of a number.
 */
#pragma once
#include <string>

#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAppConfigDao : public GameDataDao<MAppConfigDao, MAppConfig, std::string> {
public:
    static Key keyOf(const MAppConfig& r) { return Key(r.name); }
};
