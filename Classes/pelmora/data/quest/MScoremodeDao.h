/*
 * Keys stages by scoremodeId; questId is an ordinary column here.
 */
#pragma once
#include "Classes/pelmora/data/quest/MScoremode.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MScoremodeDao : public GameDataDao<MScoremodeDao, MScoremode, int> {
public:
    static Key keyOf(const MScoremode& r) { return Key(r.scoremodeId); }
};
