/*
 * Binds the columns of a quest's NPC supporter to the record and pairs it with its Dao.
 */
#include "Classes/pelmora/data/quest/MQuestNpc.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestNpcDao.h"

const RecordSchema<MQuestNpc>& MQuestNpc::schema() {
    // Built on the first call. Both flags are int members read through textColumn; the ids use
    // column.
    static const RecordSchema<MQuestNpc> s{
        column<&MQuestNpc::questId>("questId"),
        column<&MQuestNpc::npcId>("npcId"),
        textColumn<&MQuestNpc::eventUprateFlg>("eventUprateFlg"),
        textColumn<&MQuestNpc::otherFriendListFlg>("otherFriendListFlg"),
        column<&MQuestNpc::planEventId>("planEventId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestNpcDao, MQuestNpc);
