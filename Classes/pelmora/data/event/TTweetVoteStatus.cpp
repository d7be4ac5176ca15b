/*
 * Maps the player's last sharing vote to its columns; lastVoteDate goes through dateColumn into a
 * 64-bit field, unlike the string of the same name in TVotingStatus.
 */
#include "Classes/pelmora/data/event/TTweetVoteStatus.h"

#include "Classes/pelmora/data/DateColumn.h"
#include "Classes/pelmora/data/event/TTweetVoteStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TTweetVoteStatus>& TTweetVoteStatus::schema() {
    static const RecordSchema<TTweetVoteStatus> s{
        column<&TTweetVoteStatus::accountId>("accountId"),
        column<&TTweetVoteStatus::awardEventId>("awardEventId"),
        dateColumn<&TTweetVoteStatus::lastVoteDate>("lastVoteDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TTweetVoteStatusDao, TTweetVoteStatus);
