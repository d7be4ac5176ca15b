/*
 * Maps the alternative-card columns to members through one schema, built on first use and shared
 * afterwards.
 */
#include "Classes/pelmora/data/MAlternativeCard.h"

const RecordSchema<MAlternativeCard>& MAlternativeCard::schema() {
    static const RecordSchema<MAlternativeCard> s{
        column<&MAlternativeCard::cardId>("cardId"),
        column<&MAlternativeCard::mainCardId>("mainCardId"),
        column<&MAlternativeCard::seqNo>("seqNo"),
    };
    return s;
}
