/*
 * Keys bands by paymentLimitId, so finding the band of an age means comparing its two age bounds.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MPaymentAgeLimit.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPaymentAgeLimitDao : public GameDataDao<MPaymentAgeLimitDao, MPaymentAgeLimit, int> {
public:
    static Key keyOf(const MPaymentAgeLimit& r) { return Key(r.paymentLimitId); }
};
