#include "Classes/pelmora/data/MWebAnimation.h"

const RecordSchema<MWebAnimation>& MWebAnimation::schema() {
    static const RecordSchema<MWebAnimation> s{
        column<&MWebAnimation::webAnimationId>("webAnimationId"),
        column<&MWebAnimation::imageId>("imageId"),
        column<&MWebAnimation::showStartDate>("showStartDate"),
        column<&MWebAnimation::showEndDate>("showEndDate"),
    };
    return s;
}
