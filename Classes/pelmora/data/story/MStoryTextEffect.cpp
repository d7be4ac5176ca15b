/*
 * Maps an effect's type, flags, layout file and note to their columns, and enters the type in the
 * null record rows through its DAO.
 */
#include "Classes/pelmora/data/story/MStoryTextEffect.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"

const RecordSchema<MStoryTextEffect>& MStoryTextEffect::schema() {
    // The type, both flags and unusualCutinType use textColumn, while effectId and timeLineCount
    // use column; a new number has to be given the right one.
    static const RecordSchema<MStoryTextEffect> s{
        column<&MStoryTextEffect::effectId>("effectId"),
        textColumn<&MStoryTextEffect::effectType>("effectType"),
        textColumn<&MStoryTextEffect::skippableFlg>("skippableFlg"),
        textColumn<&MStoryTextEffect::showFrontViewFlg>("showFrontViewFlg"),
        textColumn<&MStoryTextEffect::unusualCutinType>("unusualCutinType"),
        column<&MStoryTextEffect::timeLineCount>("timeLineCount"),
        column<&MStoryTextEffect::ccbFile>("ccbFile"),
        column<&MStoryTextEffect::note>("note"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStoryTextEffectDao, MStoryTextEffect);
