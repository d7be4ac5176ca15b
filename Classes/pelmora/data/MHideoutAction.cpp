#include "Classes/pelmora/data/MHideoutAction.h"

const RecordSchema<MHideoutAction>& MHideoutAction::schema() {
    static const RecordSchema<MHideoutAction> s{
        column<&MHideoutAction::hideoutActionId>("hideoutActionId"),
        column<&MHideoutAction::detail>("detail"),
    };
    return s;
}
