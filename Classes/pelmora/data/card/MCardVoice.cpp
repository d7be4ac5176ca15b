/*
 * Binds the four fields of a card's voice row to their column names. The schema is a
 * function-local static, built on the first call and shared by later ones.
 */
#include "Classes/pelmora/data/card/MCardVoice.h"

#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardVoice>& MCardVoice::schema() {
    static const RecordSchema<MCardVoice> s{
        column<&MCardVoice::cardId>("cardId"),
        column<&MCardVoice::voiceType>("voiceType"),
        column<&MCardVoice::seqNo>("seqNo"),
        column<&MCardVoice::voiceId>("voiceId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardVoiceDao, MCardVoice);
