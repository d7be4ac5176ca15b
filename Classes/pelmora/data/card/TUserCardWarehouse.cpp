/*
 * Ties the warehouse record's fields to their column names, through one schema built on the first
 * call and returned by reference to later callers.
 */
#include "Classes/pelmora/data/card/TUserCardWarehouse.h"

#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TUserCardWarehouse>& TUserCardWarehouse::schema() {
    static const RecordSchema<TUserCardWarehouse> s{
        column<&TUserCardWarehouse::accountId>("accountId"),
        column<&TUserCardWarehouse::houseId>("houseId"),
        column<&TUserCardWarehouse::houseName>("houseName"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserCardWarehouseDao, TUserCardWarehouse);
