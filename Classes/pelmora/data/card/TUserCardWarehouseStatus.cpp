/*
 * Maps an owned card's warehouse placement to its columns. The accountId and houseId pair matches
 * the key of TUserCardWarehouse, so a row here leads to its warehouse record.
 */
#include "Classes/pelmora/data/card/TUserCardWarehouseStatus.h"

#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TUserCardWarehouseStatus>& TUserCardWarehouseStatus::schema() {
    static const RecordSchema<TUserCardWarehouseStatus> s{
        column<&TUserCardWarehouseStatus::userCardId>("userCardId"),
        column<&TUserCardWarehouseStatus::accountId>("accountId"),
        column<&TUserCardWarehouseStatus::houseId>("houseId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserCardWarehouseStatusDao, TUserCardWarehouseStatus);
