/*
 * Maps the gift-code campaign columns to members and ties the record to its DAO for null rows.
 */
#include "Classes/pelmora/data/MCampaign.h"

#include "Classes/pelmora/data/MCampaignDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCampaign>& MCampaign::schema() {
    // Both dates are copied as text and nothing is parsed here. campaignType is the only member
    // read through textColumn. The schema is built on the first call and reused.
    static const RecordSchema<MCampaign> s{
        column<&MCampaign::campaignCd>("campaignCd"),
        column<&MCampaign::tieupName>("tieupName"),
        column<&MCampaign::tieupInfo>("tieupInfo"),
        column<&MCampaign::tieupImage>("tieupImage"),
        column<&MCampaign::tieupUrl>("tieupUrl"),
        column<&MCampaign::presentLimit>("presentLimit"),
        column<&MCampaign::startDate>("startDate"),
        column<&MCampaign::endDate>("endDate"),
        column<&MCampaign::sort>("sort"),
        column<&MCampaign::campaignName>("campaignName"),
        column<&MCampaign::campaignMessage>("campaignMessage"),
        textColumn<&MCampaign::campaignType>("campaignType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCampaignDao, MCampaign);
