/*
 * Maps the link from a voting time to its key quest; both columns are plain integers, and
 * votingTimeId also serves as the key.
 */
#include "Classes/pelmora/data/event/MAwardEventQuest.h"

#include "Classes/pelmora/data/event/MAwardEventQuestDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MAwardEventQuest>& MAwardEventQuest::schema() {
    static const RecordSchema<MAwardEventQuest> s{
        column<&MAwardEventQuest::votingTimeId>("votingTimeId"),
        column<&MAwardEventQuest::keyquestId>("keyquestId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAwardEventQuestDao, MAwardEventQuest);
