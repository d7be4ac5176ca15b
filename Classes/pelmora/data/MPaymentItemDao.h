#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MPaymentItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPaymentItemDao : public GameDataDao<MPaymentItemDao, MPaymentItem, int> {
public:
    static Key keyOf(const MPaymentItem& r) { return Key(r.paymentItemId); }
};
