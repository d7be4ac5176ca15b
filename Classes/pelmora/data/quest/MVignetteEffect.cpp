/*
 * Maps the vignette columns onto the record and pairs it with its Dao for the null record
 * registry.
 */
#include "Classes/pelmora/data/quest/MVignetteEffect.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MVignetteEffectDao.h"

const RecordSchema<MVignetteEffect>& MVignetteEffect::schema() {
    // Built once; areaGroupId and priority together form the Dao's key.
    static const RecordSchema<MVignetteEffect> s{
        column<&MVignetteEffect::areaGroupId>("areaGroupId"),
        column<&MVignetteEffect::priority>("priority"),
        column<&MVignetteEffect::triggerQuestId>("triggerQuestId"),
        column<&MVignetteEffect::imageId>("imageId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MVignetteEffectDao, MVignetteEffect);
