/*
 * Decides whether a still may be shown at a given time, from its own start date and the release
 * dates of the cards linked to it.
 */
#include "Classes/pelmora/logic/StillLogic.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MStill.h"

namespace {
// A date equal to now counts as come.
bool comeBy(std::int64_t now, const std::string& date) {
    return date.empty() || DateUtil::timeValueOf(date) <= now;
}
} // namespace

bool StillLogic::isReleasedStill(std::int64_t now, const MStill& still) {
    if (!comeBy(now, still.showStartDate)) return false;
    auto [it, end] = MCardStillDao::selectAll();
    // One unreleased card is enough to hold the still back; without linked cards its own date
    // decides alone.
    for (; it != end; ++it)
        if (it->second.stillId == still.stillId &&
            !comeBy(now, MCardDao::selectById(it->second.cardId).releaseDate))
            return false;
    return true;
}
