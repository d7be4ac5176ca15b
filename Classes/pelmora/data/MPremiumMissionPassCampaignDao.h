/*
 * Keys the campaign table by campaignId alone; the campaign type plays no part in finding a row.
 */
#pragma once
#include "Classes/pelmora/data/MPremiumMissionPassCampaign.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPremiumMissionPassCampaignDao
    : public GameDataDao<MPremiumMissionPassCampaignDao, MPremiumMissionPassCampaign, int> {
public:
    static Key keyOf(const MPremiumMissionPassCampaign& r) { return Key(r.campaignId); }
};
