// One slice of the registration list: the story tables.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TSelectedChoiceDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/data/story/TUseStoryItemDao.h"

namespace pelmora_registrar {
// Appends the player's five story tables, from TStoryStatus to TGetStill. The status of card
// stories is a different table, TUserCardStoryStatus, which appendUserTables1 lists.
void appendUserStoryTables(Entries& out) {
    const Entries rows = {
        {"TStoryStatus", &TStoryStatusDao::getInstance},
        {"TUseStoryItem", &TUseStoryItemDao::getInstance},
        {"TSelectedStoryPrinceChoice", &TSelectedStoryPrinceChoiceDao::getInstance},
        {"TSelectedChoice", &TSelectedChoiceDao::getInstance},
        {"TGetStill", &TGetStillDao::getInstance},
    };
    // Calling this twice on one list would leave ten entries, since the insert does not compare
    // names.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
