#pragma once
// A banner: an image with an action, shown at its group's place while its window and display rule allow.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

// When a banner may be shown (0 and 5 always; the others depend on the player).
enum class DisplayControlType : int {};

class MBanner {
public:
    int bannerId = 0;
    int bannerGroupId = 0;
    int dateActivationId = 0;
    int priority = 0;
    std::string imageId;
    std::string actionUrl;
    std::string actionParam;
    std::string memo;
    int testerOnly = 0;
    int onlyOnSale = 0;
    int disableFromStart = 0;
    int incentiveId = 0;
    int incentiveSeq = 0;
    DisplayControlType displayControlType{};
    std::string displayControlParam;
    int platform = 0;
    std::int64_t planEventId = 0;
    int showDateFlg = 0;

    PELMORA_GAME_RECORD(MBanner)
};
