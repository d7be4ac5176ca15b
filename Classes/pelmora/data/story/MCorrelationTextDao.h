/*
 * Keys correlation texts by group and then by textSeqNo, so one group can hold several texts.
 */
#pragma once

#include "Classes/pelmora/data/story/MCorrelationText.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCorrelationTextDao : public GameDataDao<MCorrelationTextDao, MCorrelationText, int, int> {
public:
    static Key keyOf(const MCorrelationText& r) { return Key(r.correlationGroupId, r.textSeqNo); }
};
