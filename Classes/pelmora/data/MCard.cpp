/*
 * Maps three card columns to members through a schema built once, on first use.
 */
#include "Classes/pelmora/data/MCard.h"

const RecordSchema<MCard>& MCard::schema() {
    static const RecordSchema<MCard> s{
        column<&MCard::cardId>("cardId"),
        column<&MCard::rare>("rare"),
        column<&MCard::enhanceType>("enhanceType"),
    };
    return s;
}
