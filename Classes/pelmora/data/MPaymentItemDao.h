#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

// Loads as every master table does, removal included: a removal load that kept the products it
// names and added the absent ones would put products taken off sale back on offer.
class MPaymentItemDao : public GameDataDao<MPaymentItemDao, MPaymentItem, int> {
public:
    static Key keyOf(const MPaymentItem& r) { return Key(r.paymentItemId); }
};
