#include "Classes/pelmora/data/TUserCardWarehouseStatus.h"

const RecordSchema<TUserCardWarehouseStatus>& TUserCardWarehouseStatus::schema() {
    static const RecordSchema<TUserCardWarehouseStatus> s{
        column<&TUserCardWarehouseStatus::userCardId>("userCardId"),
    };
    return s;
}
