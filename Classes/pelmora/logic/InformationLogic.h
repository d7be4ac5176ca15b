#pragma once
// Whether a notice shows the new badge and whether it is an important one.
#include "Classes/pelmora/data/InformationListItemDto.h"

class InformationLogic {
public:
    virtual ~InformationLogic() = default;
    // Shown from the moment the player last closed the notice board on (every notice when
    // the board was never closed).
    static bool needNewBadge(const InformationListItemDto& item);
    static bool isImportantCell(const InformationListItemDto& item) { return item.informationClass == 11; }
};
