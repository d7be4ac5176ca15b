#pragma once
// A paid item of the coin shop (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPaymentItem {
public:
    int paymentItemId = 0;
    int saleId = 0;
    int parentPaymentItemId = 0;
    int platformType = 0;
    std::int64_t amount = 0;
    int sortNo = 0;
    int packId = 0;
    int itemType = 0;

    PELMORA_GAME_RECORD(MPaymentItem)
    bool operator==(const MPaymentItem&) const = default;
};
