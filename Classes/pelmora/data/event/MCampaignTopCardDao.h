#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MCampaignTopCard.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCampaignTopCardDao : public GameDataDao<MCampaignTopCardDao, MCampaignTopCard, int> {
public:
    static Key keyOf(const MCampaignTopCard& r) { return Key(r.campaignCardId); }
    // An update only adds the rows of new keys: rows already held keep their values.
    // A single updateEntity still overwrites its row.
    void resetEntities(const cJSON* table, bool update, bool del) override;
};
