#include "Classes/pelmora/data/quest/TQuestGroupStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"

const RecordSchema<TQuestGroupStatus>& TQuestGroupStatus::schema() {
    static const RecordSchema<TQuestGroupStatus> s{
        column<&TQuestGroupStatus::accountId>("accountId"),
        column<&TQuestGroupStatus::questGroupId>("questGroupId"),
        column<&TQuestGroupStatus::clearQuestCount>("clearQuestCount"),
        textColumn<&TQuestGroupStatus::playStatus>("playStatus"),
        column<&TQuestGroupStatus::playableEndDate>("playableEndDate"),
        column<&TQuestGroupStatus::score>("score"),
        column<&TQuestGroupStatus::lastUseTicketDate>("lastUseTicketDate"),
        column<&TQuestGroupStatus::usedTicketCount>("usedTicketCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TQuestGroupStatusDao, TQuestGroupStatus);
