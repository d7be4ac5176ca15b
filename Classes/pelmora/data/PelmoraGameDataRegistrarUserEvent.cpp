// One slice of the registration list: the player's event tables.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/event/TReadAwardStoryDao.h"
#include "Classes/pelmora/data/event/TReceivedVotingRewardDao.h"
#include "Classes/pelmora/data/event/TUserRaffleBoxPartStatusDao.h"
#include "Classes/pelmora/data/event/TUserRafflePrizeStatusDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"

namespace pelmora_registrar {
// The share votes and the puzzle event's player tables are built but registered nowhere:
// the event replies carry that state instead.
void appendUserTablesEvent(Entries& out) {
    const Entries rows = {
        {"TReadAwardStory", &TReadAwardStoryDao::getInstance},
        {"TVotingStatus", &TVotingStatusDao::getInstance},
        {"TReceivedVotingReward", &TReceivedVotingRewardDao::getInstance},
        {"TUserRaffleBoxPartStatus", &TUserRaffleBoxPartStatusDao::getInstance},
        {"TUserRafflePrizeStatus", &TUserRafflePrizeStatusDao::getInstance},
    };
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
