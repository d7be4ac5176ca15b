// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestCalculateTmpDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "Classes/pelmora/data/quest/TSuddenQuestStatusDao.h"

namespace pelmora_registrar {
// Appends 15 rows, mostly quest and area progress. TAccountHideoutPrince and TUserItem are listed
// here as well, so check this slice before adding either one to a slice whose topic seems to fit
// better.
void appendUserTables2(Entries& out) {
    // The columns function of a row needs no loaded data. For TUserItem it makes a blank record,
    // turns it into a value map, and pairs each schema column with the blank value of that name. A
    // listed class must therefore have a RecordType that can be default constructed and that
    // offers schema and toValueMap.
    const Entries rows = {
        {"TAccountHideoutPrince", &TAccountHideoutPrinceDao::getInstance},
        {"TAreaGroupStatus", &TAreaGroupStatusDao::getInstance},
        {"TAreaStatus", &TAreaStatusDao::getInstance},
        {"TAreaGroupBadgeStatus", &TAreaGroupBadgeStatusDao::getInstance},
        {"TKeyquestStatus", &TKeyquestStatusDao::getInstance},
        {"TQuestLimitStatus", &TQuestLimitStatusDao::getInstance},
        {"TQuestCalculateTmp", &TQuestCalculateTmpDao::getInstance},
        {"TSuddenQuestStatus", &TSuddenQuestStatusDao::getInstance},
        {"TQuestGroupStatus", &TQuestGroupStatusDao::getInstance},
        {"TQuestGroupBadgeStatus", &TQuestGroupBadgeStatusDao::getInstance},
        {"TQuestGroupCompItemStatus", &TQuestGroupCompItemStatusDao::getInstance},
        {"TScoremodeRecode", &TScoremodeRecodeDao::getInstance},
        {"TQuestStatus", &TQuestStatusDao::getInstance},
        {"TAreaEffectStatus", &TAreaEffectStatusDao::getInstance},
        {"TUserItem", &TUserItemDao::getInstance},
    };
    // The name strings are copied with the entries; the other members filled by templates are tied
    // to the class, not to this local list.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
