#pragma once
// Which tips a place in the game shows: those of the place's tip groups that are in
// their date window, for the player's level band.
#include <vector>

#include "Classes/pelmora/data/MTips.h"
#include "Classes/pelmora/data/MTipsGroup.h"

class TipsLogic {
public:
    // Group by group in ascending group id, each group's tips in ascending tip id.
    static std::vector<MTips> getTipsListWithCategory(TipsPlaceType place);
    // One tip of the place at random, else of place 0, else an empty tip.
    static MTips getTipsWithCateogory(TipsPlaceType place);
};
