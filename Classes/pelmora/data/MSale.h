#pragma once
// A sale of paid items: its buy limit, period, flags, picture and the sale bought out
// before it.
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
    std::string saleImageId; // under "images/ui/"; empty: no banner
    int completedSaleId = 0; // 0 or the sale before
    int saleRibbonDispFlg = 0;
    int showTerm = 0;

    PELMORA_GAME_RECORD(MSale)
};
