/*
 * Binds the two columns of a preload card, its 64-bit id and a memo text.
 */
#include "Classes/pelmora/data/MPreloadCard.h"

const RecordSchema<MPreloadCard>& MPreloadCard::schema() {
    static const RecordSchema<MPreloadCard> s{
        column<&MPreloadCard::cardId>("cardId"),
        column<&MPreloadCard::memo>("memo"),
    };
    return s;
}
