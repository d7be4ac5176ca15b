#include "Classes/pelmora/data/quest/TQuestCalculateTmp.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TQuestCalculateTmpDao.h"

const RecordSchema<TQuestCalculateTmp>& TQuestCalculateTmp::schema() {
    static const RecordSchema<TQuestCalculateTmp> s{
        column<&TQuestCalculateTmp::accountId>("accountId"),
        column<&TQuestCalculateTmp::questId>("questId"),
        column<&TQuestCalculateTmp::questJsonSend>("questJsonSend"),
        column<&TQuestCalculateTmp::questBattleHistoryId>("questBattleHistoryId"),
        column<&TQuestCalculateTmp::bonusEffectIds>("bonusEffectIds"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TQuestCalculateTmpDao, TQuestCalculateTmp);
