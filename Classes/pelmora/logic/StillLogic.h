#pragma once
// Whether a still may be shown yet.
#include <cstdint>

class MStill;

class StillLogic {
public:
    StillLogic() = delete;
    // Its show date has come (an empty one has) and no card that shows it is released later.
    static bool isReleasedStill(std::int64_t now, const MStill& still);
};
