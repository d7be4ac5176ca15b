#include "Classes/pelmora/data/quest/MDetailMapEffect.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"

const RecordSchema<MDetailMapEffect>& MDetailMapEffect::schema() {
    static const RecordSchema<MDetailMapEffect> s{
        column<&MDetailMapEffect::detailMapEffectId>("detailMapEffectId"),
        column<&MDetailMapEffect::priority>("priority"),
        column<&MDetailMapEffect::areaGroupId>("areaGroupId"),
        textColumn<&MDetailMapEffect::effectTiming>("effectTiming"),
        column<&MDetailMapEffect::triggerQuestId>("triggerQuestId"),
        column<&MDetailMapEffect::viewCenterNodeName>("viewCenterNodeName"),
        column<&MDetailMapEffect::moveToNodeName>("moveToNodeName"),
        column<&MDetailMapEffect::moveToCcbPath>("moveToCcbPath"),
        column<&MDetailMapEffect::moveToTimeline>("moveToTimeline"),
        column<&MDetailMapEffect::effectAddNodeName>("effectAddNodeName"),
        column<&MDetailMapEffect::effectCcbPath>("effectCcbPath"),
        column<&MDetailMapEffect::effectTimeLine>("effectTimeLine"),
        column<&MDetailMapEffect::areaBackgroundImageName>("areaBackgroundImageName"),
        column<&MDetailMapEffect::effectStartDate>("effectStartDate"),
        column<&MDetailMapEffect::effectEndDate>("effectEndDate"),
        textColumn<&MDetailMapEffect::changeBgm>("changeBgm"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MDetailMapEffectDao, MDetailMapEffect);
