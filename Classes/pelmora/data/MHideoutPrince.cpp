#include "Classes/pelmora/data/MHideoutPrince.h"

#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h"

const RecordSchema<MHideoutPrince>& MHideoutPrince::schema() {
    static const RecordSchema<MHideoutPrince> s{
        column<&MHideoutPrince::characterId>("characterId"),
    };
    return s;
}

// The table has no null record row: its loads are built here.
PELMORA_GAME_DATA_DAO_LOAD(MHideoutPrinceDao);
