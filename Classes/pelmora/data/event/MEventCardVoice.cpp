/*
 * Maps the choice of a voice to its columns and hands the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MEventCardVoice.h"

#include "Classes/pelmora/data/event/MEventCardVoiceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MEventCardVoice>& MEventCardVoice::schema() {
    // The first three columns form the Dao's key; voiceType and seqNo are only values of the row.
    static const RecordSchema<MEventCardVoice> s{
        column<&MEventCardVoice::eventCardId>("eventCardId"),
        column<&MEventCardVoice::dispType>("dispType"),
        column<&MEventCardVoice::termType>("termType"),
        column<&MEventCardVoice::voiceType>("voiceType"),
        column<&MEventCardVoice::seqNo>("seqNo"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEventCardVoiceDao, MEventCardVoice);
