#pragma once
// Whether a notice shows the new badge and whether it is an important one.
#include <cstdint>

class InformationLogic {
public:
    virtual ~InformationLogic() = default;
    // Shown from the moment the player last closed the notice board on (every notice when
    // the board was never closed).
    static bool needNewBadge(std::int64_t displayDate);
    static bool isImportantCell(int informationClass) { return informationClass == 11; }
    // Waits for the notice list's record (InformationListItemDto): overloads taking it forward
    // its "displayDate" and "informationClass".
};
