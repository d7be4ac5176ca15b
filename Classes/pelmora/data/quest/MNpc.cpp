#include "Classes/pelmora/data/quest/MNpc.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MNpcDao.h"

const RecordSchema<MNpc>& MNpc::schema() {
    static const RecordSchema<MNpc> s{
        column<&MNpc::npcId>("npcId"),
        column<&MNpc::cardId>("cardId"),
        column<&MNpc::lv>("lv"),
        column<&MNpc::message>("message"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MNpcDao, MNpc);
