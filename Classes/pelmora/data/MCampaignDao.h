/*
 * Keys campaigns by campaignCd; the sort member does not affect key order.
 */
#pragma once
#include "Classes/pelmora/data/MCampaign.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCampaignDao : public GameDataDao<MCampaignDao, MCampaign, int> {
public:
    static Key keyOf(const MCampaign& r) { return Key(r.campaignCd); }
};
