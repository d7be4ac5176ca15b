#include "Classes/pelmora/data/MHideoutPrince.h"

const RecordSchema<MHideoutPrince>& MHideoutPrince::schema() {
    static const RecordSchema<MHideoutPrince> s{
        column<&MHideoutPrince::characterId>("characterId"),
    };
    return s;
}
