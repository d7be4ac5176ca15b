/*
 * Keys weights by scoreCoefficientId, so one scoremodeId can have several of them.
 */
#pragma once
#include "Classes/pelmora/data/quest/MScoreCoefficient.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MScoreCoefficientDao : public GameDataDao<MScoreCoefficientDao, MScoreCoefficient, int> {
public:
    static Key keyOf(const MScoreCoefficient& r) { return Key(r.scoreCoefficientId); }
};
