/*
 * Keys the event table by planEventId, kept at 64 bits from field to key.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPlanEventDao : public GameDataDao<MPlanEventDao, MPlanEvent, std::int64_t> {
public:
    static Key keyOf(const MPlanEvent& r) { return Key(r.planEventId); }
};
