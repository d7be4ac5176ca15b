/*
 * Describes the columns of the invitation row.
 */
#include "Classes/pelmora/data/TAccountInvite.h"

#include "Classes/pelmora/data/TAccountInviteDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountInvite>& TAccountInvite::schema() {
    // Only accountId is the key; inviteAccountId is a second account id held as plain data.
    static const RecordSchema<TAccountInvite> s{
        column<&TAccountInvite::accountId>("accountId"),
        column<&TAccountInvite::inviteCode>("inviteCode"),
        column<&TAccountInvite::inviteAccountId>("inviteAccountId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountInviteDao, TAccountInvite);
