// One slice of the registration list: the story tables.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"
#include "Classes/pelmora/data/story/MCorrelationTextDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/MMemoryPieceCameraWorkDao.h"
#include "Classes/pelmora/data/story/MStillCameraWorkDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/MStoryEffectDelayDao.h"
#include "Classes/pelmora/data/story/MStoryExpendDao.h"
#include "Classes/pelmora/data/story/MStoryMobDao.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/MStoryQuestGroupDao.h"
#include "Classes/pelmora/data/story/MStoryStillDao.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"

namespace pelmora_registrar {
// The word order differs from the other topic slices: this is appendMasterStoryTables, not
// appendMasterTablesStory, and appendUserStoryTables follows the same pattern. It appends 20 rows,
// among them MStoryQuestGroup, which belongs to this slice and not to the quest rows of
// appendMasterTables6.
void appendMasterStoryTables(Entries& out) {
    // The getInstance functions return different pointer types and could not share one field. The
    // Entry constructor wraps each in makeOf, which has a single signature and converts the result
    // to IGameDataRepository*. That is how 20 unrelated row classes fit in one vector, and why a
    // listed class must convert to that interface.
    const Entries rows = {
        {"MStory", &MStoryDao::getInstance},
        {"MStoryExpend", &MStoryExpendDao::getInstance},
        {"MStoryPrinceChoice", &MStoryPrinceChoiceDao::getInstance},
        {"MStoryTextEffect", &MStoryTextEffectDao::getInstance},
        {"MStoryEffectDelay", &MStoryEffectDelayDao::getInstance},
        {"MStoryMob", &MStoryMobDao::getInstance},
        {"MStoryQuestGroup", &MStoryQuestGroupDao::getInstance},
        {"MStill", &MStillDao::getInstance},
        {"MCardStill", &MCardStillDao::getInstance},
        {"MStoryStill", &MStoryStillDao::getInstance},
        {"MStillCameraWork", &MStillCameraWorkDao::getInstance},
        {"MMemoryPieceCameraWork", &MMemoryPieceCameraWorkDao::getInstance},
        {"MEventGroup", &MEventGroupDao::getInstance},
        {"MEventStoryGroup", &MEventStoryGroupDao::getInstance},
        {"MEventStory", &MEventStoryDao::getInstance},
        {"MEventStoryRelationalCard", &MEventStoryRelationalCardDao::getInstance},
        {"MCorrelationStoryGroup", &MCorrelationStoryGroupDao::getInstance},
        {"MCorrelationStoryGroupCard", &MCorrelationStoryGroupCardDao::getInstance},
        {"MCorrelationStoryCard", &MCorrelationStoryCardDao::getInstance},
        {"MCorrelationText", &MCorrelationTextDao::getInstance},
    };
    // The source is a separate local vector, so the range never points into out; vector's range
    // insert does not allow a range taken from the vector being changed.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
