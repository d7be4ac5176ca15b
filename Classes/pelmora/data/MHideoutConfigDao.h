/*
 * Keys hideout settings by their name as a string, so lookups go by text, not number.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutConfig.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutConfigDao : public GameDataDao<MHideoutConfigDao, MHideoutConfig, std::string> {
public:
    static Key keyOf(const MHideoutConfig& r) { return Key(r.name); }
};
