/*
 * Maps the card-view columns to members through a schema built on first use.
 */
#include "Classes/pelmora/data/MCardViewOption.h"

const RecordSchema<MCardViewOption>& MCardViewOption::schema() {
    // Offsets, scale and flag are all plain ints, taken over without any conversion here.
    static const RecordSchema<MCardViewOption> s{
        column<&MCardViewOption::cardId>("cardId"),
        column<&MCardViewOption::cardViewSituationType>("cardViewSituationType"),
        column<&MCardViewOption::positionOffsetX>("positionOffsetX"),
        column<&MCardViewOption::positionOffsetY>("positionOffsetY"),
        column<&MCardViewOption::resizeScale>("resizeScale"),
        column<&MCardViewOption::blackBackgroundFlg>("blackBackgroundFlg"),
    };
    return s;
}
