#include "Classes/pelmora/logic/LevelUpCurve.h"

#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"

namespace levelupcurve {

namespace {
// The lowest level in [from, maxLevel] with a row on its curve; maxLevel + 1 when none (in 64 bits,
// as the cap may be the int's top).
std::int64_t nextStoredLevel(int from, int maxLevel, const std::function<int(int)>& curveOf) {
    std::int64_t found = static_cast<std::int64_t>(maxLevel) + 1;
    for (auto [it, end] = MCardLevelUpExpDao::selectAll(); it != end; ++it) {
        const MCardLevelUpExp& row = it->second;
        if (row.cardLevel < from || row.cardLevel > maxLevel || row.cardLevel >= found) continue;
        if (row.levelUpId == curveOf(row.cardLevel)) found = row.cardLevel;
    }
    return found;
}
} // namespace

int climb(int level, int maxLevel, std::int64_t available, const std::function<int(int)>& curveOf) {
    while (level < maxLevel) {
        const int next = level + 1;
        const int curve = curveOf(next);
        if (MCardLevelUpExpDao::isById(curve, next)) {
            if (MCardLevelUpExpDao::selectById(curve, next).totalExp > available) break;
            level = next;
            continue;
        }
        // Levels without a row need 0: rather than one look-up a level (up to a cap of two billion),
        // go on to the level before the next stored row, or to the cap.
        if (available < 0) break;
        level = static_cast<int>(nextStoredLevel(next, maxLevel, curveOf) - 1);
    }
    return level;
}

} // namespace levelupcurve
