/*
 * Keys conditions by synchro skill and seqNo, so one skill can have several.
 */
#pragma once

#include "Classes/pelmora/data/card/MCardSynchro.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardSynchroDao : public GameDataDao<MCardSynchroDao, MCardSynchro, int, int> {
public:
    static Key keyOf(const MCardSynchro& r) { return Key(r.synchroSkillId, r.seqNo); }
};
