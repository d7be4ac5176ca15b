#pragma once
// Which cell (reward) of a stamp card a number of collected stamps has reached; past the last
// cell the card loops over the cells of its last card number.
#include <cstdint>

#include "Classes/pelmora/data/MStampCardDetail.h"

class StampGachaLogic {
public:
    StampGachaLogic() = delete;
    // The empty row when the card is unknown, has no cells or takes no stamps per cell.
    static MStampCardDetail getMStampCardDetailByProgressCount(int progressCount, std::int64_t stampCardId);
};
