// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TBeginnerLessonDao.h"
#include "Classes/pelmora/data/TBeginnerLessonStatusDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/TResourceLogTargetAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"

namespace pelmora_registrar {
// Appends 19 tables of the player: cards, deck, account, coins, tutorial and lessons. The text of
// a row is the name a table is looked up by, and PlayerTableReaders::find compares it whole and
// with case, so "TUserCard" does not find "TUserCardBook" or "tusercard".
void appendUserTables1(Entries& out) {
    // Each row also gets a reader from playerTableReaderOf. Its rows function walks the table's
    // selectAll and converts each record when it is called, so it shows the table as it is at that
    // moment and not as it was when this list was built. Its hasColumn asks the schema alone, so
    // it can answer for an empty table too.
    const Entries rows = {
        {"TResourceLogTargetAccount", &TResourceLogTargetAccountDao::getInstance},
        {"TUserPrinceStyle", &TUserPrinceStyleDao::getInstance},
        {"TUserMemoryPiece", &TUserMemoryPieceDao::getInstance},
        {"TUserCard", &TUserCardDao::getInstance},
        {"TUserCardBook", &TUserCardBookDao::getInstance},
        {"TUserCardStoryStatus", &TUserCardStoryStatusDao::getInstance},
        {"TUserCardQuestStatus", &TUserCardQuestStatusDao::getInstance},
        {"TUserFavoritePrince", &TUserFavoritePrinceDao::getInstance},
        {"TUserDeck", &TUserDeckDao::getInstance},
        {"TUserCardWarehouse", &TUserCardWarehouseDao::getInstance},
        {"TUserCardWarehouseStatus", &TUserCardWarehouseStatusDao::getInstance},
        {"TAccount", &TAccountDao::getInstance},
        {"TCoin", &TCoinDao::getInstance},
        {"TSaleBuyCount", &TSaleBuyCountDao::getInstance},
        {"TAccountByAttributeSupport", &TAccountByAttributeSupportDao::getInstance},
        {"TEventBonusEffectTime", &TEventBonusEffectTimeDao::getInstance},
        {"TTutorial", &TTutorialDao::getInstance},
        {"TBeginnerLesson", &TBeginnerLessonDao::getInstance},
        {"TBeginnerLessonStatus", &TBeginnerLessonStatusDao::getInstance},
    };
    // Entries added by earlier slices keep their places, and these rows keep their order among
    // themselves: TUserCard stays three places after TResourceLogTargetAccount.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
