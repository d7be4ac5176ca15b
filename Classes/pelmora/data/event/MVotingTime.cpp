/*
 * Maps the four columns of a vote time slot to MVotingTime's fields; the ids use plain columns,
 * the two 64-bit dates go through dateColumn.
 */
#include "Classes/pelmora/data/event/MVotingTime.h"

#include "Classes/pelmora/data/DateColumn.h"
#include "Classes/pelmora/data/event/MVotingTimeDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MVotingTime>& MVotingTime::schema() {
    // Built on the first call, then shared by later ones.
    static const RecordSchema<MVotingTime> s{
        column<&MVotingTime::votingTimeId>("votingTimeId"),
        column<&MVotingTime::votingEventId>("votingEventId"),
        dateColumn<&MVotingTime::startDate>("startDate"),
        dateColumn<&MVotingTime::endDate>("endDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MVotingTimeDao, MVotingTime);
