/*
 * Maps a campaign's standing princes to their columns. The schema carries nodePrince as one text
 * and doesn't split it at the comma; readers have to do that to get the two node names.
 */
#include "Classes/pelmora/data/event/MCampaignTopCard.h"

#include "Classes/pelmora/data/event/MCampaignTopCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCampaignTopCard>& MCampaignTopCard::schema() {
    static const RecordSchema<MCampaignTopCard> s{
        column<&MCampaignTopCard::campaignCardId>("campaignCardId"),
        column<&MCampaignTopCard::campaignId>("campaignId"),
        column<&MCampaignTopCard::cardId>("cardId"),
        column<&MCampaignTopCard::nodePrince>("nodePrince"),
        column<&MCampaignTopCard::startDate>("startDate"),
        column<&MCampaignTopCard::endDate>("endDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCampaignTopCardDao, MCampaignTopCard);
