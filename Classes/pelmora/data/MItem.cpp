#include "Classes/pelmora/data/MItem.h"

const RecordSchema<MItem>& MItem::schema() {
    static const RecordSchema<MItem> s{
        column<&MItem::itemId>("itemId"),
        column<&MItem::itemType>("itemType"),
        column<&MItem::itemName>("itemName"),
        column<&MItem::itemText>("itemText"),
        column<&MItem::param>("param"),
        column<&MItem::sortNo>("sortNo"),
        column<&MItem::itemListDisp>("itemListDisp"),
        column<&MItem::itemImageId>("itemImageId"),
        column<&MItem::validStartDate>("validStartDate"),
        column<&MItem::validEndDate>("validEndDate"),
    };
    return s;
}
