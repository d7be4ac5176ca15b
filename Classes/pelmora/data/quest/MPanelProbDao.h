#pragma once
#include "Classes/pelmora/data/quest/MPanelProb.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPanelProbDao : public GameDataDao<MPanelProbDao, MPanelProb, int, int> {
public:
    static Key keyOf(const MPanelProb& r) { return Key(r.panelProbGroupId, r.panelType); }
};
