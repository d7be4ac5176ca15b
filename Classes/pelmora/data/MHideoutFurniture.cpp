/*
 * Maps the fields of a furniture variant to named columns and ties the furniture table to its null
 * record row.
 */
#include "Classes/pelmora/data/MHideoutFurniture.h"

#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutFurniture>& MHideoutFurniture::schema() {
    // The table key is made of hideoutId, hideoutFurnitureId and displayFurnitureId, so these
    // three must stay bound here: an unbound field would keep its default 0, and different
    // variants could end up with equal keys.
    static const RecordSchema<MHideoutFurniture> s{
        column<&MHideoutFurniture::hideoutId>("hideoutId"),
        column<&MHideoutFurniture::hideoutFurnitureId>("hideoutFurnitureId"),
        column<&MHideoutFurniture::needDearnessLevel>("needDearnessLevel"),
        column<&MHideoutFurniture::furnitureFile>("furnitureFile"),
        column<&MHideoutFurniture::furnitureFileType>("furnitureFileType"),
        column<&MHideoutFurniture::furnitureType>("furnitureType"),
        column<&MHideoutFurniture::furnitureName>("furnitureName"),
        column<&MHideoutFurniture::needItemId>("needItemId"),
        column<&MHideoutFurniture::needItemAmount>("needItemAmount"),
        column<&MHideoutFurniture::displayFurnitureId>("displayFurnitureId"),
        column<&MHideoutFurniture::priority>("priority"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutFurnitureDao, MHideoutFurniture);
