#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MCampaignTopCardVoice.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCampaignTopCardVoiceDao : public GameDataDao<MCampaignTopCardVoiceDao, MCampaignTopCardVoice, int> {
public:
    static Key keyOf(const MCampaignTopCardVoice& r) { return Key(r.campaignCardVoiceId); }
    // An update only adds the rows of new keys: rows already held keep their values.
    // A single updateEntity still overwrites its row.
    void resetEntities(const cJSON* table, bool update, bool del) override;
};
