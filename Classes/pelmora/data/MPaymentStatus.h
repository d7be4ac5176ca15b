#pragma once
// One payment state: its code, name, detail and error-check flag.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MPaymentStatus {
public:
    int id = 0;
    int paymentStatus = 0;
    std::string name;
    std::string detail;
    int errorCheckFlg = 0;

    PELMORA_GAME_RECORD(MPaymentStatus)
    bool operator==(const MPaymentStatus&) const = default;
};
