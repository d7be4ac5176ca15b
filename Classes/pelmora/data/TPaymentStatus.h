#pragma once
// The player's payment state on one store platform.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class TPaymentStatus {
public:
    std::int64_t accountId = 0;
    int platformType = 0; // PurchasePlatformType
    int paymentItemId = 0;
    std::string productId;
    int status = 0;
    std::string supplementData;
    std::string supplementData2;

    PELMORA_GAME_RECORD(TPaymentStatus)
    bool operator==(const TPaymentStatus&) const = default;
};
