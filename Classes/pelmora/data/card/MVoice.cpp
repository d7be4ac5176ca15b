/*
 * Maps a spoken line's four columns to fields. voiceFileId is text, unlike the numeric voiceId.
 * The schema is static, so the returned reference outlives the call.
 */
#include "Classes/pelmora/data/card/MVoice.h"

#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MVoice>& MVoice::schema() {
    static const RecordSchema<MVoice> s{
        column<&MVoice::voiceId>("voiceId"),
        column<&MVoice::voiceText>("voiceText"),
        column<&MVoice::voiceFileId>("voiceFileId"),
        column<&MVoice::charaFaceId>("charaFaceId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MVoiceDao, MVoice);
