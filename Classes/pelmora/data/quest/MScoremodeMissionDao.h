/*
 * Keys missions by scoremodeMissionId; the record holds no stage id.
 */
#pragma once
#include "Classes/pelmora/data/quest/MScoremodeMission.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MScoremodeMissionDao : public GameDataDao<MScoremodeMissionDao, MScoremodeMission, int> {
public:
    static Key keyOf(const MScoremodeMission& r) { return Key(r.scoremodeMissionId); }
};
