/*
 * Ties the seven fields of a voice line to the column names they are read under, and hands the
 * record and its Dao to the null-record macro.
 */
#include "Classes/pelmora/data/event/MCampaignTopCardVoice.h"

#include "Classes/pelmora/data/event/MCampaignTopCardVoiceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCampaignTopCardVoice>& MCampaignTopCardVoice::schema() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const RecordSchema<MCampaignTopCardVoice> s{
        column<&MCampaignTopCardVoice::campaignCardVoiceId>("campaignCardVoiceId"),
        column<&MCampaignTopCardVoice::campaignCardId>("campaignCardId"),
        column<&MCampaignTopCardVoice::voiceText>("voiceText"),
        column<&MCampaignTopCardVoice::voiceFileId>("voiceFileId"),
        column<&MCampaignTopCardVoice::charaFaceId>("charaFaceId"),
        column<&MCampaignTopCardVoice::startDate>("startDate"),
        column<&MCampaignTopCardVoice::endDate>("endDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCampaignTopCardVoiceDao, MCampaignTopCardVoice);
