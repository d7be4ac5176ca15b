#pragma once
// One page of a how-to-play help topic.
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

class MHowtoInfo {
public:
    int infoGroupId = 0;
    int seq = 0;
    std::string imageId;
    std::string message;
    int fontSize = 0;
    std::string actionLabel;
    std::string actionUrl;
    std::string actionParam;

    PELMORA_GAME_RECORD(MHowtoInfo)
    bool operator==(const MHowtoInfo&) const = default;
};
