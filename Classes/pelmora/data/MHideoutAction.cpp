#include "Classes/pelmora/data/MHideoutAction.h"

#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h"

const RecordSchema<MHideoutAction>& MHideoutAction::schema() {
    static const RecordSchema<MHideoutAction> s{
        column<&MHideoutAction::hideoutActionId>("hideoutActionId"),
        column<&MHideoutAction::detail>("detail"),
    };
    return s;
}

// The table has no null record row: its loads are built here.
PELMORA_GAME_DATA_DAO_LOAD(MHideoutActionDao);
