/*
 * Keys the mission table by puzzleMissionId; seq and the still id are ordinary columns.
 */
#pragma once
#include "Classes/pelmora/data/MPuzzleMission.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPuzzleMissionDao : public GameDataDao<MPuzzleMissionDao, MPuzzleMission, int> {
public:
    static Key keyOf(const MPuzzleMission& r) { return Key(r.puzzleMissionId); }
};
