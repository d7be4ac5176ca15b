#pragma once
#include "Classes/pelmora/data/quest/MKeyquestFreeTime.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MKeyquestFreeTimeDao : public GameDataDao<MKeyquestFreeTimeDao, MKeyquestFreeTime, int, int> {
public:
    static Key keyOf(const MKeyquestFreeTime& r) { return Key(r.keyquestId, r.dateActivationId); }
};
