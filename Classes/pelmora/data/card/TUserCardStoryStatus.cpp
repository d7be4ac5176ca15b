/*
 * Maps the reading state of an owned card's story to five columns. playStatus is a PlayStatus enum
 * bound with textColumn, so that helper has to accept enum members as well as the int fields it
 * serves in other records.
 */
#include "Classes/pelmora/data/card/TUserCardStoryStatus.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TUserCardStoryStatus>& TUserCardStoryStatus::schema() {
    static const RecordSchema<TUserCardStoryStatus> s{
        column<&TUserCardStoryStatus::userCardId>("userCardId"),
        column<&TUserCardStoryStatus::cardId>("cardId"),
        column<&TUserCardStoryStatus::cardStorySeqNo>("cardStorySeqNo"),
        column<&TUserCardStoryStatus::accountId>("accountId"),
        textColumn<&TUserCardStoryStatus::playStatus>("playStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserCardStoryStatusDao, TUserCardStoryStatus);
