#pragma once
// Banner master row (the columns read so far).
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

// When a banner may be shown (0 and 5 always; the others depend on the player).
enum class DisplayControlType : int {};

class MBanner {
public:
    std::int64_t bannerId = 0;
    int bannerGroupId = 0;
    std::int64_t dateActivationId = 0;
    int priority = 0;
    std::string imageId;
    std::string actionUrl;
    std::string actionParam;
    DisplayControlType displayControlType{};
    std::string displayControlParam;

    PELMORA_GAME_RECORD(MBanner)
};
