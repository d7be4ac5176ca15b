#pragma once
// The spending limit of one age band (both ages included).
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"

class MPaymentAgeLimit {
public:
    int paymentLimitId = 0;
    int limitMinAge = 0;
    int limitMaxAge = 0;
    int paymentLimitAmount = 0;

    PELMORA_GAME_RECORD(MPaymentAgeLimit)
};
