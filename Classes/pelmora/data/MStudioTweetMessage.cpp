/*
 * Names the columns of a studio post's opening line in one shared schema and pairs the record with
 * its Dao for the null row.
 */
#include "Classes/pelmora/data/MStudioTweetMessage.h"

#include "Classes/pelmora/data/MStudioTweetMessageDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MStudioTweetMessage>& MStudioTweetMessage::schema() {
    // Both dates pass through as text; nothing here parses them or checks their order.
    static const RecordSchema<MStudioTweetMessage> s{
        column<&MStudioTweetMessage::tweetMessageId>("tweetMessageId"),
        column<&MStudioTweetMessage::message>("message"),
        column<&MStudioTweetMessage::priority>("priority"),
        column<&MStudioTweetMessage::startDate>("startDate"),
        column<&MStudioTweetMessage::endDate>("endDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStudioTweetMessageDao, MStudioTweetMessage);
