#pragma once
// The map detail effects of one timing, highest priority first; callers filter further.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MDetailMapEffect.h"

using EffectTiming = int;

class QuestMapDetailLogic {
public:
    QuestMapDetailLogic() = default;
    virtual ~QuestMapDetailLogic() = default;
    static std::vector<MDetailMapEffect> getQuestMapDetailEffectByEffectTiming(EffectTiming timing);
    static std::vector<MDetailMapEffect>
    getQuestMapDetailEffectByEffectTimingAndQuestId(EffectTiming timing, std::int64_t questId);
};
