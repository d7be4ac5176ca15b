/*
 * Keys help pages by group and seq together, so a group can hold several pages.
 */
#pragma once
#include "Classes/pelmora/data/MHowtoInfo.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MHowtoInfoDao : public GameDataDao<MHowtoInfoDao, MHowtoInfo, int, int> {
public:
    static Key keyOf(const MHowtoInfo& r) { return Key(r.infoGroupId, r.seq); }
};
