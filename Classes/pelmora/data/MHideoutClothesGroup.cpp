#include "Classes/pelmora/data/MHideoutClothesGroup.h"

const RecordSchema<MHideoutClothesGroup>& MHideoutClothesGroup::schema() {
    static const RecordSchema<MHideoutClothesGroup> s{
        column<&MHideoutClothesGroup::hideoutClothesGroupId>("hideoutClothesGroupId"),
        column<&MHideoutClothesGroup::clothesImageId>("clothesImageId"),
        column<&MHideoutClothesGroup::displayClothesName>("displayClothesName"),
    };
    return s;
}
