#pragma once
// A sale of paid items: its buy limit, window and ribbon.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MSale {
public:
    int saleId = 0;
    int maxBuyCount = 0;
    std::string startDate;
    std::string endDate;
    int termFlg = 0;
    int completedSaleId = 0;
    int saleRibbonDispFlg = 0;

    PELMORA_GAME_RECORD(MSale)
    bool operator==(const MSale&) const = default;
};
