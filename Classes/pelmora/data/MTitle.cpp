#include "Classes/pelmora/data/MTitle.h"

#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MTitle>& MTitle::schema() {
    static const RecordSchema<MTitle> s{
        column<&MTitle::titleId>("titleId"),
        column<&MTitle::titleName>("titleName"),
        column<&MTitle::needTitlePoint>("needTitlePoint"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MTitleDao, MTitle);
