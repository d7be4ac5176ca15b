/*
 * Picks map detail effects by timing, and optionally by trigger quest, by passing a predicate to
 * one shared helper that scans the effect table and sorts the matches.
 */
#include "Classes/pelmora/logic/QuestMapDetailLogic.h"

#include <algorithm>

#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"

namespace {

template <class Keep> std::vector<MDetailMapEffect> effects(Keep keep) {
    std::vector<MDetailMapEffect> out;
    auto [it, end] = MDetailMapEffectDao::selectAll();
    for (; it != end; ++it)
        if (keep(it->second)) out.push_back(it->second);
    // The sort is stable, so effects of equal priority keep their table order: priorities 1, 5, 5
    // come out as the two fives in their old order, then the 1.
    std::stable_sort(out.begin(), out.end(), [](const MDetailMapEffect& a, const MDetailMapEffect& b) {
        return a.priority > b.priority;
    });
    return out;
}

} // namespace

std::vector<MDetailMapEffect>
QuestMapDetailLogic::getQuestMapDetailEffectByEffectTiming(EffectTiming timing) {
    return effects([timing](const MDetailMapEffect& e) { return e.effectTiming == timing; });
}

std::vector<MDetailMapEffect>
QuestMapDetailLogic::getQuestMapDetailEffectByEffectTimingAndQuestId(EffectTiming timing,
                                                                     std::int64_t questId) {
    return effects([timing, questId](const MDetailMapEffect& e) {
        return e.effectTiming == timing && e.triggerQuestId == questId;
    });
}
