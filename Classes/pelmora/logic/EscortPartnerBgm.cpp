/*
 * Finds the running escort event and starts the looped music of a partner's event card. The two
 * functions share no state: the caller passes in the time and the card id.
 */
#include "Classes/pelmora/logic/EscortPartnerBgm.h"

#include <string>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace escortbgm {

const MPlanEvent* runningEscortEvent(std::int64_t now) {
    for (auto [it, end] = MPlanEventDao::selectAll(); it != end; ++it) {
        const MPlanEvent& event = it->second;
        // An event not flagged as escort is passed over even while its period holds.
        if (event.escortFlg == 1 && DateUtil::timeValueOf(event.planEventStartDate) <= now &&
            now <= DateUtil::timeValueOf(event.planEventEndDate))
            return &event;
    }
    return nullptr;
}

bool playPartnerBgm(std::int64_t eventCardId) {
    if (eventCardId == 0) return false;
    const std::string cue(MEventCardSceneConfigDao::selectById(eventCardId).eventTopBgmId);
    if (cue.empty()) return false;
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // The event card table's rule for its cue: one whose sound data is missing plays the
    // common music instead.
    if (sound->isExistSoundData(cue))
        sound->playBGM(cue.c_str(), true);
    else
        sound->playBGM("00002", true);
    // True for the common music as well, so the caller does not start its own over it.
    return true;
}

} // namespace escortbgm
