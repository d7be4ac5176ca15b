/*
 * Keys rows by id, not by paymentStatus, so a status code is no look-up key.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MPaymentStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPaymentStatusDao : public GameDataDao<MPaymentStatusDao, MPaymentStatus, int> {
public:
    static Key keyOf(const MPaymentStatus& r) { return Key(r.id); }
};
