#include "Classes/pelmora/data/TSaleBuyCount.h"

#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TSaleBuyCount>& TSaleBuyCount::schema() {
    static const RecordSchema<TSaleBuyCount> s{
        column<&TSaleBuyCount::accountId>("accountId"),
        column<&TSaleBuyCount::saleId>("saleId"),
        column<&TSaleBuyCount::buyCount>("buyCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TSaleBuyCountDao, TSaleBuyCount);
