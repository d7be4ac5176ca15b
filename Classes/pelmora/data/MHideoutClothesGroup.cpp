#include "Classes/pelmora/data/MHideoutClothesGroup.h"

#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/zelklib/data/GameDataDaoLoad.h"

const RecordSchema<MHideoutClothesGroup>& MHideoutClothesGroup::schema() {
    static const RecordSchema<MHideoutClothesGroup> s{
        column<&MHideoutClothesGroup::hideoutClothesGroupId>("hideoutClothesGroupId"),
        column<&MHideoutClothesGroup::clothesImageId>("clothesImageId"),
        column<&MHideoutClothesGroup::displayClothesName>("displayClothesName"),
    };
    return s;
}

// The table has no null record row: its loads are built here.
PELMORA_GAME_DATA_DAO_LOAD(MHideoutClothesGroupDao);
