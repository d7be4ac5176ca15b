/*
 * Binds the columns of a mission pass campaign and gives the table its null record row.
 */
#include "Classes/pelmora/data/MPremiumMissionPassCampaign.h"

#include "Classes/pelmora/data/MPremiumMissionPassCampaignDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPremiumMissionPassCampaign>& MPremiumMissionPassCampaign::schema() {
    // campaignType arrives as decimal text and is stored as an int; the two dates stay texts, so
    // they need parsing before any date arithmetic.
    static const RecordSchema<MPremiumMissionPassCampaign> s{
        column<&MPremiumMissionPassCampaign::campaignId>("campaignId"),
        textColumn<&MPremiumMissionPassCampaign::campaignType>("campaignType"),
        column<&MPremiumMissionPassCampaign::startDate>("startDate"),
        column<&MPremiumMissionPassCampaign::endDate>("endDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPremiumMissionPassCampaignDao, MPremiumMissionPassCampaign);
