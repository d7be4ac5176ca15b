/*
 * Maps an effect delay to its columns; unitId and seq say which line it belongs to, but only
 * storyEffectDelayId identifies the row.
 */
#include "Classes/pelmora/data/story/MStoryEffectDelay.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStoryEffectDelayDao.h"

const RecordSchema<MStoryEffectDelay>& MStoryEffectDelay::schema() {
    // delayEffectType is the one textColumn; the other numbers use column.
    static const RecordSchema<MStoryEffectDelay> s{
        column<&MStoryEffectDelay::storyEffectDelayId>("storyEffectDelayId"),
        column<&MStoryEffectDelay::unitId>("unitId"),
        column<&MStoryEffectDelay::seq>("seq"),
        textColumn<&MStoryEffectDelay::delayEffectType>("delayEffectType"),
        column<&MStoryEffectDelay::delayTime>("delayTime"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryEffectDelayDao, MStoryEffectDelay);
