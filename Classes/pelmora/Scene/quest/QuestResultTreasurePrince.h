#pragma once
// The prince beside the treasure chests: one of his treasure lines in a balloon, spoken.
#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestResultTreasurePrince : public PartsBase {
public:
    static constexpr int kVoiceType = 15;
    static QuestResultTreasurePrince* create();
    const char* getTypeName() const override { return "QuestResultTreasurePrince"; }
    void setDispData(long cardId, bool multipleTimes);
};
