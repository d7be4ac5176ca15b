/*
 * Maps the player's raffle application to its columns.
 */
#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatus.h"

#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// raffleBoxPartStatus goes through textColumn into an int. The DAO keys rows by account and part
// only, so the status and the two tweet fields can change without moving the row to another key.
const RecordSchema<TUserRaffleBoxPartStatus>& TUserRaffleBoxPartStatus::schema() {
    static const RecordSchema<TUserRaffleBoxPartStatus> s{
        column<&TUserRaffleBoxPartStatus::accountId>("accountId"),
        column<&TUserRaffleBoxPartStatus::raffleBoxPartId>("raffleBoxPartId"),
        textColumn<&TUserRaffleBoxPartStatus::raffleBoxPartStatus>("raffleBoxPartStatus"),
        column<&TUserRaffleBoxPartStatus::tweetRequestId>("tweetRequestId"),
        column<&TUserRaffleBoxPartStatus::tweetResultChecked>("tweetResultChecked"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserRaffleBoxPartStatusDao, TUserRaffleBoxPartStatus);
