/*
 * Indexes MVotingTime rows by votingTimeId alone, so votingEventId takes no part in a lookup.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MVotingTime.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MVotingTimeDao : public GameDataDao<MVotingTimeDao, MVotingTime, int> {
public:
    static Key keyOf(const MVotingTime& r) { return Key(r.votingTimeId); }
};
