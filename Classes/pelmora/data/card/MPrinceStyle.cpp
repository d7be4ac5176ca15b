/*
 * Maps the nine columns of a prince's style to fields. Each entry pairs a member pointer, fixed at
 * compile time, with a quoted column name, so a field can be renamed in C++ without touching the
 * data as long as the quoted name stays.
 */
#include "Classes/pelmora/data/card/MPrinceStyle.h"

#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPrinceStyle>& MPrinceStyle::schema() {
    static const RecordSchema<MPrinceStyle> s{
        column<&MPrinceStyle::princeStyleId>("princeStyleId"),
        column<&MPrinceStyle::styleName>("styleName"),
        column<&MPrinceStyle::baseCardId>("baseCardId"),
        column<&MPrinceStyle::styleOpenConditionId>("styleOpenConditionId"),
        column<&MPrinceStyle::detail>("detail"),
        column<&MPrinceStyle::releaseDate>("releaseDate"),
        column<&MPrinceStyle::description>("description"),
        column<&MPrinceStyle::attackMotionType>("attackMotionType"),
        column<&MPrinceStyle::attackMotionEffectId>("attackMotionEffectId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPrinceStyleDao, MPrinceStyle);
