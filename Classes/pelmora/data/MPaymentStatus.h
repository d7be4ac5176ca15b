#pragma once
// One payment state: its code, name, detail and error-check flag.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MPaymentStatus {
public:
    int id = 0;
    int paymentStatus = 0;
    RecordText name;
    RecordText detail;
    int errorCheckFlg = 0;

    PELMORA_GAME_RECORD(MPaymentStatus)
};
