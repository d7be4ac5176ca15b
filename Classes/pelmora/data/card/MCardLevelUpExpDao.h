/*
 * Keys experience rows by curve first and level second, so one curve holds many levels.
 */
#pragma once

#include "Classes/pelmora/data/card/MCardLevelUpExp.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardLevelUpExpDao : public GameDataDao<MCardLevelUpExpDao, MCardLevelUpExp, int, int> {
public:
    static Key keyOf(const MCardLevelUpExp& r) { return Key(r.levelUpId, r.cardLevel); }
};
