#pragma once
// A raffle box: its periods, pictures, notice and the winners' form.
#include <cstdint>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/RecordText.h"

class MRaffleBox {
public:
    std::int64_t raffleBoxId = 0;
    RecordText showStartDate;
    RecordText showEndDate;
    RecordText applyStartDate;
    RecordText applyEndDate;
    int informationId = 0;
    RecordText backgroundCcbFile;
    RecordText detailImageFile;
    RecordText mypageNotifyImageFile;
    RecordText winnerFormUrl;
    int doubleChanceEnabled = 0;

    PELMORA_GAME_RECORD(MRaffleBox)
};
