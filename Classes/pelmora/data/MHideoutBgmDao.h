/*
 * Keys hideout music by hideoutBgmId alone; seq is an ordinary column outside the key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutBgm.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutBgmDao : public GameDataDao<MHideoutBgmDao, MHideoutBgm, std::int64_t> {
public:
    static Key keyOf(const MHideoutBgm& r) { return Key(r.hideoutBgmId); }
};
