#pragma once
#include "Classes/pelmora/data/quest/MDamageRate.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDamageRateDao : public GameDataDao<MDamageRateDao, MDamageRate, int> {
public:
    static Key keyOf(const MDamageRate& r) { return Key(r.damageRateId); }
};
