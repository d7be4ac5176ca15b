#pragma once
// The share of one piece kind in a group of piece odds.
#include "Classes/zelklib/data/RecordSchema.h"

class MPanelProb {
public:
    int panelProbGroupId = 0;
    int panelType = 0;
    int panelProb = 0;

    PELMORA_GAME_RECORD(MPanelProb)
};
