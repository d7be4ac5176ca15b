/*
 * Maps the player's vote tally for one card to its columns.
 */
#include "Classes/pelmora/data/event/TVotingStatus.h"

#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// lastVoteDate is a std::string here and so uses a plain column, not dateColumn. A change of its
// type needs a matching change of the column helper.
const RecordSchema<TVotingStatus>& TVotingStatus::schema() {
    static const RecordSchema<TVotingStatus> s{
        column<&TVotingStatus::accountId>("accountId"),
        column<&TVotingStatus::awardEventId>("awardEventId"),
        column<&TVotingStatus::votingType>("votingType"),
        column<&TVotingStatus::votingSubType>("votingSubType"),
        column<&TVotingStatus::cardId>("cardId"),
        column<&TVotingStatus::voteCount>("voteCount"),
        column<&TVotingStatus::lastVoteDate>("lastVoteDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TVotingStatusDao, TVotingStatus);
