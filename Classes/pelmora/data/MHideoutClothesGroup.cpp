#include "Classes/pelmora/data/MHideoutClothesGroup.h"

#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutClothesGroup>& MHideoutClothesGroup::schema() {
    static const RecordSchema<MHideoutClothesGroup> s{
        column<&MHideoutClothesGroup::hideoutClothesGroupId>("hideoutClothesGroupId"),
        column<&MHideoutClothesGroup::displayClothesName>("displayClothesName"),
        column<&MHideoutClothesGroup::addLimitDearnessLevel>("addLimitDearnessLevel"),
        column<&MHideoutClothesGroup::clothesText>("clothesText"),
        column<&MHideoutClothesGroup::clothesImageId>("clothesImageId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutClothesGroupDao, MHideoutClothesGroup);
