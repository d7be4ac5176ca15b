#pragma once
// The header of a story: its first unit of script lines, titles, design version and start
// presentation, and the correlation group and reading cost it belongs to.
#include <cstdint>
#include <string>

#include "Classes/pelmora/constants/DesignVersion.h"
#include "Classes/zelklib/data/RecordSchema.h"

class MStory {
public:
    std::int64_t storyId = 0;
    int correlationGroupId = 0;
    int correlationGroupSeqNo = 0;
    int correlationStoryGroupId = 0;
    int expendSerialId = 0;
    std::string correlationStoryText;
    int firstTextUnitId = 0;
    int storyType = 0;
    std::string storyTitle;
    std::string storySubtitle;
    std::string note;
    int choiceChangeableType = 0;
    std::string animationCcbFile;
    std::int64_t choiceReferUnitId = 0;
    DesignVersion designVersion{};
    std::string startBackgroundImageFile;

    PELMORA_GAME_RECORD(MStory)
};
