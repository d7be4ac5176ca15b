// One slice of the registration list: the event tables.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/event/MAwardEventDao.h"
#include "Classes/pelmora/data/event/MAwardEventStoryDao.h"
#include "Classes/pelmora/data/event/MDefaultTweetMessageDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "Classes/pelmora/data/event/MEventCardVoiceDao.h"
#include "Classes/pelmora/data/event/MEventGuildPointRewardDao.h"
#include "Classes/pelmora/data/event/MEventPointRewardDao.h"
#include "Classes/pelmora/data/event/MNominatedCardDao.h"
#include "Classes/pelmora/data/event/MPlanGuildEventDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventDao.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/data/event/MPuzzleMissionHintDao.h"
#include "Classes/pelmora/data/event/MRaffleBoxDao.h"
#include "Classes/pelmora/data/event/MVotingItemDao.h"

namespace pelmora_registrar {
// The campaign tops, the award event quest, the voting rewards and times are built but
// registered nowhere: nothing sends or reads them.
void appendMasterTablesEvent(Entries& out) {
    // One class supplies everything else in a row: the make function, the load stage, the reader,
    // the column lister and the row counter. A table therefore needs no second entry elsewhere in
    // this function. The reader, columns and count hold plain function pointers, so building a row
    // through them reads no table rows and lists no columns; that happens when they are called.
    const Entries rows = {
        {"MPlanGuildEvent", &MPlanGuildEventDao::getInstance},
        {"MEventPointReward", &MEventPointRewardDao::getInstance},
        {"MEventGuildPointReward", &MEventGuildPointRewardDao::getInstance},
        {"MEventCard", &MEventCardDao::getInstance},
        {"MEventCardSceneConfig", &MEventCardSceneConfigDao::getInstance},
        {"MEventCardVoice", &MEventCardVoiceDao::getInstance},
        {"MPuzzleEvent", &MPuzzleEventDao::getInstance},
        {"MPuzzleEventStill", &MPuzzleEventStillDao::getInstance},
        {"MPuzzleMissionHint", &MPuzzleMissionHintDao::getInstance},
        {"MAwardEvent", &MAwardEventDao::getInstance},
        {"MAwardEventStory", &MAwardEventStoryDao::getInstance},
        {"MNominatedCard", &MNominatedCardDao::getInstance},
        {"MVotingItem", &MVotingItemDao::getInstance},
        {"MRaffleBox", &MRaffleBoxDao::getInstance},
        {"MDefaultTweetMessage", &MDefaultTweetMessageDao::getInstance},
    };
    // The insert may reallocate out, so a pointer, reference or iterator taken into it before this
    // call must not be used afterwards. An index stays good: the entry at index 3 is still at
    // index 3, because the new rows go in at the end.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
