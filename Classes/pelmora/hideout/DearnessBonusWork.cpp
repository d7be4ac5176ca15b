#include "Classes/pelmora/hideout/DearnessBonusWork.h"

#include <cmath>

#include "Classes/pelmora/data/MDearnessLevelDao.h"

int DearnessBonusWork::getDearnessBonus(int dearnessLevel, bool isLove) {
    if (!isLove) return 0;
    auto [begin, end] = MDearnessLevelDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.dearnessLevel == dearnessLevel) return it->second.dearnessQuestBonus;
    return 0;
}

int DearnessBonusWork::getDearnessBonusStatus(int value, int bonus) {
    if (bonus == 0) return value;
    const float v = static_cast<float>(value);
    return static_cast<int>(v + std::ceil(v * static_cast<float>(bonus) / 10000.0f));
}

int DearnessBonusWork::getDearnessLevel(const TUserCard&) { return 0; }
