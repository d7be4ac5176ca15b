#include "Classes/pelmora/data/quest/TScoremodeRecode.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"

const RecordSchema<TScoremodeRecode>& TScoremodeRecode::schema() {
    static const RecordSchema<TScoremodeRecode> s{
        column<&TScoremodeRecode::accountId>("accountId"),
        column<&TScoremodeRecode::scoremodeId>("scoremodeId"),
        column<&TScoremodeRecode::scoreType>("scoreType"),
        column<&TScoremodeRecode::termType>("termType"),
        column<&TScoremodeRecode::scoreParam>("scoreParam"),
        column<&TScoremodeRecode::recodeStartDate>("recodeStartDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TScoremodeRecodeDao, TScoremodeRecode);
