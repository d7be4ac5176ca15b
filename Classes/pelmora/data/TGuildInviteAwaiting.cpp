/*
 * Describes the columns of a player's entry in the guild invitation waiting list.
 */
#include "Classes/pelmora/data/TGuildInviteAwaiting.h"

#include "Classes/pelmora/data/TGuildInviteAwaitingDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TGuildInviteAwaiting>& TGuildInviteAwaiting::schema() {
    // The Dao keys the entry by account alone. awaitingStatus is bound through textColumn, the two
    // chosen options through column.
    static const RecordSchema<TGuildInviteAwaiting> s{
        column<&TGuildInviteAwaiting::accountId>("accountId"),
        column<&TGuildInviteAwaiting::playingPolicy>("playingPolicy"),
        column<&TGuildInviteAwaiting::favoriteCardId>("favoriteCardId"),
        textColumn<&TGuildInviteAwaiting::awaitingStatus>("awaitingStatus"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TGuildInviteAwaitingDao, TGuildInviteAwaiting);
