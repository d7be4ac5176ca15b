/*
 * Keys guild events by their own planGuildEventId, which is a separate field from any planEventId.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MPlanGuildEvent.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPlanGuildEventDao : public GameDataDao<MPlanGuildEventDao, MPlanGuildEvent, std::int64_t> {
public:
    static Key keyOf(const MPlanGuildEvent& r) { return Key(r.planGuildEventId); }
};
