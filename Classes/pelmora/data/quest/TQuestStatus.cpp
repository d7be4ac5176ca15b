#include "Classes/pelmora/data/quest/TQuestStatus.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"

const RecordSchema<TQuestStatus>& TQuestStatus::schema() {
    static const RecordSchema<TQuestStatus> s{
        column<&TQuestStatus::accountId>("accountId"),
        column<&TQuestStatus::questId>("questId"),
        textColumn<&TQuestStatus::playStatus>("playStatus"),
        textColumn<&TQuestStatus::battlePlayingFlg>("battlePlayingFlg"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TQuestStatusDao, TQuestStatus);
