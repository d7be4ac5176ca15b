#include "Classes/pelmora/data/MHideoutAction.h"

#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutAction>& MHideoutAction::schema() {
    static const RecordSchema<MHideoutAction> s{
        column<&MHideoutAction::hideoutActionId>("hideoutActionId"),
        column<&MHideoutAction::actionMain>("actionMain"),
        column<&MHideoutAction::actionType>("actionType"),
        column<&MHideoutAction::executeAnimation>("executeAnimation"),
        column<&MHideoutAction::hideoutId>("hideoutId"),
        column<&MHideoutAction::hideoutFurnitureId>("hideoutFurnitureId"),
        column<&MHideoutAction::seCcb>("seCcb"),
        column<&MHideoutAction::detail>("detail"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutActionDao, MHideoutAction);
