#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MCampaignTopInfo.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCampaignTopInfoDao : public GameDataDao<MCampaignTopInfoDao, MCampaignTopInfo, int, int> {
public:
    static Key keyOf(const MCampaignTopInfo& r) { return Key(r.campaignInfoId, r.seq); }
    // An update only adds the rows of new keys: rows already held keep their values.
    // A single updateEntity still overwrites its row.
    void resetEntities(const cJSON* table, bool update, bool del) override;
};
