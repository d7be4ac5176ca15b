#pragma once
// The player's payment state on one store platform.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/PurchasePlatformType.h"
#include "Classes/zelklib/data/RecordSchema.h"

class TPaymentStatus {
public:
    std::int64_t accountId = 0;
    PurchasePlatformType platformType = static_cast<PurchasePlatformType>(0);
    int paymentItemId = 0;
    std::string productId;
    int status = 0;
    std::string supplementData;
    std::string supplementData2;

    PELMORA_GAME_RECORD(TPaymentStatus)
};
