/*
 * Gives the share text its two columns and hands the record to the null-record macro.
 */
#include "Classes/pelmora/data/event/MDefaultTweetMessage.h"

#include "Classes/pelmora/data/event/MDefaultTweetMessageDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MDefaultTweetMessage>& MDefaultTweetMessage::schema() {
    // Created once, on the first call; the quoted names are not checked by the compiler.
    static const RecordSchema<MDefaultTweetMessage> s{
        column<&MDefaultTweetMessage::defaultMessageId>("defaultMessageId"),
        column<&MDefaultTweetMessage::message>("message"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDefaultTweetMessageDao, MDefaultTweetMessage);
