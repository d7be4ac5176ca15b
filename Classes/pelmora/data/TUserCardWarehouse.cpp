#include "Classes/pelmora/data/TUserCardWarehouse.h"

const RecordSchema<TUserCardWarehouse>& TUserCardWarehouse::schema() {
    static const RecordSchema<TUserCardWarehouse> s{
        column<&TUserCardWarehouse::userCardWarehouseId>("userCardWarehouseId"),
    };
    return s;
}
