/*
 * Keys hideout actions by hideoutActionId alone; the place and furniture fields play no part in
 * the key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MHideoutAction.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHideoutActionDao : public GameDataDao<MHideoutActionDao, MHideoutAction, std::int64_t> {
public:
    static Key keyOf(const MHideoutAction& r) { return Key(r.hideoutActionId); }
};
