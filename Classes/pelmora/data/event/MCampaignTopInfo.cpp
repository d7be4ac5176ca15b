/*
 * Lists the columns of an information entry and hands the record with its Dao to the null-record
 * macro.
 */
#include "Classes/pelmora/data/event/MCampaignTopInfo.h"

#include "Classes/pelmora/data/event/MCampaignTopInfoDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCampaignTopInfo>& MCampaignTopInfo::schema() {
    // Both campaignInfoId and seq have to stay mapped, because the Dao builds its key from the
    // pair. With seq left at its default 0, two rows of one id would share a key.
    static const RecordSchema<MCampaignTopInfo> s{
        column<&MCampaignTopInfo::campaignInfoId>("campaignInfoId"),
        column<&MCampaignTopInfo::seq>("seq"),
        column<&MCampaignTopInfo::campaignId>("campaignId"),
        column<&MCampaignTopInfo::imageId>("imageId"),
        column<&MCampaignTopInfo::title>("title"),
        column<&MCampaignTopInfo::message>("message"),
        column<&MCampaignTopInfo::priority>("priority"),
        column<&MCampaignTopInfo::startDate>("startDate"),
        column<&MCampaignTopInfo::endDate>("endDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCampaignTopInfoDao, MCampaignTopInfo);
