#include "Classes/pelmora/data/story/MCorrelationStoryGroup.h"

#include "Classes/pelmora/data/DateColumn.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/MCorrelationStoryGroupDao.h"

const RecordSchema<MCorrelationStoryGroup>& MCorrelationStoryGroup::schema() {
    static const RecordSchema<MCorrelationStoryGroup> s{
        column<&MCorrelationStoryGroup::correlationStoryGroupId>("correlationStoryGroupId"),
        column<&MCorrelationStoryGroup::groupSeqNo>("groupSeqNo"),
        column<&MCorrelationStoryGroup::correlationGroupId>("correlationGroupId"),
        column<&MCorrelationStoryGroup::title>("title"),
        column<&MCorrelationStoryGroup::keyCardId>("keyCardId"),
        column<&MCorrelationStoryGroup::storyText>("storyText"),
        column<&MCorrelationStoryGroup::readFlg>("readFlg"),
        column<&MCorrelationStoryGroup::correlationStoryGroupCardGroupId>("correlationStoryGroupCardGroupId"),
        dateColumn<&MCorrelationStoryGroup::releaseDate>("releaseDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCorrelationStoryGroupDao, MCorrelationStoryGroup);
