/*
 * Describes the columns of a seen conversation.
 */
#include "Classes/pelmora/data/TConversationBook.h"

#include "Classes/pelmora/data/TConversationBookDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TConversationBook>& TConversationBook::schema() {
    // Both columns form the Dao's key, so the row has no other value to update.
    static const RecordSchema<TConversationBook> s{
        column<&TConversationBook::accountId>("accountId"),
        column<&TConversationBook::conversationId>("conversationId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TConversationBookDao, TConversationBook);
