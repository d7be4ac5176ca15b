/*
 * Tests a value against an inclusive threshold: with threshold 50, a value of 50 passes types 1
 * and 2 alike.
 */
#include "Classes/pelmora/logic/SkillRange.h"

namespace QuestBattleCalculator {
namespace Utility {
bool isValidByRange(int value, SkillRangeType rangeType, int threshold) {
    switch (rangeType) {
    case 0:
        return true;
    case 1:
        return value >= threshold;
    case 2:
        return value <= threshold;
    default:
        return false;
    }
}
} // namespace Utility
} // namespace QuestBattleCalculator
